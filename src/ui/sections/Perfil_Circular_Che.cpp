/*
 * Asks for the diameter of a solid round section and completes the section in this same window,
 * without a separate property window.
 */
#include "Perfil_Circular_Che.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "ui/kit/FaultGuard.h"

TPerfil_Circular_Cheia::TPerfil_Circular_Cheia(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Circular_Cheia"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Tubular Circular de Seção Cheia"));
    dispoe(entradasDoTipo(TipoPerfil::Circular_Cheia));
    desenha(SectionShape::Circular_Cheia);
}

void TPerfil_Circular_Cheia::BitBtn1Click()
{
    antesDeLerSecao(dc, secao());
    if (!leCampos() || !confirma())
        return;
    // Runs only after reading and confirmation succeeded; concluiSecao receives the display of the
    // properties as a callback.
    guarded([&] { concluiSecao([&] { mostraPropriedades(); }); });
}
