// Constants of every calculation (kN, cm).
#pragma once

namespace Const {
constexpr double E = 20500.0;          // modulus of elasticity, kN/cm²
constexpr double G = 7892.5;           // shear modulus, kN/cm²
constexpr double fr = 11.5;            // residual stress, kN/cm²
constexpr double EG = 161796250.0;     // E·G, whose square root enters the FLT formulas
constexpr double PI = 3.1416;          // the program's π, in every formula
constexpr double phi = 0.9;            // resistance factor: yielding, compression, bending, shear
constexpr double phi_rup = 0.75;       // resistance factor: net-section rupture
constexpr int Sim = 6;                 // stored answer Yes
constexpr int Nao = 7;                 // stored answer No

// Design resistance from a nominal one (bending, shear): phi·nominal.
constexpr double deCalculo(double nominal) { return phi * nominal; }
}  // namespace Const
