/*
 * Sets up the bending window of a rolled U. It overrides no step, so after confirmation the base
 * applies the curve rule and checks slenderness on the typed properties.
 */
#include "Perfil_U_Flexao.h"

#include "core/app/DesignCase.h"

TPerfil_U_Lam_Flexao::TPerfil_U_Lam_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_U_Lam_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil \"U\" Laminado"),
                          DesenhoFlexao::U_Laminado, state, windows)
{
    acrescenta(QStringLiteral("Label15"), QStringLiteral("Edit14"));
    auto& g = dc.Perfil_U_Flexao;
    // The shared part of the table fills left rows 0 to 6 and right rows 0 to 5. Cw therefore goes
    // to right row 6 and d0 to left row 7, the last row of the grid.
    dispoe(tabelaDePerfil(g,
                          {
                              {"Edit1", "H = ", Esquerda, 0, &g.H},
                              {"Edit2", "B = ", Esquerda, 1, &g.B},
                              {"Edit3", "D = ", Esquerda, 2, &g.D},
                              {"Edit4", "e = ", Esquerda, 3, &g.e},
                          },
                          {
                              {"Edit14", "Cw = ", Direita, 6, &dc.Cw},
                              {"Edit18", "d0 = ", Esquerda, 7, &g.d0, Limpeza::Zero},
                          }));
}
