/*
 * Needs a single dimension for the solid circle, from which it computes the properties and goes
 * straight on to the slenderness checks.
 */
#include "Perfil_Circular_Che.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/Propriedades.h"
#include "ui/kit/FaultGuard.h"

TPerfil_Circular_Cheia::TPerfil_Circular_Cheia(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Circular_Cheia"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Tubular Circular de Seção Cheia"));
    auto& s = dc.Perfil_Circular_Che;
    // This table has one entry, so dispoe hides the other three rows made by the base constructor.
    dispoe({
        {"Edit1", "D = ", Esquerda, 0, &s.D},
    });
    desenha(SectionShape::Circular_Cheia);
}

void TPerfil_Circular_Cheia::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::Circular_Cheia, GrupoSecao::Axial);
    if (!leCampos() || !confirma())
        return;
    guarded([&] {
        Propriedades_Circular_Che(dc);
        mostraPropriedades();
        etapaEsbeltez();
    });
}
