#include "CurvasFlambagem.h"

#include "core/app/Checked.h"
#include "core/app/DesignCase.h"

const RegraCurva regrasCurva[] = {
    {Perfil::H_Laminado, "TPerfil_H_La", CondicaoCurva::HB_Alto_Fino, Curva::a, Curva::b},
    {Perfil::H_Laminado, "TPerfil_H_La", CondicaoCurva::HB_Baixo_Fino, Curva::b, Curva::c},
    {Perfil::H_Laminado, "TPerfil_H_La", CondicaoCurva::Mesa_Grossa, Curva::d, Curva::d},
    {Perfil::H_Laminado, "TPerfil_H_La_Flexao", CondicaoCurva::HB_Alto_Fino, Curva::a, Curva::b},
    {Perfil::H_Laminado, "TPerfil_H_La_Flexao", CondicaoCurva::HB_Baixo_Fino, Curva::b, Curva::c},
    {Perfil::H_Laminado, "TPerfil_H_La_Flexao", CondicaoCurva::Mesa_Grossa, Curva::d, Curva::d},
    {Perfil::H_Soldado, "TPerfil_H_Sol", CondicaoCurva::Soldado_Fino, Curva::b, Curva::c},
    {Perfil::H_Soldado, "TPerfil_H_Sol", CondicaoCurva::Soldado_Grosso, Curva::c, Curva::d},
    {Perfil::H_Soldado, "TPerfil_H_Sol_Flexao", CondicaoCurva::Soldado_Fino, Curva::b, Curva::c},
    {Perfil::H_Soldado, "TPerfil_H_Sol_Flexao", CondicaoCurva::Soldado_Grosso, Curva::c, Curva::d},
    {Perfil::U_Laminado, "TPerfil_U_Lam", CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::U_Laminado, "TPerfil_U_Lam_Flexao", CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Cantoneira_Abas_Iguais, "TCant_Abas_Iguais", CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Cantoneira_Abas_Desiguais, "TCant_Abas_Desiguais", CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Cantoneira_Dupla_Abas_Iguais, "TCant_Dup_Abas_Iguais", CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Cantoneira_Dupla_Abas_Desiguais, "TCant_Dup_Abas_Desiguais", CondicaoCurva::Sempre, Curva::c,
     Curva::c},
    {Perfil::Cantoneira_Dupla_Abas_Iguais, "TCantoneira_Dupla_Iguais_Flexao", CondicaoCurva::Sempre, Curva::c,
     Curva::c},
    {Perfil::Cantoneira_Dupla_Abas_Desiguais, "TCantoneira_Dupla_Desiguais_Flexao", CondicaoCurva::Sempre,
     Curva::c, Curva::c},
    {Perfil::Caixao_Soldado, "TPerfil_Caixao", CondicaoCurva::Sempre, Curva::b, Curva::b},
    {Perfil::Caixao_Soldado, "TPerfil_Caixao_Flexao", CondicaoCurva::Sempre, Curva::b, Curva::b},
    {Perfil::Tubular_Retangular, "TPerfil_Retangular", CondicaoCurva::Sempre, Curva::a, Curva::a},
    {Perfil::Retangular_Cheia, "TPerfil_Retangular_Cheia", CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Retangular_Cheia, "TPerfil_Retangular_Cheio_Flexao", CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Tubular_Circular, "TPerfil_Tubular", CondicaoCurva::Sempre, Curva::a, Curva::a},
    {Perfil::Tubular_Circular, "TPerfil_Circular_Flexao", CondicaoCurva::Sempre, Curva::a, Curva::a},
    {Perfil::Circular_Cheia, "TPerfil_Circular_Cheia", CondicaoCurva::Sempre, Curva::c, Curva::c},
};
const int numeroRegrasCurva = sizeof(regrasCurva) / sizeof(regrasCurva[0]);

CondicaoCurva condicaoHLaminado(double H, double B, double D)
{
    const double r = cdiv(H, B);
    const bool alto = static_cast<long double>(r) > relacaoLimiteHB;
    if (alto && D <= espessuraLimiteMesa)
        return CondicaoCurva::HB_Alto_Fino;
    if (D > espessuraLimiteMesa)
        return CondicaoCurva::Mesa_Grossa;
    return CondicaoCurva::HB_Baixo_Fino;
}

CondicaoCurva condicaoHSoldado(double tf)
{
    return tf > espessuraLimiteMesa ? CondicaoCurva::Soldado_Grosso : CondicaoCurva::Soldado_Fino;
}

namespace {
// The condition that holds for the window, from its own dimension group.
CondicaoCurva condicaoDaJanela(const DesignCase& dc, std::string_view janela)
{
    if (janela == "TPerfil_H_La")
        return condicaoHLaminado(dc.Perfil_H_Lam.H, dc.Perfil_H_Lam.B, dc.Perfil_H_Lam.D);
    if (janela == "TPerfil_H_La_Flexao")
        return condicaoHLaminado(dc.Perfil_H_Lam_Flexao.H, dc.Perfil_H_Lam_Flexao.B,
                                 dc.Perfil_H_Lam_Flexao.D);
    if (janela == "TPerfil_H_Sol")
        return condicaoHSoldado(dc.Perfil_H_Soldado.tf);
    if (janela == "TPerfil_H_Sol_Flexao")
        return condicaoHSoldado(dc.Perfil_H_Soldado_Flexao.tf);
    return CondicaoCurva::Sempre;
}
}  // namespace

bool Curva_Flambagem(DesignCase& dc, std::string_view janela)
{
    bool temRegra = false;
    for (int i = 0; i < numeroRegrasCurva; ++i)
        temRegra = temRegra || janela == regrasCurva[i].janela;
    if (!temRegra)
        return false;
    const CondicaoCurva condicao = condicaoDaJanela(dc, janela);
    for (int i = 0; i < numeroRegrasCurva; ++i) {
        const RegraCurva& regra = regrasCurva[i];
        if (janela == regra.janela && regra.condicao == condicao) {
            dc.alpha_x = regra.alpha_x;
            dc.alpha_y = regra.alpha_y;
            return true;
        }
    }
    return false;
}
