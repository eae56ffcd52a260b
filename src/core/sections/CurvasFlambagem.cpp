/*
 * Chooses the imperfection coefficients alpha_x and alpha_y of a section from a rule table.
 * Curva_Flambagem checks that the type has rows in the group, derives one condition from the
 * dimensions and copies the pair of the matching row into the case. Only the H types have rows
 * that depend on dimensions; the others have a single Sempre row per group.
 */
#include "CurvasFlambagem.h"

#include "core/app/Checked.h"
#include "core/app/DesignCase.h"

// Each combination of type, group and condition occurs once, so row order does not matter. A type
// whose condition varies needs a row for every condition it can yield, in each group it is used
// in.
const RegraCurva regrasCurva[] = {
    {Perfil::H_Laminado, GrupoSecao::Axial, CondicaoCurva::HB_Alto_Fino, Curva::a, Curva::b},
    {Perfil::H_Laminado, GrupoSecao::Axial, CondicaoCurva::HB_Baixo_Fino, Curva::b, Curva::c},
    {Perfil::H_Laminado, GrupoSecao::Axial, CondicaoCurva::Mesa_Grossa, Curva::d, Curva::d},
    {Perfil::H_Laminado, GrupoSecao::Flexao, CondicaoCurva::HB_Alto_Fino, Curva::a, Curva::b},
    {Perfil::H_Laminado, GrupoSecao::Flexao, CondicaoCurva::HB_Baixo_Fino, Curva::b, Curva::c},
    {Perfil::H_Laminado, GrupoSecao::Flexao, CondicaoCurva::Mesa_Grossa, Curva::d, Curva::d},
    {Perfil::H_Soldado, GrupoSecao::Axial, CondicaoCurva::Soldado_Fino, Curva::b, Curva::c},
    {Perfil::H_Soldado, GrupoSecao::Axial, CondicaoCurva::Soldado_Grosso, Curva::c, Curva::d},
    {Perfil::H_Soldado, GrupoSecao::Flexao, CondicaoCurva::Soldado_Fino, Curva::b, Curva::c},
    {Perfil::H_Soldado, GrupoSecao::Flexao, CondicaoCurva::Soldado_Grosso, Curva::c, Curva::d},
    {Perfil::U_Laminado, GrupoSecao::Axial, CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::U_Laminado, GrupoSecao::Flexao, CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Cantoneira_Abas_Iguais, GrupoSecao::Axial, CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Cantoneira_Abas_Desiguais, GrupoSecao::Axial, CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Cantoneira_Dupla_Abas_Iguais, GrupoSecao::Axial, CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Cantoneira_Dupla_Abas_Desiguais, GrupoSecao::Axial, CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Cantoneira_Dupla_Abas_Iguais, GrupoSecao::Flexao, CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Cantoneira_Dupla_Abas_Desiguais, GrupoSecao::Flexao, CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Caixao_Soldado, GrupoSecao::Axial, CondicaoCurva::Sempre, Curva::b, Curva::b},
    {Perfil::Caixao_Soldado, GrupoSecao::Flexao, CondicaoCurva::Sempre, Curva::b, Curva::b},
    {Perfil::Tubular_Retangular, GrupoSecao::Axial, CondicaoCurva::Sempre, Curva::a, Curva::a},
    {Perfil::Retangular_Cheia, GrupoSecao::Axial, CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Retangular_Cheia, GrupoSecao::Flexao, CondicaoCurva::Sempre, Curva::c, Curva::c},
    {Perfil::Tubular_Circular, GrupoSecao::Axial, CondicaoCurva::Sempre, Curva::a, Curva::a},
    {Perfil::Tubular_Circular, GrupoSecao::Flexao, CondicaoCurva::Sempre, Curva::a, Curva::a},
    {Perfil::Circular_Cheia, GrupoSecao::Axial, CondicaoCurva::Sempre, Curva::c, Curva::c},
};
// Counted here because the header declares the array without a size.
const int numeroRegrasCurva = sizeof(regrasCurva) / sizeof(regrasCurva[0]);

CondicaoCurva condicaoHLaminado(double H, double B, double D)
{
    // Divided before the thickness is looked at, so B = 0 faults even for a thick flange, whose
    // row does not use the ratio.
    const double r = cdiv(H, B);
    // The limit itself counts as low: 24/20 gives the double nearest 1.2, which does not exceed
    // 1.2L, while 30/20 = 1.5 is high.
    const bool alto = static_cast<long double>(r) > relacaoLimiteHB;
    if (alto && D <= espessuraLimiteMesa)
        return CondicaoCurva::HB_Alto_Fino;
    // Thickness outweighs the ratio: H = 50, B = 20, D = 4.5 has a ratio of 2.5 but ends here. D =
    // 4 is still thin.
    if (D > espessuraLimiteMesa)
        return CondicaoCurva::Mesa_Grossa;
    return CondicaoCurva::HB_Baixo_Fino;
}

CondicaoCurva condicaoHSoldado(double tf)
{
    return tf > espessuraLimiteMesa ? CondicaoCurva::Soldado_Grosso : CondicaoCurva::Soldado_Fino;
}

namespace {
// The condition that holds for the type, from the group's own dimensions.
CondicaoCurva condicao(const DesignCase& dc, int tipoPerfil, GrupoSecao grupo)
{
    const TipoSecao* linha = tipoSecao(tipoPerfil, grupo);
    // Without a section entry the condition falls back to Sempre, which matches the single-row
    // types but no H row.
    return linha ? linha->condicaoCurva(secaoDoGrupo(dc, tipoPerfil, grupo)) : CondicaoCurva::Sempre;
}

bool daJanela(const RegraCurva& regra, int tipoPerfil, GrupoSecao grupo)
{
    return regra.tipoPerfil == tipoPerfil && regra.grupo == grupo;
}
}  // namespace

bool Curva_Flambagem(DesignCase& dc, int tipoPerfil, GrupoSecao grupo)
{
    bool temRegra = false;
    for (int i = 0; i < numeroRegrasCurva; ++i)
        temRegra = temRegra || daJanela(regrasCurva[i], tipoPerfil, grupo);
    // Tested before condicao is called, so a type without rows returns false whatever its
    // dimensions are.
    if (!temRegra)
        return false;
    // A FloatingPointFault raised here leaves the old pair in place, since both coefficients are
    // written later.
    const CondicaoCurva c = condicao(dc, tipoPerfil, grupo);
    for (int i = 0; i < numeroRegrasCurva; ++i) {
        const RegraCurva& regra = regrasCurva[i];
        if (daJanela(regra, tipoPerfil, grupo) && regra.condicao == c) {
            dc.alpha_x = regra.alpha_x;
            dc.alpha_y = regra.alpha_y;
            return true;
        }
    }
    // Reached when the type has rows in the group but none for the condition found; the pair is
    // unchanged.
    return false;
}
