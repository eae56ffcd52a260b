/*
 * Asks for the dimensions of a welded box, with a fifth entry added before the layout, and
 * completes the section in this same window.
 */
#include "Perfil_Caixa.h"

#include <QLabel>
#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "ui/kit/FaultGuard.h"

TPerfil_Caixao::TPerfil_Caixao(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Caixao"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Caixão Soldado"));
    Edit5 = adicionaLinha(QStringLiteral("Label7"), QStringLiteral("Edit5"), QStringLiteral("e = "));
    Label7 = rotulo(Edit5);
    dispoe(entradasDoTipo(TipoPerfil::Caixao_Soldado));
    desenha(SectionShape::Caixao);
}

void TPerfil_Caixao::BitBtn1Click()
{
    antesDeLerSecao(dc, secao());
    if (!leCampos() || !confirma())
        return;
    // Completion runs under guarded, and mostraPropriedades is handed to concluiSecao as a
    // callback rather than called here.
    guarded([&] { concluiSecao([&] { mostraPropriedades(); }); });
}
