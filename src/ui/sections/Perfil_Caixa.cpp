/*
 * Takes the five dimensions of a welded box section and computes its properties directly, so no
 * second window is opened before the slenderness checks.
 */
#include "Perfil_Caixa.h"

#include <QLabel>
#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/Propriedades.h"
#include "ui/kit/FaultGuard.h"

TPerfil_Caixao::TPerfil_Caixao(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Caixao"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Caixão Soldado"));
    // The base window has four rows, so the fifth dimension needs one more, added before dispoe
    // refers to it.
    Edit5 = adicionaLinha(QStringLiteral("Label7"), QStringLiteral("Edit5"), QStringLiteral("e = "));
    Label7 = rotulo(Edit5);
    auto& s = dc.Perfil_Caixa;
    dispoe({
        {"Edit1", "A = ", Esquerda, 0, &s.A},
        {"Edit2", "B = ", Esquerda, 1, &s.B},
        {"Edit3", "tw = ", Esquerda, 2, &s.tw},
        {"Edit4", "tf = ", Esquerda, 3, &s.tf},
        {"Edit5", "e = ", Esquerda, 4, &s.e},
    });
    desenha(SectionShape::Caixao);
}

void TPerfil_Caixao::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::Caixao_Soldado, GrupoSecao::Axial);
    if (!leCampos() || !confirma())
        return;
    // The order matters: mostraPropriedades displays the area, inertias and radii held in the
    // design state, so they must be computed first.
    guarded([&] {
        Propriedades_Caixa(dc);
        mostraPropriedades();
        etapaEsbeltez();
    });
}
