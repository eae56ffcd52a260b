/*
 * Reuses the dimension window for the properties: it adds Edit5, lays out the property entries and
 * replaces the button's action with fluxoPropriedades.
 */
#include "Cantoneira_Abas_Iguais1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"

TCant_Abas_Iguais1::TCant_Abas_Iguais1(DesignCase& state, Windows& windows) : TCant_Abas_Iguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Abas_Iguais1"));
    Edit5 = adicionaLinha(QStringLiteral("Label7"), QStringLiteral("Edit5"), QString());
    dispoe(entradasDoTipo(TipoPerfil::Cantoneira_Abas_Iguais, true));
}

void TCant_Abas_Iguais1::BitBtn1Click()
{
    fluxoPropriedades();
}
