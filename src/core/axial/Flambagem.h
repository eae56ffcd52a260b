// Flexural buckling reduction by the single column-curve formula, about each
// principal axis. The local-buckling factor Q must be current: it enters the
// reduced slenderness.
#pragma once

#include "core/records/Registros.h"

struct DesignCase;

// The reduced slenderness below which the column curve is not used.
constexpr double lambdabar_limite = 0.2;

// Writes rx (cm), lambda_x, lambdabar_x and, when lambdabar_x is at least
// 0.2, beta_x and rho_x. Returns false when lambdabar_x is below 0.2; beta_x
// and rho_x then keep their values and the caller decides.
bool Flambagem_X(DesignCase& dc);
// The same about y: ry, lambda_y, lambdabar_y, beta_y, rho_y.
bool Flambagem_Y(DesignCase& dc);
// The same, filling the axis's record as the values are found.
bool Flambagem_X(DesignCase& dc, RegistroFlambagem& r);
bool Flambagem_Y(DesignCase& dc, RegistroFlambagem& r);

// One axis as a record: the section's Ag and I (cm², cm⁴), the buckling
// coefficient K and length L (cm), the curve's α, Q and fy (kN/cm²). Below
// λ̄ = 0.2 the record stops at λ̄ (abaixoDoLimite).
RegistroFlambagem Flambagem(char eixo, double Ag, double I, double K, double L, double alpha,
                            double Q, double fy);

// Reduced slenderness √(Q·fy/E)·λ/π, in extended precision with 1/π of the
// program's π; with Q = 1 it is the one of the Euler loads.
double Esbeltez_Reduzida(double lambda, double Q, double fy);
