#include "Perfil_Caixa_Flexao.h"

#include "core/app/DesignCase.h"

TPerfil_Caixao_Flexao::TPerfil_Caixao_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_Caixao_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil Caixão Soldado"),
                          DesenhoFlexao::Caixao, state, windows)
{
    dispoe(entradasDoTipo(TipoPerfil::Caixao_Soldado));
}

// The box shows its plastic moduli.
void TPerfil_Caixao_Flexao::passosProprios()
{
    const auto& g = dc.Perfil_Caixa_Flexao;
    mostraPropriedades(QStringLiteral("Zx = "), g.Zx, QStringLiteral("Zy = "), g.Zy);
}
