#include "Perfil_Circ_Flexao.h"

#include "core/app/DesignCase.h"

TPerfil_Circular_Flexao::TPerfil_Circular_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_Circular_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil Tubular Circular"),
                          DesenhoFlexao::Circular, state, windows)
{
    dispoe(entradasDoTipo(TipoPerfil::Tubular_Circular));
}

void TPerfil_Circular_Flexao::passosProprios()
{
    const auto& g = dc.Perfil_Circ_Flexao;
    mostraPropriedades(QStringLiteral("Wx = "), g.Wx, QStringLiteral("Wy = "), g.Wy);
}
