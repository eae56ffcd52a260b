/*
 * Collects the tube's dimensions and typed constants for bending, then computes and shows the
 * elastic moduli and applies the curve.
 */
#include "Perfil_Circ_Flexao.h"

#include "core/app/DesignCase.h"
#include "core/sections/FlexaoPropriedades.h"

TPerfil_Circular_Flexao::TPerfil_Circular_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_Circular_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil Tubular Circular"),
                          DesenhoFlexao::Circular, state, windows)
{
    auto& g = dc.Perfil_Circ_Flexao;
    dispoe({
        {"Edit1", "R = ", Esquerda, 0, &g.R},
        {"Edit2", "e = ", Esquerda, 1, &g.e},
        {"Edit3", "It = ", Esquerda, 2, &g.It},
        {"Edit4", "rt = ", Esquerda, 3, &g.rt},
        {"Edit5", "Zx = ", Esquerda, 4, &g.Zx},
        {"Edit6", "Zy = ", Esquerda, 5, &g.Zy},
    });
}

void TPerfil_Circular_Flexao::passosProprios()
{
    // Here Zx and Zy are typed while Wx and Wy have no box, so this call has to come before they
    // are displayed.
    Propriedades_Circ_Flexao(dc);
    const auto& g = dc.Perfil_Circ_Flexao;
    mostraPropriedades(QStringLiteral("Wx = "), g.Wx, QStringLiteral("Wy = "), g.Wy);
    aplicaCurva();
}
