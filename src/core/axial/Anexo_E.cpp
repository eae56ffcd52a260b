#include "Anexo_E.h"

#include <cmath>

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/app/UserDialogs.h"

namespace {
// Unstiffened elements: Qs = 1 up to k1·√(E/fy), c0 − c1·r·√(fy/E) up to
// k2·√(E/fy), K/(fy·r²) beyond (K in kN/cm²).
struct RegraQs {
    double k1, k2, c0, c1, K;
};
constexpr RegraQs regraCantoneira{0.44, 0.90, 1.34, 0.77, 0.52 * Const::E};  // K = 10660
constexpr RegraQs regraMesa{0.55, 1.02, 1.42, 0.76, 0.67 * Const::E};        // K = 13735

// Stiffened elements: b_ef = C1·t/√f·(1 − C2/(√f·r)), f in MPa. Bending with
// compression has its own pair.
constexpr ConstantesLargura tuboCompressao{797, 158};
constexpr ConstantesLargura tuboFlexocompressao{862, 173};
constexpr ConstantesLargura enrijecidoCompressao{797, 140};
constexpr ConstantesLargura enrijecidoFlexocompressao{862, 152};

// Slenderness limit of the stiffened elements: 1.47·√(E/fy).
constexpr double kEnrijecido = 1.47;
// The circular tube is fully effective up to D/t = 0.11·√(E/fy).
constexpr double kTuboCircular = 0.11;
// Stress in MPa from a force in kN over an area in cm².
constexpr double kNcm2_MPa = 10.0;
// Two successive effective widths this close (cm) end the iteration.
constexpr double toleranciaLargura = 0.01;

ConstantesLargura constantesEnrijecido(const DesignCase& dc)
{
    return ::constantesEnrijecido(dc.Tipo_Esforco == Esforco::Flexocompressao);
}

ConstantesLargura constantesTubo(const DesignCase& dc)
{
    return ::constantesTubo(dc.Tipo_Esforco == Esforco::Flexocompressao);
}

double raizEsobreFy(const DesignCase& dc) { return csqrt(cdiv(Const::E, dc.fy)); }

void regraQs(DesignCase& dc, const RegraQs& regra, double b, double t)
{
    auto& w = dc.Anexo_E;
    w.b_t = cdiv(b, t);
    w.limite1 = regra.k1 * raizEsobreFy(dc);
    w.limite2 = regra.k2 * raizEsobreFy(dc);
    if (w.b_t <= w.limite1)
        dc.Qs = 1.0;
    else if (w.b_t <= w.limite2)
        dc.Qs = regra.c0 - regra.c1 * w.b_t * csqrt(cdiv(dc.fy, Const::E));
    else
        dc.Qs = cdiv(regra.K, dc.fy * w.b_t * w.b_t);
}

// Stress in the effective-width formula, MPa.
double tensao(const DesignCase& dc) { return cdiv(kNcm2_MPa * dc.Nd_E, dc.Aef); }

double larguraEfetiva(double f, double t, double r, ConstantesLargura c)
{
    return Largura_Efetiva(f, t, r, c);
}

// Effective area with one element width reduced, cm².
double areaEfetiva(const DesignCase& dc, double b, double b_ef, double t, int n)
{
    return dc.Ag - (b - b_ef) * t * n;
}

// The effective width of one slender element (b, t) by iteration, starting
// from Aef = Ag with the design force the user chooses. The width formula
// peaks at √f = 2·C2/r and falls below that stress, so a stress that low
// leaves the element fully effective, as does a first width wider than b.
double iteraLargura(DesignCase& dc, UserDialogs& ui, double b, double t, int n,
                    ConstantesLargura c)
{
    auto& w = dc.Anexo_E;
    ui.askDesignForce();
    dc.Aef = dc.Ag;
    w.f = tensao(dc);
    w.b_ef = larguraEfetiva(w.f, t, w.b_t, c);
    const bool tensaoBaixa = csqrt(w.f) <= cdiv(2.0 * c.C2, w.b_t);
    if (tensaoBaixa || w.b_ef > b) {
        w.b_ef = b;
        return w.b_ef;
    }
    w.b_ef_anterior = 0.0;
    int passes = 0;
    while (std::fabs(w.b_ef_anterior - w.b_ef) > toleranciaLargura) {
        if (passes == maxPassesLarguraEfetiva) {
            ui.message("O cálculo da largura efetiva não convergiu em "
                       + std::to_string(maxPassesLarguraEfetiva)
                       + " passos. Foi usada a última largura calculada, b ef = "
                       + fmt2(w.b_ef, ui.decimalSeparator()) + " cm.");
            break;
        }
        ++passes;
        w.b_ef_anterior = w.b_ef;
        dc.Aef = areaEfetiva(dc, b, w.b_ef, t, n);
        w.f = tensao(dc);
        w.b_ef = larguraEfetiva(w.f, t, w.b_t, c);
    }
    return w.b_ef;
}

// Effective width of one element of a stiffened rule: b when it is not
// slender.
double largura(DesignCase& dc, UserDialogs& ui, double b, double t, int n, ConstantesLargura c)
{
    auto& w = dc.Anexo_E;
    w.b = b;
    w.t = t;
    w.n = n;
    w.b_t = cdiv(b, t);
    w.limite = kEnrijecido * raizEsobreFy(dc);
    if (w.b_t <= w.limite)
        return b;
    return iteraLargura(dc, ui, b, t, n, c);
}

void umElemento(DesignCase& dc, UserDialogs& ui, double b, double t, int n, ConstantesLargura c)
{
    const double b_ef = largura(dc, ui, b, t, n, c);
    dc.Aef = areaEfetiva(dc, b, b_ef, t, n);
    dc.Qa = cdiv(dc.Aef, dc.Ag);
}

void secaoCheia(DesignCase& dc) { dc.Q = 1.0; }

// Dimensions of the section window in use: compression window for the axial
// kinds, flexure window for the others.
bool janelaAxial(const DesignCase& dc) { return dc.Tipo_Esforco <= Esforco::Compressao; }

void perfilI(DesignCase& dc, UserDialogs& ui, double mesa_b, double mesa_t, double alma_b,
             double alma_t)
{
    Qs_Mesa(dc, mesa_b, mesa_t);
    Qa_Enrijecido(dc, ui, alma_b, alma_t, 1);
    dc.Q = dc.Qs * dc.Qa;
}

void cantoneira(DesignCase& dc, double A, double e)
{
    Qs_Cantoneira(dc, A, e);
    dc.Q = dc.Qs;
}

void caixao(DesignCase& dc, UserDialogs& ui, double A, double B, double tw, double tf, double e)
{
    Qa_Enrijecido(dc, ui, A - 2 * e, tf, B - 2 * tf, tw, 2);
    dc.Q = dc.Qa;
}

void tuboRetangular(DesignCase& dc, UserDialogs& ui, double A, double B, double e)
{
    auto& w = dc.Anexo_E;
    Qa_Parede_Tubo(dc, ui, A, e, 2);
    w.Qa1 = dc.Qa;
    Qa_Enrijecido(dc, ui, B - 2 * e, e, 2);
    w.Qa2 = dc.Qa;
    dc.Qa = w.Qa1 * w.Qa2;
    dc.Q = dc.Qa;
}

void tuboCircular(DesignCase& dc, UserDialogs& ui, double R, double e)
{
    auto& w = dc.Anexo_E;
    const double D = 2 * R;
    w.b_t = cdiv(D, e);
    w.limite = kTuboCircular * raizEsobreFy(dc);
    if (w.b_t > w.limite)
        Qa_Enrijecido(dc, ui, D, e, 1);
    dc.Q = dc.Qa;
}

void fatorAxial(DesignCase& dc, UserDialogs& ui)
{
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado: {
        const auto& p = dc.Perfil_H_Lam;
        perfilI(dc, ui, p.B / 2, p.D, p.H - 2 * p.D, p.e);
        break;
    }
    case Perfil::H_Soldado: {
        const auto& p = dc.Perfil_H_Soldado;
        perfilI(dc, ui, p.bf / 2, p.tf, p.h, p.tw);
        break;
    }
    case Perfil::U_Laminado: {
        const auto& p = dc.Perfil_U_Laminado;
        perfilI(dc, ui, p.bf, p.tf, p.d - 2 * p.tf, p.tw);
        break;
    }
    case Perfil::Cantoneira_Abas_Iguais:
        cantoneira(dc, dc.Cantoneira_Abas_Iguais.A, dc.Cantoneira_Abas_Iguais.e);
        break;
    case Perfil::Cantoneira_Abas_Desiguais:
        cantoneira(dc, dc.Cantoneira_Abas_Desiguais.A, dc.Cantoneira_Abas_Desiguais.e);
        break;
    case Perfil::Cantoneira_Dupla_Abas_Iguais:
        cantoneira(dc, dc.Cantoneira_Dupla_Abas_Iguais.A, dc.Cantoneira_Dupla_Abas_Iguais.e);
        break;
    case Perfil::Cantoneira_Dupla_Abas_Desiguais:
        cantoneira(dc, dc.Cantoneira_Dupla_Abas_Desiguais.A,
                   dc.Cantoneira_Dupla_Abas_Desiguais.e);
        break;
    case Perfil::Caixao_Soldado: {
        const auto& p = dc.Perfil_Caixa;
        caixao(dc, ui, p.A, p.B, p.tw, p.tf, p.e);
        break;
    }
    case Perfil::Tubular_Retangular: {
        const auto& p = dc.Perfil_Retangul;
        tuboRetangular(dc, ui, p.A, p.B, p.e);
        break;
    }
    case Perfil::Retangular_Cheia:
    case Perfil::Circular_Cheia:
        secaoCheia(dc);
        break;
    case Perfil::Tubular_Circular:
        tuboCircular(dc, ui, dc.Perfil_Tubu.R, dc.Perfil_Tubu.e);
        break;
    default:
        break;
    }
}

