#include "CasoArquivo.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>

#include "Respostas.h"
#include "core/app/Acos.h"
#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/Itens.h"
#include "core/app/RegrasEntrada.h"
#include "core/flexure/Anexo_D.h"
#include "core/member_data/Esbeltez.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/FlexaoPropriedades.h"
#include "core/sections/Propriedades.h"

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

namespace {

// What is wrong with a file, as the message says it after the file's name.
struct Problema {
    Problema(std::string t, std::vector<std::string> a = {}) : texto(std::move(t)), avisos(std::move(a)) {}
    std::string texto;
    std::vector<std::string> avisos;  // the messages shown before it stopped
};

std::string aspas(const std::string& s) { return "\"" + s + "\""; }

std::string inteiro(long long v)
{
    char buf[32];
    const auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc{} ? std::string(buf, fim) : std::string();
}

// A number as short as reads back the same, with the given separator.
std::string numero(double v, char separador)
{
    char buf[64];
    const auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string s = ec == std::errc{} ? std::string(buf, fim) : std::string();
    for (char& c : s)
        if (c == '.')
            c = separador;
    return s;
}

// ---- Where each value of a case lives in the state -------------------------

using Ref = double& (*)(DesignCase&);
template <auto M>
double& topo(DesignCase& c)
{
    return c.*M;
}
template <auto G, auto M>
double& grupo(DesignCase& c)
{
    return (c.*G).*M;
}

struct Campo {
    const char* nome;
    Ref ref;
};

constexpr unsigned esforco(int e) { return 1u << e; }
constexpr unsigned comBarra = esforco(Esforco::Tracao) | esforco(Esforco::Compressao)
    | esforco(Esforco::Flexotracao) | esforco(Esforco::Flexocompressao);
constexpr unsigned comTracao = esforco(Esforco::Tracao) | esforco(Esforco::Flexotracao);
constexpr unsigned comFlexao = esforco(Esforco::Flexao) | esforco(Esforco::Flexotracao)
    | esforco(Esforco::Flexocompressao);
constexpr unsigned combinados = esforco(Esforco::Flexotracao) | esforco(Esforco::Flexocompressao);
constexpr unsigned comCompressao = esforco(Esforco::Compressao) | esforco(Esforco::Flexocompressao);

// Member data, in the order the effort's dialogs ask for them.
struct CampoMembro {
    Campo campo;
    unsigned esforcos;
};
const CampoMembro camposMembro[] = {
    {{"Kx", &topo<&DesignCase::Kx>}, comBarra},
    {{"Lx", &topo<&DesignCase::Lx>}, comBarra},
    {{"Ky", &topo<&DesignCase::Ky>}, comBarra},
    {{"Ly", &topo<&DesignCase::Ly>}, comBarra},
    {{"Ct", &topo<&DesignCase::Ct>}, comTracao},
    {{"An", &topo<&DesignCase::An>}, comTracao},
    {{"Cb", &topo<&DesignCase::Cb>}, comFlexao},
    {{"Lbx", &topo<&DesignCase::Lbx>}, comFlexao},
    {{"Lby", &topo<&DesignCase::Lby>}, comFlexao},
    {{"a", &topo<&DesignCase::a>}, esforco(Esforco::Cisalhamento)},
    {{"Nd", &topo<&DesignCase::Nd>}, combinados},
    {{"Mdx", &topo<&DesignCase::Mdx>}, combinados},
    {{"Mdy", &topo<&DesignCase::Mdy>}, combinados},
    {{"Cmx", &topo<&DesignCase::Cmx>}, esforco(Esforco::Flexocompressao)},
    {{"Cmy", &topo<&DesignCase::Cmy>}, esforco(Esforco::Flexocompressao)},
};

// Design forces of an effort checked alone: optional; each one given is
// compared with its resistance.
struct CampoSolicitacao {
    Campo campo;
    unsigned esforcos;
    bool DesignCase::Solicitacoes_Informadas_t::*informada;
};
using Inf = DesignCase::Solicitacoes_Informadas_t;
const CampoSolicitacao camposSolicitacao[] = {
    {{"Nd", &topo<&DesignCase::Nd>}, esforco(Esforco::Tracao) | esforco(Esforco::Compressao), &Inf::Nd},
    {{"Mdx", &topo<&DesignCase::Mdx>}, esforco(Esforco::Flexao), &Inf::Mdx},
    {{"Mdy", &topo<&DesignCase::Mdy>}, esforco(Esforco::Flexao), &Inf::Mdy},
    {{"Vdx", &topo<&DesignCase::Vdx>}, esforco(Esforco::Cisalhamento), &Inf::Vdx},
    {{"Vdy", &topo<&DesignCase::Vdy>}, esforco(Esforco::Cisalhamento), &Inf::Vdy},
};

const Campo campoNd_E{"Nd_E", &topo<&DesignCase::Nd_E>};

// Table properties typed in the property and flexure windows.
const Campo Ag{"Ag", &topo<&DesignCase::Ag>};
const Campo Ix{"Ix", &topo<&DesignCase::Ix>};
const Campo Iy{"Iy", &topo<&DesignCase::Iy>};
const Campo ry{"ry", &topo<&DesignCase::ry>};
const Campo Cw{"Cw", &topo<&DesignCase::Cw>};

using D = DesignCase;
template <auto G, auto M>
Campo dim(const char* nome)
{
    return {nome, &grupo<G, M>};
}

// Sections: each type in each window group (axial or flexure), the group
// of the state its entries go to, the table properties its window takes,
// and the steps it runs once the entries are confirmed.
struct Secao {
    int tipo;
    bool flexao;
    const char* grupo;
    std::vector<Campo> campos;  // the group's entries, in the window's order
    std::vector<Campo> comuns;  // table properties, in the window's order
    bool mesa;                  // asks "Deseja considerar a mesa comprimida?"
    void (*passos)(DesignCase&, UserDialogs&);
};

// Slenderness about X, then Y, as every section window ends.
void esbeltez(DesignCase& c, UserDialogs& ui)
{
    if (!Esbeltez_X(c, ui))
        Esbeltez_Y(c, ui);
}

const std::vector<Secao>& secoes()
{
    static const std::vector<Secao> tabela = {
        // Axial windows: dimensions, then a property window for the rolled
        // shapes and the angles.
        {Perfil::H_Laminado, false, "Perfil_H_Lam",
         {dim<&D::Perfil_H_Lam, &D::Perfil_H_Lam_t::H>("H"), dim<&D::Perfil_H_Lam, &D::Perfil_H_Lam_t::B>("B"),
          dim<&D::Perfil_H_Lam, &D::Perfil_H_Lam_t::D>("D"), dim<&D::Perfil_H_Lam, &D::Perfil_H_Lam_t::e>("e")},
         {Ix, Iy, Ag}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Raios_de_Giracao(c);
             esbeltez(c, ui);
             Curva_Flambagem(c, Perfil::H_Laminado, GrupoSecao::Axial);
         }},
        {Perfil::H_Soldado, false, "Perfil_H_Soldado",
         {dim<&D::Perfil_H_Soldado, &D::Perfil_H_Soldado_t::d>("d"),
          dim<&D::Perfil_H_Soldado, &D::Perfil_H_Soldado_t::h>("h"),
          dim<&D::Perfil_H_Soldado, &D::Perfil_H_Soldado_t::bf>("bf"),
          dim<&D::Perfil_H_Soldado, &D::Perfil_H_Soldado_t::tf>("tf"),
          dim<&D::Perfil_H_Soldado, &D::Perfil_H_Soldado_t::tw>("tw")},
         {}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Propriedades_H_Soldado(c);
             Curva_Flambagem(c, Perfil::H_Soldado, GrupoSecao::Axial);
             esbeltez(c, ui);
         }},
        {Perfil::U_Laminado, false, "Perfil_U_Laminado",
         {dim<&D::Perfil_U_Laminado, &D::Perfil_U_Laminado_t::d>("d"),
          dim<&D::Perfil_U_Laminado, &D::Perfil_U_Laminado_t::bf>("bf"),
          dim<&D::Perfil_U_Laminado, &D::Perfil_U_Laminado_t::tf>("tf"),
          dim<&D::Perfil_U_Laminado, &D::Perfil_U_Laminado_t::tw>("tw")},
         {Ix, Iy, Ag}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::U_Laminado, GrupoSecao::Axial);
             Raios_de_Giracao(c);
             esbeltez(c, ui);
         }},
        {Perfil::Cantoneira_Abas_Iguais, false, "Cantoneira_Abas_Iguais",
         {dim<&D::Cantoneira_Abas_Iguais, &D::Cantoneira_Abas_Iguais_t::A>("A"),
          dim<&D::Cantoneira_Abas_Iguais, &D::Cantoneira_Abas_Iguais_t::e>("e")},
         {Ix, Iy, Ag}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::Cantoneira_Abas_Iguais, GrupoSecao::Axial);
             Raios_de_Giracao(c);
             esbeltez(c, ui);
         }},
        {Perfil::Cantoneira_Abas_Desiguais, false, "Cantoneira_Abas_Desiguais",
         {dim<&D::Cantoneira_Abas_Desiguais, &D::Cantoneira_Abas_Desiguais_t::A>("A"),
          dim<&D::Cantoneira_Abas_Desiguais, &D::Cantoneira_Abas_Desiguais_t::B>("B"),
          dim<&D::Cantoneira_Abas_Desiguais, &D::Cantoneira_Abas_Desiguais_t::e>("e")},
         {Ix, Iy, Ag}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::Cantoneira_Abas_Desiguais, GrupoSecao::Axial);
             Raios_de_Giracao(c);
             esbeltez(c, ui);
         }},
        {Perfil::Cantoneira_Dupla_Abas_Iguais, false, "Cantoneira_Dupla_Abas_Iguais",
         {dim<&D::Cantoneira_Dupla_Abas_Iguais, &D::Cantoneira_Dupla_Abas_Iguais_t::A>("A"),
          dim<&D::Cantoneira_Dupla_Abas_Iguais, &D::Cantoneira_Dupla_Abas_Iguais_t::e>("e"),
          dim<&D::Cantoneira_Dupla_Abas_Iguais, &D::Cantoneira_Dupla_Abas_Iguais_t::c>("c")},
         {Ix, ry, Ag}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::Cantoneira_Dupla_Abas_Iguais, GrupoSecao::Axial);
             Raios_Cantoneira_Dupla_Iguais(c);
             esbeltez(c, ui);
         }},
        {Perfil::Cantoneira_Dupla_Abas_Desiguais, false, "Cantoneira_Dupla_Abas_Desiguais",
         {dim<&D::Cantoneira_Dupla_Abas_Desiguais, &D::Cantoneira_Dupla_Abas_Desiguais_t::A>("A"),
          dim<&D::Cantoneira_Dupla_Abas_Desiguais, &D::Cantoneira_Dupla_Abas_Desiguais_t::B>("B"),
          dim<&D::Cantoneira_Dupla_Abas_Desiguais, &D::Cantoneira_Dupla_Abas_Desiguais_t::e>("e"),
          dim<&D::Cantoneira_Dupla_Abas_Desiguais, &D::Cantoneira_Dupla_Abas_Desiguais_t::c>("c")},
         {Ix, Iy, Ag}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::Cantoneira_Dupla_Abas_Desiguais, GrupoSecao::Axial);
             Raios_de_Giracao(c);
             esbeltez(c, ui);
         }},
        {Perfil::Caixao_Soldado, false, "Perfil_Caixa",
         {dim<&D::Perfil_Caixa, &D::Perfil_Caixa_t::A>("A"), dim<&D::Perfil_Caixa, &D::Perfil_Caixa_t::B>("B"),
          dim<&D::Perfil_Caixa, &D::Perfil_Caixa_t::tw>("tw"), dim<&D::Perfil_Caixa, &D::Perfil_Caixa_t::tf>("tf"),
          dim<&D::Perfil_Caixa, &D::Perfil_Caixa_t::e>("e")},
         {}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::Caixao_Soldado, GrupoSecao::Axial);
             Propriedades_Caixa(c);
             esbeltez(c, ui);
         }},
        {Perfil::Tubular_Retangular, false, "Perfil_Retangul",
         {dim<&D::Perfil_Retangul, &D::Perfil_Retangul_t::A>("A"),
          dim<&D::Perfil_Retangul, &D::Perfil_Retangul_t::B>("B"),
          dim<&D::Perfil_Retangul, &D::Perfil_Retangul_t::e>("e")},
         {}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::Tubular_Retangular, GrupoSecao::Axial);
             Propriedades_Retangul(c);
             esbeltez(c, ui);
         }},
        {Perfil::Retangular_Cheia, false, "Perfil_Ret_Cheia",
         {dim<&D::Perfil_Ret_Cheia, &D::Perfil_Ret_Cheia_t::A>("A"),
          dim<&D::Perfil_Ret_Cheia, &D::Perfil_Ret_Cheia_t::B>("B")},
         {}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::Retangular_Cheia, GrupoSecao::Axial);
             Propriedades_Ret_Cheia(c);
             esbeltez(c, ui);
         }},
        {Perfil::Tubular_Circular, false, "Perfil_Tubu",
         {dim<&D::Perfil_Tubu, &D::Perfil_Tubu_t::R>("R"), dim<&D::Perfil_Tubu, &D::Perfil_Tubu_t::e>("e")},
         {}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::Tubular_Circular, GrupoSecao::Axial);
             Propriedades_Tubu(c);
             esbeltez(c, ui);
         }},
        {Perfil::Circular_Cheia, false, "Perfil_Circular_Che",
         {dim<&D::Perfil_Circular_Che, &D::Perfil_Circular_Che_t::D>("D")},
         {}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::Circular_Cheia, GrupoSecao::Axial);
             Propriedades_Circular_Che(c);
             esbeltez(c, ui);
         }},

        // Flexure windows: their steps, then the slenderness.
        {Perfil::H_Laminado, true, "Perfil_H_Lam_Flexao",
         {dim<&D::Perfil_H_Lam_Flexao, &D::Perfil_H_Lam_Flexao_t::H>("H"),
          dim<&D::Perfil_H_Lam_Flexao, &D::Perfil_H_Lam_Flexao_t::B>("B"),
          dim<&D::Perfil_H_Lam_Flexao, &D::Perfil_H_Lam_Flexao_t::D>("D"),
          dim<&D::Perfil_H_Lam_Flexao, &D::Perfil_H_Lam_Flexao_t::e>("e"),
          dim<&D::Perfil_H_Lam_Flexao, &D::Perfil_H_Lam_Flexao_t::Wx>("Wx"),
          dim<&D::Perfil_H_Lam_Flexao, &D::Perfil_H_Lam_Flexao_t::Wy>("Wy"),
          dim<&D::Perfil_H_Lam_Flexao, &D::Perfil_H_Lam_Flexao_t::It>("It"),
          dim<&D::Perfil_H_Lam_Flexao, &D::Perfil_H_Lam_Flexao_t::rt>("rt"),
          dim<&D::Perfil_H_Lam_Flexao, &D::Perfil_H_Lam_Flexao_t::Zx>("Zx"),
          dim<&D::Perfil_H_Lam_Flexao, &D::Perfil_H_Lam_Flexao_t::Zy>("Zy"),
          dim<&D::Perfil_H_Lam_Flexao, &D::Perfil_H_Lam_Flexao_t::d0>("d0")},
         {Ag, Ix, Iy}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::H_Laminado, GrupoSecao::Flexao);
             esbeltez(c, ui);
         }},
        {Perfil::H_Soldado, true, "Perfil_H_Soldado_Flexao",
         {dim<&D::Perfil_H_Soldado_Flexao, &D::Perfil_H_Soldado_Flexao_t::d>("d"),
          dim<&D::Perfil_H_Soldado_Flexao, &D::Perfil_H_Soldado_Flexao_t::h>("h"),
          dim<&D::Perfil_H_Soldado_Flexao, &D::Perfil_H_Soldado_Flexao_t::tw>("tw"),
          dim<&D::Perfil_H_Soldado_Flexao, &D::Perfil_H_Soldado_Flexao_t::bf>("bf"),
          dim<&D::Perfil_H_Soldado_Flexao, &D::Perfil_H_Soldado_Flexao_t::tf>("tf"),
          dim<&D::Perfil_H_Soldado_Flexao, &D::Perfil_H_Soldado_Flexao_t::It>("It"),
          dim<&D::Perfil_H_Soldado_Flexao, &D::Perfil_H_Soldado_Flexao_t::rt>("rt"),
          dim<&D::Perfil_H_Soldado_Flexao, &D::Perfil_H_Soldado_Flexao_t::d0>("d0")},
         {}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Propriedades_H_Soldado_Flexao(c);
             Curva_Flambagem(c, Perfil::H_Soldado, GrupoSecao::Flexao);
             esbeltez(c, ui);
         }},
        {Perfil::U_Laminado, true, "Perfil_U_Flexao",
         {dim<&D::Perfil_U_Flexao, &D::Perfil_U_Flexao_t::H>("H"),
          dim<&D::Perfil_U_Flexao, &D::Perfil_U_Flexao_t::B>("B"),
          dim<&D::Perfil_U_Flexao, &D::Perfil_U_Flexao_t::D>("D"),
          dim<&D::Perfil_U_Flexao, &D::Perfil_U_Flexao_t::e>("e"),
          dim<&D::Perfil_U_Flexao, &D::Perfil_U_Flexao_t::Wx>("Wx"),
          dim<&D::Perfil_U_Flexao, &D::Perfil_U_Flexao_t::Wy>("Wy"),
          dim<&D::Perfil_U_Flexao, &D::Perfil_U_Flexao_t::It>("It"),
          dim<&D::Perfil_U_Flexao, &D::Perfil_U_Flexao_t::rt>("rt"),
          dim<&D::Perfil_U_Flexao, &D::Perfil_U_Flexao_t::Zx>("Zx"),
          dim<&D::Perfil_U_Flexao, &D::Perfil_U_Flexao_t::Zy>("Zy"),
          dim<&D::Perfil_U_Flexao, &D::Perfil_U_Flexao_t::d0>("d0")},
         {Ag, Ix, Iy, Cw}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::U_Laminado, GrupoSecao::Flexao);
             esbeltez(c, ui);
         }},
        {Perfil::Cantoneira_Dupla_Abas_Iguais, true, "Cant_Dupla_Iguais_Flexao",
         {dim<&D::Cant_Dupla_Iguais_Flexao, &D::Cant_Dupla_Iguais_Flexao_t::A>("A"),
          dim<&D::Cant_Dupla_Iguais_Flexao, &D::Cant_Dupla_Iguais_Flexao_t::e>("e"),
          dim<&D::Cant_Dupla_Iguais_Flexao, &D::Cant_Dupla_Iguais_Flexao_t::t>("t"),
          dim<&D::Cant_Dupla_Iguais_Flexao, &D::Cant_Dupla_Iguais_Flexao_t::Wx>("Wx"),
          dim<&D::Cant_Dupla_Iguais_Flexao, &D::Cant_Dupla_Iguais_Flexao_t::Wy>("Wy"),
          dim<&D::Cant_Dupla_Iguais_Flexao, &D::Cant_Dupla_Iguais_Flexao_t::It>("It"),
          dim<&D::Cant_Dupla_Iguais_Flexao, &D::Cant_Dupla_Iguais_Flexao_t::rt>("rt"),
          dim<&D::Cant_Dupla_Iguais_Flexao, &D::Cant_Dupla_Iguais_Flexao_t::Zx>("Zx"),
          dim<&D::Cant_Dupla_Iguais_Flexao, &D::Cant_Dupla_Iguais_Flexao_t::Zy>("Zy"),
          dim<&D::Cant_Dupla_Iguais_Flexao, &D::Cant_Dupla_Iguais_Flexao_t::Y0>("Y0"),
          dim<&D::Cant_Dupla_Iguais_Flexao, &D::Cant_Dupla_Iguais_Flexao_t::x>("x")},
         {Ag, Ix, Iy}, true,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::Cantoneira_Dupla_Abas_Iguais, GrupoSecao::Flexao);
             esbeltez(c, ui);
         }},
        {Perfil::Cantoneira_Dupla_Abas_Desiguais, true, "Canto_Dupla_Desiguais_Flexao",
         {dim<&D::Canto_Dupla_Desiguais_Flexao, &D::Canto_Dupla_Desiguais_Flexao_t::A>("A"),
          dim<&D::Canto_Dupla_Desiguais_Flexao, &D::Canto_Dupla_Desiguais_Flexao_t::B>("B"),
          dim<&D::Canto_Dupla_Desiguais_Flexao, &D::Canto_Dupla_Desiguais_Flexao_t::e>("e"),
          dim<&D::Canto_Dupla_Desiguais_Flexao, &D::Canto_Dupla_Desiguais_Flexao_t::t>("t"),
          dim<&D::Canto_Dupla_Desiguais_Flexao, &D::Canto_Dupla_Desiguais_Flexao_t::Wx>("Wx"),
          dim<&D::Canto_Dupla_Desiguais_Flexao, &D::Canto_Dupla_Desiguais_Flexao_t::Wy>("Wy"),
          dim<&D::Canto_Dupla_Desiguais_Flexao, &D::Canto_Dupla_Desiguais_Flexao_t::It>("It"),
          dim<&D::Canto_Dupla_Desiguais_Flexao, &D::Canto_Dupla_Desiguais_Flexao_t::rt>("rt"),
          dim<&D::Canto_Dupla_Desiguais_Flexao, &D::Canto_Dupla_Desiguais_Flexao_t::Zx>("Zx"),
          dim<&D::Canto_Dupla_Desiguais_Flexao, &D::Canto_Dupla_Desiguais_Flexao_t::Zy>("Zy"),
          dim<&D::Canto_Dupla_Desiguais_Flexao, &D::Canto_Dupla_Desiguais_Flexao_t::x>("x"),
          dim<&D::Canto_Dupla_Desiguais_Flexao, &D::Canto_Dupla_Desiguais_Flexao_t::Y0>("Y0")},
         {Ag, Ix, Iy}, true,
         [](DesignCase& c, UserDialogs& ui) {
             Curva_Flambagem(c, Perfil::Cantoneira_Dupla_Abas_Desiguais, GrupoSecao::Flexao);
             esbeltez(c, ui);
         }},
        {Perfil::Caixao_Soldado, true, "Perfil_Caixa_Flexao",
         {dim<&D::Perfil_Caixa_Flexao, &D::Perfil_Caixa_Flexao_t::A>("A"),
          dim<&D::Perfil_Caixa_Flexao, &D::Perfil_Caixa_Flexao_t::B>("B"),
          dim<&D::Perfil_Caixa_Flexao, &D::Perfil_Caixa_Flexao_t::tw>("tw"),
          dim<&D::Perfil_Caixa_Flexao, &D::Perfil_Caixa_Flexao_t::tf>("tf"),
          dim<&D::Perfil_Caixa_Flexao, &D::Perfil_Caixa_Flexao_t::e>("e"),
          dim<&D::Perfil_Caixa_Flexao, &D::Perfil_Caixa_Flexao_t::It>("It"),
          dim<&D::Perfil_Caixa_Flexao, &D::Perfil_Caixa_Flexao_t::rt>("rt")},
         {}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Propriedades_Caixa_Flexao(c);
             Curva_Flambagem(c, Perfil::Caixao_Soldado, GrupoSecao::Flexao);
             esbeltez(c, ui);
         }},
        {Perfil::Retangular_Cheia, true, "Perfil_Ret_Cheia_Flexao",
         {dim<&D::Perfil_Ret_Cheia_Flexao, &D::Perfil_Ret_Cheia_Flexao_t::H>("H"),
          dim<&D::Perfil_Ret_Cheia_Flexao, &D::Perfil_Ret_Cheia_Flexao_t::B>("B"),
          dim<&D::Perfil_Ret_Cheia_Flexao, &D::Perfil_Ret_Cheia_Flexao_t::It>("It"),
          dim<&D::Perfil_Ret_Cheia_Flexao, &D::Perfil_Ret_Cheia_Flexao_t::rt>("rt"),
          dim<&D::Perfil_Ret_Cheia_Flexao, &D::Perfil_Ret_Cheia_Flexao_t::Zx>("Zx"),
          dim<&D::Perfil_Ret_Cheia_Flexao, &D::Perfil_Ret_Cheia_Flexao_t::Zy>("Zy")},
         {}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Propriedades_Ret_Cheia_Flexao(c);
             Curva_Flambagem(c, Perfil::Retangular_Cheia, GrupoSecao::Flexao);
             esbeltez(c, ui);
         }},
        {Perfil::Tubular_Circular, true, "Perfil_Circ_Flexao",
         {dim<&D::Perfil_Circ_Flexao, &D::Perfil_Circ_Flexao_t::R>("R"),
          dim<&D::Perfil_Circ_Flexao, &D::Perfil_Circ_Flexao_t::e>("e"),
          dim<&D::Perfil_Circ_Flexao, &D::Perfil_Circ_Flexao_t::It>("It"),
          dim<&D::Perfil_Circ_Flexao, &D::Perfil_Circ_Flexao_t::rt>("rt"),
          dim<&D::Perfil_Circ_Flexao, &D::Perfil_Circ_Flexao_t::Zx>("Zx"),
          dim<&D::Perfil_Circ_Flexao, &D::Perfil_Circ_Flexao_t::Zy>("Zy")},
         {}, false,
         [](DesignCase& c, UserDialogs& ui) {
             Propriedades_Circ_Flexao(c);
             Curva_Flambagem(c, Perfil::Tubular_Circular, GrupoSecao::Flexao);
             esbeltez(c, ui);
         }},
    };
    return tabela;
}

