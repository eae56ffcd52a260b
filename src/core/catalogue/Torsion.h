// Saint-Venant torsion constant of a solid outline by the Prandtl stress
// function: ∇²φ = −2 inside, φ = 0 on the boundary, It = 2∫φ dA. Finite
// differences on a tensor grid whose lines pass through the outline's
// straight axis-parallel edges, curved edges met where they cross the grid
// lines (Shortley–Weller), the integral taken line by line with the
// crossings as its ends. Only outlines without holes (each contour one solid
// part: separate parts add their constants).
#pragma once

#include "Outline.h"

// It on a grid of spacing about `spacing` (outline units).
double torsionConstantOnGrid(const Outline& outline, double spacing);

// It extrapolated (Richardson, error ∝ h²) from the grids of spacing
// thickness/n and thickness/2n, where thickness is the outline's thinnest
// wall.
double torsionConstant(const Outline& outline, double thickness, int n = 12);
