#include "Anexo_D.h"

#include <algorithm>
#include <cmath>

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/app/UserDialogs.h"

namespace MensagemMomento {
const char* const AlmaEsbeltaY =
    "Alma esbelta em relação a Y. Não aplicável a normalização utilizada.";
const char* const ElementoEsbeltoX =
    "Elemento esbelto em relação a X. Não aplicável a normalização utilizada.";
const char* const MesaCantoneira =
    "A flambagem local da mesa somente se aplica quando da compressão da mesa.";
const char* const KpgNegativo =
    "Alma muito esbelta em relação a X (kpg negativo). Não aplicável a normalização utilizada.";
const char* const TuboEsbelto =
    "Parede do tubo circular esbelta. Não aplicável a normalização utilizada.";
}  // namespace MensagemMomento

namespace {

using Const::E;
using Const::fr;
using Const::PI;

// Constants of the formulas, derived from E and G as the standard gives them.
constexpr double E067 = 13735.0;   // 0.67·E, elastic FLM of rolled shapes
constexpr double E038 = 7790.0;    // 0.38·E, elastic FLM of welded shapes and box
constexpr double E013 = 2665.0;    // 0.13·E, λp of FLT of box and solid sections
constexpr double E195 = 39975.0;   // 1.95·E, λr of FLT of box and solid sections
constexpr double E0087 = 1783.5;   // 0.087·E, λp·fy of the circular tube
constexpr double E011 = 2255.0;    // 0.11·E, λr·fy of the circular tube
constexpr double G4 = 31570.0;     // 4·G, q of the double angles
constexpr double n_limite = 0.207; // axial ratio n where the web limit changes

double raizEfy(const DesignCase& dc) { return csqrt(cdiv(E, dc.fy)); }

// The dimensions of the I/H and U sections by their generic symbols; for the
// U, hw is the total height H, as its web limit and Viga_Esbelta use it.
struct SecaoI {
    double d, hw, bf, tf, tw, Wx, Wy, Zx, Zy, It, rt;
};

SecaoI secaoI(const DesignCase& dc)
{
    if (dc.Tipo_Perfil == Perfil::H_Soldado) {
        const auto& p = dc.Perfil_H_Soldado_Flexao;
        return {p.d, p.h, p.bf, p.tf, p.tw, p.Wx, p.Wy, p.Zx, p.Zy, p.It, p.rt};
    }
    if (dc.Tipo_Perfil == Perfil::U_Laminado) {
        const auto& p = dc.Perfil_U_Flexao;
        return {p.H, p.H, p.B, p.D, p.e, p.Wx, p.Wy, p.Zx, p.Zy, p.It, p.rt};
    }
    const auto& p = dc.Perfil_H_Lam_Flexao;
    return {p.H, p.H - 2 * p.D, p.B, p.D, p.e, p.Wx, p.Wy, p.Zx, p.Zy, p.It, p.rt};
}

Faixa faixaAtual(const DesignCase& dc) { return faixa(dc.lambda, dc.lambda_p, dc.lambda_r); }

std::string textoAtual(const DesignCase& dc, const UserDialogs& ui)
{
    return textoIntervalo(faixaAtual(dc), dc.lambda, ui.decimalSeparator());
}

// The three-range scheme on the working values; the elastic value is
// evaluated only in the elastic range, the only place it is used (it divides
// by λ, which is 0 for a fully braced beam).
template <typename Elastico>
double tresFaixas(DesignCase& dc, Elastico elastico)
{
    switch (faixaAtual(dc)) {
    case Faixa::Plastica:
        return dc.Mpl;
    case Faixa::Inelastica:
        return dc.Mpl - (dc.Mpl - dc.Mr) * cdiv(dc.lambda - dc.lambda_p, dc.lambda_r - dc.lambda_p);
    case Faixa::Elastica:
        break;
    }
    return elastico();
}

// Texts with λ alone, of the routines that have no range.
std::string textoSemFaixa(const DesignCase& dc, const UserDialogs& ui)
{
    return "l = " + fmt2(dc.lambda, ui.decimalSeparator());
}

// λp of web local buckling; under bending with compression it falls with
// the magnitude of the design axial force Nd typed for this problem.
double lambdaP_Alma(DesignCase& dc)
{
    const double r = raizEfy(dc);
    if (dc.Tipo_Esforco != Esforco::Flexocompressao)
        return 3.5 * r;
    dc.Ny = dc.Ag * dc.fy;
    const double n = cdiv(std::fabs(dc.Nd), Const::phi * dc.Ny);
    if (n <= n_limite)
        return 3.5 * r * (1 - 2.8 * n);
    return 1.47 * r;
}

// λr of lateral-torsional buckling of the I/H and U sections.
double lambdaR_FLT(const DesignCase& dc)
{
    const double Cb_beta1 = dc.Cb * dc.beta1;
    const double raizInterna = csqrt(1 + cdiv(4 * dc.beta2 * dc.Mr * dc.Mr, Cb_beta1 * Cb_beta1));
    return cdiv(0.707 * Cb_beta1, dc.Mr) * csqrt(1 + raizInterna);
}

// Elastic critical moment of lateral-torsional buckling, I/H and U, kN.cm.
double Mcr_FLT(DesignCase& dc)
{
    dc.Mcr = cdiv(dc.Cb * dc.beta1, dc.lambda) * csqrt(1 + cdiv(dc.beta2, dc.lambda * dc.lambda));
    return dc.Mcr;
}

// I/H, rolled and welded (types 0, 1) and U (type 2).

// FLT about x, I/H and U (the U differs in beta2): nominal moment, kN.cm.
double FLT_X_I(DesignCase& dc, UserDialogs& ui)
{
    const SecaoI s = secaoI(dc);
    dc.rx = csqrt(cdiv(dc.Ix, dc.Ag));
    dc.ry = csqrt(cdiv(dc.Iy, dc.Ag));
    dc.lambda = cdiv(dc.Lby, dc.ry);
    dc.beta1 = PI * csqrt(Const::EG) * csqrt(s.It * dc.Ag);
    if (dc.Tipo_Perfil == Perfil::U_Laminado) {
        const double pi_ry = cdiv(PI, dc.ry);
        dc.beta2 = pi_ry * pi_ry * cdiv(E * dc.Cw, Const::G * s.It);
    } else {
        dc.beta2 = cdiv(6.415 * dc.Ag * (s.d - s.tf) * (s.d - s.tf), s.It);
    }
    dc.Mpl = s.Zx * dc.fy;
    dc.Mr = (dc.fy - fr) * s.Wx;
    dc.lambda_p = 1.75 * raizEfy(dc);
    dc.lambda_r = lambdaR_FLT(dc);
    const double Mn = tresFaixas(dc, [&] { return Mcr_FLT(dc); });
    dc.Intervalo_FLT_x = textoAtual(dc, ui);
    return Mn;
}

// FLM about x, I/H and U: nominal moment, kN.cm.
double FLM_X_I(DesignCase& dc, UserDialogs& ui)
{
    const SecaoI s = secaoI(dc);
    const bool soldado = dc.Tipo_Perfil == Perfil::H_Soldado;
    dc.lambda = dc.Tipo_Perfil == Perfil::U_Laminado ? cdiv(s.bf, s.tf) : cdiv(s.bf, 2 * s.tf);
    dc.Mpl = s.Zx * dc.fy;
    dc.Mr = (dc.fy - fr) * s.Wx;
    dc.lambda_p = 0.38 * raizEfy(dc);
    dc.lambda_r = (soldado ? 0.62 : 0.82) * csqrt(cdiv(E * s.Wx, dc.Mr));
    const double Mn = tresFaixas(dc, [&] {
        dc.Mcr = cdiv((soldado ? E038 : E067) * s.Wx, dc.lambda * dc.lambda);
        return dc.Mcr;
    });
    dc.Intervalo_FLM_x = textoAtual(dc, ui);
    return Mn;
}

// FLA about x, I/H and U; a slender web goes to Viga_Esbelta: kN.cm.
double FLA_X_I(DesignCase& dc, UserDialogs& ui)
{
    const SecaoI s = secaoI(dc);
    dc.lambda = cdiv(s.hw, s.tw);
    dc.Mpl = s.Zx * dc.fy;
    dc.Mr = dc.fy * s.Wx;
    // The U keeps the full web limit under every effort.
    dc.lambda_p = dc.Tipo_Perfil == Perfil::U_Laminado ? 3.5 * raizEfy(dc) : lambdaP_Alma(dc);
    dc.lambda_r = 5.6 * raizEfy(dc);
    const double lambda = dc.lambda;
    const Faixa f = faixaAtual(dc);
    const double Mn = tresFaixas(dc, [&] { return Viga_Esbelta(dc, ui); });
    dc.Intervalo_FLA_x = textoIntervalo(f, lambda, ui.decimalSeparator());
    return Mn;
}

// FLT about y, I/H and U: no lateral-torsional buckling about the weak axis,
// the plastic moment, kN.cm.
double FLT_Y_I(DesignCase& dc, UserDialogs& ui)
{
    const SecaoI s = secaoI(dc);
    dc.rx = csqrt(cdiv(dc.Ix, dc.Ag));
    dc.lambda = cdiv(dc.Lbx, dc.rx);
    dc.Mpl = s.Zy * dc.fy;
    dc.Intervalo_FLT_y = textoSemFaixa(dc, ui);
    return dc.Mpl;
}

// FLM about y, I/H: the plastic moment, kN.cm.
double FLM_Y_I(DesignCase& dc, UserDialogs&)
{
    dc.Mpl = secaoI(dc).Zy * dc.fy;
    dc.Intervalo_FLM_y.clear();
    return dc.Mpl;
}

// FLA about y (the flange read as web, λ = bf/2tf for I/H, B/D for U),
// kN.cm; beyond λr the standard has no value: message and 1.0.
double FLA_Y_I(DesignCase& dc, UserDialogs& ui)
{
    const SecaoI s = secaoI(dc);
    const bool u = dc.Tipo_Perfil == Perfil::U_Laminado;
    dc.lambda = u ? cdiv(s.bf, s.tf) : cdiv(s.bf, 2 * s.tf);
    dc.Mpl = s.Zy * dc.fy;
    dc.Mr = s.Wy * dc.fy;
    dc.lambda_p = 0.38 * raizEfy(dc);
    // I/H: the limit rounded to a whole number (16 for fy 25); U: not rounded.
    dc.lambda_r = u ? 0.55 * raizEfy(dc) : std::round(0.55 * raizEfy(dc));
    const double Mn = tresFaixas(dc, [&] {
        ui.message(MensagemMomento::AlmaEsbeltaY);
        return 1.0;
    });
    dc.Intervalo_FLA_y = textoAtual(dc, ui);
    return Mn;
}

// FLM about y, U: flanges free at the tip; effective web beyond λr, kN.cm.
// λr lies below λp for the usual steels, so the inelastic range is empty.
double FLM_Y_U(DesignCase& dc, UserDialogs& ui)
{
    const auto& p = dc.Perfil_U_Flexao;
    dc.lambda = cdiv(p.B, p.D);
    dc.Mpl = p.Zy * dc.fy;
    dc.Mr = (dc.fy - fr) * p.Wy;
    dc.lambda_p = 1.12 * raizEfy(dc);
    dc.lambda_r = csqrt(cdiv(E067, dc.fy - fr));
    const double Mn = tresFaixas(dc, [&] { return dc.fy * Wef_U_Y(dc); });
    dc.Intervalo_FLM_y = textoAtual(dc, ui);
    return Mn;
}

// Double angles (types 5, 6): x axis only, no range texts.

struct CantoneiraDupla {
    double A, L, e, t, x, Y0, Wx, It;
};

CantoneiraDupla cantoneiraDupla(const DesignCase& dc)
{
    if (dc.Tipo_Perfil == Perfil::Cantoneira_Dupla_Abas_Desiguais) {
        const auto& p = dc.Canto_Dupla_Desiguais_Flexao;
        return {p.A, p.B, p.e, p.t, p.x, p.Y0, p.Wx, p.It};
    }
    const auto& p = dc.Cant_Dupla_Iguais_Flexao;
    return {p.A, p.A, p.e, p.t, p.x, p.Y0, p.Wx, p.It};
}

// FLT about x of the monosymmetric double angle: the smaller of Mcr and Mr,
// no plastic range, kN.cm.
double FLT_X_Cantoneiras(DesignCase& dc, UserDialogs&)
{
    const CantoneiraDupla c = cantoneiraDupla(dc);
    dc.rx = csqrt(cdiv(dc.Ix, dc.Ag));
    dc.ry = csqrt(cdiv(dc.Iy, dc.Ag));
    dc.Mr = c.Wx * dc.fy;
    const bool mesaComprimida = dc.Mesa_Comprimida == 1;
    const double betax = betax_Cantoneiras(dc);
    dc.lambda = cdiv(dc.Lby, dc.ry);
    // A fully braced beam has no critical moment: Mr governs.
    if (dc.lambda == 0)
        return dc.Mr;
    const double P = PI * PI * E * dc.Ag * betax / 2;
    const double q = cdiv(G4 * c.It, betax * betax * PI * PI * E * dc.Ag);
    const double lambda2 = dc.lambda * dc.lambda;
    const double raiz = csqrt(1 + lambda2 * q);
    if (mesaComprimida) {
        // Braced so closely that Mcr = Cb·P·(1 + √(1 + λ²q))/λ² leaves the
        // range of a double: Mr governs, as for a fully braced beam.
        if (!std::isfinite(dc.Cb * P * (1 + raiz) / lambda2))
            return dc.Mr;
        dc.Mcr = cdiv(dc.Cb * P, lambda2) * (1 + raiz);
    } else {
        // With the flange in tension the formula's sign is only the moment's
        // direction; the critical moment is its magnitude. Cb·P/λ²·(1 − √(1 +
        // λ²q)) is written −Cb·P·q/(1 + √(1 + λ²q)): the same value, without
        // the division by λ² that a closely braced beam overflows.
        dc.Mcr = std::fabs(cdiv(dc.Cb * P * q, 1 + raiz));
    }
    return dc.Mcr < dc.Mr ? dc.Mcr : dc.Mr;
}

// FLM about x of the double angle (horizontal legs A/e): the smaller of Mcr
// and Mr, kN.cm; the user is reminded when it applies.
double FLM_X_Cantoneiras(DesignCase& dc, UserDialogs& ui)
{
    ui.message(MensagemMomento::MesaCantoneira);
    const CantoneiraDupla c = cantoneiraDupla(dc);
    dc.lambda = cdiv(c.A, c.e);
    dc.Mr = c.Wx * dc.fy;
    dc.Mcr = cdiv(E067 * c.Wx, dc.lambda * dc.lambda);
    return dc.Mcr < dc.Mr ? dc.Mcr : dc.Mr;
}

// FLA about x of the double angle: Mr whatever the legs' slenderness, kN.cm.
double FLA_X_Cantoneiras(DesignCase& dc, UserDialogs&)
{
    dc.Mr = cantoneiraDupla(dc).Wx * dc.fy;
    return dc.Mr;
}

// Welded box (type 7), solid rectangle (type 9).

// FLT of the box and solid rectangle on the working values λ, Mpl, Mr already
// set: limits and elastic value from √(It·Ag), kN.cm.
double FLT_Fechada(DesignCase& dc, double It)
{
    const double raizItAg = csqrt(It * dc.Ag);
    dc.lambda_p = cdiv(E013 * raizItAg, dc.Mpl);
    dc.lambda_r = cdiv(E195 * dc.Cb * raizItAg, dc.Mr);
    return tresFaixas(dc, [&] {
        dc.Mcr = cdiv(1.95 * dc.Cb * E * raizItAg, dc.lambda);
        return dc.Mcr;
    });
}

// FLT about x of the box: kN.cm.
double FLT_X_Caixao(DesignCase& dc, UserDialogs& ui)
{
    const auto& p = dc.Perfil_Caixa_Flexao;
    dc.ry = csqrt(cdiv(dc.Iy, dc.Ag));
    dc.lambda = cdiv(dc.Lby, dc.ry);
    dc.Mpl = p.Zx * dc.fy;
    dc.Mr = (dc.fy - fr) * p.Wx;
    const double Mn = FLT_Fechada(dc, p.It);
    dc.Intervalo_FLT_x = textoAtual(dc, ui);
    return Mn;
}

// FLT about y of the box: kN.cm.
double FLT_Y_Caixao(DesignCase& dc, UserDialogs& ui)
{
    const auto& p = dc.Perfil_Caixa_Flexao;
    dc.rx = csqrt(cdiv(dc.Ix, dc.Ag));
    dc.lambda = cdiv(dc.Lbx, dc.rx);
    dc.Mpl = p.Zy * dc.fy;
    dc.Mr = (dc.fy - fr) * p.Wy;
    const double Mn = FLT_Fechada(dc, p.It);
    dc.Intervalo_FLT_y = textoAtual(dc, ui);
    return Mn;
}

// FLM about x of the box (flanges A/tf), effective flange beyond λr: kN.cm.
double FLM_X_Caixao(DesignCase& dc, UserDialogs& ui)
{
    const auto& p = dc.Perfil_Caixa_Flexao;
    dc.lambda = cdiv(p.A, p.tf);
    dc.Mpl = p.Zx * dc.fy;
    dc.Mr = (dc.fy - fr) * p.Wx;
    dc.lambda_p = 1.12 * raizEfy(dc);
    dc.lambda_r = csqrt(cdiv(E038, dc.fy - fr));
    const double Mn = tresFaixas(dc, [&] { return dc.fy * Wef_Caixao_X(dc); });
    dc.Intervalo_FLM_x = textoAtual(dc, ui);
    return Mn;
}

// FLM about y of the box (webs B/tw), effective webs beyond λr: kN.cm.
double FLM_Y_Caixao(DesignCase& dc, UserDialogs& ui)
{
    const auto& p = dc.Perfil_Caixa_Flexao;
    dc.lambda = cdiv(p.B, p.tw);
    dc.Mpl = p.Zy * dc.fy;
    dc.Mr = (dc.fy - fr) * p.Wy;
    dc.lambda_p = 1.12 * raizEfy(dc);
    dc.lambda_r = csqrt(cdiv(E038, dc.fy - fr));
    const double Mn = tresFaixas(dc, [&] { return dc.fy * Wef_Caixao_Y(dc); });
    dc.Intervalo_FLM_y = textoAtual(dc, ui);
    return Mn;
}

// FLA about x of the box (webs (B − 2tf)/tw): kN.cm; a slender web is
// outside the standard: message and 0.
double FLA_X_Caixao(DesignCase& dc, UserDialogs& ui)
{
    const auto& p = dc.Perfil_Caixa_Flexao;
    dc.lambda = cdiv(p.B - 2 * p.tf, p.tw);
    dc.Mpl = p.Zx * dc.fy;
    dc.Mr = dc.fy * p.Wx;
    dc.lambda_p = lambdaP_Alma(dc);
    dc.lambda_r = 5.6 * raizEfy(dc);
    const double Mn = tresFaixas(dc, [&] {
        ui.message(MensagemMomento::ElementoEsbeltoX);
        return 0.0;
    });
    dc.Intervalo_FLA_x = textoAtual(dc, ui);
    return Mn;
}

// FLA about y of the box (flanges A/tf read as webs): kN.cm; beyond λr
// message and 1.0.
double FLA_Y_Caixao(DesignCase& dc, UserDialogs& ui)
{
    const auto& p = dc.Perfil_Caixa_Flexao;
    dc.lambda = cdiv(p.A, p.tf);
    dc.Mpl = p.Zy * dc.fy;
    dc.Mr = dc.fy * p.Wy;
    dc.lambda_p = lambdaP_Alma(dc);
    dc.lambda_r = 5.6 * raizEfy(dc);
    const double Mn = tresFaixas(dc, [&] {
        ui.message(MensagemMomento::AlmaEsbeltaY);
        return 1.0;
    });
    dc.Intervalo_FLA_y = textoAtual(dc, ui);
    return Mn;
}

// FLT about x of the solid rectangle: kN.cm.
double FLT_X_Retangular(DesignCase& dc, UserDialogs& ui)
{
    const auto& p = dc.Perfil_Ret_Cheia_Flexao;
    dc.ry = csqrt(cdiv(dc.Iy, dc.Ag));
    dc.lambda = cdiv(dc.Lby, dc.ry);
    dc.Mpl = p.Zx * dc.fy;
    dc.Mr = p.Wx * dc.fy;
    const double Mn = FLT_Fechada(dc, p.It);
    dc.Intervalo_FLT_x = textoAtual(dc, ui);
    return Mn;
}

// FLT about y of the solid rectangle: the plastic moment, kN.cm.
double FLT_Y_Retangular(DesignCase& dc, UserDialogs& ui)
{
    dc.rx = csqrt(cdiv(dc.Ix, dc.Ag));
    dc.lambda = cdiv(dc.Lbx, dc.rx);
    dc.Mpl = dc.Perfil_Ret_Cheia_Flexao.Zy * dc.fy;
    dc.Intervalo_FLT_y = textoSemFaixa(dc, ui);
    return dc.Mpl;
}

// Circular tube (type 10).

// Local buckling of the tube wall (D/t), the same about both axes: Mpl, then
// Mr as a step; beyond λr the standard has no value: message and 0. kN.cm.
double FLA_X_Tubo(DesignCase& dc, UserDialogs& ui)
{
    const auto& p = dc.Perfil_Circ_Flexao;
    dc.Mpl = p.Zx * dc.fy;
    dc.Mr = p.Wx * dc.fy;
    dc.lambda = cdiv(2 * p.R, p.e);
    dc.lambda_p = cdiv(E0087, dc.fy);
    dc.lambda_r = cdiv(E011, dc.fy);
    double Mn = 0;
    switch (faixaAtual(dc)) {
    case Faixa::Plastica: Mn = dc.Mpl; break;
    case Faixa::Inelastica: Mn = dc.Mr; break;
    case Faixa::Elastica:
        ui.message(MensagemMomento::TuboEsbelto);
        Mn = 0;
        break;
    }
    dc.Intervalo_FLA_x = textoAtual(dc, ui);
    dc.Intervalo_FLA_y = dc.Intervalo_FLA_x;
    return Mn;
}

double menor(double a, double b, double c) { return std::min({a, b, c}); }

}  // namespace

