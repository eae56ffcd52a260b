// Single equal-leg angle (TCant_Abas_Iguais): leg and thickness, then its property window.
#pragma once

#include "ui/sections/Perfil_H_Lam.h"

class TCant_Abas_Iguais : public TPerfil_H_La {
    Q_OBJECT
public:
    TCant_Abas_Iguais(DesignCase& state, Windows& windows);

protected:
    void BitBtn1Click() override;
};
