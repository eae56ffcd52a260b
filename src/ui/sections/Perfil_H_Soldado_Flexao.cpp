#include "Perfil_H_Soldado_Flexao.h"

#include "core/app/DesignCase.h"

TPerfil_H_Sol_Flexao::TPerfil_H_Sol_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_H_Sol_Flexao"),
                          QStringLiteral("Dados do Perfil: Perfil \"H\" ou \"I\" soldado"),
                          DesenhoFlexao::H_Soldado, state, windows)
{
    acrescenta(QStringLiteral("Label15"), QStringLiteral("Edit14"));
    dispoe(entradasDoTipo(TipoPerfil::H_Soldado));
}

void TPerfil_H_Sol_Flexao::passosProprios()
{
    const auto& g = dc.Perfil_H_Soldado_Flexao;
    mostraPropriedades(QStringLiteral("Wx = "), g.Wx, QStringLiteral("Wy = "), g.Wy);
}
