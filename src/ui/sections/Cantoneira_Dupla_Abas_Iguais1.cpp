/*
 * Collects the properties of the equal pair, with ry typed where the other property windows take
 * Iy.
 */
#include "Cantoneira_Dupla_Abas_Iguais1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/Propriedades.h"

TCant_Dup_Abas_Iguais1::TCant_Dup_Abas_Iguais1(DesignCase& state, Windows& windows) : TCant_Dup_Abas_Iguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Dup_Abas_Iguais1"));
    dispoe({
        {"Edit1", "Ix = ", Esquerda, 0, &dc.Ix},
        {"Edit2", "ry = ", Esquerda, 1, &dc.ry},
        {"Edit3", "Ag = ", Esquerda, 2, &dc.Ag},
    });
}

void TCant_Dup_Abas_Iguais1::BitBtn1Click()
{
    // Since ry is an input here, the radii need this routine rather than Raios_de_Giracao.
    fluxoPropriedades(Raios_Cantoneira_Dupla_Iguais);
}
