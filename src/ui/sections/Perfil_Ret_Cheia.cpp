/*
 * Gives the base window the solid rectangle's table and drawing, and completes the section in one
 * press, showing the properties before the slenderness.
 */
#include "Perfil_Ret_Cheia.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "ui/kit/FaultGuard.h"

TPerfil_Retangular_Cheia::TPerfil_Retangular_Cheia(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Retangular_Cheia"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Retangular de Seção Cheia"));
    dispoe(entradasDoTipo(TipoPerfil::Retangular_Cheia));
    desenha(SectionShape::Retangular_Cheia);
}

void TPerfil_Retangular_Cheia::BitBtn1Click()
{
    // This precedes leCampos on every press, even one that unreadable input or a No then stops.
    antesDeLerSecao(dc, secao());
    if (!leCampos() || !confirma())
        return;
    guarded([&] { concluiSecao([&] { mostraPropriedades(); }); });
}
