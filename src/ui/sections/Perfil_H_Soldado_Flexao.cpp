/*
 * Sets up the bending window of a welded I/H section and supplies its own step after confirmation.
 * The table reuses base lines under new captions, such as Edit6 for It, and the computed results
 * go through the design case to the properties display.
 */
#include "Perfil_H_Soldado_Flexao.h"

#include "core/app/DesignCase.h"
#include "core/sections/FlexaoPropriedades.h"

TPerfil_H_Sol_Flexao::TPerfil_H_Sol_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_H_Sol_Flexao"),
                          QStringLiteral("Dados do Perfil: Perfil \"H\" ou \"I\" soldado"),
                          DesenhoFlexao::H_Soldado, state, windows)
{
    // Edit14 is not among the base lines, so it is created before the table names it.
    acrescenta(QStringLiteral("Label15"), QStringLiteral("Edit14"));
    auto& g = dc.Perfil_H_Soldado_Flexao;
    dispoe({
        {"Edit1", "d = ", Esquerda, 0, &g.d},
        {"Edit2", "h = ", Esquerda, 1, &g.h},
        {"Edit3", "tw = ", Esquerda, 2, &g.tw},
        {"Edit4", "bf = ", Esquerda, 3, &g.bf},
        {"Edit5", "tf = ", Esquerda, 4, &g.tf},
        {"Edit6", "It = ", Direita, 0, &g.It},
        {"Edit7", "rt = ", Direita, 1, &g.rt},
        {"Edit14", "d0 = ", Direita, 2, &g.d0, Limpeza::Zero},
    });
}

// Replaces the base step, so it has to call aplicaCurva itself. The computation comes first
// because the display reads the Wx and Wy it leaves in the group.
void TPerfil_H_Sol_Flexao::passosProprios()
{
    Propriedades_H_Soldado_Flexao(dc);
    const auto& g = dc.Perfil_H_Soldado_Flexao;
    mostraPropriedades(QStringLiteral("Wx = "), g.Wx, QStringLiteral("Wy = "), g.Wy);
    aplicaCurva();
}
