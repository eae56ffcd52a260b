#include "Cisalhamento.h"

#include <string>

#include "Anexo_D.h"
#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/UserDialogs.h"

namespace MensagemCisalhamento {
const char* const RelacaoAHAlta = "Relação a/h alta. Alterar a distância entre enrijecedores.";
}  // namespace MensagemCisalhamento

namespace {

constexpr double fator_pl = 0.6;        // plastic shear stress = 0.6·fy
constexpr double h_tw_limite = 260.0;   // web slenderness from which a/h is limited
constexpr double a_h_limite = 3.0;      // largest a/h with stiffener benefit
constexpr double k_p = 1.08;            // λp = 1.08·√(k·E/fy)
constexpr double k_r = 1.40;            // λr = 1.40·√(k·E/fy)
constexpr double k_elastico = 1.28;     // Vn = 1.28·(λp/λ)²·Vpl
constexpr double fatorAreaLaminado = 0.67;  // Aw = 0.67·d0·e of the rolled shapes
constexpr double fatorAreaRetangulo = 0.67; // Aw = 0.67·Ag of the solid rectangle
constexpr double fatorAreaTubo = 0.5;       // Aw = 0.5·Ag of the circular tube

// Web area of the rolled I/H and U: the clear web, or 0.67·d0·e when d0 is given.
double areaAlmaLaminado(const SecaoMomento& s)
{
    if (s.d0 == 0)
        return s.h * s.tw;
    return fatorAreaLaminado * s.d0 * s.tw;
}

// The shear area of a direction and, for the web method, the web (h, tw).
// False for a section type without a shear check.
bool area(char direcao, const SecaoMomento& s, RegistroCisalhamento& r)
{
    r.direcao = direcao;
    r.avaliado = true;
    auto alma = [&r](double h, double tw) {
        r.metodoAlma = true;
        r.h = h;
        r.tw = tw;
    };
    const bool x = direcao == 'x';
    const TipoSecao* linha = tipoSecao(s.tipo, GrupoSecao::Flexao);
    if (!linha) {
        r.avaliado = false;
        return false;
    }
    switch (linha->cisalhamento) {
    case RegraCisalhamento::Laminado:
        if (x) {
            r.Aw = areaAlmaLaminado(s);
            alma(s.h, s.tw);
        } else {
            r.Aw = 2 * s.bf * s.tf;
        }
        return true;
    case RegraCisalhamento::Soldado:
        if (x) {
            r.Aw = s.h * s.tw;
            alma(s.h, s.tw);
        } else {
            r.Aw = 2 * s.bf * s.tf;
        }
        return true;
    case RegraCisalhamento::Cantoneiras:
        r.Aw = x ? 2 * (s.L - s.e) * s.e : 2 * s.A * s.e;
        return true;
    case RegraCisalhamento::Caixao:
        // The box's flanges buckle as its webs: the same web along y.
        r.Aw = x ? 2 * s.h * s.tw : 2 * (s.bf - 2 * s.tw) * s.tf;
        alma(s.h, s.tw);
        return true;
    case RegraCisalhamento::Retangulo:
        r.Aw = fatorAreaRetangulo * s.Ag;
        return true;
    case RegraCisalhamento::Tubo:
        r.Aw = fatorAreaTubo * s.Ag;
        return true;
    }
    r.avaliado = false;
    return false;
}

// The web method from h/tw and a/h already in the record.
void metodoAlma(RegistroCisalhamento& r, double fy)
{
    const CisalhamentoAlma alma = Cisalhamento_Alma(r.h_tw, r.a_h, r.Aw, fy);
    // A very slender web needs stiffeners close enough: another a is asked.
    if (alma.aHAlta) {
        r.aHAlta = true;
        r.mensagem = MensagemCisalhamento::RelacaoAHAlta;
        r.Vn = 0;
        return;
    }
    r.k = alma.k;
    r.lambda_p = alma.lambda_p;
    r.lambda_r = alma.lambda_r;
    r.Vpl = alma.Vpl;
    r.faixa = alma.faixa;
    r.Vn = alma.Vn;
}

RegistroCisalhamento registro(char direcao, const SecaoMomento& s, double fy, double a)
{
    RegistroCisalhamento r;
    if (!area(direcao, s, r))
        return r;
    if (!r.metodoAlma) {
        r.Vpl = fator_pl * r.Aw * fy;
        r.Vn = r.Vpl;
        return r;
    }
    r.h_tw = cdiv(r.h, r.tw);
    r.a = a;
    r.a_h = cdiv(a, r.h);
    metodoAlma(r, fy);
    return r;
}

// One direction on the state, the steps in the order they store: Aw, then
// for the web a/h, then the rest.
double cisalhamento(DesignCase& dc, UserDialogs& ui, char direcao, std::string& intervalo,
                    std::optional<RegistroCisalhamento>& guardado)
{
    guardado.reset();
    RegistroCisalhamento r;
    if (!area(direcao, secaoMomento(dc), r))
        return 0;
    dc.Aw = r.Aw;
    if (!r.metodoAlma) {
        // Plastic method: Vn = Vpl; the direction has no range.
        r.Vpl = fator_pl * r.Aw * dc.fy;
        r.Vn = r.Vpl;
        dc.Vpl = cfinite(r.Vpl);
        intervalo.clear();
        guardado = r;
        return dc.Vpl;
    }
    r.h_tw = cdiv(r.h, r.tw);
    r.a = dc.a;
    r.a_h = cdiv(dc.a, r.h);
    dc.a_h = r.a_h;
    metodoAlma(r, dc.fy);
    guardado = r;
    if (r.aHAlta) {
        ui.message(r.mensagem);
        ui.askStiffenerSpacing();
        return 0;
    }
    dc.k = r.k;
    dc.lambda = r.h_tw;
    dc.lambda_p = r.lambda_p;
    dc.lambda_r = r.lambda_r;
    dc.Vpl = r.Vpl;
    intervalo = textoIntervalo(*r.faixa, r.h_tw, ui.decimalSeparator());
    return cfinite(r.Vn);
}

}  // namespace