bool ehAxial(int tipoEsforco) { return tipoEsforco == Esforco::Tracao || tipoEsforco == Esforco::Compressao; }

// The window that takes a section of this type for this effort; null where
// none applies.
const Secao* secaoDe(int tipoEsforco, int tipoPerfil)
{
    const bool flexao = !ehAxial(tipoEsforco);
    for (const Secao& s : secoes())
        if (s.tipo == tipoPerfil && s.flexao == flexao)
            return &s;
    return nullptr;
}

// ---- Entry rules ---------------------------------------------------------

// ---- Reading ---------------------------------------------------------------

const char* const chavesGerais[] = {"formato", "versao", "unidades", "Tipo_Esforco", "Tipo_Perfil",
                                    "aco",     "fy",     "fu"};

const json& unidades()
{
    static const json u = {{"comprimento", "cm"}, {"forca", "kN"}, {"tensao", "kN/cm²"}, {"momento", "kN.cm"}};
    return u;
}

const json* procura(const json& objeto, const std::string& chave)
{
    const auto it = objeto.find(chave);
    return it == objeto.end() ? nullptr : &*it;
}

const json& exige(const json& objeto, const std::string& chave, const std::string& nome)
{
    const json* v = procura(objeto, chave);
    if (!v)
        throw Problema{"falta o campo " + aspas(nome)};
    return *v;
}