Faixa faixa(double lambda, double lambda_p, double lambda_r)
{
    if (lambda <= lambda_p)
        return Faixa::Plastica;
    if (lambda <= lambda_r)
        return Faixa::Inelastica;
    return Faixa::Elastica;
}

std::string textoIntervalo(Faixa f, double lambda, char decimalSeparator)
{
    const std::string t = fmt2(lambda, decimalSeparator);
    switch (f) {
    case Faixa::Plastica: return "l = " + t + " < lr";
    case Faixa::Inelastica: return "lr < l = " + t + " < lt";
    case Faixa::Elastica: break;
    }
    return "lt < l = " + t;
}

double S_Cantoneiras(const DesignCase& dc)
{
    const CantoneiraDupla c = cantoneiraDupla(dc);
    const double c1 = c.L - c.x;
    const double c2 = c.x - c.e / 2;
    const double F = 2 * c.A * c.e;
    const double K = (c.L / 2 - c.e / 2) * (c.L / 2 - c.e / 2) * F + 2 * c.A * c.e * c.e * c.e / 12;
    return ((2 * c.e + c.t) / 4) * (c1 * c1 * c1 * c1 - c2 * c2 * c2 * c2) - c2 * K - c2 * c2 * c2 * F;
}

double betax_Cantoneiras(const DesignCase& dc)
{
    const double S = S_Cantoneiras(dc);
    const double Y0 = cantoneiraDupla(dc).Y0;
    if (dc.Mesa_Comprimida == 1)
        return 2 * Y0 + cdiv(S, dc.Ix);
    return 2 * Y0 - cdiv(S, dc.Ix);
}

