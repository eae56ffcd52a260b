#include "Anexo_D.h"

#include <algorithm>
#include <cmath>

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/app/UserDialogs.h"
#include "core/axial/Anexo_E.h"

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

// Coefficients of √(E/fy) in the slenderness limits.
constexpr double kFLT_p = 1.75;         // λp of FLT, I/H and U; λp1 of the slender web
constexpr double kMesa_p = 0.38;        // λp of the flanges of I/H and U; λp2 of the slender web
constexpr double kMesaLaminada_r = 0.82;  // λr of FLM x, rolled: 0.82·√(E·Wx/Mr)
constexpr double kMesaSoldada_r = 0.62;   // λr of FLM x, welded
constexpr double kAlma_p = 3.5;         // λp of a web in bending
constexpr double kAlmaN = 2.8;          // its fall with n: 3.5·(1 − 2.8·n)
constexpr double kAlmaN_p = 1.47;       // λp of a web beyond n = 0.207
constexpr double kAlma_r = 5.6;         // λr of a web; also kpg's limit
constexpr double kAlmaY_r = 0.55;       // λr of the flange read as web about y
constexpr double kMesaEnrijecida_p = 1.12;  // λp of a stiffened flange (box, U web about y)
constexpr double kFLT_r = 0.707;        // λr of FLT, I/H and U: 0.707·Cb·β1/Mr·√(…)
constexpr double kBeta2 = 6.415;        // β2 of the I/H: 6.415·Ag·(d − tf)²/It
constexpr double kFechada = 1.95;       // elastic FLT of box and solid sections
// The slender web.
constexpr double kLateral_r = 4.44;     // λr1 = 4.44·√(Cb·E/fy)
constexpr double kMesa_r2 = 0.87;       // λr2 = 0.87·√(E/fy)
constexpr double kInelastico = 0.5;     // σ = fy·(1 − 0.5·(λ − λp)/(λr − λp))
constexpr double kKpg = 0.0005;         // kpg = 1 − 0.0005·ar·(h/tw − 5.6·√(E/σcr))

double raizEfy(double fy) { return csqrt(cdiv(E, fy)); }

// The U takes its total height H as the web height of its web limit and of
// the slender web.
double alturaAlma(const SecaoMomento& s) { return s.tipo == Perfil::U_Laminado ? s.d : s.h; }

// The three-range scheme on the record's λ, λp, λr, Mpl, Mr; the elastic
// value is evaluated only in the elastic range, the only place it is used
// (it divides by λ, which is 0 for a fully braced beam).
template <typename Elastico>
double tresFaixas(EstadoLimite& r, Elastico elastico)
{
    r.faixa = faixa(*r.lambda, *r.lambda_p, *r.lambda_r);
    switch (*r.faixa) {
    case Faixa::Plastica:
        return *r.Mpl;
    case Faixa::Inelastica:
        return *r.Mpl - (*r.Mpl - *r.Mr) * cdiv(*r.lambda - *r.lambda_p, *r.lambda_r - *r.lambda_p);
    case Faixa::Elastica:
        break;
    }
    return elastico();
}

// λp of web local buckling; under bending with compression it falls with
// the magnitude of the design axial force Nd typed for this problem.
double lambdaP_Alma(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    const double raiz = raizEfy(b.fy);
    if (!b.flexocompressao)
        return kAlma_p * raiz;
    r.Ny = s.Ag * b.fy;
    const double n = cdiv(std::fabs(b.Nd), Const::phi * *r.Ny);
    if (n <= n_limite)
        return kAlma_p * raiz * (1 - kAlmaN * n);
    return kAlmaN_p * raiz;
}

// λr of lateral-torsional buckling of the I/H and U sections.
double lambdaR_FLT(const BarraMomento& b, const EstadoLimite& r)
{
    const double Cb_beta1 = b.Cb * *r.beta1;
    const double raizInterna = csqrt(1 + cdiv(4 * *r.beta2 * *r.Mr * *r.Mr, Cb_beta1 * Cb_beta1));
    return cdiv(kFLT_r * Cb_beta1, *r.Mr) * csqrt(1 + raizInterna);
}

// I/H, rolled and welded (types 0, 1) and U (type 2).

// FLT about x, I/H and U (the U differs in beta2).
void FLT_X_I(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    r.rx = csqrt(cdiv(s.Ix, s.Ag));
    r.ry = csqrt(cdiv(s.Iy, s.Ag));
    r.lambda = cdiv(b.Lby, *r.ry);
    r.beta1 = PI * csqrt(Const::EG) * csqrt(s.It * s.Ag);
    if (s.tipo == Perfil::U_Laminado) {
        const double pi_ry = cdiv(PI, *r.ry);
        r.beta2 = pi_ry * pi_ry * cdiv(E * s.Cw, Const::G * s.It);
    } else {
        r.beta2 = cdiv(kBeta2 * s.Ag * (s.d - s.tf) * (s.d - s.tf), s.It);
    }
    r.Mpl = s.Zx * b.fy;
    r.Mr = (b.fy - fr) * s.Wx;
    r.lambda_p = kFLT_p * raizEfy(b.fy);
    r.lambda_r = lambdaR_FLT(b, r);
    r.Mn = tresFaixas(r, [&] {
        const double lambda = *r.lambda;
        r.Mcr = cdiv(b.Cb * *r.beta1, lambda) * csqrt(1 + cdiv(*r.beta2, lambda * lambda));
        return *r.Mcr;
    });
}

