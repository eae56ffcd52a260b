/*
 * Adapts the equal-angle window to three dimensions and, on OK, reads them, asks for confirmation
 * and opens the matching property window.
 */
#include "Cantoneira_Abas_Desiguais.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "ui/app/Windows.h"
#include "ui/sections/Cantoneira_Abas_Desiguais1.h"

TCant_Abas_Desiguais::TCant_Abas_Desiguais(DesignCase& state, Windows& windows)
    : TCant_Abas_Iguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Abas_Desiguais"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Cantoneira de Abas Desiguais"));
    rotulaLinha(Edit1, QStringLiteral("A = "));
    rotulaLinha(Edit2, QStringLiteral("B = "));
    rotulaLinha(Edit3, QStringLiteral("e = "));
    ordenaLinhas({Edit1, Edit2, Edit3});
    desenha(SectionShape::Cantoneira_Desiguais);
}

void TCant_Abas_Desiguais::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::Cantoneira_Abas_Desiguais, GrupoSecao::Axial);
    auto& s = dc.Cantoneira_Abas_Desiguais;
    // The base constructor tied Edit2 to the equal-angle e, so this click names its own targets
    // and Edit2 goes to B. The confirmation is asked only after a successful read.
    if (!leCampos({{Edit1, &s.A}, {Edit2, &s.B}, {Edit3, &s.e}}) || !confirma())
        return;
    if (passaAPropriedades(reg.Cant_Abas_Desiguais1, {Edit1, Edit2, Edit3}))
        finish();
}
