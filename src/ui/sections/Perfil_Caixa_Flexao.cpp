#include "Perfil_Caixa_Flexao.h"

#include "core/app/DesignCase.h"

TPerfil_Caixao_Flexao::TPerfil_Caixao_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_Caixao_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil Caixão Soldado"),
                          DesenhoFlexao::Caixao, state, windows)
{
    dispoe(entradasDoTipo(TipoPerfil::Caixao_Soldado));
    // A Edit1, B Edit2, tw Edit3, tf Edit4, e Edit5 (empty: not yet typed); It Edit6, rt Edit7.
    calculaTorcao({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}, "Edit6", "Edit7", [](const ValorDe& v) {
        return Torcao_Caixao_Flexao(v("Edit1", 0), v("Edit2", 0), v("Edit3", 0), v("Edit4", 0), v("Edit5", -1));
    });
}

// The box shows its plastic moduli.
void TPerfil_Caixao_Flexao::passosProprios()
{
    const auto& g = dc.Perfil_Caixa_Flexao;
    mostraPropriedades(QStringLiteral("Zx = "), g.Zx, QStringLiteral("Zy = "), g.Zy);
}
