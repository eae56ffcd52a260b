/*
 * Takes the three properties of the unequal pair in the boxes inherited from the dimension window
 * and derives the radii from them.
 */
#include "Cantoneira_Dupla_Abas_Desiguais1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/Propriedades.h"

TCant_Dup_Abas_Desiguais1::TCant_Dup_Abas_Desiguais1(DesignCase& state, Windows& windows) : TCant_Dup_Abas_Desiguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Dup_Abas_Desiguais1"));
    // Edit4 is left out of this table, so dispoe hides it.
    dispoe({
        {"Edit1", "Ix = ", Esquerda, 0, &dc.Ix},
        {"Edit2", "Iy = ", Esquerda, 1, &dc.Iy},
        {"Edit3", "Ag = ", Esquerda, 2, &dc.Ag},
    });
}

void TCant_Dup_Abas_Desiguais1::BitBtn1Click()
{
    fluxoPropriedades(Raios_de_Giracao);
}
