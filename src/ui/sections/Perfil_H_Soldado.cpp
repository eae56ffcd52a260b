/*
 * Takes the five dimensions of a welded I/H section for the axial checks and computes its
 * properties from them. The constructor adds a fifth line to those of the base window and replaces
 * the base's table; the press then reads, confirms, computes, displays and checks slenderness, all
 * through the shared DesignCase.
 */
#include "Perfil_H_Soldado.h"

#include <QLabel>
#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/Propriedades.h"
#include "ui/app/Flow.h"
#include "ui/kit/FaultGuard.h"

TPerfil_H_Sol::TPerfil_H_Sol(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_H_Sol"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil \"I\" ou \"H\" Soldado"));
    // Has to come before dispoe, whose table names Edit5.
    Edit5 = adicionaLinha(QStringLiteral("Label7"), QStringLiteral("Edit5"), QStringLiteral("tw = "));
    Label7 = rotulo(Edit5);
    auto& s = dc.Perfil_H_Soldado;
    dispoe({
        {"Edit1", "d = ", Esquerda, 0, &s.d},
        {"Edit2", "h = ", Esquerda, 1, &s.h},
        {"Edit3", "bf = ", Esquerda, 2, &s.bf},
        {"Edit4", "tf = ", Esquerda, 3, &s.tf},
        {"Edit5", "tw = ", Esquerda, 4, &s.tw},
    });
    desenha(SectionShape::H_Soldado);
}

void TPerfil_H_Sol::BitBtn1Click()
{
    if (!leCampos() || !confirma())
        return;
    fixaTipoDePerfil(reg);
    // The order matters: the properties must be computed before they are displayed and before the
    // slenderness step.
    guarded([&] {
        Propriedades_H_Soldado(dc);
        Curva_Flambagem(dc, Perfil::H_Soldado, GrupoSecao::Axial);
        mostraPropriedades();
        etapaEsbeltez();
    });
}
