// Circular tube (TPerfil_Tubular): its dimensions, properties computed here.
#pragma once

#include "ui/sections/Perfil_H_Lam.h"

class TPerfil_Tubular : public TPerfil_H_La {
    Q_OBJECT
public:
    TPerfil_Tubular(DesignCase& state, Windows& windows);

protected:
    void BitBtn1Click() override;
};
