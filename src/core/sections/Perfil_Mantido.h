// A section kept for new conditions of the problem (the chooser's third
// option). A section entered in a flexure window is also checked in tension
// or compression; those checks read the dimension group of the axial window,
// so the kept section is copied there, by meaning: the same section gives
// the same numbers as if it had been typed in the axial window.
#pragma once

struct DesignCase;

// When the section in use came from a flexure window (Tipo_Esforco 2 to 5),
// writes its dimensions into the group of the axial window of Tipo_Perfil.
// Ag, Ix, Iy and the buckling curves are shared fields and stay as they are.
// A section of an axial window is left alone.
void Mantem_Perfil(DesignCase& dc);
