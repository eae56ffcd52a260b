// The design-case state: everything that describes the member being checked
// and everything the calculations produce. One instance lives for the whole
// run and is handed by reference to every window and calculation. All fields
// start at zero (texts empty); units are cm, cm², cm³, cm⁴, kN/cm², kN, kN.cm.
#pragma once

#include <cstdint>
#include <string>

#include "core/records/Registros.h"

struct DesignCase {
    // Problem definition and steel.
    int Tipo_Esforco{};  // 0 Tração .. 5 Flexo-compressão, -1 none
    int Tipo_Perfil{};   // 0..11, -1 none
    int Etapa{};         // workflow stage of the main window, 0..3
    double fy{};         // kN/cm²
    double fu{};         // kN/cm²

    // Member data and loads.
    double Kx{}, Lx{}, Ky{}, Ly{};
    double Ct{}, An{};
    int Secao_do_An{};  // the section An was given for, see SecaoAn
    double Cb{}, Lbx{}, Lby{};
    double a{};
    double Nd{}, Mdx{}, Mdy{};
    double Vdx{}, Vdy{};  // design shear forces, kN
    double Cmx{}, Cmy{};
    // Which design forces of an effort checked alone were given: tension and
    // compression take Nd, bending Mdx and Mdy, shear Vdx and Vdy. The
    // combined actions always take Nd, Mdx, Mdy and ignore these.
    struct Solicitacoes_Informadas_t {
        bool Nd{}, Mdx{}, Mdy{}, Vdx{}, Vdy{};
    } Informada;
    double Nd_E{};

    // Slenderness.
    double lambda_x{}, lambda_y{};
    std::int16_t Resposta_Esbeltez{};  // 6 Yes, 7 No

    // Section properties common to all section types.
    double Ag{}, Ix{}, Iy{}, rx{}, ry{};
    double alpha_x{}, alpha_y{};
    double Cw{};
    int Mesa_Comprimida{};  // 1 Yes, 2 No

    // Dimensions and properties kept per section window.
    struct Perfil_H_Lam_t { double H{}, B{}, D{}, e{}; } Perfil_H_Lam;
    struct Perfil_H_Soldado_t { double d{}, h{}, bf{}, tf{}, tw{}; } Perfil_H_Soldado;
    struct Perfil_U_Laminado_t { double d{}, bf{}, tf{}, tw{}; } Perfil_U_Laminado;
    struct Perfil_Caixa_t { double A{}, B{}, tw{}, tf{}, e{}; } Perfil_Caixa;
    struct Cantoneira_Abas_Iguais_t { double A{}, e{}; } Cantoneira_Abas_Iguais;
    struct Cantoneira_Abas_Desiguais_t { double A{}, B{}, e{}; } Cantoneira_Abas_Desiguais;
    struct Cantoneira_Dupla_Abas_Iguais_t { double A{}, e{}, c{}; } Cantoneira_Dupla_Abas_Iguais;
    struct Cantoneira_Dupla_Abas_Desiguais_t { double A{}, B{}, e{}, c{}; } Cantoneira_Dupla_Abas_Desiguais;
    struct Perfil_Tubu_t { double R{}, e{}; } Perfil_Tubu;
    struct Perfil_Retangul_t { double A{}, B{}, e{}; } Perfil_Retangul;
    struct Perfil_Ret_Cheia_t { double A{}, B{}; } Perfil_Ret_Cheia;
    struct Perfil_Circular_Che_t { double D{}; } Perfil_Circular_Che;
    struct Perfil_H_Lam_Flexao_t {
        double H{}, B{}, D{}, e{}, Wx{}, Wy{}, It{}, rt{}, Zx{}, Zy{}, d0{};
    } Perfil_H_Lam_Flexao;
    struct Perfil_H_Soldado_Flexao_t {
        double d{}, h{}, tw{}, bf{}, tf{}, It{}, rt{}, d0{}, Wx{}, Wy{}, Zx{}, Zy{};
    } Perfil_H_Soldado_Flexao;
    struct Perfil_U_Flexao_t {
        double H{}, B{}, D{}, e{}, Wx{}, Wy{}, It{}, rt{}, Zx{}, Zy{}, d0{};
    } Perfil_U_Flexao;
    struct Cant_Dupla_Iguais_Flexao_t {
        double A{}, e{}, t{}, Wx{}, Wy{}, It{}, rt{}, Zx{}, Zy{}, Y0{}, x{};
    } Cant_Dupla_Iguais_Flexao;
    struct Canto_Dupla_Desiguais_Flexao_t {
        double A{}, B{}, e{}, t{}, Wx{}, Wy{}, It{}, rt{}, Zx{}, Zy{}, x{}, Y0{};
    } Canto_Dupla_Desiguais_Flexao;
    struct Perfil_Caixa_Flexao_t {
        double A{}, B{}, tw{}, tf{}, e{}, It{}, rt{}, Wx{}, Wy{}, Zx{}, Zy{};
    } Perfil_Caixa_Flexao;
    struct Perfil_Ret_Cheia_Flexao_t {
        double H{}, B{}, It{}, rt{}, Zx{}, Zy{}, Wx{}, Wy{};
    } Perfil_Ret_Cheia_Flexao;
    struct Perfil_Circ_Flexao_t {
        double R{}, e{}, It{}, rt{}, Zx{}, Zy{}, Wx{}, Wy{};
    } Perfil_Circ_Flexao;

