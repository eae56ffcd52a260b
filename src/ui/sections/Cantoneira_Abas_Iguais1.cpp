/*
 * Turns the equal-angle window into the one that takes its properties, sending them to
 * fluxoPropriedades with the routine for the radii.
 */
#include "Cantoneira_Abas_Iguais1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/Propriedades.h"

TCant_Abas_Iguais1::TCant_Abas_Iguais1(DesignCase& state, Windows& windows) : TCant_Abas_Iguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Abas_Iguais1"));
    Edit5 = adicionaLinha(QStringLiteral("Label7"), QStringLiteral("Edit5"), QString());
    rotulaLinha(Edit1, QStringLiteral("Ix = "));
    // The boxes change meaning from the base window: Edit1 held A there and supplies Ix here.
    rotulaLinha(Edit4, QStringLiteral("Iy = "));
    rotulaLinha(Edit5, QStringLiteral("Ag = "));
    ordenaLinhas({Edit1, Edit4, Edit5});
}

void TCant_Abas_Iguais1::BitBtn1Click()
{
    fluxoPropriedades({{Edit1, &dc.Ix}, {Edit4, &dc.Iy}, {Edit5, &dc.Ag}}, Raios_de_Giracao, {Edit1, Edit4, Edit5});
}
