// Welded box for bending: five dimensions, from which the core computes the
// area, the inertias and the elastic and plastic moduli, and It and rt, shown
// in their fields as the dimensions are typed (a value typed there wins).
#pragma once

#include "Perfil_H_Lam_Flexao.h"

class TPerfil_Caixao_Flexao : public TPerfil_H_La_Flexao {
    Q_OBJECT
public:
    TPerfil_Caixao_Flexao(DesignCase& state, Windows& windows);

protected:
    void passosProprios() override;
};
