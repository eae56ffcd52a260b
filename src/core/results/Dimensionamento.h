// "Perfis que atendem": every shape of a catalogue family checked for the
// same effort, member data, design forces and steel, listed from the
// lightest (kg/m) with its governing ratio and limit state. The shapes go
// into the case as the "Catálogo..." button puts them there, and each is
// checked as the direct window checks a case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/DesignCase.h"
#include "core/catalogue/Catalogue.h"

struct CasoVerificado;

// The design force of the check compared with the resistance that governs:
// the largest ratio of a design force (or interaction sum) to 1.
struct RazaoGovernante {
    bool comparada = false;  // a design force was given and compared
    double razao = 0;
    std::string estadoLimite;  // "flambagem em torno de Y", "interação de estabilidade"
};
RazaoGovernante razaoGovernante(const CasoVerificado& v);

// Puts a catalogue shape into the section of `dc` (dc.Tipo_Perfil, in the
// window group of dc.Tipo_Esforco): its dimensions and, where the window
// takes them, its properties, unrounded. False when the type takes no shape
// of this kind (a U into an angle).
bool secaoDoCatalogo(DesignCase& dc, const CatalogueEntry& perfil);

// The series a family name gives ("W", "HP", "I", "U", "L"), case ignored.
std::optional<Series> familiaPorNome(std::string_view nome);
// The section type a shape of the series is checked as, given the type the
// case has (kept when it takes the series: a double angle stays double).
int tipoParaSerie(Series s, const NominalShape& forma, int tipoAtual);

// The editions a search checks by.
enum class Edicoes { N1986, N2008, Ambas };

struct PerfilAvaliado {
    const CatalogueEntry* perfil = nullptr;
    bool calculado = false;  // the check ran; otherwise `erro` says why
    bool atende = false;     // by every edition checked
    RazaoGovernante razao;   // the larger of the editions checked
    RazaoGovernante razao1986, razao2008;
    bool atende1986 = false, atende2008 = false;
    std::string erro;
};

// Every shape of the series, lightest first (ties in the catalogue's order).
std::vector<PerfilAvaliado> dimensiona(const DesignCase& entrada, Series serie, char separador,
                                       Edicoes edicoes = Edicoes::N1986);

// The inputs of a case file without its section (one it has is dropped):
// effort, steel, member data, design forces, answers. For the checker's
// --dimensionar.
struct PedidoDimensionamento {
    bool ok = false;
    std::string erro;
    DesignCase caso;
};
PedidoDimensionamento leCasoSemPerfil(std::string_view texto, const std::string& nome, char separador);

// "W 250 x 32,7  32,7 kg/m  0,87  flambagem em torno de Y"
std::string linhaDimensionamento(const PerfilAvaliado& p, char separador);
