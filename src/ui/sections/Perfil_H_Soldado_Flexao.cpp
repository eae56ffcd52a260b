/*
 * Sets up the bending window with one extra line, Edit14, keeps It and rt up to date from five
 * dimension boxes, and shows Wx and Wy before the slenderness step.
 */
#include "Perfil_H_Soldado_Flexao.h"

#include "core/app/DesignCase.h"

TPerfil_H_Sol_Flexao::TPerfil_H_Sol_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_H_Sol_Flexao"),
                          QStringLiteral("Dados do Perfil: Perfil \"H\" ou \"I\" soldado"),
                          DesenhoFlexao::H_Soldado, state, windows)
{
    acrescenta(QStringLiteral("Label15"), QStringLiteral("Edit14"));
    dispoe(entradasDoTipo(TipoPerfil::H_Soldado));
    // d Edit1, h Edit2, tw Edit3, bf Edit4, tf Edit5; It Edit6, rt Edit7.
    calculaTorcao({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}, "Edit6", "Edit7", [](const ValorDe& v) {
        // The arguments do not follow the box order: tw, in Edit3, goes last, after bf and tf. An
        // empty box counts as 0.
        return Torcao_H_Soldado_Flexao(v("Edit1", 0), v("Edit2", 0), v("Edit4", 0), v("Edit5", 0), v("Edit3", 0));
    });
}

void TPerfil_H_Sol_Flexao::passosProprios()
{
    const auto& g = dc.Perfil_H_Soldado_Flexao;
    mostraPropriedades(QStringLiteral("Wx = "), g.Wx, QStringLiteral("Wy = "), g.Wy);
}
