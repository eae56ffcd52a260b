/*
 * Asks for the tabulated properties of a rolled U, reusing the title and drawing of the dimension
 * window it derives from.
 */
#include "Perfil_U_La1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/Propriedades.h"

TPerfil_U_Lam1::TPerfil_U_Lam1(DesignCase& state, Windows& windows) : TPerfil_U_Lam(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_U_Lam1"));
    Edit6 = adicionaLinha(QStringLiteral("Label8"), QStringLiteral("Edit6"), QString());
    dispoe({
        {"Edit1", "Ix = ", Esquerda, 0, &dc.Ix},
        {"Edit3", "Iy= ", Esquerda, 1, &dc.Iy},
        {"Edit6", "Ag = ", Esquerda, 2, &dc.Ag},
    });
}

// This override keeps the inherited press, which opens this very window, from running here.
void TPerfil_U_Lam1::BitBtn1Click()
{
    fluxoPropriedades(Raios_de_Giracao);
}
