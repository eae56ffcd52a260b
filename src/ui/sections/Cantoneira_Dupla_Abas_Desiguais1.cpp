/*
 * Reuses the dimension window for the properties, with the property entries laid out over the
 * inherited ones and fluxoPropriedades as the button's action.
 */
#include "Cantoneira_Dupla_Abas_Desiguais1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"

TCant_Dup_Abas_Desiguais1::TCant_Dup_Abas_Desiguais1(DesignCase& state, Windows& windows) : TCant_Dup_Abas_Desiguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Dup_Abas_Desiguais1"));
    dispoe(entradasDoTipo(TipoPerfil::Cantoneira_Dupla_Abas_Desiguais, true));
}

void TCant_Dup_Abas_Desiguais1::BitBtn1Click()
{
    fluxoPropriedades();
}