double comoNumero(const json& v, const std::string& nome)
{
    if (!v.is_number())
        throw Problema{"o campo " + aspas(nome) + " deve ser um número"};
    const double x = v.get<double>();
    if (!std::isfinite(x))
        throw Problema{"o campo " + aspas(nome) + " não é um número finito"};
    return x;
}

long long comoInteiro(const json& v, const std::string& nome)
{
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        const auto maior = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
        return static_cast<long long>(u > maior ? maior : u);
    }
    if (!v.is_number_integer())
        throw Problema{"o campo " + aspas(nome) + " deve ser um número inteiro"};
    return v.get<long long>();
}

int inteiroEntre(const json& objeto, const std::string& chave, long long menor, long long maior)
{
    const long long v = comoInteiro(exige(objeto, chave, chave), chave);
    if (v < menor || v > maior)
        throw Problema{"o campo " + aspas(chave) + " deve estar entre " + inteiro(menor) + " e " + inteiro(maior)
                       + " (é " + inteiro(v) + ")"};
    return static_cast<int>(v);
}

// A number field: read, stored, checked by the owning window's rule.
void leCampo(const json& objeto, const Campo& campo, const std::string& nome, DesignCase& c)
{
    campo.ref(c) = comoNumero(exige(objeto, campo.nome, nome), nome);
}

