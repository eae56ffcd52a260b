// Welded I/H section (TPerfil_H_Sol): five dimensions, properties computed here.
#pragma once

#include "ui/sections/Perfil_H_Lam.h"

class TPerfil_H_Sol : public TPerfil_H_La {
    Q_OBJECT
public:
    TPerfil_H_Sol(DesignCase& state, Windows& windows);

    QLabel* Label7 = nullptr;
    QLineEdit* Edit5 = nullptr;

protected:
    void BitBtn1Click() override;
};
