/*
 * Builds the rolled U's bending window from the H one, passing its own name, title and drawing and
 * adding one field row before dispoe receives the type's entries.
 */
#include "Perfil_U_Flexao.h"

#include "core/app/DesignCase.h"

TPerfil_U_Lam_Flexao::TPerfil_U_Lam_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_U_Lam_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil \"U\" Laminado"),
                          DesenhoFlexao::U_Laminado, state, windows)
{
    acrescenta(QStringLiteral("Label15"), QStringLiteral("Edit14"));
    dispoe(entradasDoTipo(TipoPerfil::U_Laminado));
}
