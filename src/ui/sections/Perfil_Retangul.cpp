/*
 * Takes the three dimensions of a rectangular tube for the axial checks, computes its properties
 * and hands over to the base window's display and slenderness step.
 */
#include "Perfil_Retangul.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/Propriedades.h"
#include "ui/kit/FaultGuard.h"

TPerfil_Retangular::TPerfil_Retangular(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Retangular"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Tubular Retangular"));
    auto& s = dc.Perfil_Retangul;
    // The table points into the design case, so s must remain a reference. Edit4 of the base is
    // left hidden.
    dispoe({
        {"Edit1", "A = ", Esquerda, 0, &s.A},
        {"Edit2", "B = ", Esquerda, 1, &s.B},
        {"Edit3", "e = ", Esquerda, 2, &s.e},
    });
    desenha(SectionShape::Tubo_Retangular);
}

void TPerfil_Retangular::BitBtn1Click()
{
    // Comes before the reading, so it also runs when the entry is refused or declined.
    Curva_Flambagem(dc, Perfil::Tubular_Retangular, GrupoSecao::Axial);
    if (!leCampos() || !confirma())
        return;
    guarded([&] {
        Propriedades_Retangul(dc);
        mostraPropriedades();
        etapaEsbeltez();
    });
}
