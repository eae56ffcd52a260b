/*
 * Sets up the bending window of the equal-leg double angle on the common flexure base, adding one
 * entry line before the layout, and asks for the flange condition as its own step.
 */
#include "Cant_Dupla_Iguais_Flexao.h"

#include "core/app/DesignCase.h"
#include "ui/kit/MessageBoxes.h"

TCantoneira_Dupla_Iguais_Flexao::TCantoneira_Dupla_Iguais_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TCantoneira_Dupla_Iguais_Flexao"),
                          QStringLiteral("Dados do Perfil - Cantoneira Dupla de Abas Iguais"),
                          DesenhoFlexao::Dupla_Iguais, state, windows)
{
    acrescenta(QStringLiteral("Label15"), QStringLiteral("Edit14"));
    dispoe(entradasDoTipo(TipoPerfil::Cantoneira_Dupla_Abas_Iguais));
}

void TCantoneira_Dupla_Iguais_Flexao::passosProprios()
{
    // Yes stores 1, no stores 2.
    dc.Mesa_Comprimida = confirmed(QStringLiteral("Deseja considerar a mesa comprimida?")) ? 1 : 2;
}