// FLM about x, I/H and U.
void FLM_X_I(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    const bool soldado = s.tipo == Perfil::H_Soldado;
    r.lambda = s.tipo == Perfil::U_Laminado ? cdiv(s.bf, s.tf) : cdiv(s.bf, 2 * s.tf);
    r.Mpl = s.Zx * b.fy;
    r.Mr = (b.fy - fr) * s.Wx;
    r.lambda_p = kMesa_p * raizEfy(b.fy);
    r.lambda_r = (soldado ? kMesaSoldada_r : kMesaLaminada_r) * csqrt(cdiv(E * s.Wx, *r.Mr));
    r.Mn = tresFaixas(r, [&] {
        r.Mcr = cdiv((soldado ? E038 : E067) * s.Wx, *r.lambda * *r.lambda);
        return *r.Mcr;
    });
}

// FLA about x, I/H and U; a slender web goes to Viga_Esbelta.
void FLA_X_I(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    r.lambda = cdiv(alturaAlma(s), s.tw);
    r.Mpl = s.Zx * b.fy;
    r.Mr = b.fy * s.Wx;
    // The U keeps the full web limit under every effort.
    r.lambda_p = s.tipo == Perfil::U_Laminado ? kAlma_p * raizEfy(b.fy) : lambdaP_Alma(s, b, r);
    r.lambda_r = kAlma_r * raizEfy(b.fy);
    r.Mn = tresFaixas(r, [&] {
        r.vigaEsbelta = Viga_Esbelta(s, b);
        r.mensagem = r.vigaEsbelta->mensagem;
        return r.vigaEsbelta->Mn;
    });
}

// FLT about y, I/H and U: no lateral-torsional buckling about the weak axis,
// the plastic moment.
void FLT_Y_I(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Lambda;
    r.rx = csqrt(cdiv(s.Ix, s.Ag));
    r.lambda = cdiv(b.Lbx, *r.rx);
    r.Mpl = s.Zy * b.fy;
    r.Mn = *r.Mpl;
}

// FLM about y, I/H: the plastic moment.
void FLM_Y_I(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Limpo;
    r.Mpl = s.Zy * b.fy;
    r.Mn = *r.Mpl;
}

// FLA about y (the flange read as web, λ = bf/2tf for I/H, B/D for U);
// beyond λr the standard has no value: message and 1.0.
void FLA_Y_I(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    const bool u = s.tipo == Perfil::U_Laminado;
    r.lambda = u ? cdiv(s.bf, s.tf) : cdiv(s.bf, 2 * s.tf);
    r.Mpl = s.Zy * b.fy;
    r.Mr = s.Wy * b.fy;
    r.lambda_p = kMesa_p * raizEfy(b.fy);
    // I/H: the limit rounded to a whole number (16 for fy 25); U: not rounded.
    r.lambda_r = u ? kAlmaY_r * raizEfy(b.fy) : std::round(kAlmaY_r * raizEfy(b.fy));
    r.Mn = tresFaixas(r, [&] {
        r.mensagem = MensagemMomento::AlmaEsbeltaY;
        return 1.0;
    });
}

// FLM about y, U: flanges free at the tip; effective web beyond λr.
// λr lies below λp for the usual steels, so the inelastic range is empty.
void FLM_Y_U(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    r.lambda = cdiv(s.bf, s.tf);
    r.Mpl = s.Zy * b.fy;
    r.Mr = (b.fy - fr) * s.Wy;
    r.lambda_p = kMesaEnrijecida_p * raizEfy(b.fy);
    r.lambda_r = csqrt(cdiv(E067, b.fy - fr));
    r.Mn = tresFaixas(r, [&] {
        r.secaoEfetiva = Wef_U_Y(s, b.fy);
        return b.fy * r.secaoEfetiva->W_ef;
    });
}

// Double angles (types 5, 6): x axis only, no range texts.

