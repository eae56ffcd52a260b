// Property window of the rolled I/H (TPerfil_H_La1): Ix, Iy and Ag from the tables.
#pragma once

#include "ui/sections/Perfil_H_Lam.h"

class TPerfil_H_La1 : public TPerfil_H_La {
    Q_OBJECT
public:
    TPerfil_H_La1(DesignCase& state, Windows& windows);

    QLineEdit* Edit15 = nullptr;

protected:
    void BitBtn1Click() override;
};
