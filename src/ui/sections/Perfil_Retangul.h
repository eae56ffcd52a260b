// Rectangular tube (TPerfil_Retangular): its dimensions, properties computed here.
#pragma once

#include "ui/sections/Perfil_H_Lam.h"

class TPerfil_Retangular : public TPerfil_H_La {
    Q_OBJECT
public:
    TPerfil_Retangular(DesignCase& state, Windows& windows);

protected:
    void BitBtn1Click() override;
};