// FLT about x of the monosymmetric double angle: the smaller of Mcr and Mr,
// no plastic range.
void FLT_X_Cantoneiras(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.rx = csqrt(cdiv(s.Ix, s.Ag));
    r.ry = csqrt(cdiv(s.Iy, s.Ag));
    r.Mr = s.Wx * b.fy;
    r.S = S_Cantoneiras(s);
    r.betax = betax_Cantoneiras(s, b.mesaComprimida);
    const double betax = *r.betax;
    r.lambda = cdiv(b.Lby, *r.ry);
    const double lambda = *r.lambda;
    // A fully braced beam has no critical moment: Mr governs.
    if (lambda == 0) {
        r.Mn = *r.Mr;
        return;
    }
    const double P = PI * PI * E * s.Ag * betax / 2;
    const double q = cdiv(G4 * s.It, betax * betax * PI * PI * E * s.Ag);
    const double lambda2 = lambda * lambda;
    const double raiz = csqrt(1 + lambda2 * q);
    if (b.mesaComprimida) {
        // Braced so closely that Mcr = Cb·P·(1 + √(1 + λ²q))/λ² leaves the
        // range of a double: Mr governs, as for a fully braced beam.
        if (!std::isfinite(b.Cb * P * (1 + raiz) / lambda2)) {
            r.Mn = *r.Mr;
            return;
        }
        r.Mcr = cdiv(b.Cb * P, lambda2) * (1 + raiz);
    } else {
        // With the flange in tension the formula's sign is only the moment's
        // direction; the critical moment is its magnitude. Cb·P/λ²·(1 − √(1 +
        // λ²q)) is written −Cb·P·q/(1 + √(1 + λ²q)): the same value, without
        // the division by λ² that a closely braced beam overflows.
        r.Mcr = std::fabs(cdiv(b.Cb * P * q, 1 + raiz));
    }
    r.Mn = *r.Mcr < *r.Mr ? *r.Mcr : *r.Mr;
}

// FLM about x of the double angle (horizontal legs A/e): the smaller of Mcr
// and Mr; the user is reminded, before, that it applies.
void FLM_X_Cantoneiras(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.mensagem = MensagemMomento::MesaCantoneira;
    r.mensagemAntes = true;
    r.lambda = cdiv(s.A, s.e);
    r.Mr = s.Wx * b.fy;
    r.Mcr = cdiv(E067 * s.Wx, *r.lambda * *r.lambda);
    r.Mn = *r.Mcr < *r.Mr ? *r.Mcr : *r.Mr;
}

// FLA about x of the double angle: Mr whatever the legs' slenderness.
void FLA_X_Cantoneiras(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.Mr = s.Wx * b.fy;
    r.Mn = *r.Mr;
}

// Welded box (type 7), solid rectangle (type 9).

// FLT of the box and solid rectangle on the record's λ, Mpl, Mr already
// set: limits and elastic value from √(It·Ag).
double FLT_Fechada(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    const double raizItAg = csqrt(s.It * s.Ag);
    r.lambda_p = cdiv(E013 * raizItAg, *r.Mpl);
    r.lambda_r = cdiv(E195 * b.Cb * raizItAg, *r.Mr);
    return tresFaixas(r, [&] {
        r.Mcr = cdiv(kFechada * b.Cb * E * raizItAg, *r.lambda);
        return *r.Mcr;
    });
}

// FLT about x of the box.
void FLT_X_Caixao(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    r.ry = csqrt(cdiv(s.Iy, s.Ag));
    r.lambda = cdiv(b.Lby, *r.ry);
    r.Mpl = s.Zx * b.fy;
    r.Mr = (b.fy - fr) * s.Wx;
    r.Mn = FLT_Fechada(s, b, r);
}

// FLT about y of the box.
void FLT_Y_Caixao(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    r.rx = csqrt(cdiv(s.Ix, s.Ag));
    r.lambda = cdiv(b.Lbx, *r.rx);
    r.Mpl = s.Zy * b.fy;
    r.Mr = (b.fy - fr) * s.Wy;
    r.Mn = FLT_Fechada(s, b, r);
}

// FLM about x of the box (flanges A/tf), effective flange beyond λr.
void FLM_X_Caixao(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    r.lambda = cdiv(s.bf, s.tf);
    r.Mpl = s.Zx * b.fy;
    r.Mr = (b.fy - fr) * s.Wx;
    r.lambda_p = kMesaEnrijecida_p * raizEfy(b.fy);
    r.lambda_r = csqrt(cdiv(E038, b.fy - fr));
    r.Mn = tresFaixas(r, [&] {
        r.secaoEfetiva = Wef_Caixao_X(s, b.fy);
        return b.fy * r.secaoEfetiva->W_ef;
    });
}

// FLM about y of the box (webs B/tw), effective webs beyond λr.
void FLM_Y_Caixao(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    r.lambda = cdiv(s.d, s.tw);
    r.Mpl = s.Zy * b.fy;
    r.Mr = (b.fy - fr) * s.Wy;
    r.lambda_p = kMesaEnrijecida_p * raizEfy(b.fy);
    r.lambda_r = csqrt(cdiv(E038, b.fy - fr));
    r.Mn = tresFaixas(r, [&] {
        r.secaoEfetiva = Wef_Caixao_Y(s, b.fy);
        return b.fy * r.secaoEfetiva->W_ef;
    });
}

