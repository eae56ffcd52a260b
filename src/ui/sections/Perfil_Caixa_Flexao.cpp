/*
 * Takes the dimensions of the box section for bending together with two typed constants, then
 * computes and shows the moduli before applying the curve.
 */
#include "Perfil_Caixa_Flexao.h"

#include "core/app/DesignCase.h"
#include "core/sections/FlexaoPropriedades.h"

TPerfil_Caixao_Flexao::TPerfil_Caixao_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_Caixao_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil Caixão Soldado"),
                          DesenhoFlexao::Caixao, state, windows)
{
    auto& g = dc.Perfil_Caixa_Flexao;
    dispoe({
        {"Edit1", "A = ", Esquerda, 0, &g.A},
        {"Edit2", "B = ", Esquerda, 1, &g.B},
        {"Edit3", "tw = ", Esquerda, 2, &g.tw},
        {"Edit4", "tf = ", Esquerda, 3, &g.tf},
        {"Edit5", "e = ", Esquerda, 4, &g.e},
        {"Edit6", "It = ", Esquerda, 5, &g.It},
        {"Edit7", "rt = ", Esquerda, 6, &g.rt},
    });
}

// The box shows its plastic moduli.
void TPerfil_Caixao_Flexao::passosProprios()
{
    // Zx and Zy have no entry box in this window, so they must be computed before being shown; g
    // refers to the same object and sees the new values.
    Propriedades_Caixa_Flexao(dc);
    const auto& g = dc.Perfil_Caixa_Flexao;
    mostraPropriedades(QStringLiteral("Zx = "), g.Zx, QStringLiteral("Zy = "), g.Zy);
    aplicaCurva();
}
