// Two equal-leg angles back to back, for bending: dimensions and properties
// typed, and whether the horizontal legs are taken as the compressed flange.
#pragma once

#include "Perfil_H_Lam_Flexao.h"

class TCantoneira_Dupla_Iguais_Flexao : public TPerfil_H_La_Flexao {
    Q_OBJECT
public:
    TCantoneira_Dupla_Iguais_Flexao(DesignCase& state, Windows& windows);

protected:
    void passosProprios() override;
};
