/*
 * Asks for the dimensions of an equal-leg double angle, with the inherited Label3 hidden, and then
 * hands over to its property window.
 */
#include "Cantoneira_Dupla_Abas_Iguais.h"

#include <QLabel>
#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"
#include "ui/sections/Cantoneira_Dupla_Abas_Iguais1.h"

TCant_Dup_Abas_Iguais::TCant_Dup_Abas_Iguais(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TCant_Dup_Abas_Iguais"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Cantoneira Dupla de Abas Iguais"));
    Label3->hide();
    dispoe(entradasDoTipo(TipoPerfil::Cantoneira_Dupla_Abas_Iguais));
    desenha(SectionShape::Dupla_Iguais);
}

void TCant_Dup_Abas_Iguais::BitBtn1Click()
{
    antesDeLerSecao(dc, secao());
    if (!leCampos() || !confirma())
        return;
    // A false result keeps this window unfinished, as does a failed reading or a declined
    // confirmation above.
    if (passaAPropriedades(reg.Cant_Dup_Abas_Iguais1))
        finish();
}
