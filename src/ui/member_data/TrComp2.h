// The buckling-length window of the Y axis: the X window's controls, figure
// and menu, writing Ky and Ly.
#pragma once

#include "TrComp1.h"

class TTraComp2 : public TTraComp1 {
    Q_OBJECT
public:
    TTraComp2(DesignCase& state, Windows& windows);

protected:
    void Button1Click() override;
};
