#include "Canto_Dupla_Desiguais_Flexao.h"

#include "core/app/DesignCase.h"
#include "ui/kit/MessageBoxes.h"

TCantoneira_Dupla_Desiguais_Flexao::TCantoneira_Dupla_Desiguais_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TCantoneira_Dupla_Desiguais_Flexao"),
                          QStringLiteral("Dados do Perfil - Cantoneira Dupla de Abas Desiguais"),
                          DesenhoFlexao::Dupla_Desiguais, state, windows)
{
    acrescenta(QStringLiteral("Label15"), QStringLiteral("Edit14"));
    acrescenta(QStringLiteral("Label16"), QStringLiteral("Edit15"));
    auto& g = dc.Canto_Dupla_Desiguais_Flexao;
    dispoe({
        {"Edit1", "A = ", Esquerda, 0, &g.A},
        {"Edit2", "B = ", Esquerda, 1, &g.B},
        {"Edit3", "e = ", Esquerda, 2, &g.e},
        {"Edit4", "t = ", Esquerda, 3, &g.t},
        {"Edit5", "Ag = ", Esquerda, 4, &dc.Ag},
        {"Edit6", "Ix = ", Esquerda, 5, &dc.Ix},
        {"Edit7", "Iy = ", Esquerda, 6, &dc.Iy},
        {"Edit8", "Wx = ", Direita, 0, &g.Wx},
        {"Edit9", "Wy = ", Direita, 1, &g.Wy},
        {"Edit10", "It = ", Direita, 2, &g.It},
        {"Edit11", "rt = ", Direita, 3, &g.rt},
        {"Edit12", "Zx = ", Direita, 4, &g.Zx},
        {"Edit13", "Zy = ", Direita, 5, &g.Zy},
        {"Edit14", "x = ", Esquerda, 7, &g.x},
        {"Edit15", "Y0 = ", Direita, 6, &g.Y0},
    });
}

void TCantoneira_Dupla_Desiguais_Flexao::passosProprios()
{
    aplicaCurva();
    dc.Mesa_Comprimida = confirmed(QStringLiteral("Deseja considerar a mesa comprimida?")) ? 1 : 2;
}
