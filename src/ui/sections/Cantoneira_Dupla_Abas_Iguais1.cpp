#include "Cantoneira_Dupla_Abas_Iguais1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/Propriedades.h"

TCant_Dup_Abas_Iguais1::TCant_Dup_Abas_Iguais1(DesignCase& state, Windows& windows) : TCant_Dup_Abas_Iguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Dup_Abas_Iguais1"));
    rotulaLinha(Edit1, QStringLiteral("Ix = "));
    rotulaLinha(Edit2, QStringLiteral("ry = "));
    rotulaLinha(Edit3, QStringLiteral("Ag = "));
    ordenaLinhas({Edit1, Edit2, Edit3});
}

void TCant_Dup_Abas_Iguais1::BitBtn1Click()
{
    fluxoPropriedades({{Edit1, &dc.Ix}, {Edit2, &dc.ry}, {Edit3, &dc.Ag}}, Raios_Cantoneira_Dupla_Iguais, {Edit1, Edit2, Edit3});
}