// FLA about x of the box (webs (B − 2tf)/tw); a slender web is outside the
// standard: message and 0.
void FLA_X_Caixao(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    r.lambda = cdiv(s.h, s.tw);
    r.Mpl = s.Zx * b.fy;
    r.Mr = b.fy * s.Wx;
    r.lambda_p = lambdaP_Alma(s, b, r);
    r.lambda_r = kAlma_r * raizEfy(b.fy);
    r.Mn = tresFaixas(r, [&] {
        r.mensagem = MensagemMomento::ElementoEsbeltoX;
        return 0.0;
    });
}

// FLA about y of the box (flanges A/tf read as webs); beyond λr message and
// 1.0.
void FLA_Y_Caixao(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    r.lambda = cdiv(s.bf, s.tf);
    r.Mpl = s.Zy * b.fy;
    r.Mr = b.fy * s.Wy;
    r.lambda_p = lambdaP_Alma(s, b, r);
    r.lambda_r = kAlma_r * raizEfy(b.fy);
    r.Mn = tresFaixas(r, [&] {
        r.mensagem = MensagemMomento::AlmaEsbeltaY;
        return 1.0;
    });
}

// FLT about x of the solid rectangle.
void FLT_X_Retangular(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    r.ry = csqrt(cdiv(s.Iy, s.Ag));
    r.lambda = cdiv(b.Lby, *r.ry);
    r.Mpl = s.Zx * b.fy;
    r.Mr = s.Wx * b.fy;
    r.Mn = FLT_Fechada(s, b, r);
}

// FLT about y of the solid rectangle: the plastic moment.
void FLT_Y_Retangular(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Lambda;
    r.rx = csqrt(cdiv(s.Ix, s.Ag));
    r.lambda = cdiv(b.Lbx, *r.rx);
    r.Mpl = s.Zy * b.fy;
    r.Mn = *r.Mpl;
}

// Circular tube (type 10).

// Local buckling of the tube wall (D/t), the same about both axes: Mpl, then
// Mr as a step; beyond λr the standard has no value: message and 0.
void FLA_X_Tubo(const SecaoMomento& s, const BarraMomento& b, EstadoLimite& r)
{
    r.texto = TextoIntervalo::Faixa;
    r.Mpl = s.Zx * b.fy;
    r.Mr = s.Wx * b.fy;
    r.lambda = cdiv(2 * s.R, s.e);
    r.lambda_p = cdiv(E0087, b.fy);
    r.lambda_r = cdiv(E011, b.fy);
    r.faixa = faixa(*r.lambda, *r.lambda_p, *r.lambda_r);
    switch (*r.faixa) {
    case Faixa::Plastica: r.Mn = *r.Mpl; break;
    case Faixa::Inelastica: r.Mn = *r.Mr; break;
    case Faixa::Elastica:
        r.mensagem = MensagemMomento::TuboEsbelto;
        r.Mn = 0;
        break;
    }
}

using Passo = PassoMomento;

const RotinasMomento vazio{};
const RotinasMomento& rotinas(int tipo)
{
    const RotinasMomento* r = rotinasMomento(tipo);
    return r ? *r : vazio;
}

// The routine of a limit state for a section type; null where it has none.
Passo passoFLT_X(int tipo) { return rotinas(tipo).FLT_x; }
Passo passoFLM_X(int tipo) { return rotinas(tipo).FLM_x; }
Passo passoFLA_X(int tipo) { return rotinas(tipo).FLA_x; }
Passo passoFLT_Y(int tipo) { return rotinas(tipo).FLT_y; }
Passo passoFLM_Y(int tipo) { return rotinas(tipo).FLM_y; }
Passo passoFLA_Y(int tipo) { return rotinas(tipo).FLA_y; }

EstadoLimite avalia(Passo passo, const SecaoMomento& s, const BarraMomento& b)
{
    EstadoLimite r;
    if (passo) {
        r.avaliado = true;
        passo(s, b, r);
    }
    return r;
}

// The working values a record holds, into the state's fields.
void copiaValores(DesignCase& dc, const EstadoLimite& r)
{
    auto copia = [](double& campo, const std::optional<double>& v) {
        if (v)
            campo = *v;
    };
    copia(dc.rx, r.rx);
    copia(dc.ry, r.ry);
    copia(dc.lambda, r.lambda);
    copia(dc.beta1, r.beta1);
    copia(dc.beta2, r.beta2);
    copia(dc.Ny, r.Ny);
    copia(dc.Mpl, r.Mpl);
    copia(dc.Mr, r.Mr);
    copia(dc.lambda_p, r.lambda_p);
    copia(dc.lambda_r, r.lambda_r);
    copia(dc.Mcr, r.Mcr);
    if (r.secaoEfetiva) {
        dc.b_ef = r.secaoEfetiva->b_ef;
        dc.I_ef = r.secaoEfetiva->I_ef;
        dc.W_ef = r.secaoEfetiva->W_ef;
    }
}

