#include "Tracao.h"

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"

void Resistencia_Tracao(DesignCase& dc)
{
    // Yielding of the gross section, kN.
    dc.Nn_esc = cfinite(Const::phi * dc.Ag * dc.fy);
    // Effective net area, cm²; no other source, so An = 0 gives 0.
    dc.Ae = cfinite(dc.Ct * dc.An);
    // Rupture of the effective net section, kN.
    dc.Nn_rup = cfinite(Const::phi_rup * dc.Ae * dc.fu);
}
