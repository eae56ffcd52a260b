#include "Perfil_H_Soldado.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/Propriedades.h"
#include "ui/app/FaultGuard.h"
#include "ui/app/Principal.h"
#include "ui/app/Windows.h"

TPerfil_H_Sol::TPerfil_H_Sol(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_H_Sol"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil \"I\" ou \"H\" Soldado"));
    Edit5 = adicionaLinha(QStringLiteral("Label7"), QStringLiteral("Edit5"), QStringLiteral("tw = "));
    Label7 = rotulo(Edit5);
    rotulaLinha(Edit1, QStringLiteral("d = "));
    rotulaLinha(Edit2, QStringLiteral("h = "));
    rotulaLinha(Edit3, QStringLiteral("bf = "));
    rotulaLinha(Edit4, QStringLiteral("tf = "));
    ordenaLinhas({Edit1, Edit2, Edit3, Edit4, Edit5});
    desenha(SectionShape::H_Soldado);
}

void TPerfil_H_Sol::BitBtn1Click()
{
    auto& s = dc.Perfil_H_Soldado;
    if (!leCampos({{Edit1, &s.d}, {Edit2, &s.h}, {Edit3, &s.bf}, {Edit4, &s.tf}, {Edit5, &s.tw}}) || !confirma())
        return;
    if (reg.Form3)
        reg.Form3->ComboBox1->setEnabled(false);
    guarded([&] {
        Propriedades_H_Soldado(dc);
        Curva_Flambagem(dc, Perfil::H_Soldado, GrupoSecao::Axial);
        mostraPropriedades();
        etapaEsbeltez({Edit1, Edit2, Edit3, Edit4, Edit5});
    });
}