double FLT_X(DesignCase& dc, UserDialogs& ui)
{
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado:
    case Perfil::H_Soldado:
    case Perfil::U_Laminado: return FLT_X_I(dc, ui);
    case Perfil::Cantoneira_Dupla_Abas_Iguais:
    case Perfil::Cantoneira_Dupla_Abas_Desiguais: return FLT_X_Cantoneiras(dc, ui);
    case Perfil::Caixao_Soldado: return FLT_X_Caixao(dc, ui);
    case Perfil::Retangular_Cheia: return FLT_X_Retangular(dc, ui);
    default: return 0;
    }
}

double FLM_X(DesignCase& dc, UserDialogs& ui)
{
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado:
    case Perfil::H_Soldado:
    case Perfil::U_Laminado: return FLM_X_I(dc, ui);
    case Perfil::Cantoneira_Dupla_Abas_Iguais:
    case Perfil::Cantoneira_Dupla_Abas_Desiguais: return FLM_X_Cantoneiras(dc, ui);
    case Perfil::Caixao_Soldado: return FLM_X_Caixao(dc, ui);
    default: return 0;
    }
}

double FLA_X(DesignCase& dc, UserDialogs& ui)
{
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado:
    case Perfil::H_Soldado:
    case Perfil::U_Laminado: return FLA_X_I(dc, ui);
    case Perfil::Cantoneira_Dupla_Abas_Iguais:
    case Perfil::Cantoneira_Dupla_Abas_Desiguais: return FLA_X_Cantoneiras(dc, ui);
    case Perfil::Caixao_Soldado: return FLA_X_Caixao(dc, ui);
    case Perfil::Tubular_Circular: return FLA_X_Tubo(dc, ui);
    default: return 0;
    }
}

