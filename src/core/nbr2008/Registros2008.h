// What the NBR 8800:2008 checks found, step by step, as the 1986 records
// hold it for the 1986 checks; each step names the clause or annex of the
// edition it applies. Units cm, cm², cm³, cm⁴, cm⁶, kN/cm², kN, kN.cm.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/Registros.h"

// One element of the local-buckling factor Q (Annex F).
struct ElementoQ2008 {
    std::string nome;      // "mesa", "alma", "aba", "parede", ...
    bool AA = false;       // both edges supported (Qa) or one (Qs)
    int grupo = 0;         // group of Table F.1
    double b = 0, t = 0;   // cm
    double b_t = 0;
    double limite = 0;     // (b/t)lim
    double limiteSup = 0;  // AL: end of the inelastic range
    double kc = 0;         // AL group 5
    Faixa faixa = Faixa::Plastica;
    double Qs = 1;         // AL
    double ca = 0;         // AA
    double sigma = 0;      // AA: stress of the effective width, kN/cm²
    double b_ef = 0;       // AA: effective width, cm
    int n = 1;             // count of like elements
};

struct RegistroQ2008 {
    std::vector<ElementoQ2008> elementos;
    std::optional<double> D_t, limiteTubo, limiteSupTubo;  // circular tube: D/t, 0.11·E/fy, 0.45·E/fy
    double chiQ1 = 1;  // χ with Q = 1, of σ = χ·fy
    double sigma = 0;  // stress of the effective widths, kN/cm²
    double Ag = 0, Aef = 0;
    double Qs = 1, Qa = 1, Q = 1;
    bool foraDoEscopo = false;  // D/t above 0.45·E/fy
    std::string mensagem;
};

// Elastic buckling force (Annex E).
struct RegistroNe2008 {
    double KxLx = 0, KyLy = 0, KzLz = 0;  // cm
    bool KzLzPadrao = false;  // Kz·Lz taken as the larger of Kx·Lx and Ky·Ly
    double rx = 0, ry = 0;    // cm
    double lambda_x = 0, lambda_y = 0;  // K·L/r
    double Nex = 0, Ney = 0;  // kN
    std::optional<double> Nez;             // torsion
    std::optional<double> Nexz, Neyz;      // flexural-torsional about the symmetry axis
    std::optional<double> r0, x0, y0, J, Cw;
    // Single angle by its simplified rule (E.1.4): L/rx1 and the K·L/r it gives.
    std::optional<double> L, rx1, L_rx1, KL_r;
    double Ne = 0;            // the smallest, kN
    std::string governa;      // "Nex", "Ney", "Nez", "Nexz", "Neyz", "Ne (cantoneira)"
    double esbeltez = 0;      // the largest K·L/r
    std::string clausula;
};

struct ResultadoCompressao2008 {
    RegistroQ2008 Q;
    RegistroNe2008 Ne;
    double lambda0 = 0, chi = 0;
    double Nc_Rk = 0;  // χ·Q·Ag·fy, kN
    double Nc_Rd = 0;  // Nc_Rk/γa1, kN
    bool recusada = false;
    std::string mensagem;  // refusal or slenderness warning
};

struct RegistroTracao2008 {
    bool recusada = false;
    std::string mensagem;
    double Ag = 0, fy = 0;
    double Nt_Rd_esc = 0;  // Ag·fy/γa1, kN
    double An = 0, Ct = 0, Ae = 0, fu = 0;
    double Nt_Rd_rup = 0;  // Ae·fu/γa2, kN
    double Nt_Rd = 0;
    bool governaRuptura = false;
    double esbeltez = 0;   // the larger L/r
};

// Slender web (Annex H): the stresses of the compression flange.
struct RegistroAnexoH2008 {
    double hc = 0, ar = 0, kpg = 1;
    double rT = 0;
    double fcr_FLT = 0, fcr_FLM = 0;  // kN/cm²
    double Mn_tracao = 0;             // Wxt·fy, kN.cm
};

// One limit state of the 2008 edition.
struct EstadoLimite2008 {
    bool avaliado = false;
    std::string clausula;
    std::optional<double> lambda, lambda_p, lambda_r;
    std::optional<Faixa> faixa;
    std::optional<double> Mpl, Mr, Mcr;
    std::optional<double> W_ef, b_ef;   // effective section of FLM/FLA
    std::optional<double> Qs;           // double angles: local buckling of the legs
    std::optional<RegistroAnexoH2008> anexoH;
    double Mn = 0;   // nominal, kN.cm
    double MRd = 0;  // Mn/γa1, kN.cm
    bool foraDoEscopo = false;  // λ beyond what the edition allows
    std::string mensagem;
};

struct ResultadoMomento2008 {
    bool coberto = true;   // false: single angles
    std::string mensagem;  // kNaoCoberto2008, or a note on the box's projections
    EstadoLimite2008 FLT_x, FLM_x, FLA_x;
    EstadoLimite2008 FLT_y, FLM_y, FLA_y;
    double Mpl_x = 0, Mpl_y = 0;                  // Z·fy
    double limiteElastico_x = 0, limiteElastico_y = 0;  // 1.50·W·fy
    bool avaliadoY = false;
    double Mnx = 0, Mny = 0;    // kN.cm
    double MRdx = 0, MRdy = 0;  // kN.cm
    double Cb = 1, Lb = 0;
};

struct RegistroCisalhamento2008 {
    char direcao = 'x';  // the shear of bending about x (along the web) or y
    bool avaliado = false;
    std::string clausula;
    std::string metodo;        // "alma", "tubo", "maciça"
    bool hipotese = false;     // no clause: the program's assumption
    double lambda = 0, lambda_p = 0, lambda_r = 0;
    double kv = 0, a_h = 0;
    double Aw = 0, Vpl = 0;
    std::optional<Faixa> faixa;
    std::optional<double> tau_cr, Lv, D_t;  // circular tube
    double V_Rk = 0, V_Rd = 0;  // kN
    std::string mensagem;
};

struct RegistroInteracao2008 {
    bool tracao = false;
    bool segundaOrdem = false;   // the typed moments are already of second order
    double NSd = 0, NRd = 0;
    double Mx = 0, My = 0;       // typed moments, kN.cm
    std::optional<double> B1x, B1y, Ne1x, Ne1y;
    double MSdx = 0, MSdy = 0;   // moments of the check
    double MRdx = 0, MRdy = 0;
    double razaoN = 0;
    bool instavel = false;       // NSd reaches an Ne1: no value
    bool semValor = false;       // a load over a zero resistance
    double valor = 0;            // left-hand side
    std::string expressao;       // "NSd/NRd ≥ 0,2" or "< 0,2" (text without numbers)
};

// The whole 2008 check of one member.
struct Resultado2008 {
    int Tipo_Esforco = -1;
    std::optional<RegistroTracao2008> tracao;
    std::optional<ResultadoCompressao2008> compressao;
    std::optional<ResultadoMomento2008> momento;
    std::optional<RegistroCisalhamento2008> cisalhamentoX, cisalhamentoY;
    std::optional<RegistroInteracao2008> interacao;
    std::vector<std::string> avisos;  // steel outside the edition, slenderness, assumptions
    bool naoCoberto = false;
    std::string mensagem;
};
