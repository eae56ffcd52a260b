/*
 * Computes area, inertias and radii of gyration of the axial sections by summing rectangles, or by
 * subtracting the inner circle from the outer one. The Propriedades functions read one dimension
 * group and store into the shared fields of the design case. Ag and the inertia must be stored
 * before the radius that divides by them, which fixes the order of the assignments. The last two
 * functions start instead from values already in those fields.
 */
#include "Propriedades.h"

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"

namespace {
double quadrado(double v) { return v * v; }
double cubo(double v) { return v * v * v; }
double quarta(double v) { return quadrado(v) * quadrado(v); }
double metade(double v) { return cdiv(v, 2.0); }

// Inertia of a b × h rectangle about its own axis parallel to b, b·h³/12.
double inerciaPropria(double b, double h) { return cdiv(b * cubo(h), 12.0); }

// Radius of gyration sqrt(I/Ag), cm.
double raio(double I, double Ag) { return csqrt(cdiv(I, Ag)); }

// Clear height of each web of the box, between the flanges.
double almaCaixa(double B, double tf) { return B - 2 * tf; }
// Distance of each web's centre line of the box from the Y axis.
double bracoAlmaCaixa(double A, double tw, double e) { return metade(A - 2 * e) - metade(tw); }
}  // namespace

double Ag_H_Soldado(double h, double bf, double tf, double tw)
{
    return cfinite(2 * bf * tf + h * tw);
}

double Ix_H_Soldado(double h, double bf, double tf, double tw)
{
    // With h = 30 and tf = 1 the arm is 15 + 0.5 = 15.5.
    const double braco = metade(h) + metade(tf);  // flange centroid from the X axis
    // Parallel axes for the two flanges, plus the web about its own centroid. For h = 30, bf = 20,
    // tf = tw = 1: 2·(20·15.5² + 20/12) + 30³/12 ≈ 11863 cm⁴.
    return cfinite(2 * (bf * tf * quadrado(braco) + inerciaPropria(bf, tf)) + inerciaPropria(tw, h));
}

double Iy_H_Soldado(double h, double bf, double tf, double tw)
{
    // All three plates are centred on the Y axis, so no transfer term is needed.
    return cfinite(2 * inerciaPropria(tf, bf) + inerciaPropria(h, tw));
}

double Ag_Caixa(double A, double B, double tw, double tf)
{
    return cfinite(2 * A * tf + 2 * almaCaixa(B, tf) * tw);
}

// The inset e is not a parameter, because moving the webs sideways does not change the inertia
// about X.
double Ix_Caixa(double A, double B, double tw, double tf)
{
    const double braco = metade(B) - metade(tf);  // flange centroid from the X axis
    return cfinite(2 * (A * tf * quadrado(braco) + inerciaPropria(A, tf))
                   + 2 * inerciaPropria(tw, almaCaixa(B, tf)));
}

double Iy_Caixa(double A, double B, double tw, double tf, double e)
{
    const double hw = almaCaixa(B, tf);
    // A = 30, e = 2 and tw = 1 give (30 − 4)/2 − 0.5 = 12.5, so a larger inset lowers Iy.
    const double xw = bracoAlmaCaixa(A, tw, e);
    return cfinite(2 * (hw * tw * quadrado(xw) + inerciaPropria(hw, tw)) + 2 * inerciaPropria(tf, A));
}

void Propriedades_H_Soldado(DesignCase& dc)
{
    const auto& s = dc.Perfil_H_Soldado;
    dc.Ag = Ag_H_Soldado(s.h, s.bf, s.tf, s.tw);
    dc.Ix = Ix_H_Soldado(s.h, s.bf, s.tf, s.tw);
    dc.rx = raio(dc.Ix, dc.Ag);
    dc.Iy = Iy_H_Soldado(s.h, s.bf, s.tf, s.tw);
    dc.ry = raio(dc.Iy, dc.Ag);
}

