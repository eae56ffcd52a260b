/*
 * Reuses the unequal-angle window to collect the properties instead of the dimensions, then
 * derives the radii from them.
 */
#include "Cantoneira_Abas_Desiguais1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/Propriedades.h"

TCant_Abas_Desiguais1::TCant_Abas_Desiguais1(DesignCase& state, Windows& windows) : TCant_Abas_Desiguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Abas_Desiguais1"));
    // The inherited rows stop at Edit4, so this one must exist before dispoe looks it up by name.
    Edit5 = adicionaLinha(QStringLiteral("Label7"), QStringLiteral("Edit5"), QString());
    dispoe({
        {"Edit1", "Ix = ", Esquerda, 0, &dc.Ix},
        {"Edit3", "Iy = ", Esquerda, 1, &dc.Iy},
        {"Edit5", "Ag = ", Esquerda, 2, &dc.Ag},
    });
}

void TCant_Abas_Desiguais1::BitBtn1Click()
{
    fluxoPropriedades(Raios_de_Giracao);
}
