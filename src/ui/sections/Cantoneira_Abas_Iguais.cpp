#include "Cantoneira_Abas_Iguais.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "ui/app/Windows.h"
#include "ui/sections/Cantoneira_Abas_Iguais1.h"

TCant_Abas_Iguais::TCant_Abas_Iguais(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TCant_Abas_Iguais"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Cantoneira de Abas Iguais"));
    rotulaLinha(Edit1, QStringLiteral("A = "));
    rotulaLinha(Edit2, QStringLiteral("e = "));
    ordenaLinhas({Edit1, Edit2});
    desenha(SectionShape::Cantoneira_Iguais);
}

void TCant_Abas_Iguais::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::Cantoneira_Abas_Iguais, GrupoSecao::Axial);
    auto& s = dc.Cantoneira_Abas_Iguais;
    if (!leCampos({{Edit1, &s.A}, {Edit2, &s.e}}) || !confirma())
        return;
    if (passaAPropriedades(reg.Cant_Abas_Iguais1, {Edit1, Edit2}))
        finish();
}