void Propriedades_Caixa(DesignCase& dc)
{
    const auto& s = dc.Perfil_Caixa;
    dc.Ag = Ag_Caixa(s.A, s.B, s.tw, s.tf);
    dc.Ix = Ix_Caixa(s.A, s.B, s.tw, s.tf);
    dc.rx = raio(dc.Ix, dc.Ag);
    dc.Iy = Iy_Caixa(s.A, s.B, s.tw, s.tf, s.e);
    dc.ry = raio(dc.Iy, dc.Ag);
}

void Propriedades_Retangul(DesignCase& dc)
{
    const auto& s = dc.Perfil_Retangul;
    // The horizontal walls take the full width A, so the vertical ones stop between them and the
    // corners count once. A = 10, B = 20, e = 1 give hw = 18 and Ag = 20 + 36 = 56, the same as
    // 10·20 − 8·18.
    const double hw = s.B - 2 * s.e;  // clear height of the vertical walls
    dc.Ag = cfinite(2 * s.A * s.e + 2 * hw * s.e);
    dc.Ix = cfinite(2 * (s.A * s.e * quadrado(metade(s.B) - metade(s.e)) + inerciaPropria(s.A, s.e))
                    + 2 * inerciaPropria(s.e, hw));
    dc.rx = raio(dc.Ix, dc.Ag);
    dc.Iy = cfinite(2 * (hw * s.e * quadrado(metade(s.A) - metade(s.e)) + inerciaPropria(hw, s.e))
                    + 2 * inerciaPropria(s.e, s.A));
    dc.ry = raio(dc.Iy, dc.Ag);
}

void Propriedades_Ret_Cheia(DesignCase& dc)
{
    const auto& s = dc.Perfil_Ret_Cheia;
    dc.Ag = cfinite(s.A * s.B);
    // The first argument is the side parallel to the axis, the second the one that is cubed; Iy
    // below swaps them.
    dc.Ix = inerciaPropria(s.A, s.B);
    dc.rx = raio(dc.Ix, dc.Ag);
    dc.Iy = inerciaPropria(s.B, s.A);
    dc.ry = raio(dc.Iy, dc.Ag);
}

void Propriedades_Tubu(DesignCase& dc)
{
    const auto& s = dc.Perfil_Tubu;
    // A wall as thick as the radius makes this 0, and the formulas then give a solid circle.
    const double interno = s.R - s.e;  // inner radius
    dc.Ag = cfinite(Const::PI * quadrado(s.R) - Const::PI * quadrado(interno));
    dc.Ix = cfinite(cdiv(Const::PI * quarta(s.R), 4.0) - cdiv(Const::PI * quarta(interno), 4.0));
    dc.rx = raio(dc.Ix, dc.Ag);
    dc.Iy = dc.Ix;
    dc.ry = dc.rx;
}

void Propriedades_Circular_Che(DesignCase& dc)
{
    const double D = dc.Perfil_Circular_Che.D;
    dc.Ag = cdiv(Const::PI * quadrado(D), 4.0);
    // The diameter form of π·R⁴/4, hence the 64. The radius of gyration then comes to D/4, 2.5 for
    // D = 10.
    dc.Ix = cdiv(Const::PI * quarta(D), 64.0);
    dc.rx = raio(dc.Ix, dc.Ag);
    dc.Iy = dc.Ix;
    dc.ry = dc.rx;
}

void Raios_de_Giracao(DesignCase& dc)
{
    dc.rx = raio(dc.Ix, dc.Ag);
    dc.ry = raio(dc.Iy, dc.Ag);
}

void Raios_Cantoneira_Dupla_Iguais(DesignCase& dc)
{
    // Here ry is an input and Iy the result, the reverse of Raios_de_Giracao, which would
    // overwrite the typed ry with one taken from Iy.
    dc.rx = raio(dc.Ix, dc.Ag);
    dc.Iy = cfinite(dc.Ag * quadrado(dc.ry));
}
