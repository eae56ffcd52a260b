/*
 * Adds a fifth dimension to the base window and completes the section in a single press, without a
 * property window: the properties are displayed after the confirmation and before the slenderness.
 */
#include "Perfil_H_Soldado.h"

#include <QLabel>
#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "ui/app/Flow.h"
#include "ui/kit/FaultGuard.h"

TPerfil_H_Sol::TPerfil_H_Sol(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_H_Sol"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil \"I\" ou \"H\" Soldado"));
    Edit5 = adicionaLinha(QStringLiteral("Label7"), QStringLiteral("Edit5"), QStringLiteral("tw = "));
    Label7 = rotulo(Edit5);
    // Edit5 must be added first, or its table entry would find no line.
    dispoe(entradasDoTipo(TipoPerfil::H_Soldado));
    desenha(SectionShape::H_Soldado);
}

void TPerfil_H_Sol::BitBtn1Click()
{
    if (!leCampos() || !confirma())
        return;
    fixaTipoDePerfil(reg);
    guarded([&] { concluiSecao([&] { mostraPropriedades(); }); });
}