CisalhamentoAlma Cisalhamento_Alma(double h_tw, double a_h, double Aw, double fy)
{
    CisalhamentoAlma r;
    const double a_h_max = cdiv(h_tw_limite, h_tw) * cdiv(h_tw_limite, h_tw);
    if (h_tw >= h_tw_limite && (a_h > a_h_limite || a_h > a_h_max)) {
        r.aHAlta = true;
        return r;
    }

    // Buckling coefficient k of the web panel.
    if (a_h < 1)
        r.k = 4 + cdiv(5.34, a_h * a_h);
    else if (a_h <= a_h_limite)
        r.k = 5.34 + cdiv(4.0, a_h * a_h);
    else
        r.k = 5.34;

    const double raiz_kEfy = csqrt(cdiv(r.k * Const::E, fy));
    r.lambda_p = k_p * raiz_kEfy;
    r.lambda_r = k_r * raiz_kEfy;
    r.Vpl = fator_pl * Aw * fy;

    r.faixa = faixa(h_tw, r.lambda_p, r.lambda_r);
    r.Vn = r.Vpl;
    if (r.faixa == Faixa::Inelastica) {
        r.Vn = cdiv(r.lambda_p, h_tw) * r.Vpl;
    } else if (r.faixa == Faixa::Elastica) {
        const double razao = cdiv(r.lambda_p, h_tw);
        r.Vn = k_elastico * razao * razao * r.Vpl;
    }
    return r;
}

RegistroCisalhamento Cisalhamento_X(const SecaoMomento& s, double fy, double a)
{
    return registro('x', s, fy, a);
}

RegistroCisalhamento Cisalhamento_Y(const SecaoMomento& s, double fy, double a)
{
    return registro('y', s, fy, a);
}

// Shear along x (web direction of the I/H, U and box): Vn, kN.
double Cisalhamento_X(DesignCase& dc, UserDialogs& ui)
{
    return cisalhamento(dc, ui, 'x', dc.Intervalo_Vx, dc.Registros.cisalhamentoX);
}

// Shear along y (flange direction; the box's flanges buckle as its webs): Vn, kN.
double Cisalhamento_Y(DesignCase& dc, UserDialogs& ui)
{
    return cisalhamento(dc, ui, 'y', dc.Intervalo_Vy, dc.Registros.cisalhamentoY);
}
