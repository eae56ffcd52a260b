/*
 * Gives the inherited dimension window the property entries of its section kind and runs
 * fluxoPropriedades from the button.
 */
#include "Cantoneira_Dupla_Abas_Iguais1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"

TCant_Dup_Abas_Iguais1::TCant_Dup_Abas_Iguais1(DesignCase& state, Windows& windows) : TCant_Dup_Abas_Iguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Dup_Abas_Iguais1"));
    dispoe(entradasDoTipo(TipoPerfil::Cantoneira_Dupla_Abas_Iguais, true));
}

void TCant_Dup_Abas_Iguais1::BitBtn1Click()
{
    fluxoPropriedades();
}