    // Axial resistance.
    double Nn_esc{}, Ae{}, Nn_rup{};
    double lambdabar_x{}, lambdabar_y{};
    double beta_x{}, beta_y{};
    double rho_x{}, rho_y{};
    double Qs{}, Qa{}, Q{}, Aef{};
    double Nn_x{}, Nn_y{};

    // Working values of the local-buckling factor; nothing else reads them.
    struct Anexo_E_t {
        double b_t{}, limite1{}, limite2{};      // unstiffened rule
        double b{}, t{}, b2{}, t2{};             // element(s) of the stiffened rule
        double limite{};
        int n{};                                 // count of like elements
        double f{};                              // stress, MPa
        double b_ef{}, b_ef_anterior{};
        double Qa1{}, Qa2{};                     // rectangular tube wall pairs
    } Anexo_E;

    // Moment and shear resistance.
    double Mnx{}, Mny{};
    double Mn_FLT_x{}, Mn_FLM_x{}, Mn_FLA_x{};
    double Mn_FLT_y{}, Mn_FLM_y{}, Mn_FLA_y{};
    std::string Intervalo_FLT_x, Intervalo_FLM_x, Intervalo_FLA_x;
    std::string Intervalo_FLT_y, Intervalo_FLM_y, Intervalo_FLA_y;
    std::string Intervalo_Vx, Intervalo_Vy;

    // Working values of the moment and shear routines; nothing else reads them.
    double lambda{}, lambda_p{}, lambda_r{};
    double Mpl{}, Mr{}, Mcr{};
    double beta1{}, beta2{};
    double Ny{};
    double Aw{};
    double b_ef{}, I_ef{}, W_ef{};  // effective section of an elastic flange or web (cm, cm⁴, cm³)
    double a_h{}, k{}, Vpl{};       // shear: a/h, web buckling coefficient, plastic shear force (kN)

    // Combined actions.
    double phiNn{}, phiNn_est{};
    double phiMnx{}, phiMny{};
    double Interacao{}, Interacao_Est{};
    double Nex{}, Ney{};
    double Reducao_Nex{}, Reducao_Ney{};
    std::string Sinal_Interacao;
    std::string Estado_Limite_Tracao;
    std::string Sinal_Tensoes;
    std::string Sinal_Estabilidade;

    // The records of the last run of each check, step by step.
    UltimosRegistros Registros;

    // Inputs of the NBR 8800:2008 check that the 1986 one does not read;
    // zero means the default the 2008 memorial states.
    struct Norma2008_t {
        double J{};     // torsion constant, cm⁴; 0: the window's It, or from the dimensions
        double Cw{};    // warping constant, cm⁶; 0: the window's Cw, or from the dimensions
        double KzLz{};  // torsional buckling length, cm; 0: the larger of Kx·Lx and Ky·Ly
        bool momentosSegundaOrdem{};  // bending with compression: the moments are already of 2nd order
    } Norma2008;
};

// Effort kinds, as item indices of the main window's effort list.
namespace Esforco {
constexpr int Nenhum = -1;
constexpr int Tracao = 0;
constexpr int Compressao = 1;
constexpr int Flexao = 2;
constexpr int Cisalhamento = 3;
constexpr int Flexotracao = 4;
constexpr int Flexocompressao = 5;
}  // namespace Esforco

// The section the net area An belongs to.
namespace SecaoAn {
constexpr int PorVir = 0;    // the section still to be entered in its problem
constexpr int Atual = 1;     // the section now in the state
constexpr int Anterior = 2;  // an earlier one: a section was entered since
}  // namespace SecaoAn

// Section types, as item indices of the main window's section list.
namespace Perfil {
constexpr int Nenhum = -1;
constexpr int H_Laminado = 0;
constexpr int H_Soldado = 1;
constexpr int U_Laminado = 2;
constexpr int Cantoneira_Abas_Iguais = 3;
constexpr int Cantoneira_Abas_Desiguais = 4;
constexpr int Cantoneira_Dupla_Abas_Iguais = 5;
constexpr int Cantoneira_Dupla_Abas_Desiguais = 6;
constexpr int Caixao_Soldado = 7;
constexpr int Tubular_Retangular = 8;
constexpr int Retangular_Cheia = 9;
constexpr int Tubular_Circular = 10;
constexpr int Circular_Cheia = 11;
}  // namespace Perfil
