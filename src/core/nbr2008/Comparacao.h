// The same member by both editions side by side: one row per limit state
// and per design resistance (1986 value, 2008 value, difference in %), the
// governing one of each edition marked, the utilisation and verdict of each
// edition, and where the editions' rules differ, why. Built from the
// results of the 1986 run and the 2008 records; nothing is computed twice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/nbr2008/Registros2008.h"

struct DesignCase;
struct ResultadoCaso;

struct LinhaComparacao {
    std::string nome;     // "FLT em x", "Nc,Rd"
    std::string unidade;  // "kN", "kN.cm", "" for Q
    std::optional<double> v1986, v2008;
    bool governa1986 = false, governa2008 = false;
    bool resistencia = false;  // the design resistance of the effort (a summary row)
    std::string motivo;        // why the editions differ; empty when the table says nothing
    int decimais = 2;
    std::optional<double> diferenca() const;  // (2008 − 1986)/1986 in %
    bool temMotivo() const;  // a reason, and the editions differ by 0.05 % or more
};

struct VeredictoEdicao {
    bool temValor = false;  // a design force was compared with a resistance
    double razao = 0;       // the utilisation (or the interaction's left-hand side)
    bool satisfeita = false;
    std::string texto;      // "0,69 ≤ 1 (satisfeita)", "sem esforço de cálculo", ...
};

struct Comparacao {
    std::string titulo = "Comparação NBR 8800:1986 × NBR 8800:2008";
    std::string subtitulo;  // effort and section
    std::vector<LinhaComparacao> linhas;
    VeredictoEdicao v1986, v2008;
    std::vector<std::string> notas;  // 2008 remarks: not covered, assumptions, warnings
};

// dc holds the state the 1986 run left; r1986 is what it returned.
Comparacao montaComparacao(const DesignCase& dc, const ResultadoCaso& r1986, const Resultado2008& r2008, char sep);

// As plain text (the checker's "--norma ambas").
std::string comparacaoTexto(const Comparacao& c, char sep);
// A number of a row as it is written: its decimals, "—" for none.
std::string valorComparacao(std::optional<double> v, int decimais, char sep);
std::string diferencaTexto(const LinhaComparacao& l, char sep);
