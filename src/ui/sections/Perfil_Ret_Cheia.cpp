/*
 * Takes the two sides of a solid rectangular section for the axial checks, computes its properties
 * and passes on to the display and the slenderness step of the base window.
 */
#include "Perfil_Ret_Cheia.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/Propriedades.h"
#include "ui/kit/FaultGuard.h"

TPerfil_Retangular_Cheia::TPerfil_Retangular_Cheia(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Retangular_Cheia"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Retangular de Seção Cheia"));
    auto& s = dc.Perfil_Ret_Cheia;
    // Replaces the base window's table, so Edit3 and Edit4 are hidden and not read.
    dispoe({
        {"Edit1", "A = ", Esquerda, 0, &s.A},
        {"Edit2", "B = ", Esquerda, 1, &s.B},
    });
    desenha(SectionShape::Retangular_Cheia);
}

void TPerfil_Retangular_Cheia::BitBtn1Click()
{
    // Runs at each press, even one whose fields are then refused or not confirmed.
    Curva_Flambagem(dc, Perfil::Retangular_Cheia, GrupoSecao::Axial);
    if (!leCampos() || !confirma())
        return;
    guarded([&] {
        Propriedades_Ret_Cheia(dc);
        mostraPropriedades();
        etapaEsbeltez();
    });
}
