/*
 * Asks for the dimensions of an equal-leg angle and then hands over to its property window.
 */
#include "Cantoneira_Abas_Iguais.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"
#include "ui/sections/Cantoneira_Abas_Iguais1.h"

TCant_Abas_Iguais::TCant_Abas_Iguais(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TCant_Abas_Iguais"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Cantoneira de Abas Iguais"));
    dispoe(entradasDoTipo(TipoPerfil::Cantoneira_Abas_Iguais));
    desenha(SectionShape::Cantoneira_Iguais);
}

void TCant_Abas_Iguais::BitBtn1Click()
{
    antesDeLerSecao(dc, secao());
    // The order matters: confirmation is asked only after the fields were read, and either refusal
    // leaves this window open for correction.
    if (!leCampos() || !confirma())
        return;
    if (passaAPropriedades(reg.Cant_Abas_Iguais1))
        finish();
}