// One limit state on the state: the record (shown its message), its working
// values and its range text. A fault in the middle leaves the values found
// before it stored.
EstadoLimite executa(DesignCase& dc, UserDialogs& ui, Passo passo, const SecaoMomento& s,
                     const BarraMomento& b, std::string& intervalo)
{
    EstadoLimite r;
    if (!passo)
        return r;
    r.avaliado = true;
    try {
        passo(s, b, r);
    } catch (const FloatingPointFault&) {
        if (r.mensagemAntes)
            ui.message(r.mensagem);
        copiaValores(dc, r);
        throw;
    }
    if (!r.mensagem.empty())
        ui.message(r.mensagem);
    copiaValores(dc, r);
    if (r.texto != TextoIntervalo::Nenhum)
        intervalo = textoIntervalo(r, ui.decimalSeparator());
    // The tube wall is the same about both axes.
    if (rotinas(s.tipo).paredeUnica && passo == rotinas(s.tipo).FLA_x)
        dc.Intervalo_FLA_y = intervalo;
    return r;
}

// Mnx and Mny: the smallest of the limit states a section type has about
// each axis.
void governantes(ResultadoMomento& m)
{
    const auto menor = [](std::initializer_list<const EstadoLimite*> estados, double& Mn) {
        bool algum = false;
        for (const EstadoLimite* e : estados)
            if (e->avaliado) {
                Mn = algum ? std::min(Mn, e->Mn) : e->Mn;
                algum = true;
            }
    };
    menor({&m.FLT_x, &m.FLM_x, &m.FLA_x}, m.Mnx);
    menor({&m.FLT_y, &m.FLM_y, &m.FLA_y}, m.Mny);
}

// The moment resistance on the state with its section and member read once.
ResultadoMomento momentoResistente(DesignCase& dc, UserDialogs& ui, const SecaoMomento& s,
                                   const BarraMomento& b)
{
    ResultadoMomento m;
    auto FLT_x = [&] {
        if (!passoFLT_X(s.tipo))
            return;
        m.FLT_x = executa(dc, ui, passoFLT_X(s.tipo), s, b, dc.Intervalo_FLT_x);
        dc.Mn_FLT_x = cfinite(m.FLT_x.Mn);
    };
    auto FLM_x = [&] {
        if (!passoFLM_X(s.tipo))
            return;
        m.FLM_x = executa(dc, ui, passoFLM_X(s.tipo), s, b, dc.Intervalo_FLM_x);
        dc.Mn_FLM_x = cfinite(m.FLM_x.Mn);
    };
    auto FLA_x = [&] {
        if (!passoFLA_X(s.tipo))
            return;
        m.FLA_x = executa(dc, ui, passoFLA_X(s.tipo), s, b, dc.Intervalo_FLA_x);
        dc.Mn_FLA_x = cfinite(m.FLA_x.Mn);
    };
    auto FLT_y = [&] {
        if (!passoFLT_Y(s.tipo))
            return;
        m.FLT_y = executa(dc, ui, passoFLT_Y(s.tipo), s, b, dc.Intervalo_FLT_y);
        dc.Mn_FLT_y = cfinite(m.FLT_y.Mn);
    };
    auto FLM_y = [&] {
        if (!passoFLM_Y(s.tipo))
            return;
        m.FLM_y = executa(dc, ui, passoFLM_Y(s.tipo), s, b, dc.Intervalo_FLM_y);
        dc.Mn_FLM_y = cfinite(m.FLM_y.Mn);
    };
    auto FLA_y = [&] {
        if (!passoFLA_Y(s.tipo))
            return;
        m.FLA_y = executa(dc, ui, passoFLA_Y(s.tipo), s, b, dc.Intervalo_FLA_y);
        dc.Mn_FLA_y = cfinite(m.FLA_y.Mn);
    };

    const RotinasMomento* forma = rotinasMomento(s.tipo);
    if (!forma)
        return m;
    FLT_x();
    FLM_x();
    FLA_x();
    FLT_y();
    FLM_y();
    FLA_y();
    if (forma->paredeUnica) {
        // The wall is the same about both axes: one evaluation (and at most
        // one message) serves both.
        m.FLA_y = m.FLA_x;
        dc.Mn_FLA_y = dc.Mn_FLA_x;
    }
    governantes(m);
    dc.Mnx = m.Mnx;
    if (m.FLT_y.avaliado || m.FLM_y.avaliado || m.FLA_y.avaliado)
        dc.Mny = m.Mny;
    return m;
}

}  // namespace

