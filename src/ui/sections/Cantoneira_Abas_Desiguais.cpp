/*
 * Turns the equal-leg window into the unequal-leg one: the base constructor runs first, then the
 * name, title, layout and drawing are set again here.
 */
#include "Cantoneira_Abas_Desiguais.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"
#include "ui/sections/Cantoneira_Abas_Desiguais1.h"

TCant_Abas_Desiguais::TCant_Abas_Desiguais(DesignCase& state, Windows& windows)
    : TCant_Abas_Iguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Abas_Desiguais"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Cantoneira de Abas Desiguais"));
    dispoe(entradasDoTipo(TipoPerfil::Cantoneira_Abas_Desiguais));
    desenha(SectionShape::Cantoneira_Desiguais);
}

void TCant_Abas_Desiguais::BitBtn1Click()
{
    antesDeLerSecao(dc, secao());
    if (!leCampos() || !confirma())
        return;
    // Reached only with the fields read and confirmed; the window finishes only if the property
    // step returns true.
    if (passaAPropriedades(reg.Cant_Abas_Desiguais1))
        finish();
}
