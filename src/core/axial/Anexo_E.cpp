#include "Anexo_E.h"

#include <cmath>

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/app/UserDialogs.h"
#include "core/sections/Secao.h"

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

double raizEsobreFy(double fy) { return csqrt(cdiv(Const::E, fy)); }

// Stress in the effective-width formula, MPa.
double tensao(double Nd_E, double Aef) { return cdiv(kNcm2_MPa * Nd_E, Aef); }

// Effective area with one element width reduced, cm².
double areaEfetiva(double Ag, double b, double b_ef, double t, int n)
{
    return Ag - (b - b_ef) * t * n;
}

// Stiffened element (b, t), n alike: its slenderness and limit. The
// iteration, if it is slender, follows with the design force.
RegistroLargura elemento(double b, double t, int n, double fy, ConstantesLargura c)
{
    RegistroLargura r;
    r.b = b;
    r.t = t;
    r.n = n;
    r.C1 = c.C1;
    r.C2 = c.C2;
    r.b_t = cdiv(b, t);
    r.limite = kEnrijecido * raizEsobreFy(fy);
    r.b_ef = b;
    return r;
}

bool esbelto(const RegistroLargura& r) { return r.b_t > r.limite; }

// The effective width of a slender element by iteration, starting from
// Aef = Ag with the design force Nd_E (kN). The width formula peaks at
// √f = 2·C2/r and falls below that stress, so a stress that low leaves the
// element fully effective, as does a first width wider than b.
void itera(RegistroLargura& r, double Ag, double Nd_E)
{
    const ConstantesLargura c{r.C1, r.C2};
    r.Nd_E = Nd_E;
    PassoLargura p;
    p.Aef = Ag;
    p.f = tensao(Nd_E, p.Aef);
    p.b_ef = Largura_Efetiva(p.f, r.t, r.b_t, c);
    r.passos.push_back(p);
    const bool tensaoBaixa = csqrt(p.f) <= cdiv(2.0 * c.C2, r.b_t);
    if (tensaoBaixa || p.b_ef > r.b) {
        r.desfecho = tensaoBaixa ? DesfechoLargura::TensaoBaixa : DesfechoLargura::LarguraMaior;
        r.b_ef = r.b;
        return;
    }
    double anterior = 0.0;
    r.desfecho = DesfechoLargura::Convergiu;
    while (std::fabs(anterior - p.b_ef) > toleranciaLargura) {
        if (static_cast<int>(r.passos.size()) == maxPassesLarguraEfetiva + 1) {
            r.desfecho = DesfechoLargura::NaoConvergiu;
            break;
        }
        anterior = p.b_ef;
        p.Aef = areaEfetiva(Ag, r.b, p.b_ef, r.t, r.n);
        p.f = tensao(Nd_E, p.Aef);
        p.b_ef = Largura_Efetiva(p.f, r.t, r.b_t, c);
        r.passos.push_back(p);
    }
    r.b_ef = p.b_ef;
}

// The working values of a stiffened element into the state, as they end.
void espelhaLargura(DesignCase& dc, const RegistroLargura& r)
{
    auto& w = dc.Anexo_E;
    w.b = r.b;
    w.t = r.t;
    w.n = r.n;
    w.b_t = r.b_t;
    w.limite = r.limite;
    if (r.passos.empty())
        return;
    const PassoLargura& ultimo = r.passos.back();
    dc.Aef = ultimo.Aef;
    w.f = ultimo.f;
    w.b_ef = r.b_ef;
    if (r.passos.size() > 1)
        w.b_ef_anterior = r.passos[r.passos.size() - 2].b_ef;
    else if (r.desfecho != DesfechoLargura::TensaoBaixa && r.desfecho != DesfechoLargura::LarguraMaior)
        w.b_ef_anterior = 0.0;
}

// Effective width of one element of a stiffened rule on the state: asks for
// the design force when the element is slender, and tells the user when the
// iteration did not converge.
RegistroLargura largura(DesignCase& dc, UserDialogs& ui, double b, double t, int n,
                        ConstantesLargura c)
{
    RegistroLargura r = elemento(b, t, n, dc.fy, c);
    if (esbelto(r)) {
        ui.askDesignForce();
        try {
            itera(r, dc.Ag, dc.Nd_E);
        } catch (const FloatingPointFault&) {
            espelhaLargura(dc, r);
            throw;
        }
        if (r.desfecho == DesfechoLargura::NaoConvergiu) {
            r.mensagem = avisoLarguraNaoConvergiu(r.b_ef, ui.decimalSeparator());
            ui.message(r.mensagem);
        }
    }
    espelhaLargura(dc, r);
    return r;
}

// One stiffened element (or wall pair) on its own: Aef and Qa.
double umElemento(DesignCase& dc, UserDialogs& ui, double b, double t, int n, ConstantesLargura c,
                  RegistroQ& q)
{
    q.larguras.push_back(largura(dc, ui, b, t, n, c));
    dc.Aef = areaEfetiva(dc.Ag, b, q.larguras.back().b_ef, t, n);
    dc.Qa = cdiv(dc.Aef, dc.Ag);
    return dc.Qa;
}