namespace FormasMomento {
const RotinasMomento I_H{FLT_X_I, FLM_X_I, FLA_X_I, FLT_Y_I, FLM_Y_I, FLA_Y_I, false, true, false};
const RotinasMomento U{FLT_X_I, FLM_X_I, FLA_X_I, FLT_Y_I, FLM_Y_U, FLA_Y_I, false, true, false};
const RotinasMomento Cantoneiras{FLT_X_Cantoneiras, FLM_X_Cantoneiras, FLA_X_Cantoneiras, nullptr, nullptr, nullptr,
                                 false, true, false};
const RotinasMomento Caixao{FLT_X_Caixao, FLM_X_Caixao, FLA_X_Caixao, FLT_Y_Caixao, FLM_Y_Caixao, FLA_Y_Caixao,
                            false, true, true};
const RotinasMomento Retangular{FLT_X_Retangular, nullptr, nullptr, FLT_Y_Retangular, nullptr, nullptr,
                                false, true, false};
const RotinasMomento Tubo{nullptr, nullptr, FLA_X_Tubo, nullptr, nullptr, nullptr, true, false, false};
}  // namespace FormasMomento

const RotinasMomento* rotinasMomento(int tipoPerfil)
{
    const TipoSecao* s = tipoSecao(tipoPerfil, GrupoSecao::Flexao);
    return s ? s->momento : nullptr;
}

BarraMomento barraMomento(const DesignCase& dc)
{
    BarraMomento b;
    b.fy = dc.fy;
    b.Lbx = dc.Lbx;
    b.Lby = dc.Lby;
    b.Cb = dc.Cb;
    b.mesaComprimida = dc.Mesa_Comprimida == 1;
    b.flexocompressao = dc.Tipo_Esforco == Esforco::Flexocompressao;
    b.Nd = dc.Nd;
    return b;
}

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

std::string textoIntervalo(const EstadoLimite& r, char decimalSeparator)
{
    switch (r.texto) {
    case TextoIntervalo::Lambda: return "l = " + fmt2(*r.lambda, decimalSeparator);
    case TextoIntervalo::Faixa: return textoIntervalo(*r.faixa, *r.lambda, decimalSeparator);
    case TextoIntervalo::Nenhum:
    case TextoIntervalo::Limpo: break;
    }
    return {};
}

double S_Cantoneiras(const SecaoMomento& s)
{
    const double c1 = s.L - s.x;
    const double c2 = s.x - s.e / 2;
    const double F = 2 * s.A * s.e;
    const double K = (s.L / 2 - s.e / 2) * (s.L / 2 - s.e / 2) * F + 2 * s.A * s.e * s.e * s.e / 12;
    return ((2 * s.e + s.t) / 4) * (c1 * c1 * c1 * c1 - c2 * c2 * c2 * c2) - c2 * K - c2 * c2 * c2 * F;
}

double betax_Cantoneiras(const SecaoMomento& s, bool mesaComprimida)
{
    const double S = S_Cantoneiras(s);
    if (mesaComprimida)
        return 2 * s.Y0 + cdiv(S, s.Ix);
    return 2 * s.Y0 - cdiv(S, s.Ix);
}

double S_Cantoneiras(const DesignCase& dc) { return S_Cantoneiras(secaoMomento(dc)); }

double betax_Cantoneiras(const DesignCase& dc)
{
    return betax_Cantoneiras(secaoMomento(dc), dc.Mesa_Comprimida == 1);
}

std::optional<std::string> recusaBetaX(const DesignCase& dc, char sep)
{
    const bool dupla = dc.Tipo_Perfil == Perfil::Cantoneira_Dupla_Abas_Iguais
        || dc.Tipo_Perfil == Perfil::Cantoneira_Dupla_Abas_Desiguais;
    if (!dupla || dc.Mesa_Comprimida != 1 || dc.Tipo_Esforco == Esforco::Cisalhamento
        || dc.Tipo_Esforco == Esforco::Tracao || dc.Tipo_Esforco == Esforco::Compressao)
        return std::nullopt;
    const SecaoMomento s = secaoMomento(dc);
    const double S = S_Cantoneiras(s);
    const double betax = 2 * s.Y0 + S / s.Ix;
    if (std::isfinite(betax) && betax > 0)
        return std::nullopt;
    return "Com a mesa comprimida, βx = 2·Y0 + S/Ix = " + (std::isfinite(betax) ? fmt2(betax, sep) + " cm" : std::string("sem valor finito"))
        + " não é positivo e daria um momento crítico negativo: confira Y0 = " + fmt2(s.Y0, sep) + " cm, x = "
        + fmt2(s.x, sep) + " cm e Ix = " + fmt2(s.Ix, sep) + " cm⁴.";
}

