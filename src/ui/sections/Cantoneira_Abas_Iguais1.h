// Property window of the single equal angle (TCant_Abas_Iguais1): Ix, Iy, Ag.
#pragma once

#include "ui/sections/Cantoneira_Abas_Iguais.h"

class TCant_Abas_Iguais1 : public TCant_Abas_Iguais {
    Q_OBJECT
public:
    TCant_Abas_Iguais1(DesignCase& state, Windows& windows);

    QLineEdit* Edit5 = nullptr;

protected:
    void BitBtn1Click() override;
};