RegistroQs regraQs(const RegraQs& regra, double b, double t, double fy)
{
    RegistroQs r;
    r.b = b;
    r.t = t;
    r.b_t = cdiv(b, t);
    r.limite1 = regra.k1 * raizEsobreFy(fy);
    r.limite2 = regra.k2 * raizEsobreFy(fy);
    if (r.b_t <= r.limite1) {
        r.faixa = Faixa::Plastica;
        r.Qs = 1.0;
    } else if (r.b_t <= r.limite2) {
        r.faixa = Faixa::Inelastica;
        r.Qs = regra.c0 - regra.c1 * r.b_t * csqrt(cdiv(fy, Const::E));
    } else {
        r.faixa = Faixa::Elastica;
        r.Qs = cdiv(regra.K, fy * r.b_t * r.b_t);
    }
    return r;
}

void aplicaQs(DesignCase& dc, const RegistroQs& r, RegistroQ& q)
{
    dc.Anexo_E.b_t = r.b_t;
    dc.Anexo_E.limite1 = r.limite1;
    dc.Anexo_E.limite2 = r.limite2;
    dc.Qs = r.Qs;
    q.Qs_elemento = r;
}

// Two stiffened elements (b, t) and (b2, t2), n alike each: the welded box.
void doisElementos(DesignCase& dc, UserDialogs& ui, double b, double t, double b2, double t2,
                   int n, RegistroQ& q)
{
    const ConstantesLargura c = constantesEnrijecido(dc);
    // Each element starts afresh from Aef = Ag: the other's reduction is not
    // taken into its stress.
    q.larguras.push_back(largura(dc, ui, b, t, n, c));
    const double b_ef = q.larguras.back().b_ef;
    q.larguras.push_back(largura(dc, ui, b2, t2, n, c));
    const double b2_ef = q.larguras.back().b_ef;
    auto& w = dc.Anexo_E;
    w.b = b;
    w.t = t;
    w.b2 = b2;
    w.t2 = t2;
    dc.Aef = dc.Ag - (b - b_ef) * t * n - (b2 - b2_ef) * t2 * n;
    dc.Qa = cdiv(dc.Aef, dc.Ag);
}

// How the local-buckling factor reads a section: its rule and the elements.
// (The rule of a section type is in its row of the table of section kinds;
// Nenhuma stands for a section without a window in its group.)
enum class Forma { Nenhuma, Cheia, PerfilI, Cantoneira, Caixao, TuboRetangular, TuboCircular };

struct SecaoQ {
    Forma regra = Forma::Nenhuma;
    double mesa_b = 0, mesa_t = 0;  // the unstiffened element: half flange (I/H), flange (U), leg
    double alma_b = 0, alma_t = 0;  // the web of the I/H and U
    double A = 0, B = 0, tw = 0, tf = 0, e = 0;  // box (A, B, tw, tf, e), rectangular tube (A, B, e)
    double R = 0;                                // circular tube (R, e)
};

SecaoQ perfilI(double mesa_b, double mesa_t, double alma_b, double alma_t)
{
    SecaoQ s;
    s.regra = Forma::PerfilI;
    s.mesa_b = mesa_b;
    s.mesa_t = mesa_t;
    s.alma_b = alma_b;
    s.alma_t = alma_t;
    return s;
}

SecaoQ cantoneira(double A, double e)
{
    SecaoQ s;
    s.regra = Forma::Cantoneira;
    s.mesa_b = A;
    s.mesa_t = e;
    return s;
}

SecaoQ caixao(double A, double B, double tw, double tf, double e)
{
    SecaoQ s;
    s.regra = Forma::Caixao;
    s.A = A;
    s.B = B;
    s.tw = tw;
    s.tf = tf;
    s.e = e;
    return s;
}

SecaoQ tubo(Forma regra, double A, double B, double R, double e)
{
    SecaoQ s;
    s.regra = regra;
    s.A = A;
    s.B = B;
    s.R = R;
    s.e = e;
    return s;
}

SecaoQ cheia()
{
    SecaoQ s;
    s.regra = Forma::Cheia;
    return s;
}

// The elements of the section in the window group in use: the compression
// window for the axial kinds, the flexure window for the others.
SecaoQ secaoQ(const DesignCase& dc)
{
    const GrupoSecao grupo = dc.Tipo_Esforco <= Esforco::Compressao ? GrupoSecao::Axial : GrupoSecao::Flexao;
    const TipoSecao* linha = tipoSecao(dc.Tipo_Perfil, grupo);
    if (!linha)
        return {};
    const SecaoMomento secao = secaoDoGrupo(dc, dc.Tipo_Perfil, grupo);
    // Indexed by RegraQ.
    using Leitura = SecaoQ (*)(const SecaoMomento&);
    static const Leitura leituras[] = {
        [](const SecaoMomento& s) { return perfilI(s.bf / 2, s.tf, s.h, s.tw); },
        [](const SecaoMomento& s) { return perfilI(s.bf, s.tf, s.h, s.tw); },
        [](const SecaoMomento& s) { return cantoneira(s.A, s.e); },
        [](const SecaoMomento& s) { return caixao(s.bf, s.d, s.tw, s.tf, s.e); },
        [](const SecaoMomento& s) { return tubo(Forma::TuboRetangular, s.bf, s.d, 0, s.e); },
        [](const SecaoMomento&) { return cheia(); },
        [](const SecaoMomento& s) { return tubo(Forma::TuboCircular, 0, 0, s.R, s.e); },
    };
    return leituras[static_cast<int>(linha->regraQ)](secao);
}