// A value the windows would refuse, named as the file names it, with the
// window's own message: "o campo "Kx" = 0 não é aceito: o coeficiente Kx
// deve ser maior que 0".
Problema recusado(const DesignCase& c, const Recusa& recusa, char sep)
{
    std::string motivo = recusa.mensagem;
    while (!motivo.empty() && (motivo.back() == '.' || motivo.back() == '!'))
        motivo.pop_back();
    if (!motivo.empty() && motivo[0] >= 'A' && motivo[0] <= 'Z')
        motivo[0] = static_cast<char>(motivo[0] - 'A' + 'a');
    const double* valor = campoPorNome(c, recusa.campo);
    return Problema{"o campo " + aspas(recusa.campo) + (valor ? " = " + numero(*valor, sep) : std::string())
                    + " não é aceito: " + motivo};
}

std::string descricao(int tipoEsforco, const Secao& s)
{
    return std::string(Itens::esforcos[tipoEsforco]) + ", " + Itens::perfis[s.tipo];
}

// Line and column (from 1) of a byte offset of the text.
std::string posicao(std::string_view texto, std::size_t byte)
{
    const std::size_t ate = std::min(byte > 0 ? byte - 1 : 0, texto.size());
    long long linha = 1, coluna = 1;
    for (std::size_t i = 0; i < ate; ++i) {
        if (texto[i] == '\n') {
            ++linha;
            coluna = 1;
        } else if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80) {
            ++coluna;  // a character, not a continuation byte
        }
    }
    return "linha " + inteiro(linha) + ", coluna " + inteiro(coluna);
}