double FLT_Y(DesignCase& dc, UserDialogs& ui)
{
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado:
    case Perfil::H_Soldado:
    case Perfil::U_Laminado: return FLT_Y_I(dc, ui);
    case Perfil::Caixao_Soldado: return FLT_Y_Caixao(dc, ui);
    case Perfil::Retangular_Cheia: return FLT_Y_Retangular(dc, ui);
    default: return 0;
    }
}

double FLM_Y(DesignCase& dc, UserDialogs& ui)
{
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado:
    case Perfil::H_Soldado: return FLM_Y_I(dc, ui);
    case Perfil::U_Laminado: return FLM_Y_U(dc, ui);
    case Perfil::Caixao_Soldado: return FLM_Y_Caixao(dc, ui);
    default: return 0;
    }
}

double FLA_Y(DesignCase& dc, UserDialogs& ui)
{
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado:
    case Perfil::H_Soldado:
    case Perfil::U_Laminado: return FLA_Y_I(dc, ui);
    case Perfil::Caixao_Soldado: return FLA_Y_Caixao(dc, ui);
    default: return 0;
    }
}

// Slender web: nominal moment about x of an I/H or U whose web exceeds λr,
// from the smaller of the lateral and flange buckling stresses, kN.cm.
double Viga_Esbelta(DesignCase& dc, UserDialogs& ui)
{
    const SecaoI s = secaoI(dc);
    const double fy = dc.fy;
    const double r = raizEfy(dc);

    // Lateral buckling stress σ1 (kN/cm²).
    const double lambda1 = cdiv(dc.Lby, s.rt);
    const double lambda_p1 = 1.75 * r;
    const double lambda_r1 = 4.44 * csqrt(cdiv(dc.Cb * E, fy));
    // λ1 ≤ λp1 is tested first: a small Cb can put λr1 below λp1.
    double sigma1;
    if (lambda1 <= lambda_p1)
        sigma1 = fy;
    else if (lambda1 < lambda_r1)
        sigma1 = fy * (1 - 0.5 * cdiv(lambda1 - lambda_p1, lambda_r1 - lambda_p1));
    else
        sigma1 = cdiv(PI * PI * dc.Cb * E, lambda1 * lambda1);

    // Flange buckling stress σ2 (kN/cm²).
    const double lambda2 = cdiv(0.5 * s.bf, s.tf);
    const double lambda_p2 = 0.38 * r;
    const double lambda_r2 = 0.87 * r;
    double sigma2 = fy;
    if (lambda2 > lambda_p2 && lambda2 < lambda_r2)
        sigma2 = fy * (1 - 0.5 * cdiv(lambda2 - lambda_p2, lambda_r2 - lambda_p2));
    else if (lambda2 >= lambda_r2)
        sigma2 = cdiv(E038, lambda2 * lambda2);

    const double sigma_cr = std::min(sigma1, sigma2);

    // Plate-girder reduction kpg.
    const double ar = cdiv(s.hw * s.tw, s.bf * s.tf);
    double kpg = 1 - 0.0005 * ar * (cdiv(s.hw, s.tw) - 5.6 * csqrt(cdiv(E, sigma_cr)));
    if (kpg > 1)
        kpg = 1;
    if (kpg < 0) {
        ui.message(MensagemMomento::KpgNegativo);
        return 0;
    }

    const double Mn_cr = s.Wx * kpg * sigma_cr;
    const double Mn_fy = s.Wx * kpg * fy;
    return std::min(Mn_cr, Mn_fy);
}