// The flexure windows exist for types 0, 1, 2, 5, 6, 7, 9 and 10 only.
void fatorFlexao(DesignCase& dc, UserDialogs& ui)
{
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado: {
        const auto& p = dc.Perfil_H_Lam_Flexao;
        perfilI(dc, ui, p.B / 2, p.D, p.H - 2 * p.D, p.e);
        break;
    }
    case Perfil::H_Soldado: {
        const auto& p = dc.Perfil_H_Soldado_Flexao;
        perfilI(dc, ui, p.bf / 2, p.tf, p.h, p.tw);
        break;
    }
    case Perfil::U_Laminado: {
        const auto& p = dc.Perfil_U_Flexao;
        perfilI(dc, ui, p.B, p.D, p.H - 2 * p.D, p.e);
        break;
    }
    case Perfil::Cantoneira_Dupla_Abas_Iguais:
        cantoneira(dc, dc.Cant_Dupla_Iguais_Flexao.A, dc.Cant_Dupla_Iguais_Flexao.e);
        break;
    case Perfil::Cantoneira_Dupla_Abas_Desiguais:
        cantoneira(dc, dc.Canto_Dupla_Desiguais_Flexao.A, dc.Canto_Dupla_Desiguais_Flexao.e);
        break;
    case Perfil::Caixao_Soldado: {
        const auto& p = dc.Perfil_Caixa_Flexao;
        caixao(dc, ui, p.A, p.B, p.tw, p.tf, p.e);
        break;
    }
    case Perfil::Retangular_Cheia:
        secaoCheia(dc);
        break;
    case Perfil::Tubular_Circular:
        tuboCircular(dc, ui, dc.Perfil_Circ_Flexao.R, dc.Perfil_Circ_Flexao.e);
        break;
    default:
        break;
    }
}
}  // namespace

