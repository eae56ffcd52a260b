/*
 * Sets up the bending window of a solid rectangle and supplies its own step after confirmation.
 * Typed and computed values meet in the same group of the design case, from which the elastic
 * moduli are displayed.
 */
#include "Perfil_Ret_Cheia_Flexao.h"

#include "core/app/DesignCase.h"
#include "core/sections/FlexaoPropriedades.h"

TPerfil_Retangular_Cheio_Flexao::TPerfil_Retangular_Cheio_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_Retangular_Cheio_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil de Seção Retangular Cheia"),
                          DesenhoFlexao::Retangular_Cheio, state, windows)
{
    auto& g = dc.Perfil_Ret_Cheia_Flexao;
    dispoe({
        {"Edit1", "H = ", Esquerda, 0, &g.H},
        {"Edit2", "B = ", Esquerda, 1, &g.B},
        {"Edit3", "It = ", Esquerda, 2, &g.It},
        {"Edit4", "rt = ", Esquerda, 3, &g.rt},
        {"Edit5", "Zx = ", Esquerda, 4, &g.Zx},
        {"Edit6", "Zy = ", Esquerda, 5, &g.Zy},
    });
}

// Computes first, since the display takes Ag, Ix and Iy from the design case and Wx and Wy from
// the group. As an override it must apply the curve rule itself.
void TPerfil_Retangular_Cheio_Flexao::passosProprios()
{
    Propriedades_Ret_Cheia_Flexao(dc);
    const auto& g = dc.Perfil_Ret_Cheia_Flexao;
    mostraPropriedades(QStringLiteral("Wx = "), g.Wx, QStringLiteral("Wy = "), g.Wy);
    aplicaCurva();
}
