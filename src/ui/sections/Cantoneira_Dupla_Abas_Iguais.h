// Two equal-leg angles back to back (TCant_Dup_Abas_Iguais): leg, thickness, gap,
// then its property window.
#pragma once

#include "ui/sections/Perfil_H_Lam.h"

class TCant_Dup_Abas_Iguais : public TPerfil_H_La {
    Q_OBJECT
public:
    TCant_Dup_Abas_Iguais(DesignCase& state, Windows& windows);

protected:
    void BitBtn1Click() override;
};
