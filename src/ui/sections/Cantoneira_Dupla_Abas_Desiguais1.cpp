#include "Cantoneira_Dupla_Abas_Desiguais1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/Propriedades.h"

TCant_Dup_Abas_Desiguais1::TCant_Dup_Abas_Desiguais1(DesignCase& state, Windows& windows) : TCant_Dup_Abas_Desiguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Dup_Abas_Desiguais1"));
    rotulaLinha(Edit1, QStringLiteral("Ix = "));
    rotulaLinha(Edit2, QStringLiteral("Iy = "));
    rotulaLinha(Edit3, QStringLiteral("Ag = "));
    ordenaLinhas({Edit1, Edit2, Edit3});
}

void TCant_Dup_Abas_Desiguais1::BitBtn1Click()
{
    fluxoPropriedades({{Edit1, &dc.Ix}, {Edit2, &dc.Iy}, {Edit3, &dc.Ag}}, Raios_de_Giracao, {Edit1, Edit2, Edit3});
}