json analisa(std::string_view texto)
{
    if (texto.size() > CasoArquivo::tamanhoMaximo)
        throw Problema{"é grande demais para um caso (" + inteiro(static_cast<long long>(texto.size()))
                       + " bytes; o máximo é " + inteiro(CasoArquivo::tamanhoMaximo) + ")"};
    std::string ultimaChave;
    const json::parser_callback_t acompanha = [&ultimaChave](int depth, json::parse_event_t evento, json& valor) {
        if (depth > CasoArquivo::profundidadeMaxima)
            throw Problema{"tem objetos ou listas aninhados em mais de "
                           + inteiro(CasoArquivo::profundidadeMaxima) + " níveis"};
        if (evento == json::parse_event_t::key && valor.is_string())
            ultimaChave = valor.get<std::string>();
        return true;
    };
    try {
        return json::parse(texto.begin(), texto.end(), acompanha);
    } catch (const json::parse_error& e) {
        throw Problema{"não é um documento JSON válido (erro na " + posicao(texto, e.byte) + ")"};
    } catch (const json::out_of_range&) {
        throw Problema{"o número do campo " + aspas(ultimaChave) + " está fora do alcance dos números do programa"};
    } catch (const json::exception&) {
        throw Problema{"não é um documento JSON válido"};
    }
}

