/*
 * Sets up the bending window of the unequal-leg double angle on the common flexure base, adding
 * two entry lines before the layout, and asks for the flange condition as its own step.
 */
#include "Canto_Dupla_Desiguais_Flexao.h"

#include "core/app/DesignCase.h"
#include "ui/kit/MessageBoxes.h"

TCantoneira_Dupla_Desiguais_Flexao::TCantoneira_Dupla_Desiguais_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TCantoneira_Dupla_Desiguais_Flexao"),
                          QStringLiteral("Dados do Perfil - Cantoneira Dupla de Abas Desiguais"),
                          DesenhoFlexao::Dupla_Desiguais, state, windows)
{
    acrescenta(QStringLiteral("Label15"), QStringLiteral("Edit14"));
    acrescenta(QStringLiteral("Label16"), QStringLiteral("Edit15"));
    dispoe(entradasDoTipo(TipoPerfil::Cantoneira_Dupla_Abas_Desiguais));
}

void TCantoneira_Dupla_Desiguais_Flexao::passosProprios()
{
    // The answer is stored as a code: 1 for yes, 2 for no.
    dc.Mesa_Comprimida = confirmed(QStringLiteral("Deseja considerar a mesa comprimida?")) ? 1 : 2;
}