EstadoLimite FLT_X(const SecaoMomento& s, const BarraMomento& b) { return avalia(passoFLT_X(s.tipo), s, b); }
EstadoLimite FLM_X(const SecaoMomento& s, const BarraMomento& b) { return avalia(passoFLM_X(s.tipo), s, b); }
EstadoLimite FLA_X(const SecaoMomento& s, const BarraMomento& b) { return avalia(passoFLA_X(s.tipo), s, b); }
EstadoLimite FLT_Y(const SecaoMomento& s, const BarraMomento& b) { return avalia(passoFLT_Y(s.tipo), s, b); }
EstadoLimite FLM_Y(const SecaoMomento& s, const BarraMomento& b) { return avalia(passoFLM_Y(s.tipo), s, b); }
EstadoLimite FLA_Y(const SecaoMomento& s, const BarraMomento& b) { return avalia(passoFLA_Y(s.tipo), s, b); }

double FLT_X(DesignCase& dc, UserDialogs& ui)
{
    return executa(dc, ui, passoFLT_X(dc.Tipo_Perfil), secaoMomento(dc), barraMomento(dc),
                   dc.Intervalo_FLT_x).Mn;
}

double FLM_X(DesignCase& dc, UserDialogs& ui)
{
    return executa(dc, ui, passoFLM_X(dc.Tipo_Perfil), secaoMomento(dc), barraMomento(dc),
                   dc.Intervalo_FLM_x).Mn;
}

double FLA_X(DesignCase& dc, UserDialogs& ui)
{
    return executa(dc, ui, passoFLA_X(dc.Tipo_Perfil), secaoMomento(dc), barraMomento(dc),
                   dc.Intervalo_FLA_x).Mn;
}

double FLT_Y(DesignCase& dc, UserDialogs& ui)
{
    return executa(dc, ui, passoFLT_Y(dc.Tipo_Perfil), secaoMomento(dc), barraMomento(dc),
                   dc.Intervalo_FLT_y).Mn;
}

double FLM_Y(DesignCase& dc, UserDialogs& ui)
{
    return executa(dc, ui, passoFLM_Y(dc.Tipo_Perfil), secaoMomento(dc), barraMomento(dc),
                   dc.Intervalo_FLM_y).Mn;
}

double FLA_Y(DesignCase& dc, UserDialogs& ui)
{
    return executa(dc, ui, passoFLA_Y(dc.Tipo_Perfil), secaoMomento(dc), barraMomento(dc),
                   dc.Intervalo_FLA_y).Mn;
}

// Slender web: nominal moment about x of an I/H or U whose web exceeds λr,
// from the smaller of the lateral and flange buckling stresses.
RegistroVigaEsbelta Viga_Esbelta(const SecaoMomento& s, const BarraMomento& b)
{
    RegistroVigaEsbelta v;
    const double fy = b.fy;
    const double r = raizEfy(fy);
    const double hw = alturaAlma(s);

    // Lateral buckling stress σ1 (kN/cm²).
    v.lambda1 = cdiv(b.Lby, s.rt);
    v.lambda_p1 = kFLT_p * r;
    v.lambda_r1 = kLateral_r * csqrt(cdiv(b.Cb * E, fy));
    // λ1 ≤ λp1 is tested first: a small Cb can put λr1 below λp1.
    if (v.lambda1 <= v.lambda_p1)
        v.sigma1 = fy;
    else if (v.lambda1 < v.lambda_r1)
        v.sigma1 = fy * (1 - kInelastico * cdiv(v.lambda1 - v.lambda_p1, v.lambda_r1 - v.lambda_p1));
    else
        v.sigma1 = cdiv(PI * PI * b.Cb * E, v.lambda1 * v.lambda1);

    // Flange buckling stress σ2 (kN/cm²).
    v.lambda2 = cdiv(0.5 * s.bf, s.tf);
    v.lambda_p2 = kMesa_p * r;
    v.lambda_r2 = kMesa_r2 * r;
    v.sigma2 = fy;
    if (v.lambda2 > v.lambda_p2 && v.lambda2 < v.lambda_r2)
        v.sigma2 = fy * (1 - kInelastico * cdiv(v.lambda2 - v.lambda_p2, v.lambda_r2 - v.lambda_p2));
    else if (v.lambda2 >= v.lambda_r2)
        v.sigma2 = cdiv(E038, v.lambda2 * v.lambda2);

    v.sigma_cr = std::min(v.sigma1, v.sigma2);

    // Plate-girder reduction kpg.
    v.ar = cdiv(hw * s.tw, s.bf * s.tf);
    v.kpg = 1 - kKpg * v.ar * (cdiv(hw, s.tw) - kAlma_r * csqrt(cdiv(E, v.sigma_cr)));
    if (v.kpg > 1)
        v.kpg = 1;
    if (v.kpg < 0) {
        v.kpgNegativo = true;
        v.mensagem = MensagemMomento::KpgNegativo;
        v.Mn = 0;
        return v;
    }

    v.Mn_cr = s.Wx * v.kpg * v.sigma_cr;
    v.Mn_fy = s.Wx * v.kpg * fy;
    v.Mn = std::min(v.Mn_cr, v.Mn_fy);
    return v;
}

