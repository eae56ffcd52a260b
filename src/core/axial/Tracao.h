// Tension resistance: yielding of the gross section and rupture of the
// effective net section. Run by the tension results window and by bending
// with tension, which takes the smaller of the two.
#pragma once

struct DesignCase;

// Writes Nn_esc (0.9·Ag·fy, kN), Ae (Ct·An, cm²) and Nn_rup (0.75·Ae·fu, kN).
// Both resistances are design values; neither is chosen as governing here.
void Resistencia_Tracao(DesignCase& dc);
