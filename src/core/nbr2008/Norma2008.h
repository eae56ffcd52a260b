// NBR 8800:2008: the constants of the edition, named once, and its small
// rules that every check shares (column curve, local-buckling elements,
// effective width, Cb, B1, the elastic buckling forces). Pure functions of
// named inputs; units cm, cm², cm⁴, cm⁶, kN/cm², kN, kN.cm.
#pragma once

#include "core/nbr2008/Registros2008.h"

namespace N2008 {
constexpr double E = 20000.0;        // modulus of elasticity, kN/cm²
constexpr double G = 7700.0;         // shear modulus, kN/cm²
constexpr double gama_a1 = 1.10;     // yielding, instability, bending, shear
constexpr double gama_a2 = 1.35;     // rupture
constexpr double PI = 3.14159265358979323846;
constexpr double fatorTensaoResidual = 0.30;  // σr = 0.30·fy
constexpr double esbeltezCompressao = 200.0;  // K·L/r limit (5.3.4)
constexpr double esbeltezTracao = 300.0;      // L/r limit (5.2.8)
constexpr double limiteElastico = 1.50;       // MRd ≤ 1.50·W·fy/γa1

constexpr double sigmaR(double fy) { return fatorTensaoResidual * fy; }
}  // namespace N2008

// The text of a check the edition gives no rule for in this program.
inline constexpr const char* kNaoCoberto2008 = "não coberto pela NBR 8800:2008 neste programa";

// √(E/fy).
double s2008(double fy);

// Elastic flexural buckling force π²·E·I/(K·L)², kN.
double Ne_flexao2008(double I, double KL);
// Torsional buckling force (1/r0²)·[π²·E·Cw/(Kz·Lz)² + G·J], kN.
double Ne_torcao2008(double r0quadrado, double Cw, double KzLz, double J);
// Flexural-torsional force of a section with one axis of symmetry s
// (Nes about it, s0 the shear-centre coordinate along it), kN.
double Ne_flexotorcao2008(double Nes, double Nez, double s0, double r0quadrado);

// λ0 = √(Q·Ag·fy/Ne).
double lambda0_2008(double Q, double Ag, double fy, double Ne);
// χ = 0.658^(λ0²) up to 1.5, 0.877/λ0² above.
double chi2008(double lambda0);

// Local buckling of an element with one edge supported (Table F.1,
// groups 3 to 6); kc enters group 5 only.
ElementoQ2008 elementoAL2008(const char* nome, int grupo, double b, double t, double fy, double kc);
// An element with both edges supported (groups 1, 2), its effective width at
// the stress sigma (kN/cm²); n alike elements.
ElementoQ2008 elementoAA2008(const char* nome, int grupo, double b, double t, double fy, double sigma,
                             int n);
// kc = 4/√(h/tw) within 0.35..0.76.
double kc2008(double h, double tw);
// bef = 1.92·t·√(E/σ)·[1 − (ca/(b/t))·√(E/σ)], at most b.
double larguraEfetiva2008(double b, double t, double sigma, double ca);

// Cb = 12.5·Mmax/(2.5·Mmax + 3·MA + 4·MB + 3·MC)·Rm ≤ 3.0 (absolute moments).
double Cb2008(double Mmax, double MA, double MB, double MC, double Rm = 1.0);
// B1 = Cm/(1 − NSd/Ne1) ≥ 1.0; NSd < Ne1.
double B1_2008(double Cm, double NSd, double Ne1);