double Viga_Esbelta(DesignCase& dc, UserDialogs& ui)
{
    const RegistroVigaEsbelta v = Viga_Esbelta(secaoMomento(dc), barraMomento(dc));
    if (!v.mensagem.empty())
        ui.message(v.mensagem);
    return v.Mn;
}

// Effective flange of the box about x: b_ef limited to A.
SecaoEfetiva Wef_Caixao_X(const SecaoMomento& s, double fy)
{
    SecaoEfetiva w;
    w.b = s.bf;
    w.t = s.tf;
    w.b_ef = Largura_Efetiva(10 * fy, s.tf, cdiv(s.bf, s.tf), constantesTubo(true));
    if (w.b_ef > s.bf)
        w.b_ef = s.bf;
    const double hw = s.h;
    const double yf = s.d / 2 - s.tf / 2;
    w.I_ef = 2 * (yf * yf * (w.b_ef * s.tf) + w.b_ef * s.tf * s.tf * s.tf / 12)
             + 2 * hw * s.tw * hw * hw / 12;
    w.W_ef = cdiv(w.I_ef, 0.5 * s.d);
    return w;
}

// Effective webs of the box about y: b_ef limited to the clear web height
// B − 2tf; a fully effective web gives Wy.
SecaoEfetiva Wef_Caixao_Y(const SecaoMomento& s, double fy)
{
    SecaoEfetiva w;
    const double hw = s.h;
    w.b = hw;
    w.t = s.tw;
    w.b_ef = Largura_Efetiva(10 * fy, s.tw, cdiv(hw, s.tw), constantesTubo(true));
    if (w.b_ef > hw)
        w.b_ef = hw;
    const double xw = (s.bf - 2 * s.e) / 2 - s.tw / 2;  // web centre line from the y axis
    w.I_ef = 2 * (xw * xw * (w.b_ef * s.tw) + w.b_ef * s.tw * s.tw * s.tw / 12)
             + 2 * s.tf * s.bf * s.bf * s.bf / 12;
    w.W_ef = cdiv(w.I_ef, 0.5 * s.bf);
    return w;
}

// Effective web of the U about y: b_ef limited to H, W_ef over the centroid
// distance of the effective section, weighted by the channel's own flange
// thickness D.
SecaoEfetiva Wef_U_Y(const SecaoMomento& s, double fy)
{
    SecaoEfetiva w;
    const double H = s.d;
    w.b = H;
    w.t = s.tw;
    w.b_ef = Largura_Efetiva(10 * fy, s.tw, cdiv(H, s.tw), constantesEnrijecido(true));
    if (w.b_ef > H)
        w.b_ef = H;
    w.I_ef = 2 * s.tf * s.bf * s.bf * s.bf / 12 + w.b_ef * s.tw * s.tw * s.tw / 12;
    const double X = s.tf;
    const double flange = s.bf - w.b_ef;
    const double xbar = cdiv(H * w.b_ef * w.b_ef * 0.5 + flange * flange * X, H * w.b_ef + 2 * flange * X);
    w.W_ef = cdiv(w.I_ef, xbar);
    return w;
}

namespace {
double guardaSecaoEfetiva(DesignCase& dc, const SecaoEfetiva& w)
{
    dc.b_ef = w.b_ef;
    dc.I_ef = w.I_ef;
    dc.W_ef = w.W_ef;
    return w.W_ef;
}
}  // namespace

double Wef_Caixao_X(DesignCase& dc) { return guardaSecaoEfetiva(dc, Wef_Caixao_X(secaoMomento(dc), dc.fy)); }
double Wef_Caixao_Y(DesignCase& dc) { return guardaSecaoEfetiva(dc, Wef_Caixao_Y(secaoMomento(dc), dc.fy)); }
double Wef_U_Y(DesignCase& dc) { return guardaSecaoEfetiva(dc, Wef_U_Y(secaoMomento(dc), dc.fy)); }

ResultadoMomento Calcula_Momento(const SecaoMomento& s, const BarraMomento& b)
{
    ResultadoMomento m;
    // A moment out of the range of a double stops the run where it is found,
    // as on the state.
    auto finito = [](const EstadoLimite& r) {
        cfinite(r.Mn);
        return r;
    };
    m.FLT_x = finito(FLT_X(s, b));
    m.FLM_x = finito(FLM_X(s, b));
    m.FLA_x = finito(FLA_X(s, b));
    m.FLT_y = finito(FLT_Y(s, b));
    m.FLM_y = finito(FLM_Y(s, b));
    m.FLA_y = finito(FLA_Y(s, b));
    if (s.tipo == Perfil::Tubular_Circular)
        m.FLA_y = m.FLA_x;
    governantes(m);
    return m;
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
    dc.Registros.momento.reset();

    dc.Registros.momento = momentoResistente(dc, ui, secaoMomento(dc), barraMomento(dc));
}