ConstantesLargura constantesTubo(bool flexocompressao)
{
    return flexocompressao ? tuboFlexocompressao : tuboCompressao;
}

ConstantesLargura constantesEnrijecido(bool flexocompressao)
{
    return flexocompressao ? enrijecidoFlexocompressao : enrijecidoCompressao;
}

double Largura_Efetiva(double f, double t, double b_t, ConstantesLargura c)
{
    const double raizF = csqrt(f);
    return cdiv(c.C1 * t, raizF) * (1.0 - cdiv(c.C2, raizF * b_t));
}

void Fator_Q(DesignCase& dc, UserDialogs& ui)
{
    dc.Qs = 1.0;
    dc.Qa = 1.0;
    dc.Aef = dc.Ag;
    dc.Anexo_E.n = 1;
    if (janelaAxial(dc))
        fatorAxial(dc, ui);
    else
        fatorFlexao(dc, ui);
}

void Qs_Mesa(DesignCase& dc, double b, double t) { regraQs(dc, regraMesa, b, t); }

void Qs_Cantoneira(DesignCase& dc, double b, double t) { regraQs(dc, regraCantoneira, b, t); }

void Qa_Enrijecido(DesignCase& dc, UserDialogs& ui, double b, double t, int n)
{
    umElemento(dc, ui, b, t, n, constantesEnrijecido(dc));
}

void Qa_Parede_Tubo(DesignCase& dc, UserDialogs& ui, double b, double t, int n)
{
    umElemento(dc, ui, b, t, n, constantesTubo(dc));
}

void Qa_Enrijecido(DesignCase& dc, UserDialogs& ui, double b, double t, double b2, double t2,
                   int n)
{
    const ConstantesLargura c = constantesEnrijecido(dc);
    // Each element starts afresh from Aef = Ag: the other's reduction is not
    // taken into its stress.
    const double b_ef = largura(dc, ui, b, t, n, c);
    const double b2_ef = largura(dc, ui, b2, t2, n, c);
    auto& w = dc.Anexo_E;
    w.b = b;
    w.t = t;
    w.b2 = b2;
    w.t2 = t2;
    dc.Aef = dc.Ag - (b - b_ef) * t * n - (b2 - b2_ef) * t2 * n;
    dc.Qa = cdiv(dc.Aef, dc.Ag);
}
