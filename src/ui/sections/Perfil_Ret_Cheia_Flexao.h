// Solid rectangle for bending: height and width, from which the core computes
// the area, the inertias and the elastic moduli, and It and rt, shown in their
// fields as the dimensions are typed (a value typed there wins); Zx and Zy
// typed.
#pragma once

#include "Perfil_H_Lam_Flexao.h"

class TPerfil_Retangular_Cheio_Flexao : public TPerfil_H_La_Flexao {
    Q_OBJECT
public:
    TPerfil_Retangular_Cheio_Flexao(DesignCase& state, Windows& windows);

protected:
    void passosProprios() override;
};
