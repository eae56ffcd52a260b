// Property window of the double unequal angles (TCant_Dup_Abas_Desiguais1): Ix, Iy, Ag.
#pragma once

#include "ui/sections/Cantoneira_Dupla_Abas_Desiguais.h"

class TCant_Dup_Abas_Desiguais1 : public TCant_Dup_Abas_Desiguais {
    Q_OBJECT
public:
    TCant_Dup_Abas_Desiguais1(DesignCase& state, Windows& windows);

protected:
    void BitBtn1Click() override;
};
