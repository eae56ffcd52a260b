/*
 * Binds the fourteen boxes of the double equal-angle bending window to the design state, then
 * supplies the steps peculiar to it: applying the curve and asking about the compressed flange.
 */
#include "Cant_Dupla_Iguais_Flexao.h"

#include "core/app/DesignCase.h"
#include "ui/kit/MessageBoxes.h"

TCantoneira_Dupla_Iguais_Flexao::TCantoneira_Dupla_Iguais_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TCantoneira_Dupla_Iguais_Flexao"),
                          QStringLiteral("Dados do Perfil - Cantoneira Dupla de Abas Iguais"),
                          DesenhoFlexao::Dupla_Iguais, state, windows)
{
    acrescenta(QStringLiteral("Label15"), QStringLiteral("Edit14"));
    // g has to be a reference: each Entrada keeps the address of a field, and a copy would send
    // the typed values to a local object.
    auto& g = dc.Cant_Dupla_Iguais_Flexao;
    // x keeps its text when the section is completed.
    dispoe({
        {"Edit1", "A = ", Esquerda, 0, &g.A},
        {"Edit2", "e = ", Esquerda, 1, &g.e},
        {"Edit3", "t = ", Esquerda, 2, &g.t},
        {"Edit4", "Ag = ", Esquerda, 3, &dc.Ag},
        {"Edit5", "Ix = ", Esquerda, 4, &dc.Ix},
        {"Edit6", "Iy = ", Esquerda, 5, &dc.Iy},
        {"Edit7", "Wx = ", Esquerda, 6, &g.Wx},
        {"Edit8", "Wy = ", Direita, 0, &g.Wy},
        {"Edit9", "It = ", Direita, 1, &g.It},
        {"Edit10", "rt = ", Direita, 2, &g.rt},
        {"Edit11", "Zx = ", Direita, 3, &g.Zx},
        {"Edit12", "Zy = ", Direita, 4, &g.Zy},
        {"Edit13", "Y0 = ", Esquerda, 7, &g.Y0},
        {"Edit14", "x = ", Direita, 7, &g.x, Limpeza::Mantem},
    });
}

void TCantoneira_Dupla_Iguais_Flexao::passosProprios()
{
    aplicaCurva();
    // Yes is stored as 1 and no as 2, so both answers are nonzero and the field cannot be tested
    // as a boolean.
    dc.Mesa_Comprimida = confirmed(QStringLiteral("Deseja considerar a mesa comprimida?")) ? 1 : 2;
}
