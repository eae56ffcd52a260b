/*
 * Turns the base dimension window into a property window: it adds one line, Edit15, switches to
 * the H_Laminado property table and sends the press straight to fluxoPropriedades.
 */
#include "Perfil_H_L1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"

TPerfil_H_La1::TPerfil_H_La1(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_H_La1"));
    Edit15 = adicionaLinha(QStringLiteral("Label15"), QStringLiteral("Edit15"), QString());
    dispoe(entradasDoTipo(TipoPerfil::H_Laminado, true));
}

void TPerfil_H_La1::BitBtn1Click()
{
    fluxoPropriedades();
}
