/*
 * Takes R and e of a circular tube for the axial checks, computes its properties and hands over to
 * the base window's display and slenderness step.
 */
#include "Perfil_Tubu.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/Propriedades.h"
#include "ui/kit/FaultGuard.h"

TPerfil_Tubular::TPerfil_Tubular(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Tubular"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Tubular Circular"));
    auto& s = dc.Perfil_Tubu;
    dispoe({
        {"Edit1", "R = ", Esquerda, 0, &s.R},
        {"Edit2", "e = ", Esquerda, 1, &s.e},
    });
    desenha(SectionShape::Tubo_Circular);
}

void TPerfil_Tubular::BitBtn1Click()
{
    // Set before the fields are read, hence also on a press that ends without confirmation.
    Curva_Flambagem(dc, Perfil::Tubular_Circular, GrupoSecao::Axial);
    if (!leCampos() || !confirma())
        return;
    // Properties first: the two steps after them work on the results.
    guarded([&] {
        Propriedades_Tubu(dc);
        mostraPropriedades();
        etapaEsbeltez();
    });
}