// Effective flange of the box about x: b_ef (cm) limited to A, W_ef,x (cm³).
double Wef_Caixao_X(DesignCase& dc)
{
    const auto& p = dc.Perfil_Caixa_Flexao;
    const double raiz10fy = csqrt(10 * dc.fy);  // √fy with fy in MPa
    dc.b_ef = cdiv(862 * p.tf, raiz10fy) * (1 - cdiv(173, cdiv(p.A, p.tf) * raiz10fy));
    if (dc.b_ef > p.A)
        dc.b_ef = p.A;
    const double hw = p.B - 2 * p.tf;
    const double yf = p.B / 2 - p.tf / 2;
    dc.I_ef = 2 * (yf * yf * (dc.b_ef * p.tf) + dc.b_ef * p.tf * p.tf * p.tf / 12)
              + 2 * hw * p.tw * hw * hw / 12;
    dc.W_ef = cdiv(dc.I_ef, 0.5 * p.B);
    return dc.W_ef;
}

// Effective webs of the box about y: b_ef (cm) limited to the clear web
// height B − 2tf, W_ef,y (cm³); a fully effective web gives Wy.
double Wef_Caixao_Y(DesignCase& dc)
{
    const auto& p = dc.Perfil_Caixa_Flexao;
    const double raiz10fy = csqrt(10 * dc.fy);  // √fy with fy in MPa
    const double hw = p.B - 2 * p.tf;
    dc.b_ef = cdiv(862 * p.tw, raiz10fy) * (1 - cdiv(173, cdiv(hw, p.tw) * raiz10fy));
    if (dc.b_ef > hw)
        dc.b_ef = hw;
    const double xw = (p.A - 2 * p.e) / 2 - p.tw / 2;  // web centre line from the y axis
    dc.I_ef = 2 * (xw * xw * (dc.b_ef * p.tw) + dc.b_ef * p.tw * p.tw * p.tw / 12)
              + 2 * p.tf * p.A * p.A * p.A / 12;
    dc.W_ef = cdiv(dc.I_ef, 0.5 * p.A);
    return dc.W_ef;
}

