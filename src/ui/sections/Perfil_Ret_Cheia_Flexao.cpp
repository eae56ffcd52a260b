/*
 * Sets up the bending window for a rectangle given by two dimensions, from which It and rt are
 * refreshed during typing; an empty dimension counts as 0.
 */
#include "Perfil_Ret_Cheia_Flexao.h"

#include "core/app/DesignCase.h"

TPerfil_Retangular_Cheio_Flexao::TPerfil_Retangular_Cheio_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_Retangular_Cheio_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil de Seção Retangular Cheia"),
                          DesenhoFlexao::Retangular_Cheio, state, windows)
{
    dispoe(entradasDoTipo(TipoPerfil::Retangular_Cheia));
    // H Edit1, B Edit2; It Edit3, rt Edit4.
    calculaTorcao({"Edit1", "Edit2"}, "Edit3", "Edit4",
                  [](const ValorDe& v) { return Torcao_Ret_Cheia_Flexao(v("Edit1", 0), v("Edit2", 0)); });
}

// Called from within confirmaSecao, ahead of the slenderness, so the section can still be declined
// after this display.
void TPerfil_Retangular_Cheio_Flexao::passosProprios()
{
    const auto& g = dc.Perfil_Ret_Cheia_Flexao;
    mostraPropriedades(QStringLiteral("Wx = "), g.Wx, QStringLiteral("Wy = "), g.Wy);
}
