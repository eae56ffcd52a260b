#include "Cantoneira_Abas_Desiguais1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/Propriedades.h"

TCant_Abas_Desiguais1::TCant_Abas_Desiguais1(DesignCase& state, Windows& windows) : TCant_Abas_Desiguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Abas_Desiguais1"));
    Edit5 = adicionaLinha(QStringLiteral("Label7"), QStringLiteral("Edit5"), QString());
    rotulaLinha(Edit1, QStringLiteral("Ix = "));
    rotulaLinha(Edit3, QStringLiteral("Iy = "));
    rotulaLinha(Edit5, QStringLiteral("Ag = "));
    ordenaLinhas({Edit1, Edit3, Edit5});
}

void TCant_Abas_Desiguais1::BitBtn1Click()
{
    fluxoPropriedades({{Edit1, &dc.Ix}, {Edit3, &dc.Iy}, {Edit5, &dc.Ag}}, Raios_de_Giracao, {Edit1, Edit3, Edit5});
}
