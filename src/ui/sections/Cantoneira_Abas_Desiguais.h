// Single unequal-leg angle (TCant_Abas_Desiguais): legs and thickness, then its property window.
#pragma once

#include "ui/sections/Cantoneira_Abas_Iguais.h"

class TCant_Abas_Desiguais : public TCant_Abas_Iguais {
    Q_OBJECT
public:
    TCant_Abas_Desiguais(DesignCase& state, Windows& windows);

protected:
    void BitBtn1Click() override;
};
