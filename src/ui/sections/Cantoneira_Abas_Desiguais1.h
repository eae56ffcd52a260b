// Property window of the single unequal angle (TCant_Abas_Desiguais1): Ix, Iy, Ag.
#pragma once

#include "ui/sections/Cantoneira_Abas_Desiguais.h"

class TCant_Abas_Desiguais1 : public TCant_Abas_Desiguais {
    Q_OBJECT
public:
    TCant_Abas_Desiguais1(DesignCase& state, Windows& windows);

    QLineEdit* Edit5 = nullptr;

protected:
    void BitBtn1Click() override;
};
