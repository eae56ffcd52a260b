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

// Plastic method: Vn = Vpl = 0.6·Aw·fy (kN); the direction has no range.
double metodoPlastico(DesignCase& dc, std::string& intervalo)
{
    dc.Vpl = cfinite(fator_pl * dc.Aw * dc.fy);
    intervalo.clear();
    return dc.Vpl;
}

// Web method: the web (h, tw) buckles in shear between stiffeners a apart;
// nominal resistance, kN.
double metodoAlma(DesignCase& dc, UserDialogs& ui, double h, double tw, std::string& intervalo)
{
    const double h_tw = cdiv(h, tw);
    dc.a_h = cdiv(dc.a, h);

    const CisalhamentoAlma r = Cisalhamento_Alma(h_tw, dc.a_h, dc.Aw, dc.fy);
    // A very slender web needs stiffeners close enough: ask for another a.
    if (r.aHAlta) {
        ui.message(MensagemCisalhamento::RelacaoAHAlta);
        ui.askStiffenerSpacing();
        return 0;
    }
    dc.k = r.k;
    dc.lambda = h_tw;
    dc.lambda_p = r.lambda_p;
    dc.lambda_r = r.lambda_r;
    dc.Vpl = r.Vpl;
    intervalo = textoIntervalo(r.faixa, dc.lambda, ui.decimalSeparator());
    return cfinite(r.Vn);
}

// Web area of the rolled I/H and U: the clear web, or 0.67·d0·e when d0 is given.
double areaAlmaLaminado(double H, double D, double e, double d0)
{
    if (d0 == 0)
        return (H - 2 * D) * e;
    return 0.67 * d0 * e;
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
    r.lambda_p = 1.08 * raiz_kEfy;
    r.lambda_r = 1.40 * raiz_kEfy;
    r.Vpl = fator_pl * Aw * fy;

    r.faixa = faixa(h_tw, r.lambda_p, r.lambda_r);
    r.Vn = r.Vpl;
    if (r.faixa == Faixa::Inelastica) {
        r.Vn = cdiv(r.lambda_p, h_tw) * r.Vpl;
    } else if (r.faixa == Faixa::Elastica) {
        const double razao = cdiv(r.lambda_p, h_tw);
        r.Vn = 1.28 * razao * razao * r.Vpl;
    }
    return r;
}

// Shear along x (web direction of the I/H, U and box): Vn, kN.
double Cisalhamento_X(DesignCase& dc, UserDialogs& ui)
{
    std::string& intervalo = dc.Intervalo_Vx;
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado: {
        const auto& p = dc.Perfil_H_Lam_Flexao;
        dc.Aw = areaAlmaLaminado(p.H, p.D, p.e, p.d0);
        return metodoAlma(dc, ui, p.H - 2 * p.D, p.e, intervalo);
    }
    case Perfil::H_Soldado: {
        const auto& p = dc.Perfil_H_Soldado_Flexao;
        dc.Aw = p.h * p.tw;
        return metodoAlma(dc, ui, p.h, p.tw, intervalo);
    }
    case Perfil::U_Laminado: {
        const auto& p = dc.Perfil_U_Flexao;
        dc.Aw = areaAlmaLaminado(p.H, p.D, p.e, p.d0);
        return metodoAlma(dc, ui, p.H - 2 * p.D, p.e, intervalo);
    }
    case Perfil::Cantoneira_Dupla_Abas_Iguais: {
        const auto& p = dc.Cant_Dupla_Iguais_Flexao;
        dc.Aw = 2 * (p.A - p.e) * p.e;
        return metodoPlastico(dc, intervalo);
    }
    case Perfil::Cantoneira_Dupla_Abas_Desiguais: {
        const auto& p = dc.Canto_Dupla_Desiguais_Flexao;
        dc.Aw = 2 * (p.B - p.e) * p.e;
        return metodoPlastico(dc, intervalo);
    }
    case Perfil::Caixao_Soldado: {
        const auto& p = dc.Perfil_Caixa_Flexao;
        dc.Aw = 2 * (p.B - 2 * p.tf) * p.tw;
        return metodoAlma(dc, ui, p.B - 2 * p.tf, p.tw, intervalo);
    }
    case Perfil::Retangular_Cheia:
        dc.Aw = 0.67 * dc.Ag;
        return metodoPlastico(dc, intervalo);
    case Perfil::Tubular_Circular:
        dc.Aw = 0.5 * dc.Ag;
        return metodoPlastico(dc, intervalo);
    default:
        return 0;
    }
}

// Shear along y (flange direction; the box's flanges buckle as its webs): Vn, kN.
double Cisalhamento_Y(DesignCase& dc, UserDialogs& ui)
{
    std::string& intervalo = dc.Intervalo_Vy;
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado:
        dc.Aw = 2 * dc.Perfil_H_Lam_Flexao.B * dc.Perfil_H_Lam_Flexao.D;
        return metodoPlastico(dc, intervalo);
    case Perfil::H_Soldado:
        dc.Aw = 2 * dc.Perfil_H_Soldado_Flexao.bf * dc.Perfil_H_Soldado_Flexao.tf;
        return metodoPlastico(dc, intervalo);
    case Perfil::U_Laminado:
        dc.Aw = 2 * dc.Perfil_U_Flexao.B * dc.Perfil_U_Flexao.D;
        return metodoPlastico(dc, intervalo);
    case Perfil::Cantoneira_Dupla_Abas_Iguais:
        dc.Aw = 2 * dc.Cant_Dupla_Iguais_Flexao.A * dc.Cant_Dupla_Iguais_Flexao.e;
        return metodoPlastico(dc, intervalo);
    case Perfil::Cantoneira_Dupla_Abas_Desiguais:
        dc.Aw = 2 * dc.Canto_Dupla_Desiguais_Flexao.A * dc.Canto_Dupla_Desiguais_Flexao.e;
        return metodoPlastico(dc, intervalo);
    case Perfil::Caixao_Soldado: {
        const auto& p = dc.Perfil_Caixa_Flexao;
        dc.Aw = 2 * (p.A - 2 * p.tw) * p.tf;
        return metodoAlma(dc, ui, p.B - 2 * p.tf, p.tw, intervalo);
    }
    case Perfil::Retangular_Cheia:
        dc.Aw = 0.67 * dc.Ag;
        return metodoPlastico(dc, intervalo);
    case Perfil::Tubular_Circular:
        dc.Aw = 0.5 * dc.Ag;
        return metodoPlastico(dc, intervalo);
    default:
        return 0;
    }
}
