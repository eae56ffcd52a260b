/*
 * Sets up the bending window of the circular tube: It and rt are worked out from the radius and
 * thickness boxes, and the elastic moduli are shown as its own step.
 */
#include "Perfil_Circ_Flexao.h"

#include "core/app/DesignCase.h"

TPerfil_Circular_Flexao::TPerfil_Circular_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_Circular_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil Tubular Circular"),
                          DesenhoFlexao::Circular, state, windows)
{
    dispoe(entradasDoTipo(TipoPerfil::Tubular_Circular));
    // R Edit1, e Edit2; It Edit3, rt Edit4.
    calculaTorcao({"Edit1", "Edit2"}, "Edit3", "Edit4",
                  [](const ValorDe& v) { return Torcao_Circ_Flexao(v("Edit1", 0), v("Edit2", 0)); });
}

// The moduli are read from dc when this step runs, so they must have been computed by then.
void TPerfil_Circular_Flexao::passosProprios()
{
    const auto& g = dc.Perfil_Circ_Flexao;
    mostraPropriedades(QStringLiteral("Wx = "), g.Wx, QStringLiteral("Wy = "), g.Wy);
}
