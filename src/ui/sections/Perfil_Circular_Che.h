// Solid circle (TPerfil_Circular_Cheia): its dimensions, properties computed here.
#pragma once

#include "ui/sections/Perfil_H_Lam.h"

class TPerfil_Circular_Cheia : public TPerfil_H_La {
    Q_OBJECT
public:
    TPerfil_Circular_Cheia(DesignCase& state, Windows& windows);

protected:
    void BitBtn1Click() override;
};