void fator(DesignCase& dc, UserDialogs& ui, const SecaoQ& s, RegistroQ& q)
{
    auto& w = dc.Anexo_E;
    switch (s.regra) {
    case Forma::PerfilI:
        aplicaQs(dc, Qs_Mesa(s.mesa_b, s.mesa_t, dc.fy), q);
        umElemento(dc, ui, s.alma_b, s.alma_t, 1, constantesEnrijecido(dc), q);
        dc.Q = dc.Qs * dc.Qa;
        break;
    case Forma::Cantoneira:
        aplicaQs(dc, Qs_Cantoneira(s.mesa_b, s.mesa_t, dc.fy), q);
        dc.Q = dc.Qs;
        break;
    case Forma::Caixao:
        doisElementos(dc, ui, s.A - 2 * s.e, s.tf, s.B - 2 * s.tf, s.tw, 2, q);
        dc.Q = dc.Qa;
        break;
    case Forma::TuboRetangular:
        // Each wall pair is taken on its own from Ag; Aef keeps the second's.
        q.Qa1 = w.Qa1 = umElemento(dc, ui, s.A, s.e, 2, constantesTubo(dc), q);
        q.Qa2 = w.Qa2 = umElemento(dc, ui, s.B - 2 * s.e, s.e, 2, constantesEnrijecido(dc), q);
        dc.Qa = *q.Qa1 * *q.Qa2;
        dc.Q = dc.Qa;
        break;
    case Forma::TuboCircular: {
        const double D = 2 * s.R;
        q.D_t = w.b_t = cdiv(D, s.e);
        q.limiteTubo = w.limite = kTuboCircular * raizEsobreFy(dc.fy);
        if (*q.D_t > *q.limiteTubo)
            umElemento(dc, ui, D, s.e, 1, constantesEnrijecido(dc), q);
        dc.Q = dc.Qa;
        break;
    }
    case Forma::Cheia:
        dc.Q = 1.0;
        break;
    case Forma::Nenhuma:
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

std::string avisoLarguraNaoConvergiu(double b_ef, char decimalSeparator)
{
    return "O cálculo da largura efetiva não convergiu em " + std::to_string(maxPassesLarguraEfetiva)
        + " passos. Foi usada a última largura calculada, b ef = " + fmt2(b_ef, decimalSeparator)
        + " cm.";
}

RegistroLargura Largura_Elemento(double b, double t, int n, double Ag, double fy,
                                 ConstantesLargura c, double Nd_E)
{
    RegistroLargura r = elemento(b, t, n, fy, c);
    if (esbelto(r))
        itera(r, Ag, Nd_E);
    return r;
}

RegistroQs Qs_Mesa(double b, double t, double fy) { return regraQs(regraMesa, b, t, fy); }

RegistroQs Qs_Cantoneira(double b, double t, double fy) { return regraQs(regraCantoneira, b, t, fy); }

RegistroQ Fator_Q(DesignCase& dc, UserDialogs& ui)
{
    RegistroQ q;
    dc.Qs = 1.0;
    dc.Qa = 1.0;
    dc.Aef = dc.Ag;
    dc.Anexo_E.n = 1;
    q.Ag = dc.Ag;
    fator(dc, ui, secaoQ(dc), q);
    q.Aef = dc.Aef;
    q.Qs = dc.Qs;
    q.Qa = dc.Qa;
    q.Q = dc.Q;
    return q;
}

void Qs_Mesa(DesignCase& dc, double b, double t)
{
    RegistroQ q;
    aplicaQs(dc, Qs_Mesa(b, t, dc.fy), q);
}

void Qs_Cantoneira(DesignCase& dc, double b, double t)
{
    RegistroQ q;
    aplicaQs(dc, Qs_Cantoneira(b, t, dc.fy), q);
}

void Qa_Enrijecido(DesignCase& dc, UserDialogs& ui, double b, double t, int n)
{
    RegistroQ q;
    umElemento(dc, ui, b, t, n, constantesEnrijecido(dc), q);
}

void Qa_Parede_Tubo(DesignCase& dc, UserDialogs& ui, double b, double t, int n)
{
    RegistroQ q;
    umElemento(dc, ui, b, t, n, constantesTubo(dc), q);
}

void Qa_Enrijecido(DesignCase& dc, UserDialogs& ui, double b, double t, double b2, double t2,
                   int n)
{
    RegistroQ q;
    doisElementos(dc, ui, b, t, b2, t2, n, q);
}
