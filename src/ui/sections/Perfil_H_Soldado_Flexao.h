// Welded I/H for bending: five dimensions, from which the core computes the
// area, the inertias and the elastic and plastic moduli, and It and rt, shown
// in their fields as the dimensions are typed (a value typed there wins);
// d0 typed.
#pragma once

#include "Perfil_H_Lam_Flexao.h"

class QLineEdit;

class TPerfil_H_Sol_Flexao : public TPerfil_H_La_Flexao {
    Q_OBJECT
public:
    TPerfil_H_Sol_Flexao(DesignCase& state, Windows& windows);

protected:
    void passosProprios() override;
};