LeituraCaso leOuFalha(std::string_view texto, char sep)
{
    const json doc = analisa(texto);
    if (!doc.is_object())
        throw Problema{"não é um caso do Tarvena (o documento não é um objeto JSON)"};

    const json* formato = procura(doc, "formato");
    if (!formato || !formato->is_string() || formato->get<std::string>() != CasoArquivo::formato)
        throw Problema{std::string("não é um caso do Tarvena (o campo \"formato\" deve ser \"") + CasoArquivo::formato
                       + "\")"};
    const long long versao = comoInteiro(exige(doc, "versao", "versao"), "versao");
    if (versao > CasoArquivo::versao)
        throw Problema{"foi gravado numa versão mais nova do formato (versao " + inteiro(versao)
                       + "; este programa lê até a versão " + inteiro(CasoArquivo::versao) + ")"};
    if (versao < 1)
        throw Problema{"o campo \"versao\" deve ser um número inteiro a partir de 1 (é " + inteiro(versao) + ")"};
    if (const json* u = procura(doc, "unidades"); u && *u != unidades())
        throw Problema{"o campo \"unidades\" não confere com as unidades do programa: " + unidades().dump()};

    DesignCase c;
    c.Tipo_Esforco = inteiroEntre(doc, "Tipo_Esforco", 0, Itens::numeroEsforcos - 1);
    c.Tipo_Perfil = inteiroEntre(doc, "Tipo_Perfil", 0, Itens::numeroPerfis - 1);
    const Secao* secao = secaoDe(c.Tipo_Esforco, c.Tipo_Perfil);
    if (!secao)
        throw Problema{std::string("o perfil ") + Itens::perfis[c.Tipo_Perfil] + " (Tipo_Perfil "
                       + inteiro(c.Tipo_Perfil) + ") não se aplica ao esforço " + Itens::esforcos[c.Tipo_Esforco]};
    const unsigned bitEsforco = esforco(c.Tipo_Esforco);

    // Every key must belong to this case: a misspelt or stray field would
    // otherwise be silently left out.
    std::set<std::string> conhecidas(std::begin(chavesGerais), std::end(chavesGerais));
    for (const CampoMembro& m : camposMembro)
        if (m.esforcos & bitEsforco)
            conhecidas.insert(m.campo.nome);
    for (const CampoSolicitacao& m : camposSolicitacao)
        if (m.esforcos & bitEsforco)
            conhecidas.insert(m.campo.nome);
    for (const Campo& comum : secao->comuns)
        conhecidas.insert(comum.nome);
    conhecidas.insert(secao->grupo);
    conhecidas.insert("Resposta_Esbeltez");
    if (secao->mesa)
        conhecidas.insert("Mesa_Comprimida");
    if (bitEsforco & comCompressao)
        conhecidas.insert(campoNd_E.nome);
    for (const auto& item : doc.items())
        if (!conhecidas.count(item.key()))
            throw Problema{"o campo " + aspas(item.key()) + " não pertence a este caso ("
                           + descricao(c.Tipo_Esforco, *secao) + ")"};

    // Steel.
    const json& aco = exige(doc, "aco", "aco");
    const int indiceAco = aco.is_string() ? Acos::indice(aco.get<std::string>()) : -1;
    if (indiceAco < 0) {
        std::string nomes;
        for (int i = 0; i <= Acos::Outro; ++i)
            nomes += std::string(i ? ", " : "") + aspas(Acos::nome(i));
        throw Problema{"o campo \"aco\" deve ser um destes: " + nomes};
    }
    c.fy = comoNumero(exige(doc, "fy", "fy"), "fy");
    c.fu = comoNumero(exige(doc, "fu", "fu"), "fu");
    if (indiceAco < Acos::nomeados) {
        const Aco& a = Acos::tabela[indiceAco];
        if (c.fy != a.fy || c.fu != a.fu)
            throw Problema{std::string("os campos \"fy\" e \"fu\" (") + numero(c.fy, sep) + " e " + numero(c.fu, sep)
                           + ") não são os do aço " + a.nome + " (" + numero(a.fy, sep) + " e " + numero(a.fu, sep)
                           + " kN/cm²)"};
    } else {
        if (!(c.fy > 0))
            throw Problema{"o campo \"fy\" = " + numero(c.fy, sep) + " deve ser maior que zero"};
        if (c.fy > c.fu)
            throw Problema{"os campos \"fy\" e \"fu\" estão invertidos (fy = " + numero(c.fy, sep)
                           + " é maior que fu = " + numero(c.fu, sep) + ")"};
    }

    // Member data of the effort.
    for (const CampoMembro& m : camposMembro)
        if (m.esforcos & bitEsforco)
            leCampo(doc, m.campo, m.campo.nome, c);
    for (const CampoSolicitacao& m : camposSolicitacao)
        if ((m.esforcos & bitEsforco) && procura(doc, m.campo.nome)) {
            leCampo(doc, m.campo, m.campo.nome, c);
            c.Informada.*m.informada = true;
        }

    // The section window's entries.
    const json& g = exige(doc, secao->grupo, secao->grupo);
    if (!g.is_object())
        throw Problema{"o campo " + aspas(secao->grupo) + " deve ser um objeto com as dimensões do perfil"};
    for (const auto& item : g.items()) {
        bool doGrupo = false;
        for (const Campo& campo : secao->campos)
            doGrupo = doGrupo || item.key() == campo.nome;
        if (!doGrupo)
            throw Problema{"o campo " + aspas(std::string(secao->grupo) + "." + item.key())
                           + " não pertence a este caso (" + descricao(c.Tipo_Esforco, *secao) + ")"};
    }
    for (const Campo& campo : secao->campos)
        leCampo(g, campo, std::string(secao->grupo) + "." + campo.nome, c);
    for (const Campo& comum : secao->comuns)
        leCampo(doc, comum, comum.nome, c);
    if (secao->mesa)
        c.Mesa_Comprimida = inteiroEntre(doc, "Mesa_Comprimida", 1, 2);

    // Answers.
    if (procura(doc, "Resposta_Esbeltez")) {
        const long long r = comoInteiro(*procura(doc, "Resposta_Esbeltez"), "Resposta_Esbeltez");
        if (r != Const::Sim && r != Const::Nao)
            throw Problema{"o campo \"Resposta_Esbeltez\" deve ser 6 (Sim) ou 7 (Não) (é " + inteiro(r) + ")"};
        c.Resposta_Esbeltez = static_cast<std::int16_t>(r);
    }
    if (procura(doc, campoNd_E.nome))
        leCampo(doc, campoNd_E, campoNd_E.nome, c);

    // The net area of a case is its own section's.
    c.Secao_do_An = SecaoAn::Atual;

    // Held to exactly what the windows accept.
    if (const auto recusa = verificaCaso(c))
        throw recusado(c, *recusa, sep);
    if (procura(doc, campoNd_E.nome))
        if (const auto recusa = verificaJanela(c, "TForcadecalculo"))
            throw recusado(c, *recusa, sep);
    if (const auto recusa = verificaJanela(c, "TSolicitacao"))
        throw recusado(c, *recusa, sep);
    if (auto recusa = recusaBetaX(c, sep)) {
        std::string motivo = *recusa;
        motivo.pop_back();  // the sentence's full stop: the message ends it
        motivo[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(motivo[0])));
        throw Problema{motivo};
    }

    // What the section window computes from its entries.
    RespostasDoCaso respostas(c, sep);
    try {
        secao->passos(c, respostas);
    } catch (const FloatingPointFault& f) {
        throw Problema{std::string("as propriedades da seção não puderam ser calculadas: ") + textoFalha(f.kind())};
    } catch (const RespostaAusente& r) {
        throw Problema{r.what(), respostas.mensagens};
    }

    LeituraCaso lido;
    lido.ok = true;
    lido.caso = c;
    lido.aco = indiceAco;
    lido.avisos = std::move(respostas.mensagens);
    return lido;
}

