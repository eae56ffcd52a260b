/*
 * Gives the base window the rectangular tube's table and drawing; one press reads, confirms and
 * completes the section, with the properties shown on the way.
 */
#include "Perfil_Retangul.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "ui/kit/FaultGuard.h"

TPerfil_Retangular::TPerfil_Retangular(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Retangular"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Tubular Retangular"));
    dispoe(entradasDoTipo(TipoPerfil::Tubular_Retangular));
    desenha(SectionShape::Tubo_Retangular);
}

void TPerfil_Retangular::BitBtn1Click()
{
    // Has to stay ahead of leCampos, which starts storing values in dc.
    antesDeLerSecao(dc, secao());
    if (!leCampos() || !confirma())
        return;
    guarded([&] { concluiSecao([&] { mostraPropriedades(); }); });
}
