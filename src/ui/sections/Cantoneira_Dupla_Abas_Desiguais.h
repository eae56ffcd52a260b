// Two unequal-leg angles back to back (TCant_Dup_Abas_Desiguais): legs, thickness,
// gap, then its property window.
#pragma once

#include "ui/sections/Cantoneira_Dupla_Abas_Iguais.h"

class TCant_Dup_Abas_Desiguais : public TCant_Dup_Abas_Iguais {
    Q_OBJECT
public:
    TCant_Dup_Abas_Desiguais(DesignCase& state, Windows& windows);

protected:
    void BitBtn1Click() override;
};