std::string mensagemDeLeitura(const std::string& nome, const std::string& problema)
{
    return "Não foi possível ler o caso " + aspas(nome) + ": " + problema + ".";
}

// The whole text of a file, refusing what cannot be a case before reading
// it: a folder, a device or pipe, an unreadable or oversized file.
std::string leTexto(const std::string& caminho)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status estado = fs::status(caminho, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        if (ec == std::errc::permission_denied)
            throw Problema{"não há permissão para chegar ao arquivo"};
        throw Problema{"o arquivo não pôde ser examinado"};
    }
    if (!fs::exists(estado))
        throw Problema{"o arquivo não existe"};
    if (fs::is_directory(estado))
        throw Problema{"é uma pasta, não um arquivo"};
    if (!fs::is_regular_file(estado))
        throw Problema{"não é um arquivo comum"};
    const auto tamanho = fs::file_size(caminho, ec);
    const auto grande = [](unsigned long long bytes) {
        return Problema{"é grande demais para um caso (" + inteiro(static_cast<long long>(bytes))
                        + " bytes; o máximo é " + inteiro(CasoArquivo::tamanhoMaximo) + ")"};
    };
    if (!ec && tamanho > CasoArquivo::tamanhoMaximo)
        throw grande(tamanho);

    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) {
        if (errno == EACCES || errno == EPERM)
            throw Problema{"não há permissão para lê-lo"};
        throw Problema{"o arquivo não pôde ser aberto (erro " + inteiro(errno) + ")"};
    }
    std::string texto(CasoArquivo::tamanhoMaximo + 1, '\0');
    const std::size_t lidos = std::fread(texto.data(), 1, texto.size(), f);
    const bool erro = std::ferror(f) != 0;
    std::fclose(f);
    if (erro)
        throw Problema{"o arquivo não pôde ser lido"};
    if (lidos > CasoArquivo::tamanhoMaximo)
        throw grande(lidos);
    texto.resize(lidos);
    return texto;
}

}  // namespace

