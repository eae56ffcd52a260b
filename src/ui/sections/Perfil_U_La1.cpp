/*
 * Extends the rolled U's dimension window with one more row and hands its confirmation to
 * fluxoPropriedades.
 */
#include "Perfil_U_La1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"

TPerfil_U_Lam1::TPerfil_U_Lam1(DesignCase& state, Windows& windows) : TPerfil_U_Lam(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_U_Lam1"));
    Edit6 = adicionaLinha(QStringLiteral("Label8"), QStringLiteral("Edit6"), QString());
    // The base constructor has already called dispoe for the dimensions; this call passes the
    // other set.
    dispoe(entradasDoTipo(TipoPerfil::U_Laminado, true));
}

void TPerfil_U_Lam1::BitBtn1Click()
{
    fluxoPropriedades();
}
