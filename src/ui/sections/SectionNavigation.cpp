/*
 * Dispatches a declined section on Tipo_Esforco: axial efforts and combined efforts each have
 * their handler, while plain bending, shear and an unset effort do nothing.
 */
#include "SectionNavigation.h"

#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"

void rejeitaPerfil(Windows& reg)
{
    switch (reg.state.Tipo_Esforco) {
    case Esforco::Tracao:
    case Esforco::Compressao:
        rejeitaPerfilAxial(reg);
        break;
    case Esforco::Flexotracao:
    case Esforco::Flexocompressao:
        rejeitaPerfilFlexao(reg);
        break;
    default:
        break;
    }
}