LeituraCaso leCaso(std::string_view texto, const std::string& nome, char separador)
{
    try {
        return leOuFalha(texto, separador);
    } catch (const Problema& p) {
        LeituraCaso falha;
        falha.erro = mensagemDeLeitura(nome, p.texto);
        falha.avisos = p.avisos;
        return falha;
    }
}

LeituraCaso leArquivoCaso(const std::string& caminho, const std::string& nome, char separador)
{
    std::string texto;
    try {
        texto = leTexto(caminho);
    } catch (const Problema& p) {
        LeituraCaso falha;
        falha.erro = mensagemDeLeitura(nome, p.texto);
        return falha;
    }
    return leCaso(texto, nome, separador);
}

std::string mensagemDeSalvar(const std::string& problema)
{
    return "O caso não pode ser salvo: " + problema + ".";
}

EscritaCaso escreveCaso(const DesignCase& dc)
{
    EscritaCaso escrita;
    const auto recusa = [&](const std::string& problema) {
        escrita.erro = mensagemDeSalvar(problema);
        return escrita;
    };
    if (dc.Tipo_Esforco < 0 || dc.Tipo_Esforco >= Itens::numeroEsforcos)
        return recusa("o tipo de esforço ainda não foi escolhido");
    const Secao* secao = dc.Tipo_Perfil >= 0 && dc.Tipo_Perfil < Itens::numeroPerfis
        ? secaoDe(dc.Tipo_Esforco, dc.Tipo_Perfil)
        : nullptr;
    if (!secao)
        return recusa("o perfil ainda não foi escolhido");
    DesignCase c = dc;  // read through the same references as reading writes
    const unsigned bitEsforco = esforco(dc.Tipo_Esforco);

    ordered_json doc;
    doc["formato"] = CasoArquivo::formato;
    doc["versao"] = CasoArquivo::versao;
    doc["unidades"] = unidades();
    doc["Tipo_Esforco"] = dc.Tipo_Esforco;
    doc["Tipo_Perfil"] = dc.Tipo_Perfil;
    doc["aco"] = Acos::nome(Acos::indiceDe(dc.fy, dc.fu));
    doc["fy"] = dc.fy;
    doc["fu"] = dc.fu;
    for (const CampoMembro& m : camposMembro)
        if (m.esforcos & bitEsforco)
            doc[m.campo.nome] = m.campo.ref(c);
    for (const CampoSolicitacao& m : camposSolicitacao)
        if ((m.esforcos & bitEsforco) && dc.Informada.*m.informada)
            doc[m.campo.nome] = m.campo.ref(c);
    for (const Campo& comum : secao->comuns)
        doc[comum.nome] = comum.ref(c);
    ordered_json g = ordered_json::object();
    for (const Campo& campo : secao->campos)
        g[campo.nome] = campo.ref(c);
    doc[secao->grupo] = g;
    if (secao->mesa)
        doc["Mesa_Comprimida"] = dc.Mesa_Comprimida;
    if (dc.Resposta_Esbeltez == Const::Sim || dc.Resposta_Esbeltez == Const::Nao)
        doc["Resposta_Esbeltez"] = dc.Resposta_Esbeltez;
    if ((bitEsforco & comCompressao) && dc.Nd_E > 0)
        doc[campoNd_E.nome] = dc.Nd_E;

    // A value that is not finite is written as null and refused below.
    const std::string texto = doc.dump(2) + "\n";
    try {
        leOuFalha(texto, ',');
    } catch (const Problema& p) {
        return recusa(p.texto);
    }
    escrita.ok = true;
    escrita.texto = texto;
    return escrita;
}

std::string textoMPa(double kNcm2)
{
    // Among the doubles next to 10·fy, the shortest to write that the
    // "Outro" field divides back to fy exactly.
    const auto escrito = [](double v) {
        char buf[400];
        const auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        return ec == std::errc{} ? std::string(buf, fim) : std::string();
    };
    const double perto = kNcm2 * Acos::MPaPorKNcm2;
    std::string melhor = escrito(perto);
    double candidato = perto;
    for (int i = 0; i < 4; ++i)
        candidato = std::nextafter(candidato, -HUGE_VAL);
    bool achou = false;
    for (int i = 0; i < 9; ++i, candidato = std::nextafter(candidato, HUGE_VAL)) {
        if (Acos::deMPa(candidato) != kNcm2)
            continue;
        const std::string texto = escrito(candidato);
        if (!achou || texto.size() < melhor.size())
            melhor = texto;
        achou = true;
    }
    return melhor;
}