// Effective web of the U about y: b_ef (cm) limited to H, W_ef (cm³) over
// the centroid distance of the effective section, weighted by the channel's
// own flange thickness D.
double Wef_U_Y(DesignCase& dc)
{
    const auto& p = dc.Perfil_U_Flexao;
    const double raiz10fy = csqrt(10 * dc.fy);  // √fy with fy in MPa
    dc.b_ef = cdiv(862 * p.e, raiz10fy) * (1 - cdiv(152, raiz10fy * cdiv(p.H, p.e)));
    if (dc.b_ef > p.H)
        dc.b_ef = p.H;
    dc.I_ef = 2 * p.D * p.B * p.B * p.B / 12 + dc.b_ef * p.e * p.e * p.e / 12;
    const double X = p.D;
    const double flange = p.B - dc.b_ef;
    const double xbar = cdiv(p.H * dc.b_ef * dc.b_ef * 0.5 + flange * flange * X,
                             p.H * dc.b_ef + 2 * flange * X);
    dc.W_ef = cdiv(dc.I_ef, xbar);
    return dc.W_ef;
}

void Momento_Resistente(DesignCase& dc, UserDialogs& ui)
{
    // Nothing of an earlier section or check may be shown as this run's.
    dc.Mn_FLT_x = dc.Mn_FLM_x = dc.Mn_FLA_x = 0;
    dc.Mn_FLT_y = dc.Mn_FLM_y = dc.Mn_FLA_y = 0;
    dc.Intervalo_FLT_x.clear();
    dc.Intervalo_FLM_x.clear();
    dc.Intervalo_FLA_x.clear();
    dc.Intervalo_FLT_y.clear();
    dc.Intervalo_FLM_y.clear();
    dc.Intervalo_FLA_y.clear();
    dc.Mny = 0;

    // The order of the calls matters: the routines share the working values
    // and some show messages.
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado:
    case Perfil::H_Soldado:
    case Perfil::U_Laminado:
    case Perfil::Caixao_Soldado:
        dc.Mn_FLT_x = cfinite(FLT_X(dc, ui));
        dc.Mn_FLM_x = cfinite(FLM_X(dc, ui));
        dc.Mn_FLA_x = cfinite(FLA_X(dc, ui));
        dc.Mn_FLT_y = cfinite(FLT_Y(dc, ui));
        dc.Mn_FLM_y = cfinite(FLM_Y(dc, ui));
        dc.Mn_FLA_y = cfinite(FLA_Y(dc, ui));
        dc.Mnx = menor(dc.Mn_FLT_x, dc.Mn_FLM_x, dc.Mn_FLA_x);
        dc.Mny = menor(dc.Mn_FLT_y, dc.Mn_FLM_y, dc.Mn_FLA_y);
        break;
    case Perfil::Cantoneira_Dupla_Abas_Iguais:
    case Perfil::Cantoneira_Dupla_Abas_Desiguais:
        dc.Mn_FLT_x = cfinite(FLT_X(dc, ui));
        dc.Mn_FLM_x = cfinite(FLM_X(dc, ui));
        dc.Mn_FLA_x = cfinite(FLA_X(dc, ui));
        dc.Mnx = menor(dc.Mn_FLT_x, dc.Mn_FLM_x, dc.Mn_FLA_x);
        break;
    case Perfil::Retangular_Cheia:
        dc.Mn_FLT_x = cfinite(FLT_X(dc, ui));
        dc.Mn_FLT_y = cfinite(FLT_Y(dc, ui));
        dc.Mnx = dc.Mn_FLT_x;
        dc.Mny = dc.Mn_FLT_y;
        break;
    case Perfil::Tubular_Circular:
        // The wall is the same about both axes: one evaluation (and at most
        // one message) serves both.
        dc.Mn_FLA_x = cfinite(FLA_X(dc, ui));
        dc.Mn_FLA_y = dc.Mn_FLA_x;
        dc.Mnx = dc.Mn_FLA_x;
        dc.Mny = dc.Mn_FLA_y;
        break;
    default:
        break;
    }
}
