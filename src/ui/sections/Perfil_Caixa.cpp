#include "Perfil_Caixa.h"

#include <QLabel>
#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/Propriedades.h"
#include "ui/app/FaultGuard.h"

TPerfil_Caixao::TPerfil_Caixao(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Caixao"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Caixão Soldado"));
    Edit5 = adicionaLinha(QStringLiteral("Label7"), QStringLiteral("Edit5"), QStringLiteral("e = "));
    Label7 = rotulo(Edit5);
    rotulaLinha(Edit1, QStringLiteral("A = "));
    rotulaLinha(Edit2, QStringLiteral("B = "));
    rotulaLinha(Edit3, QStringLiteral("tw = "));
    rotulaLinha(Edit4, QStringLiteral("tf = "));
    ordenaLinhas({Edit1, Edit2, Edit3, Edit4, Edit5});
    desenha(SectionShape::Caixao);
}

void TPerfil_Caixao::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::Caixao_Soldado, GrupoSecao::Axial);
    auto& s = dc.Perfil_Caixa;
    if (!leCampos({{Edit1, &s.A}, {Edit2, &s.B}, {Edit3, &s.tw}, {Edit4, &s.tf}, {Edit5, &s.e}}) || !confirma())
        return;
    guarded([&] {
        Propriedades_Caixa(dc);
        mostraPropriedades();
        etapaEsbeltez({Edit1, Edit2, Edit3, Edit4, Edit5});
    });
}
