#include "Cantoneira_Dupla_Abas_Iguais.h"

#include <QLabel>
#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "ui/app/Windows.h"
#include "ui/sections/Cantoneira_Dupla_Abas_Iguais1.h"

TCant_Dup_Abas_Iguais::TCant_Dup_Abas_Iguais(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TCant_Dup_Abas_Iguais"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Cantoneira Dupla de Abas Iguais"));
    Label3->hide();
    rotulaLinha(Edit1, QStringLiteral("A = "));
    rotulaLinha(Edit2, QStringLiteral("e = "));
    rotulaLinha(Edit3, QStringLiteral("c = "));
    ordenaLinhas({Edit1, Edit2, Edit3});
    desenha(SectionShape::Dupla_Iguais);
}

void TCant_Dup_Abas_Iguais::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::Cantoneira_Dupla_Abas_Iguais, GrupoSecao::Axial);
    auto& s = dc.Cantoneira_Dupla_Abas_Iguais;
    if (!leCampos({{Edit1, &s.A}, {Edit2, &s.e}, {Edit3, &s.c}}) || !confirma())
        return;
    if (passaAPropriedades(reg.Cant_Dup_Abas_Iguais1, {Edit1, Edit2, Edit3}))
        finish();
}
