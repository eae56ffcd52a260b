#include "Cantoneira_Dupla_Abas_Desiguais.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "ui/app/Windows.h"
#include "ui/sections/Cantoneira_Dupla_Abas_Desiguais1.h"

TCant_Dup_Abas_Desiguais::TCant_Dup_Abas_Desiguais(DesignCase& state, Windows& windows)
    : TCant_Dup_Abas_Iguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Dup_Abas_Desiguais"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Cantoneira Dupla de Abas Desiguais"));
    rotulaLinha(Edit1, QStringLiteral("A = "));
    rotulaLinha(Edit2, QStringLiteral("B = "));
    rotulaLinha(Edit3, QStringLiteral("e = "));
    rotulaLinha(Edit4, QStringLiteral("c = "));
    ordenaLinhas({Edit1, Edit2, Edit3, Edit4});
    desenha(SectionShape::Dupla_Desiguais);
}

void TCant_Dup_Abas_Desiguais::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::Cantoneira_Dupla_Abas_Desiguais, GrupoSecao::Axial);
    auto& s = dc.Cantoneira_Dupla_Abas_Desiguais;
    if (!leCampos({{Edit1, &s.A}, {Edit2, &s.B}, {Edit3, &s.e}, {Edit4, &s.c}}) || !confirma())
        return;
    if (passaAPropriedades(reg.Cant_Dup_Abas_Desiguais1, {Edit1, Edit2, Edit3, Edit4}))
        finish();
}
