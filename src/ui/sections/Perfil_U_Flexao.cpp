#include "Perfil_U_Flexao.h"

#include "core/app/DesignCase.h"

TPerfil_U_Lam_Flexao::TPerfil_U_Lam_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_U_Lam_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil \"U\" Laminado"),
                          DesenhoFlexao::U_Laminado, state, windows)
{
    acrescenta(QStringLiteral("Label15"), QStringLiteral("Edit14"));
    auto& g = dc.Perfil_U_Flexao;
    dispoe({
        {"Edit1", "H = ", Esquerda, 0, &g.H},
        {"Edit2", "B = ", Esquerda, 1, &g.B},
        {"Edit3", "D = ", Esquerda, 2, &g.D},
        {"Edit4", "e = ", Esquerda, 3, &g.e},
        {"Edit5", "Ag = ", Esquerda, 4, &dc.Ag},
        {"Edit6", "Ix = ", Esquerda, 5, &dc.Ix},
        {"Edit7", "Iy = ", Esquerda, 6, &dc.Iy},
        {"Edit8", "Wx = ", Direita, 0, &g.Wx},
        {"Edit9", "Wy = ", Direita, 1, &g.Wy},
        {"Edit10", "It = ", Direita, 2, &g.It},
        {"Edit11", "rt = ", Direita, 3, &g.rt},
        {"Edit12", "Zx = ", Direita, 4, &g.Zx},
        {"Edit13", "Zy = ", Direita, 5, &g.Zy},
        {"Edit14", "Cw = ", Direita, 6, &dc.Cw},
        {"Edit18", "d0 = ", Esquerda, 7, &g.d0, Limpeza::Zero},
    });
}
