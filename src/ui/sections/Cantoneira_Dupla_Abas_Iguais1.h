// Property window of the double equal angles (TCant_Dup_Abas_Iguais1): Ix, ry
// (tables give the radius of the pair) and Ag; Iy follows from ry.
#pragma once

#include "ui/sections/Cantoneira_Dupla_Abas_Iguais.h"

class TCant_Dup_Abas_Iguais1 : public TCant_Dup_Abas_Iguais {
    Q_OBJECT
public:
    TCant_Dup_Abas_Iguais1(DesignCase& state, Windows& windows);

protected:
    void BitBtn1Click() override;
};
