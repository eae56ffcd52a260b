#include "FlexaoPropriedades.h"

#include <cmath>

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/sections/ConstantesTorcao.h"

namespace {
double quadrado(double v) { return v * v; }
double cubo(double v) { return v * v * v; }
double quarta(double v) { return quadrado(v) * quadrado(v); }

// Moment of inertia of a rectangle about its own centroidal axis, b·h³/12.
double inerciaPropria(double b, double h) { return cdiv(b * cubo(h), 12.0); }
}  // namespace

void Propriedades_H_Soldado_Flexao(DesignCase& dc)
{
    auto& s = dc.Perfil_H_Soldado_Flexao;
    dc.Ag = cfinite(2 * s.bf * s.tf + s.h * s.tw);

    // Flanges about x by the parallel axes, plus the web.
    const double bracoMesa = cdiv(s.h, 2.0) + cdiv(s.tf, 2.0);
    dc.Ix = cfinite(2 * (s.bf * s.tf * quadrado(bracoMesa) + inerciaPropria(s.bf, s.tf))
        + inerciaPropria(s.tw, s.h));
    dc.Iy = cfinite(2 * inerciaPropria(s.tf, s.bf) + inerciaPropria(s.h, s.tw));

    s.Wx = cdiv(dc.Ix, 0.5 * s.d);
    s.Wy = cdiv(dc.Iy, 0.5 * s.bf);

    // Plastic moduli: first moments of the halves about the centroid.
    const double momentoMesa = s.bf * s.tf * (0.5 * s.d - 0.5 * s.tf);
    const double momentoAlma = 0.5 * s.h * s.tw * (0.5 * s.d - s.tf - 0.25 * s.h);
    s.Zx = cfinite(2 * (momentoMesa + momentoAlma));
    s.Zy = cfinite(2 * (0.25 * quadrado(s.bf) * s.tf + 0.125 * s.h * quadrado(s.tw)));
}

TorcaoDasDimensoes Torcao_H_Soldado_Flexao(double d, double h, double bf, double tf, double tw)
{
    const double v[] = {d, h, bf, tf, tw};
    for (double x : v)
        if (!(std::isfinite(x) && x > 0))
            return {};
    if (h + 2 * tf > d * (1 + 1e-9))
        return {};
    try {
        TorcaoDasDimensoes t{J_I(bf, tf, h, tw), rt_I(bf, tf, h, tw)};
        if (t.It > 0 && t.rt > 0)
            return t;
    } catch (const FloatingPointFault&) {
        // Dimensions too large to compute with: nothing to show.
    }
    return {};
}

TorcaoDasDimensoes Torcao_Caixao_Flexao(double A, double B, double tw, double tf, double e)
{
    const double v[] = {A, B, tw, tf};
    for (double x : v)
        if (!(std::isfinite(x) && x > 0))
            return {};
    if (!(std::isfinite(e) && e >= 0) || !(2 * tf < B) || !(2 * e + 2 * tw < A))
        return {};
    try {
        const double bm = A - 2 * e - tw;  // between the webs' centre lines
        const double hw = B - 2 * tf;
        TorcaoDasDimensoes t{J_Celula(bm, B - tf, tf, tw), rt_Caixao(A, tf, hw, tw, bm / 2)};
        if (t.It > 0 && t.rt > 0)
            return t;
    } catch (const FloatingPointFault&) {
        // Dimensions too large to compute with: nothing to show.
    }
    return {};
}

TorcaoDasDimensoes Torcao_Ret_Cheia_Flexao(double H, double B)
{
    if (!(std::isfinite(H) && H > 0 && std::isfinite(B) && B > 0))
        return {};
    try {
        TorcaoDasDimensoes t{J_Retangulo(H, B), csqrt(cdiv(B * B, 12.0))};
        if (t.It > 0 && t.rt > 0)
            return t;
    } catch (const FloatingPointFault&) {
        // Dimensions too large to compute with: nothing to show.
    }
    return {};
}

TorcaoDasDimensoes Torcao_Circ_Flexao(double R, double e)
{
    if (!(std::isfinite(R) && R > 0 && std::isfinite(e) && e > 0 && e <= R))
        return {};
    try {
        const double ri = R - e;
        TorcaoDasDimensoes t{J_TuboCircular(R, e), csqrt(cfinite((R * R + ri * ri) / 4.0))};
        if (t.It > 0 && t.rt > 0)
            return t;
    } catch (const FloatingPointFault&) {
        // Dimensions too large to compute with: nothing to show.
    }
    return {};
}

bool calculadoDasDimensoes(double valor, double calculado)
{
    return calculado > 0 && std::abs(valor - calculado) <= 0.0005 * (1 + 1e-9);
}

void Propriedades_Caixa_Flexao(DesignCase& dc)
{
    auto& s = dc.Perfil_Caixa_Flexao;
    // hw: height of each web between the flanges; xw: distance of each web's
    // centre line from the Y axis.
    const double hw = s.B - 2 * s.tf;
    const double xw = cdiv(s.A - 2 * s.e, 2.0) - cdiv(s.tw, 2.0);

    dc.Ag = cfinite(2 * s.A * s.tf + 2 * hw * s.tw);
    const double bracoMesa = cdiv(s.B, 2.0) - cdiv(s.tf, 2.0);
    dc.Ix = cfinite(2 * (s.A * s.tf * quadrado(bracoMesa) + inerciaPropria(s.A, s.tf))
        + 2 * inerciaPropria(s.tw, hw));
    dc.Iy = cfinite(2 * (hw * s.tw * quadrado(xw) + inerciaPropria(hw, s.tw))
        + 2 * inerciaPropria(s.tf, s.A));

    s.Wx = cdiv(dc.Ix, 0.5 * s.B);
    s.Wy = cdiv(dc.Iy, 0.5 * s.A);
    s.Zx = cfinite(2 * (0.25 * s.tw * quadrado(hw) + s.A * s.tf * (0.5 * s.B - 0.5 * s.tf)));
    s.Zy = cfinite(2 * (0.25 * quadrado(s.A) * s.tf + hw * s.tw * xw));
}

void Propriedades_Ret_Cheia_Flexao(DesignCase& dc)
{
    auto& s = dc.Perfil_Ret_Cheia_Flexao;
    dc.Ag = cfinite(s.H * s.B);
    dc.Ix = cfinite(inerciaPropria(s.B, s.H));
    dc.Iy = cfinite(inerciaPropria(s.H, s.B));
    s.Wx = cdiv(dc.Ix, 0.5 * s.H);
    s.Wy = cdiv(dc.Iy, 0.5 * s.B);
}

void Propriedades_Circ_Flexao(DesignCase& dc)
{
    auto& s = dc.Perfil_Circ_Flexao;
    const double interno = s.R - s.e;  // inner radius
    dc.Ag = cfinite(Const::PI * quadrado(s.R) - Const::PI * quadrado(interno));
    dc.Ix = cfinite(cdiv(Const::PI * quarta(s.R), 4.0) - cdiv(Const::PI * quarta(interno), 4.0));
    dc.Iy = dc.Ix;
    s.Wx = cdiv(dc.Ix, s.R);
    s.Wy = s.Wx;
}
