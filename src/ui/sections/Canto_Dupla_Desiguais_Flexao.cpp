/*
 * Lays out the bending window for a pair of unequal angles from a table built by tabelaDePerfil,
 * then applies the curve and asks about the compressed flange.
 */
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
    // tabelaDePerfil takes g along with the two lists given here. Edit14 names no Limpeza, so x
    // gets the default Vazio, unlike the equal-angle window, which keeps its text.
    dispoe(tabelaDePerfil(g,
                          {
                              {"Edit1", "A = ", Esquerda, 0, &g.A},
                              {"Edit2", "B = ", Esquerda, 1, &g.B},
                              {"Edit3", "e = ", Esquerda, 2, &g.e},
                              {"Edit4", "t = ", Esquerda, 3, &g.t},
                          },
                          {
                              {"Edit14", "x = ", Esquerda, 7, &g.x},
                              {"Edit15", "Y0 = ", Direita, 6, &g.Y0},
                          }));
}

void TCantoneira_Dupla_Desiguais_Flexao::passosProprios()
{
    aplicaCurva();
    // The answer becomes 1 or 2; code that reads it must compare with those values.
    dc.Mesa_Comprimida = confirmed(QStringLiteral("Deseja considerar a mesa comprimida?")) ? 1 : 2;
}
