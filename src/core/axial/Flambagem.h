// Flexural buckling reduction by the single column-curve formula, about each
// principal axis. The local-buckling factor Q must be current: it enters the
// reduced slenderness.
#pragma once

struct DesignCase;

// The reduced slenderness below which the column curve is not used.
constexpr double lambdabar_limite = 0.2;

// Writes rx (cm), lambda_x, lambdabar_x and, when lambdabar_x is at least
// 0.2, beta_x and rho_x. Returns false when lambdabar_x is below 0.2; beta_x
// and rho_x then keep their values and the caller decides.
bool Flambagem_X(DesignCase& dc);
// The same about y: ry, lambda_y, lambdabar_y, beta_y, rho_y.
bool Flambagem_Y(DesignCase& dc);
