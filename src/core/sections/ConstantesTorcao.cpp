/*
 * Closed formulas for torsion, warping and related lengths of steel sections, as stateless
 * functions of plain dimensions. Divisors that depend on the dimensions go through cdiv, and the
 * other results through cfinite or csqrt, so bad input stops with a FloatingPointFault.
 */
#include "ConstantesTorcao.h"

#include <algorithm>
#include <cmath>

#include "core/app/Checked.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
double cubo(double v) { return v * v * v; }
}  // namespace

double J_I(double bf, double tf, double h, double tw)
{
    return cfinite((2 * bf * cubo(tf) + h * cubo(tw)) / 3.0);
}

double rt_I(double bf, double tf, double h, double tw)
{
    const double hc = h / 6.0;
    const double I = (tf * cubo(bf) + hc * cubo(tw)) / 12.0;
    return csqrt(cdiv(I, bf * tf + hc * tw));
}

double rt_Caixao(double A, double tf, double h, double tw, double xw)
{
    const double hc = h / 6.0;
    // The flange is centred on the axis and needs only its own inertia; each web adds the
    // parallel-axis term with xw.
    const double I = tf * cubo(A) / 12.0 + 2 * (hc * cubo(tw) / 12.0 + hc * tw * xw * xw);
    return csqrt(cdiv(I, A * tf + 2 * hc * tw));
}

double Cw_I(double Iy, double d, double tf)
{
    return cfinite(Iy * (d - tf) * (d - tf) / 4.0);
}

double J_U(double bf, double tf, double h, double tw) { return J_I(bf, tf, h, tw); }

double Cw_U(double d, double bf, double tf, double tw)
{
    const double b = bf - tw / 2;
    const double h = d - tf;
    return cfinite(tf * cubo(b) * h * h / 12.0 * cdiv(3 * b * tf + 2 * h * tw, 6 * b * tf + h * tw));
}

double x0_U(double d, double bf, double tf, double tw)
{
    const double b = bf - tw / 2;
    const double h = d - tf;
    // Shear centre behind the web mid-line; centroid in front of it.
    const double e0 = cdiv(3 * b * b * tf, 6 * b * tf + h * tw);
    const double xc = cdiv(b * b * tf, 2 * b * tf + h * tw);
    // The two points lie on opposite sides of the web, so the distances add: b = 10, h = 20, tf =
    // tw = 1 give 3.75 + 2.5 = 6.25.
    return cfinite(e0 + xc);
}

double J_Cantoneira(double A, double B, double t)
{
    // Subtracting t counts the corner shared by the legs once.
    return cfinite((A + B - t) * cubo(t) / 3.0);
}

double J_Celula(double bm, double hm, double tf, double tw)
{
    const double Am = bm * hm;
    return cdiv(4 * Am * Am, 2 * cdiv(bm, tf) + 2 * cdiv(hm, tw));
}

double J_TuboCircular(double R, double e)
{
    const double ri = R - e;
    // With e = R the inner radius is 0 and the result equals J_Circulo(2R). A larger e is not
    // caught here, because the even power drops the sign of ri.
    return cfinite(kPi * (std::pow(R, 4) - std::pow(ri, 4)) / 2.0);
}

double J_Retangulo(double b, double t)
{
    // Sorting the sides lets callers pass them in either order: 10 and 2 give a ratio of 0.2 and J
    // of about 23.3.
    const double maior = std::max(b, t);
    const double menor = std::min(b, t);
    const double razao = cdiv(menor, maior);
    return cfinite((1 - 0.63 * razao + 0.052 * std::pow(razao, 5)) / 3.0 * maior * cubo(menor));
}

double J_Circulo(double D) { return cfinite(kPi * std::pow(D, 4) / 32.0); }
