// Rolled U for bending: dimensions and properties typed from section tables,
// with the warping constant Cw.
#pragma once

#include "Perfil_H_Lam_Flexao.h"

class TPerfil_U_Lam_Flexao : public TPerfil_H_La_Flexao {
    Q_OBJECT
public:
    TPerfil_U_Lam_Flexao(DesignCase& state, Windows& windows);
};
