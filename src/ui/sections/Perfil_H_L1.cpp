/*
 * Collects the properties of the rolled section in the layout inherited from its dimension window.
 */
#include "Perfil_H_L1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/Propriedades.h"

TPerfil_H_La1::TPerfil_H_La1(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    // passaAPropriedades uses this object name to ask for the catalogue properties, so changing it
    // affects that lookup.
    setObjectName(QStringLiteral("TPerfil_H_La1"));
    Edit15 = adicionaLinha(QStringLiteral("Label15"), QStringLiteral("Edit15"), QString());
    dispoe({
        {"Edit1", "Ix = ", Esquerda, 0, &dc.Ix},
        {"Edit3", "Iy = ", Esquerda, 1, &dc.Iy},
        {"Edit15", "Ag = ", Esquerda, 2, &dc.Ag},
    });
}

void TPerfil_H_La1::BitBtn1Click()
{
    fluxoPropriedades(Raios_de_Giracao);
}
