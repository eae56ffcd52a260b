/*
 * Sets up the circular tube's entry window on top of TPerfil_H_La; confirming it concludes the
 * section and shows its properties in the same handler.
 */
#include "Perfil_Tubu.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "ui/kit/FaultGuard.h"

TPerfil_Tubular::TPerfil_Tubular(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Tubular"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Tubular Circular"));
    dispoe(entradasDoTipo(TipoPerfil::Tubular_Circular));
    desenha(SectionShape::Tubo_Circular);
}

void TPerfil_Tubular::BitBtn1Click()
{
    antesDeLerSecao(dc, secao());
    // A failed read or a declined confirmation ends the handler before concluiSecao.
    if (!leCampos() || !confirma())
        return;
    guarded([&] { concluiSecao([&] { mostraPropriedades(); }); });
}
