/*
 * Computes the shared quantities of the member checks from plain numbers, keeping no state between
 * calls. For compression, an elastic buckling force feeds the reduced slenderness, which in turn
 * feeds the column curve. Plate elements are sorted by b/t into ranges that yield either a
 * reduction factor or an effective width. The last two functions give the moment factors.
 */
#include "Norma2008.h"

#include <algorithm>
#include <cmath>

#include "core/app/Checked.h"

using namespace N2008;

double s2008(double fy) { return csqrt(cdiv(E, fy)); }

double Ne_flexao2008(double I, double KL) { return cdiv(PI * PI * E * I, KL * KL); }

double Ne_torcao2008(double r0quadrado, double Cw, double KzLz, double J)
{
    // With no warping constant the term is zero and KzLz is not used, leaving only G·J.
    const double empenamento = Cw > 0 ? cdiv(PI * PI * E * Cw, KzLz * KzLz) : 0.0;
    return cdiv(empenamento + G * J, r0quadrado);
}

double Ne_flexotorcao2008(double Nes, double Nez, double s0, double r0quadrado)
{
    const double f = 1 - cdiv(s0 * s0, r0quadrado);
    const double soma = Nes + Nez;
    // For positive forces and f up to 1, 4·Nes·Nez·f cannot exceed soma², so the floor at zero
    // only absorbs rounding before the root.
    const double radicando = std::max(0.0, 1 - cdiv(4 * Nes * Nez * f, soma * soma));
    return cdiv(soma, 2 * f) * (1 - csqrt(radicando));
}

double lambda0_2008(double Q, double Ag, double fy, double Ne) { return csqrt(cdiv(Q * Ag * fy, Ne)); }

double chi2008(double lambda0)
{
    // The two curves meet here: at 1.5 both give about 0.390.
    if (lambda0 <= 1.5)
        return cpow(0.658, lambda0 * lambda0);
    return cdiv(0.877, lambda0 * lambda0);
}

double kc2008(double h, double tw)
{
    return std::clamp(cdiv(4.0, csqrt(cdiv(h, tw))), 0.35, 0.76);
}

ElementoQ2008 elementoAL2008(const char* nome, int grupo, double b, double t, double fy, double kc)
{
    ElementoQ2008 el;
    el.nome = nome;
    el.grupo = grupo;
    el.b = b;
    el.t = t;
    el.b_t = cdiv(b, t);
    const double s = s2008(fy);
    const double raiz = csqrt(cdiv(fy, E));
    double k1 = 0, k2 = 0, a = 0, c = 0, d = 0;  // limits, inelastic Qs = a − c·(b/t)·√(fy/E), elastic d·E/(fy·(b/t)²)
    switch (grupo) {
    case 3: k1 = 0.45 * s; k2 = 0.91 * s; a = 1.340; c = 0.76; d = 0.53; break;
    case 4: k1 = 0.56 * s; k2 = 1.03 * s; a = 1.415; c = 0.74; d = 0.69; break;
    case 6: k1 = 0.75 * s; k2 = 1.03 * s; a = 1.908; c = 1.22; d = 0.69; break;
    case 5: {
        el.kc = kc;
        // Equals √(E·kc/fy), the inverse of the r used below for group 5, so at k1 Qs starts at
        // 1.415 − 0.65·0.64 ≈ 1.0.
        const double sk = csqrt(cdiv(E, cdiv(fy, kc)));
        k1 = 0.64 * sk;
        k2 = 1.17 * sk;
        a = 1.415;
        c = 0.65;
        d = 0.90 * kc;
        break;
    }
    default: break;
    }
    el.limite = k1;
    el.limiteSup = k2;
    if (el.b_t <= k1) {
        el.faixa = Faixa::Plastica;
        el.Qs = 1.0;
    } else if (el.b_t <= k2) {
        el.faixa = Faixa::Inelastica;
        const double r = grupo == 5 ? cdiv(raiz, csqrt(kc)) : raiz;
        el.Qs = a - c * el.b_t * r;
    } else {
        el.faixa = Faixa::Elastica;
        el.Qs = cdiv(d * E, fy * el.b_t * el.b_t);
    }
    return el;
}

double larguraEfetiva2008(double b, double t, double sigma, double ca)
{
    const double raiz = csqrt(cdiv(E, sigma));
    const double bef = 1.92 * t * raiz * (1 - cdiv(ca, cdiv(b, t)) * raiz);
    return std::min(b, bef);
}

ElementoQ2008 elementoAA2008(const char* nome, int grupo, double b, double t, double fy, double sigma,
                             int n)
{
    ElementoQ2008 el;
    el.nome = nome;
    el.AA = true;
    el.grupo = grupo;
    el.b = b;
    el.t = t;
    el.n = n;
    el.b_t = cdiv(b, t);
    el.ca = grupo == 1 ? 0.38 : 0.34;
    el.limite = (grupo == 1 ? 1.40 : 1.49) * s2008(fy);
    el.sigma = sigma;
    // The limit uses fy but the width uses sigma, so a low sigma can leave the full b in the
    // elastic range.
    if (el.b_t <= el.limite) {
        el.faixa = Faixa::Plastica;
        el.b_ef = b;
    } else {
        el.faixa = Faixa::Elastica;
        el.b_ef = larguraEfetiva2008(b, t, sigma, el.ca);
    }
    return el;
}

double Cb2008(double Mmax, double MA, double MB, double MC, double Rm)
{
    // A uniform moment gives 12.5/12.5 = 1, times Rm.
    const double cb = cdiv(12.5 * std::fabs(Mmax),
                           2.5 * std::fabs(Mmax) + 3 * std::fabs(MA) + 4 * std::fabs(MB) + 3 * std::fabs(MC))
        * Rm;
    return std::min(cb, 3.0);
}

double B1_2008(double Cm, double NSd, double Ne1)
{
    // Cm = 0.85 with NSd/Ne1 = 0.2 gives 1.0625. Callers must rule out NSd above Ne1 first, since
    // the negative quotient would come back as 1.0.
    return std::max(1.0, cdiv(Cm, 1 - cdiv(NSd, Ne1)));
}
