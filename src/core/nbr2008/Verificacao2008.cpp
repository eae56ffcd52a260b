/*
 * Resistance checks of steel members for tension, compression, bending, shear and combined axial
 * force with bending. verifica2008 picks the checks from the effort type and collects their
 * records; razao2008 then turns that result and the acting efforts into one ratio of demand to
 * resistance. What depends on the section shape sits in free functions gathered in the Regras2008
 * tables near the end, which regras2008 looks up by section type. Compression obtains the elastic
 * buckling force before the local buckling factor, because the factor needs the stress from it. A
 * result outside the rules is flagged, or given zero resistance, and no exception is thrown here.
 */
#include "Verificacao2008.h"

#include <algorithm>
#include <cmath>

#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/nbr2008/Norma2008.h"
#include "core/nbr2008/Regras2008.h"
#include "core/sections/ConstantesTorcao.h"
#include "core/sections/TipoPerfil.h"

using namespace N2008;

namespace {
double quadrado(double v) { return v * v; }
double cubo(double v) { return v * v * v; }
double raio(double I, double A) { return csqrt(cdiv(I, A)); }

// J and Cw of the section: those given, otherwise from the dimensions.
using Torcao = Torcao2008;

// The order of precedence is the member's own properties, then the section's Cw, then the shape
// routine's formula from dimensions. A value of zero or less counts as not given, which is why the
// routines test `<= 0` before filling a field. Without a shape routine, J may stay at zero.
Torcao torcao(const SecaoMomento& s, const Propriedades2008& p)
{
    Torcao t{p.J, p.Cw};
    if (t.Cw <= 0)
        t.Cw = s.Cw;
    if (const auto rotina = regras2008(s.tipo).torcao)
        rotina(s, t);
    return t;
}

void torcaoI(const SecaoMomento& s, Torcao& t)
{
    if (t.J <= 0)
        t.J = s.It > 0 ? s.It : J_I(s.bf, s.tf, s.h, s.tw);
    if (t.Cw <= 0)
        t.Cw = Cw_I(s.Iy, s.d, s.tf);
}
void torcaoU(const SecaoMomento& s, Torcao& t)
{
    if (t.J <= 0)
        t.J = s.It > 0 ? s.It : J_U(s.bf, s.tf, s.h, s.tw);
    if (t.Cw <= 0)
        t.Cw = Cw_U(s.d, s.bf, s.tf, s.tw);
}
void torcaoCantoneira(const SecaoMomento& s, Torcao& t)
{
    if (t.J <= 0)
        t.J = J_Cantoneira(s.A, s.L, s.e);
}
// A given It is taken for the whole section, whereas J_Cantoneira gives one angle and has to be
// doubled. Cw is cleared unconditionally, so even a value supplied with the member is discarded.
void torcaoCantoneiraDupla(const SecaoMomento& s, Torcao& t)
{
    if (t.J <= 0)
        t.J = s.It > 0 ? s.It : 2 * J_Cantoneira(s.A, s.L, s.e);
    t.Cw = 0;  // Cw ≈ 0 of angles
}
void torcaoCaixao(const SecaoMomento& s, Torcao& t)
{
    // A closed cell is measured between the centre lines of its walls, and the flange projections
    // e beyond the webs do not belong to it. With bf = 30, e = 2, tw = 1, d = 40 and tf = 1 the
    // cell is 25 wide and 39 high.
    if (t.J <= 0)
        t.J = J_Celula(s.bf - 2 * s.e - s.tw, s.d - s.tf, s.tf, s.tw);
}
void torcaoTuboRetangular(const SecaoMomento& s, Torcao& t)
{
    if (t.J <= 0)
        t.J = J_Celula(s.bf - s.e, s.d - s.e, s.e, s.e);
}
void torcaoRetangularCheia(const SecaoMomento& s, Torcao& t)
{
    if (t.J <= 0)
        t.J = J_Retangulo(s.d, s.bf);
}
void torcaoTuboCircular(const SecaoMomento& s, Torcao& t)
{
    if (t.J <= 0)
        t.J = J_TuboCircular(s.R, s.e);
}
void torcaoCircularCheia(const SecaoMomento& s, Torcao& t)
{
    if (t.J <= 0)
        t.J = J_Circulo(s.d);
}

// Distance of the centroid of a double angle from the outer face of its
// horizontal legs (A wide), the vertical legs L long, thickness e.
double centroideCantoneiraDupla(double A, double L, double e)
{
    // The horizontal leg takes the corner, so the vertical strip is only L - e long and no area is
    // counted twice. For A = L = 10 and e = 1 the areas are 10 and 9, and the centroid lies at
    // (10·0.5 + 9·5.5)/19 = 2.87 from the outer face.
    const double Ah = A * e, Av = (L - e) * e;
    return cdiv(Ah * e / 2 + Av * (e + (L - e) / 2), Ah + Av);
}

// Radius of gyration of one angle about its centroidal axis parallel to
// the leg Ll (the connected one), the other leg Ls, thickness t.
double rx1Cantoneira(double Ll, double Ls, double t)
{
    // The angle is split into the connected leg and the rest of the other leg, c is measured from
    // the back of the connected leg, and the parallel axis theorem adds both parts. Legs of 10
    // with t = 1 give c = 2.87, I = 180 and a radius of about 3.08.
    const double A1 = Ll * t, A2 = (Ls - t) * t;
    const double c = cdiv(A1 * t / 2 + A2 * (t + (Ls - t) / 2), A1 + A2);
    const double I = Ll * cubo(t) / 12 + A1 * quadrado(c - t / 2) + t * cubo(Ls - t) / 12
        + A2 * quadrado(t + (Ls - t) / 2 - c);
    return raio(I, A1 + A2);
}

// Fills the flexural results first, then lets the shape routine replace Ne. The routines read rx,
// ry, Nex, Ney and KzLz from the record, so they must run last. Sections with no such routine keep
// the smaller of Nex and Ney.
RegistroNe2008 forcaNe(const Entradas2008& in)
{
    const SecaoMomento& s = in.secao;
    const Barra2008& b = in.barra;
    RegistroNe2008 r;
    r.KxLx = b.KxLx;
    r.KyLy = b.KyLy;
    r.KzLz = b.KzLz;
    // A torsional length that was not given is taken as the larger of the two flexural ones, and
    // KzLzPadrao records that the value was assumed.
    if (r.KzLz <= 0) {
        r.KzLz = std::max(b.KxLx, b.KyLy);
        r.KzLzPadrao = true;
    }
    r.rx = raio(s.Ix, s.Ag);
    r.ry = raio(s.Iy, s.Ag);
    r.lambda_x = cdiv(b.KxLx, r.rx);
    r.lambda_y = cdiv(b.KyLy, r.ry);
    r.esbeltez = std::max(r.lambda_x, r.lambda_y);
    r.Nex = Ne_flexao2008(s.Ix, b.KxLx);
    r.Ney = Ne_flexao2008(s.Iy, b.KyLy);
    r.Ne = std::min(r.Nex, r.Ney);
    r.governa = r.Nex <= r.Ney ? "Nex" : "Ney";
    r.clausula = "Anexo E, E.1.1";
    const Torcao t = torcao(s, in.prop);
    if (const auto rotina = regras2008(s.tipo).flambagem)
        rotina(in, t, r);
    return r;
}

// With two axes of symmetry the shear centre coincides with the centroid, so torsion does not
// couple with flexure. Nez is an independent third mode that replaces Ne only when it is lower.
void flambagemI(const Entradas2008&, const Torcao& t, RegistroNe2008& r)
{
    r.J = t.J;
    r.Cw = t.Cw;
    r.x0 = 0;
    r.y0 = 0;
    const double r0q = quadrado(r.rx) + quadrado(r.ry);
    r.r0 = csqrt(r0q);
    r.Nez = Ne_torcao2008(r0q, t.Cw, r.KzLz, t.J);
    if (*r.Nez < r.Ne) {
        r.Ne = *r.Nez;
        r.governa = "Nez";
    }
}

// The channel is symmetric about x, so flexure about x couples with torsion through x0 while
// flexure about y stays independent. Nexz takes the place of both Nex and Nez, hence the fresh
// minimum with Ney instead of a comparison with the previous Ne. x0 must be set before r0q, which
// includes it.
void flambagemU(const Entradas2008& in, const Torcao& t, RegistroNe2008& r)
{
    const SecaoMomento& s = in.secao;
    r.clausula = "Anexo E, E.1.2";
    r.J = t.J;
    r.Cw = t.Cw;
    r.x0 = x0_U(s.d, s.bf, s.tf, s.tw);
    r.y0 = 0;
    const double r0q = quadrado(r.rx) + quadrado(r.ry) + quadrado(*r.x0);
    r.r0 = csqrt(r0q);
    r.Nez = Ne_torcao2008(r0q, t.Cw, r.KzLz, t.J);
    r.Nexz = Ne_flexotorcao2008(r.Nex, *r.Nez, *r.x0, r0q);
    r.Ne = std::min(r.Ney, *r.Nexz);
    r.governa = r.Ney <= *r.Nexz ? "Ney" : "Nexz";
}

// The mirror case of the channel: the axis of symmetry is y, so Ney is the force that couples with
// torsion and Nex stays alone.
void flambagemCantoneiraDupla(const Entradas2008& in, const Torcao& t, RegistroNe2008& r)
{
    const SecaoMomento& s = in.secao;
    r.clausula = "Anexo E, E.1.2";
    r.J = t.J;
    r.Cw = 0.0;
    const double yc = s.x > 0 ? s.x : centroideCantoneiraDupla(s.A, s.L, s.e);
    r.x0 = 0;
    // The shear centre of a double angle lies where the centre lines of the legs meet, half a
    // thickness inside the outer face from which yc is measured.
    r.y0 = yc - s.e / 2;
    const double r0q = quadrado(r.rx) + quadrado(r.ry) + quadrado(*r.y0);
    r.r0 = csqrt(r0q);
    r.Nez = Ne_torcao2008(r0q, 0.0, r.KzLz, t.J);
    r.Neyz = Ne_flexotorcao2008(r.Ney, *r.Nez, *r.y0, r0q);
    r.Ne = std::min(r.Nex, *r.Neyz);
    r.governa = r.Nex <= *r.Neyz ? "Nex" : "Neyz";
}

// Connected by the longer leg in a planar truss, end moments neglected.
void flambagemCantoneira(const Entradas2008& in, const Torcao&, RegistroNe2008& r)
{
    const SecaoMomento& s = in.secao;
    const Barra2008& b = in.barra;
    r.clausula = "Anexo E, E.1.4";
    // This routine starts from the unbraced lengths Lx and Ly, not from the K·L values used for
    // the other shapes. The eccentricity of the connection is covered by the equivalent
    // slenderness below, so no torsional force is computed.
    const double L = std::max(b.Lx, b.Ly);
    const double Ll = std::max(s.A, s.L), Ls = std::min(s.A, s.L);
    r.L = L;
    r.rx1 = rx1Cantoneira(Ll, Ls, s.e);
    r.L_rx1 = cdiv(L, *r.rx1);
    // The two lines meet at L/rx1 = 80, where both give 132, so the slenderness has no jump. At
    // 100 the second one gives 32 + 125 = 157.
    r.KL_r = *r.L_rx1 <= 80 ? 72 + 0.75 * *r.L_rx1 : 32 + 1.25 * *r.L_rx1;
    // Replaces the slenderness stored by forcaNe, so that the limit check in compressao2008 uses
    // the equivalent value.
    r.esbeltez = *r.KL_r;
    r.Ne = cdiv(PI * PI * E * s.Ag, quadrado(*r.KL_r));
    r.governa = "Ne (cantoneira)";
}

// Combines the plate elements listed by the shape routine. Elements supported on both edges (AA)
// lose area and lower Qa; those with a free edge lower Qs, where the worst one governs. With Ag =
// 100, a lost area of 5 and Qs = 0.9, Qa is 0.95 and Q is 0.855.
RegistroQ2008 fatorQ(const SecaoMomento& s, double fy, double sigma)
{
    RegistroQ2008 q;
    q.Ag = s.Ag;
    q.sigma = sigma;
    // A routine that returns true has already filled Qa, Q and Aef itself; false means that only
    // the elements were listed and the sum below is still needed. With no routine the list is
    // empty, so no area is lost and Qa is 1.
    if (const auto rotina = regras2008(s.tipo).fatorQ)
        if (rotina(s, fy, sigma, q))
            return q;
    double perda = 0;
    for (const auto& e : q.elementos) {
        if (e.AA)
            perda += e.n * (e.b - e.b_ef) * e.t;
        else
            q.Qs = std::min(q.Qs, e.Qs);
    }
    q.Aef = q.Ag - perda;
    q.Qa = cdiv(q.Aef, q.Ag);
    q.Q = q.Qs * q.Qa;
    return q;
}

// Half the flange width is checked because each half projects from the web on its own. The final 0
// stands where the welded section passes kc, which is used with group 5.
bool qHLaminado(const SecaoMomento& s, double fy, double sigma, RegistroQ2008& q)
{
    q.elementos.push_back(elementoAL2008("mesa", 4, s.bf / 2, s.tf, fy, 0));
    q.elementos.push_back(elementoAA2008("alma", 2, s.h, s.tw, fy, sigma, 1));
    return false;
}
bool qHSoldado(const SecaoMomento& s, double fy, double sigma, RegistroQ2008& q)
{
    q.elementos.push_back(elementoAL2008("mesa", 5, s.bf / 2, s.tf, fy, kc2008(s.h, s.tw)));
    q.elementos.push_back(elementoAA2008("alma", 2, s.h, s.tw, fy, sigma, 1));
    return false;
}
// The channel's flange projects to one side of the web only, so its full width bf is the free
// width, not half of it as in the I/H.
bool qULaminado(const SecaoMomento& s, double fy, double sigma, RegistroQ2008& q)
{
    q.elementos.push_back(elementoAL2008("mesa", 4, s.bf, s.tf, fy, 0));
    q.elementos.push_back(elementoAA2008("alma", 2, s.h, s.tw, fy, sigma, 1));
    return false;
}
// One leg is enough here: both have the same slenderness, and Qs takes the minimum over the
// elements, so a second identical entry would change nothing.
bool qAbasIguais(const SecaoMomento& s, double fy, double, RegistroQ2008& q)
{
    q.elementos.push_back(elementoAL2008("aba", 3, s.A, s.e, fy, 0));
    return false;
}
bool qAbasDesiguais(const SecaoMomento& s, double fy, double, RegistroQ2008& q)
{
    q.elementos.push_back(elementoAL2008("aba A", 3, s.A, s.e, fy, 0));
    q.elementos.push_back(elementoAL2008("aba B", 3, s.L, s.e, fy, 0));
    return false;
}
bool qCaixao(const SecaoMomento& s, double fy, double sigma, RegistroQ2008& q)
{
    auto& el = q.elementos;
    // Only the flange width between the inner faces of the webs is supported on both edges. The
    // projections outside the webs have one free edge and go in separately below, when they exist.
    el.push_back(elementoAA2008("mesa entre almas", 2, s.bf - 2 * s.e - 2 * s.tw, s.tf, fy, sigma, 2));
    el.push_back(elementoAA2008("alma", 2, s.h, s.tw, fy, sigma, 2));
    if (s.e > 0)
        el.push_back(elementoAL2008("projeção da mesa", 4, s.e, s.tf, fy, 0));
    return false;
}
bool qTuboRetangular(const SecaoMomento& s, double fy, double sigma, RegistroQ2008& q)
{
    // The flat width of a wall is the outer dimension less three thicknesses, which leaves out the
    // rounded corners. With d = 20 and e = 1 the wall counts as 17.
    q.elementos.push_back(elementoAA2008("parede B", 1, s.d - 3 * s.e, s.e, fy, sigma, 2));
    q.elementos.push_back(elementoAA2008("parede A", 1, s.bf - 3 * s.e, s.e, fy, sigma, 2));
    return false;
}
// A round tube has no separate plates, so Qa comes straight from D/t and the function returns true
// to skip the sum over elements. For D/t = 0.20·E/fy, Qa is 0.19 + 0.667 = 0.857.
bool qTuboCircular(const SecaoMomento& s, double fy, double, RegistroQ2008& q)
{
    const double D_t = cdiv(2 * s.R, s.e);
    q.D_t = D_t;
    q.limiteTubo = 0.11 * E / fy;
    q.limiteSupTubo = 0.45 * E / fy;
    if (D_t > *q.limiteSupTubo) {
        q.foraDoEscopo = true;
        q.mensagem = "D/t acima de 0,45·E/fy: fora do escopo da NBR 8800:2008.";
        // Q is zero beyond the upper limit, so compressao2008 must test foraDoEscopo before it
        // uses Q for the slenderness.
        q.Qa = q.Q = 0;
        q.Aef = 0;
        return true;
    }
    q.Qa = D_t <= *q.limiteTubo ? 1.0 : cdiv(0.038 * E, fy * D_t) + 2.0 / 3.0;
    q.Q = q.Qa;
    q.Aef = q.Qa * q.Ag;
    return true;
}

// The three-range scheme of one limit state; mcr(λ) is the elastic moment,
// with Cb for FLT; cb multiplies the inelastic range of FLT only.
template <class Mcr>
void tresFaixas(EstadoLimite2008& el, double lambda, double lp, double lr, double Mpl, double Mr, Mcr mcr,
                double cb)
{
    // Marking the state as evaluated is what makes momento2008 count its Mn in the minimum.
    el.avaliado = true;
    el.lambda = lambda;
    el.lambda_p = lp;
    el.lambda_r = lr;
    el.Mpl = Mpl;
    el.Mr = Mr;
    if (lambda <= lp) {
        el.faixa = Faixa::Plastica;
        el.Mn = Mpl;
    } else if (lambda <= lr) {
        el.faixa = Faixa::Inelastica;
        // A straight line from Mpl at λp down to Mr at λr, scaled by cb and capped at Mpl. With
        // Mpl = 100, Mr = 70, λp = 40, λr = 120 and λ = 80 it gives 85; a cb of 1.2 would give
        // 102, which is cut to 100.
        el.Mn = std::min(Mpl, cb * (Mpl - (Mpl - Mr) * cdiv(lambda - lp, lr - lp)));
    } else {
        el.faixa = Faixa::Elastica;
        el.Mcr = mcr(lambda);
        el.Mn = std::min(Mpl, *el.Mcr);
    }
    el.MRd = cdiv(el.Mn, gama_a1);
}

// λ beyond λr where the edition gives no elastic range.
void foraDoEscopo(EstadoLimite2008& el, const char* texto)
{
    // To be called after tresFaixas, because it overwrites that function's Mn and MRd. The state
    // stays evaluated, so the zero reaches the section's resistance and no usable ratio comes out
    // of it.
    el.foraDoEscopo = true;
    el.faixa = Faixa::Elastica;
    el.Mn = 0;
    el.MRd = 0;
    el.mensagem = texto;
}

// Elastic modulus of a section whose strip of area dA (own inertia Ip) at
// distance yb from the axis is lost; c the distance of the extreme fibre on
// the strip's side.
double moduloEfetivo(double I, double A, double dA, double Ip, double yb, double c)
{
    const double A1 = A - dA;
    const double desloc = cdiv(dA * yb, A1);  // the centroid moves away from the strip
    const double I1 = I - Ip - dA * yb * yb - A1 * desloc * desloc;
    return cdiv(I1, c + desloc);
}

// I/H and U: `soldado` for the welded I/H (kc in FLM), `U` for the channel.
void momentoIU(const Entradas2008& in, ResultadoMomento2008& m, const Torcao& t, bool soldado, bool U)
{
    const SecaoMomento& s = in.secao;
    const double fy = in.aco.fy, sv = s2008(fy);
    // A stress despite its name: the yield stress less the residual stress. It is multiplied by Wx
    // or Wy wherever a moment is needed.
    const double Mr = (fy - sigmaR(fy));
    const double kc = soldado ? kc2008(s.h, s.tw) : 0.76;
    const double bt = U ? cdiv(s.bf, s.tf) : cdiv(s.bf, 2 * s.tf);
    const double lrFLM = soldado ? 0.95 * csqrt(cdiv(E, cdiv(fy - sigmaR(fy), kc)))
                                 : 0.83 * csqrt(cdiv(E, fy - sigmaR(fy)));
    // Builds the elastic moment function for a given modulus, so the same flange rule serves
    // bending about x and about y.
    auto mcrFLM = [&](double W) {
        return [&, W](double l) {
            return soldado ? cdiv(0.90 * E * kc * W, l * l) : cdiv(0.69 * E * W, l * l);
        };
    };
    const double Lb = in.barra.Lb, Cb = in.barra.Cb;
    const double ry = raio(s.Iy, s.Ag);
    const double hw = cdiv(s.h, s.tw);

    // About x.
    m.FLA_x.clausula = "Anexo G, tabela G.1";
    // The elastic moment of 0 is only a placeholder. When λ passes λr, one of the two branches
    // below replaces Mn, by zero resistance for the channel or by Annex H for the I/H.
    tresFaixas(m.FLA_x, hw, 3.76 * sv, 5.70 * sv, m.Mpl_x, fy * s.Wx, [](double) { return 0.0; }, 1.0);
    const bool esbelta = hw > 5.70 * sv;
    if (esbelta && U) {
        foraDoEscopo(m.FLA_x, "h/tw acima de 5,70·√(E/fy): alma esbelta de U não coberta pela NBR 8800:2008 neste programa.");
    }
    if (esbelta && !U) {
        // Annex H: the compression flange's stresses, reduced by kpg.
        RegistroAnexoH2008 h;
        h.hc = s.h;
        h.ar = std::min(10.0, cdiv(s.h * s.tw, s.bf * s.tf));
        // Reduces the flange stress because a slender web sheds part of its compression. With ar =
        // 1 and h/tw exceeding 5.70·√(E/fy) by 30, kpg is 1 - 30/1500 = 0.98. The minimum keeps it
        // from rising above 1.
        h.kpg = std::min(1.0, 1 - cdiv(h.ar, 1200 + 300 * h.ar) * (cdiv(h.hc, s.tw) - 5.70 * sv));
        // The compression flange plus one sixth of the web height, treated as a strut that buckles
        // sideways; rT is its radius of gyration about the web's plane.
        const double Ac = s.bf * s.tf + s.h / 6 * s.tw;
        h.rT = raio(s.tf * cubo(s.bf) / 12 + s.h / 6 * cubo(s.tw) / 12, Ac);
        // Stiffeners spaced at no more than 1.5·h allow a more slender web. A spacing of zero
        // means there are none and selects the other limit.
        const double limiteAlma = (in.barra.a > 0 && in.barra.a <= 1.5 * s.h) ? 11.7 * sv : 0.42 * E / fy;
        h.Mn_tracao = s.Wx * fy;
        const double kcH = kc2008(s.h, s.tw);
        // The same three ranges as tresFaixas, but on the flange stress: from fy at λp down to
        // 0.7·fy at λr, before cb. Halfway with cb = 1 this gives 0.85·fy. It reads h.kpg, which
        // must be set before the first call, and returns the stress to be kept in the Annex H
        // record.
        auto faixaH = [&](EstadoLimite2008& el, double l, double lp, double lr, double cb, auto elastica) {
            el.avaliado = true;
            el.clausula = "Anexo H";
            el.lambda = l;
            el.lambda_p = lp;
            el.lambda_r = lr;
            double fcr;
            if (l <= lp) {
                el.faixa = Faixa::Plastica;
                fcr = fy;
            } else if (l <= lr) {
                el.faixa = Faixa::Inelastica;
                fcr = std::min(fy, cb * fy * (1 - 0.3 * cdiv(l - lp, lr - lp)));
            } else {
                el.faixa = Faixa::Elastica;
                fcr = std::min(fy, elastica(l));
            }
            el.Mn = h.kpg * s.Wx * fcr;
            el.MRd = cdiv(el.Mn, gama_a1);
            return fcr;
        };
        m.FLT_x = {};
        m.FLM_x = {};
        h.fcr_FLT = faixaH(m.FLT_x, cdiv(Lb, h.rT), 1.10 * sv, PI * csqrt(cdiv(E, 0.7 * fy)), Cb,
                           [&](double l) { return cdiv(Cb * PI * PI * E, l * l); });
        h.fcr_FLM = faixaH(m.FLM_x, bt, 0.38 * sv, 0.95 * csqrt(cdiv(E * kcH, 0.7 * fy)), 1.0,
                           [&](double l) { return cdiv(0.90 * E * kcH, l * l); });
        // Discards the web result found above. Under Annex H the web no longer limits the moment
        // by itself, so this state carries yielding of the tension side, Wx·fy.
        m.FLA_x = {};
        m.FLA_x.avaliado = true;
        m.FLA_x.clausula = "Anexo H";
        m.FLA_x.lambda = hw;
        m.FLA_x.lambda_p = 3.76 * sv;
        m.FLA_x.lambda_r = 5.70 * sv;
        m.FLA_x.faixa = Faixa::Elastica;
        m.FLA_x.Mn = h.Mn_tracao;
        m.FLA_x.MRd = cdiv(h.Mn_tracao, gama_a1);
        // Stored once both flange stresses are known, since the record is built up step by step in
        // h.
        m.FLA_x.anexoH = h;
        if (hw > limiteAlma)
            foraDoEscopo(m.FLA_x, "h/tw acima do limite da alma do Anexo H: fora do escopo da NBR 8800:2008.");
    } else {
        m.FLT_x.clausula = "Anexo G, tabela G.1";
        const double beta1 = cdiv(Mr * s.Wx, E * t.J);
        // Both J and Cw appear as divisors in this branch, so torcao must have supplied nonzero
        // values for the shape before the moment routine runs.
        const double lrFLT = cdiv(1.38 * csqrt(s.Iy * t.J), ry * t.J * beta1)
            * csqrt(1 + csqrt(1 + cdiv(27 * t.Cw * beta1 * beta1, s.Iy)));
        tresFaixas(m.FLT_x, cdiv(Lb, ry), 1.76 * sv, lrFLT, m.Mpl_x, Mr * s.Wx,
                   [&](double) {
                       // Written with Lb rather than λ. It is evaluated past λr only, where Lb
                       // cannot be zero.
                       return cdiv(Cb * PI * PI * E * s.Iy, Lb * Lb)
                           * csqrt(cdiv(t.Cw, s.Iy) * (1 + cdiv(0.039 * t.J * Lb * Lb, t.Cw)));
                   },
                   Cb);
        m.FLM_x.clausula = "Anexo G, tabela G.1";
        tresFaixas(m.FLM_x, bt, 0.38 * sv, lrFLM, m.Mpl_x, Mr * s.Wx, mcrFLM(s.Wx), 1.0);
    }

    // About y.
    m.avaliadoY = true;
    m.FLM_y.clausula = "Anexo G, tabela G.1";
    tresFaixas(m.FLM_y, bt, 0.38 * sv, lrFLM, m.Mpl_y, Mr * s.Wy, mcrFLM(s.Wy), 1.0);
    if (U) {
        m.FLA_y.clausula = "Anexo G, tabela G.1";
        const double lp = 1.12 * sv, lr = 1.40 * sv;
        double Wef = s.Wy;
        // Under bending about y the web of the channel is a plate in uniform compression, so
        // beyond λp part of it is treated as lost. Up to that limit Wef stays equal to Wy.
        if (hw > lp) {
            // The web, at the back of the U, with its effective width at σ = fy.
            const double bef = larguraEfetiva2008(s.h, s.tw, fy, 0.34);
            const double Af = 2 * s.bf * s.tf, Aw = s.h * s.tw;
            const double xc = cdiv(Af * s.bf / 2 + Aw * s.tw / 2, Af + Aw);
            const double c = std::max(xc, s.bf - xc);
            const double dA = (s.h - bef) * s.tw;
            // The lost strip lies on the web's side: the centroid moves away from it.
            Wef = moduloEfetivo(s.Iy, s.Ag, dA, (s.h - bef) * cubo(s.tw) / 12, xc - s.tw / 2, c);
            Wef = std::min(Wef, s.Wy);
            m.FLA_y.b_ef = bef;
            m.FLA_y.W_ef = Wef;
        }
        // The reduced modulus lowers both the moment at λr and the elastic one. With Wy = 100 and
        // Wef = 90 the elastic moment is 90²/100·fy = 81·fy.
        tresFaixas(m.FLA_y, hw, lp, lr, m.Mpl_y, fy * Wef,
                   [&](double) { return cdiv(Wef * Wef * fy, s.Wy); }, 1.0);
    }
}

void momentoIULaminado(const Entradas2008& in, ResultadoMomento2008& m, const Torcao& t)
{
    momentoIU(in, m, t, false, false);
}
void momentoISoldado(const Entradas2008& in, ResultadoMomento2008& m, const Torcao& t)
{
    momentoIU(in, m, t, true, false);
}
void momentoU(const Entradas2008& in, ResultadoMomento2008& m, const Torcao& t)
{
    momentoIU(in, m, t, false, true);
}

// The box (`tubo` false) and the rectangular tube.
void momentoFechado(const Entradas2008& in, ResultadoMomento2008& m, const Torcao& t, bool tubo)
{
    const SecaoMomento& s = in.secao;
    const double fy = in.aco.fy, sv = s2008(fy);
    const double ca = tubo ? 0.38 : 0.34;
    const double tf = tubo ? s.e : s.tf, tw = tubo ? s.e : s.tw;
    // Clear widths: flange between the webs, web between the flanges.
    const double bMesa = tubo ? s.bf - 3 * s.e : s.bf - 2 * s.e - 2 * s.tw;
    const double hAlma = tubo ? s.d - 3 * s.e : s.d - 2 * s.tf;
    // Centre lines of the flanges (from x) and of the webs (from y).
    const double yMesa = s.d / 2 - tf / 2;
    const double xAlma = tubo ? s.bf / 2 - s.e / 2 : (s.bf - 2 * s.e) / 2 - s.tw / 2;
    const double Lb = in.barra.Lb, Cb = in.barra.Cb;
    const double ry = raio(s.Iy, s.Ag);
    const double raizJA = csqrt(t.J * s.Ag);

    // Local buckling of the compressed wall, with yb the distance of its centre line and c that of
    // the outer fibre. The lost strip is taken from one side only, so the neutral axis moves. The
    // reduced modulus is never allowed to exceed W.
    auto flm = [&](EstadoLimite2008& el, double b, double tt, double I, double W, double yb, double c,
                   double Mpl) {
        el.clausula = "Anexo G, tabela G.1";
        const double l = cdiv(b, tt);
        double Wef = W;
        if (l > 1.12 * sv) {
            const double bef = larguraEfetiva2008(b, tt, fy, ca);
            Wef = std::min(W, moduloEfetivo(I, s.Ag, (b - bef) * tt, (b - bef) * cubo(tt) / 12, yb, c));
            el.b_ef = bef;
            el.W_ef = Wef;
        }
        tresFaixas(el, l, 1.12 * sv, 1.40 * sv, Mpl, fy * Wef,
                   [&, Wef](double) { return cdiv(Wef * Wef * fy, W); }, 1.0);
    };
    auto fla = [&](EstadoLimite2008& el, double h, double tt, double W, double Mpl) {
        el.clausula = "Anexo G, tabela G.1";
        tresFaixas(el, cdiv(h, tt), 3.76 * sv, 5.70 * sv, Mpl, fy * W, [](double) { return 0.0; }, 1.0);
        // tresFaixas has always set faixa by this point, so reading the optional is valid. The
        // elastic moment passed above is a dummy, and this call gives the state its message.
        if (*el.faixa == Faixa::Elastica)
            foraDoEscopo(el, "h/tw acima de 5,70·√(E/fy): não permitido pela NBR 8800:2008.");
    };

    m.FLT_x.clausula = "Anexo G, tabela G.1";
    const double MrFLT = (fy - sigmaR(fy)) * s.Wx;
    tresFaixas(m.FLT_x, cdiv(Lb, ry), cdiv(0.13 * E * raizJA, m.Mpl_x), cdiv(2.00 * E * raizJA, MrFLT),
               m.Mpl_x, MrFLT, [&](double l) { return cdiv(2.00 * Cb * E * raizJA, l); }, Cb);
    flm(m.FLM_x, bMesa, tf, s.Ix, s.Wx, yMesa, s.d / 2, m.Mpl_x);
    fla(m.FLA_x, hAlma, tw, s.Wx, m.Mpl_x);

    m.avaliadoY = true;
    // About y the walls swap roles: the webs become the compressed plates and the flanges take the
    // in-plane bending, so the widths and thicknesses are exchanged between the two calls.
    flm(m.FLM_y, hAlma, tw, s.Iy, s.Wy, xAlma, s.bf / 2, m.Mpl_y);
    fla(m.FLA_y, bMesa, tf, s.Wy, m.Mpl_y);

    if (!tubo && s.e > 0 && cdiv(s.e, s.tf) > 0.56 * sv)
        m.mensagem = "Projeção da mesa além da alma com e/tf acima de 0,56·√(E/fy): não coberta pela "
                     "tabela G.1 (Anexo F, grupo 4).";
}

void momentoCaixao(const Entradas2008& in, ResultadoMomento2008& m, const Torcao& t)
{
    momentoFechado(in, m, t, false);
}
void momentoTuboRetangular(const Entradas2008& in, ResultadoMomento2008& m, const Torcao& t)
{
    momentoFechado(in, m, t, true);
}

void momentoDuplaCantoneira(const Entradas2008& in, ResultadoMomento2008& m, const Torcao& t)
{
    const SecaoMomento& s = in.secao;
    const double fy = in.aco.fy;
    const double Lb = in.barra.Lb;
    // FLT (G.2.3): B positive when the vertical legs are in tension.
    auto& flt = m.FLT_x;
    flt.avaliado = true;
    flt.clausula = "Anexo G, G.2.3";
    flt.Mpl = m.Mpl_x;
    if (Lb > 0) {
        // The sign matters a great deal. With B = 1 the factor B + √(1 + B²) is 2.41, with B = -1
        // it is 0.41, so wrongly setting mesaComprimida changes Mcr almost sixfold. Lb = 0 is
        // handled apart because both formulas divide by it.
        const double B = (in.barra.mesaComprimida ? 2.3 : -2.3) * cdiv(s.L, Lb) * csqrt(cdiv(s.Iy, t.J));
        flt.Mcr = cdiv(PI * csqrt(E * s.Iy * G * t.J), Lb) * (B + csqrt(1 + B * B));
        flt.Mn = std::min(*flt.Mcr, m.Mpl_x);
        flt.faixa = flt.Mn < m.Mpl_x ? Faixa::Elastica : Faixa::Plastica;
    } else {
        flt.Mn = m.Mpl_x;
        flt.faixa = Faixa::Plastica;
    }
    flt.MRd = cdiv(flt.Mn, gama_a1);
    // Local buckling of the compressed legs, group 3.
    const double b = in.barra.mesaComprimida ? s.A : s.L;
    const ElementoQ2008 aba = elementoAL2008("aba comprimida", 3, b, s.e, fy, 0);
    auto& flm = m.FLM_x;
    flm.avaliado = true;
    flm.clausula = "Anexo G, G.2.3";
    flm.lambda = aba.b_t;
    flm.lambda_p = aba.limite;
    flm.lambda_r = aba.limiteSup;
    flm.faixa = aba.faixa;
    flm.Qs = aba.Qs;
    flm.Mn = std::min(m.Mpl_x, aba.Qs * s.Wx * fy);
    flm.MRd = cdiv(flm.Mn, gama_a1);
}

// Moduli of the sections without a flexure window, from the dimensions.
void modulosTuboRetangular(SecaoMomento& sm)
{
    // A section modulus already present means the flexural properties were given, and none of the
    // four is touched. Otherwise all are derived here: with bf = 10, d = 20 and e = 1, Zx is (4000
    // - 8·324)/4 = 352.
    if (sm.Wx > 0)
        return;
    const double bi = sm.bf - 2 * sm.e, di = sm.d - 2 * sm.e;
    sm.Wx = cdiv(sm.Ix, sm.d / 2);
    sm.Wy = cdiv(sm.Iy, sm.bf / 2);
    sm.Zx = (sm.bf * sm.d * sm.d - bi * di * di) / 4;
    sm.Zy = (sm.d * sm.bf * sm.bf - di * bi * bi) / 4;
}
void modulosCircularCheia(SecaoMomento& sm)
{
    if (sm.Wx > 0)
        return;
    sm.Wx = sm.Wy = PI * cubo(sm.d) / 32;
    sm.Zx = sm.Zy = cubo(sm.d) / 6;
}
void modulosTuboCircular(SecaoMomento& sm)
{
    if (sm.Zx > 0)
        return;
    const double D = 2 * sm.R;
    sm.Zx = sm.Zy = (cubo(D) - cubo(D - 2 * sm.e)) / 6;
}
void modulosRetangularCheia(SecaoMomento& sm)
{
    if (sm.Zx > 0)
        return;
    sm.Zx = sm.bf * sm.d * sm.d / 4;
    sm.Zy = sm.d * sm.bf * sm.bf / 4;
}

void momentoRetangularCheia(const Entradas2008& in, ResultadoMomento2008& m, const Torcao& t)
{
    const SecaoMomento& sm = in.secao;
    const double fy = in.aco.fy;
    const double ry = raio(sm.Iy, sm.Ag);
    const double raizJA = csqrt(t.J * sm.Ag);
    // The plastic moment is first cut to the elastic limit, and the cut value also enters λp, so
    // the ranges and the plateau agree with each other.
    const double Mpl = std::min(m.Mpl_x, m.limiteElastico_x);
    const double Mr = fy * sm.Wx;
    m.FLT_x.clausula = "Anexo G, tabela G.1";
    tresFaixas(m.FLT_x, cdiv(in.barra.Lb, ry), cdiv(0.13 * E * raizJA, Mpl), cdiv(2.00 * E * raizJA, Mr), Mpl, Mr,
               [&](double l) { return cdiv(2.00 * in.barra.Cb * E * raizJA, l); }, in.barra.Cb);
    // No limit state is evaluated about y, so momento2008 takes the smaller of the plastic moment
    // and the elastic limit for that axis.
    m.avaliadoY = true;
}

void momentoTuboCircular(const Entradas2008& in, ResultadoMomento2008& m, const Torcao&)
{
    const SecaoMomento& s = in.secao;
    const double fy = in.aco.fy;
    const double D_t = cdiv(2 * s.R, s.e);
    auto tubo = [&](EstadoLimite2008& el, double W, double Mpl) {
        el.clausula = "Anexo G, tabela G.1";
        tresFaixas(el, D_t, 0.07 * E / fy, 0.31 * E / fy, Mpl, 0.0,
                   [&, W](double l) { return cdiv(0.33 * E * W, l); }, 1.0);
        // The inelastic range of a round tube is a curve in D/t, not the straight line of
        // tresFaixas, so Mn is recomputed here. The Mr passed in was a dummy zero and is removed
        // from the record.
        if (*el.faixa == Faixa::Inelastica) {
            el.Mn = std::min(Mpl, (cdiv(0.021 * E, D_t) + fy) * W);
            el.Mr.reset();
            el.MRd = cdiv(el.Mn, gama_a1);
        }
        // Checked last so that the zero resistance overrides whichever range was found above.
        if (D_t > 0.45 * E / fy)
            foraDoEscopo(el, "D/t acima de 0,45·E/fy: fora do escopo da NBR 8800:2008.");
    };
    tubo(m.FLA_x, s.Wx, m.Mpl_x);
    tubo(m.FLA_y, s.Wy, m.Mpl_y);
    m.avaliadoY = true;
}

// Only the plastic moment and the elastic limit, about both axes.
void momentoCircularCheia(const Entradas2008&, ResultadoMomento2008& m, const Torcao&) { m.avaliadoY = true; }

// The web rule of shear: slenderness λ, shear area Aw, buckling factor kv.
void alma(const Entradas2008& in, RegistroCisalhamento2008& r, double lambda, double Aw, double kv)
{
    const double fy = in.aco.fy;
    r.avaliado = true;
    r.metodo = "alma";
    r.lambda = lambda;
    r.Aw = Aw;
    r.kv = kv;
    // Full shear yielding holds up to λp; beyond it the force falls with λp/λ and then with its
    // square. With λp = 60, λr is 74.7: λ = 70 keeps 0.857 of Vpl, and λ = 120 keeps 1.24·0.25 =
    // 0.31.
    r.lambda_p = 1.10 * csqrt(kv * E / fy);
    r.lambda_r = 1.37 * csqrt(kv * E / fy);
    r.Vpl = 0.60 * Aw * fy;
    if (lambda <= r.lambda_p) {
        r.faixa = Faixa::Plastica;
        r.V_Rk = r.Vpl;
    } else if (lambda <= r.lambda_r) {
        r.faixa = Faixa::Inelastica;
        r.V_Rk = cdiv(r.lambda_p, lambda) * r.Vpl;
    } else {
        r.faixa = Faixa::Elastica;
        r.V_Rk = 1.24 * quadrado(cdiv(r.lambda_p, lambda)) * r.Vpl;
    }
    r.V_Rd = cdiv(r.V_Rk, gama_a1);
}

// kv of a web h high with the member's stiffeners.
double kvAlma(const Entradas2008& in, RegistroCisalhamento2008& r, double h, double tw)
{
    const double a = in.barra.a;
    if (a <= 0)
        return 5.0;
    r.a_h = cdiv(a, h);
    // Stiffeners too far apart for the web's slenderness are ignored and kv returns to 5, although
    // a_h stays in the record. With h/tw = 200 the limit is 1.3² = 1.69, so a/h = 2 brings no gain
    // while a/h = 1 gives kv = 10.
    if (r.a_h > 3 || r.a_h > quadrado(cdiv(260.0, cdiv(h, tw))))
        return 5.0;
    return 5 + cdiv(5.0, r.a_h * r.a_h);
}

// I/H (`U` false) and U: the web along x, the flanges along y.
void cisalhamentoIU(const Entradas2008& in, bool x, RegistroCisalhamento2008& r, bool U)
{
    const SecaoMomento& s = in.secao;
    r.clausula = "5.4.3";
    // The web's shear area uses the full depth d while its slenderness uses h. In the other
    // direction the two flanges resist together, each with a free edge, hence the lower kv.
    if (x)
        alma(in, r, cdiv(s.h, s.tw), s.d * s.tw, kvAlma(in, r, s.h, s.tw));
    else
        alma(in, r, U ? cdiv(s.bf, s.tf) : cdiv(s.bf, 2 * s.tf), 2 * s.bf * s.tf, 1.2);
}
void cisalhamentoI(const Entradas2008& in, bool x, RegistroCisalhamento2008& r) { cisalhamentoIU(in, x, r, false); }
void cisalhamentoU(const Entradas2008& in, bool x, RegistroCisalhamento2008& r) { cisalhamentoIU(in, x, r, true); }

void cisalhamentoCaixao(const Entradas2008& in, bool x, RegistroCisalhamento2008& r)
{
    const SecaoMomento& s = in.secao;
    r.clausula = "5.4.3";
    if (x)
        alma(in, r, cdiv(s.d - 2 * s.tf, s.tw), 2 * (s.d - 2 * s.tf) * s.tw, kvAlma(in, r, s.d - 2 * s.tf, s.tw));
    else {
        const double b = s.bf - 2 * s.e - 2 * s.tw;
        alma(in, r, cdiv(b, s.tf), 2 * b * s.tf, 5.0);
    }
}

void cisalhamentoTuboRetangular(const Entradas2008& in, bool x, RegistroCisalhamento2008& r)
{
    const SecaoMomento& s = in.secao;
    r.clausula = "5.4.3";
    const double h = x ? s.d - 3 * s.e : s.bf - 3 * s.e;
    alma(in, r, cdiv(h, s.e), 2 * h * s.e, 5.0);
}

void cisalhamentoCantoneira(const Entradas2008& in, bool x, RegistroCisalhamento2008& r)
{
    const SecaoMomento& s = in.secao;
    r.clausula = "5.4.3";
    const double b = x ? s.L : s.A;
    alma(in, r, cdiv(b, s.e), b * s.e, 1.2);
}

void cisalhamentoCantoneiraDupla(const Entradas2008& in, bool x, RegistroCisalhamento2008& r)
{
    const SecaoMomento& s = in.secao;
    r.clausula = "5.4.3";
    const double b = x ? s.L : s.A;
    alma(in, r, cdiv(b, s.e), 2 * b * s.e, 1.2);
    r.hipotese = !x;  // the edition names the vertical legs only
}

void cisalhamentoTuboCircular(const Entradas2008& in, bool, RegistroCisalhamento2008& r)
{
    const SecaoMomento& s = in.secao;
    const double fy = in.aco.fy;
    r.avaliado = true;
    r.clausula = "5.4.3";
    r.metodo = "tubo";
    const double D = 2 * s.R;
    const double D_t = cdiv(D, s.e);
    // Without a given distance Lv, half the longer unbraced length is used.
    const double Lv = in.barra.Lv > 0 ? in.barra.Lv : std::max(in.barra.Lx, in.barra.Ly) / 2;
    r.D_t = D_t;
    r.Lv = Lv;
    // The larger of two critical stresses applies, capped at 0.60·fy. The second needs Lv, so it
    // is skipped when no length is known. For D/t = 100 and Lv/D = 4 they are 0.00078·E and
    // 0.00253·E.
    double tau = cdiv(0.78 * E, cpow(D_t, 1.5));
    if (Lv > 0)
        tau = std::max(tau, cdiv(1.60 * E, csqrt(cdiv(Lv, D)) * cpow(D_t, 1.25)));
    r.tau_cr = std::min(tau, 0.60 * fy);
    r.V_Rk = 0.5 * *r.tau_cr * s.Ag;
    r.V_Rd = cdiv(r.V_Rk, gama_a1);
}

// Solid sections: the maximum elastic shear stress, `fator` its area over Ag.
void cisalhamentoMacica(const Entradas2008& in, RegistroCisalhamento2008& r, double fator)
{
    r.avaliado = true;
    r.hipotese = true;
    r.metodo = "maciça";
    // cisalhamento2008 fills in a clause before calling the routine; it is removed because this
    // check rests on an assumption and not on a clause.
    r.clausula.clear();
    r.Aw = fator * in.secao.Ag;
    r.V_Rk = 0.60 * in.aco.fy * r.Aw;
    r.V_Rd = cdiv(r.V_Rk, gama_a1);
    r.mensagem = "Seção maciça: sem item na NBR 8800:2008; hipótese do programa, tensão de "
                 "cisalhamento máxima elástica limitada a 0,6·fy.";
}
void cisalhamentoRetangularCheia(const Entradas2008& in, bool, RegistroCisalhamento2008& r)
{
    // The peak elastic shear stress of a rectangle is 1.5·V/A, so limiting the peak amounts to an
    // area of 2/3·Ag. A solid circle peaks at 4/3·V/A, which gives the 3/4 used below.
    cisalhamentoMacica(in, r, 2.0 / 3.0);
}
void cisalhamentoCircularCheia(const Entradas2008& in, bool, RegistroCisalhamento2008& r)
{
    cisalhamentoMacica(in, r, 3.0 / 4.0);
}
}  // namespace

RegistroTracao2008 tracao2008(const Entradas2008& in)
{
    const SecaoMomento& s = in.secao;
    RegistroTracao2008 r;
    r.Ag = s.Ag;
    r.fy = in.aco.fy;
    r.fu = in.aco.fu;
    r.An = in.barra.An;
    r.Ct = in.barra.Ct;
    // A refused record is returned before any resistance is computed. verifica2008 then skips the
    // interaction and razao2008 gives no ratio.
    if (r.An <= 0 || r.An > r.Ag) {
        r.recusada = true;
        r.mensagem = "An deve ser maior que zero e não maior que Ag.";
        return r;
    }
    r.Nt_Rd_esc = cdiv(r.Ag * r.fy, gama_a1);
    r.Ae = r.Ct * r.An;
    r.Nt_Rd_rup = cdiv(r.Ae * r.fu, gama_a2);
    r.governaRuptura = r.Nt_Rd_rup < r.Nt_Rd_esc;
    r.Nt_Rd = std::min(r.Nt_Rd_esc, r.Nt_Rd_rup);
    // Exceeding the slenderness limit only adds a message; the resistance stays as computed.
    if (s.Ix > 0 && s.Iy > 0)
        r.esbeltez = std::max(cdiv(in.barra.Lx, raio(s.Ix, s.Ag)), cdiv(in.barra.Ly, raio(s.Iy, s.Ag)));
    if (r.esbeltez > esbeltezTracao)
        r.mensagem = "L/r acima de 300 (5.2.8).";
    return r;
}

ResultadoCompressao2008 compressao2008(const Entradas2008& in)
{
    const SecaoMomento& s = in.secao;
    const double fy = in.aco.fy;
    ResultadoCompressao2008 r;
    r.Ne = forcaNe(in);
    // The factor Q depends on the stress and the stress on Q. The loop is avoided by taking χ with
    // Q = 1 first and using σ = χ·fy for the effective widths: χ = 0.8 with fy = 34.5 gives 27.6.
    r.Q.chiQ1 = chi2008(lambda0_2008(1.0, s.Ag, fy, r.Ne.Ne));
    r.Q = fatorQ(s, fy, r.Q.chiQ1 * fy);
    // The assignment of the whole record above erased chiQ1, so it is computed again to be kept in
    // the result.
    r.Q.chiQ1 = chi2008(lambda0_2008(1.0, s.Ag, fy, r.Ne.Ne));
    if (r.Q.foraDoEscopo) {
        r.recusada = true;
        r.mensagem = r.Q.mensagem;
        return r;
    }
    r.lambda0 = lambda0_2008(r.Q.Q, s.Ag, fy, r.Ne.Ne);
    r.chi = chi2008(r.lambda0);
    r.Nc_Rk = r.chi * r.Q.Q * s.Ag * fy;
    r.Nc_Rd = cdiv(r.Nc_Rk, gama_a1);
    if (r.Ne.esbeltez > esbeltezCompressao)
        r.mensagem = "K·L/r acima de 200 (5.3.4).";
    return r;
}

ResultadoMomento2008 momento2008(const Entradas2008& in)
{
    const SecaoMomento& s = in.secao;
    const double fy = in.aco.fy;
    const Regras2008& regras = regras2008(s.tipo);
    ResultadoMomento2008 m;
    m.Cb = in.barra.Cb;
    m.Lb = in.barra.Lb;
    if (!regras.flexaoCoberta) {
        m.coberto = false;
        m.mensagem = kNaoCoberto2008;
        return m;
    }
    // The moduli are completed in a copy, and the shape routine receives inputs rebuilt around it,
    // so the caller's section is unchanged. This must come before the plastic moments and elastic
    // limits, which read those moduli.
    SecaoMomento sm = s;
    if (regras.modulos)
        regras.modulos(sm);
    Entradas2008 e = in;
    e.secao = sm;
    const Torcao t = torcao(sm, in.prop);
    m.Mpl_x = sm.Zx * fy;
    m.Mpl_y = sm.Zy * fy;
    m.limiteElastico_x = limiteElastico * sm.Wx * fy;
    m.limiteElastico_y = limiteElastico * sm.Wy * fy;
    if (regras.momento)
        regras.momento(e, m, t);

    // Starts from the plastic moment and the elastic limit, then lowers the result with each state
    // that was evaluated. States that do not apply to the shape are skipped, so their unset Mn
    // cannot be mistaken for a resistance.
    auto governa = [](std::initializer_list<const EstadoLimite2008*> els, double Mpl, double lim) {
        double mn = std::min(Mpl, lim);
        for (const auto* el : els)
            if (el->avaliado)
                mn = std::min(mn, el->Mn);
        return mn;
    };
    m.Mnx = governa({&m.FLT_x, &m.FLM_x, &m.FLA_x}, m.Mpl_x, m.limiteElastico_x);
    m.MRdx = cdiv(m.Mnx, gama_a1);
    if (m.avaliadoY) {
        m.Mny = governa({&m.FLT_y, &m.FLM_y, &m.FLA_y}, m.Mpl_y, m.limiteElastico_y);
        m.MRdy = cdiv(m.Mny, gama_a1);
    }
    return m;
}

RegistroCisalhamento2008 cisalhamento2008(const Entradas2008& in, char direcao)
{
    RegistroCisalhamento2008 r;
    r.direcao = direcao;
    r.clausula = "5.4.3";
    if (const auto rotina = regras2008(in.secao.tipo).cisalhamento)
        rotina(in, direcao == 'x', r);
    return r;
}

RegistroInteracao2008 interacao2008(const Entradas2008& in, double NRd, bool tracao,
                                   const ResultadoMomento2008& m)
{
    const SecaoMomento& s = in.secao;
    const Barra2008& b = in.barra;
    RegistroInteracao2008 r;
    r.tracao = tracao;
    // Moments declared as second-order are used as given, since amplifying them again would count
    // the effect twice. Tension is not amplified either.
    r.segundaOrdem = !tracao && b.momentosSegundaOrdem;
    r.NSd = std::fabs(in.esforcos.Nd);
    r.NRd = NRd;
    r.Mx = std::fabs(in.esforcos.Mdx);
    r.My = std::fabs(in.esforcos.Mdy);
    r.MRdx = m.MRdx;
    r.MRdy = m.MRdy;
    r.MSdx = r.Mx;
    r.MSdy = r.My;
    if (!tracao && !r.segundaOrdem) {
        // Annex D: the member's own amplification, K = 1 between braced points.
        r.Ne1x = Ne_flexao2008(s.Ix, b.Lx);
        r.Ne1y = Ne_flexao2008(s.Iy, b.Ly);
        // At or above the elastic critical force the amplification has no meaning, so the function
        // stops before B1 is computed. Callers must look at instavel before reading valor.
        if (r.NSd >= *r.Ne1x || r.NSd >= *r.Ne1y) {
            r.instavel = true;
            return r;
        }
        r.B1x = B1_2008(b.Cmx, r.NSd, *r.Ne1x);
        r.B1y = B1_2008(b.Cmy, r.NSd, *r.Ne1y);
        r.MSdx = *r.B1x * r.Mx;
        r.MSdy = *r.B1y * r.My;
    }
    // A zero demand contributes nothing even when its resistance is zero, so an unloaded axis does
    // not spoil the check. A real demand against no resistance sets semValor, and no interaction
    // value is produced.
    auto termo = [&](double sd, double rd, bool& semValor) {
        if (sd == 0)
            return 0.0;
        if (rd <= 0) {
            semValor = true;
            return 0.0;
        }
        return cdiv(sd, rd);
    };
    r.razaoN = termo(r.NSd, r.NRd, r.semValor);
    const double mom = termo(r.MSdx, r.MRdx, r.semValor) + termo(r.MSdy, r.MRdy, r.semValor);
    if (r.semValor)
        return r;
    // Both expressions give the same limit at NSd/NRd = 0.2, where a moment sum of 0.9 yields 1.0
    // in each. With 0.5 and a moment sum of 0.3 the first gives 0.767; with 0.1 and 0.3 the second
    // gives 0.35.
    if (r.razaoN >= 0.2) {
        r.expressao = "NSd/NRd ≥ 0,2: NSd/NRd + 8/9·(Mx,Sd/Mx,Rd + My,Sd/My,Rd) ≤ 1,0";
        r.valor = r.razaoN + 8.0 / 9.0 * mom;
    } else {
        r.expressao = "NSd/NRd < 0,2: NSd/(2·NRd) + (Mx,Sd/Mx,Rd + My,Sd/My,Rd) ≤ 1,0";
        r.valor = r.razaoN / 2 + mom;
    }
    return r;
}

Resultado2008 verifica2008(const Entradas2008& in, int tipoEsforco)
{
    Resultado2008 r;
    r.Tipo_Esforco = tipoEsforco;
    const double fy = in.aco.fy, fu = in.aco.fu;
    // Stresses are in kN/cm², so 45 is the 450 MPa of the message. This is a warning only and the
    // checks go on.
    if (fy > 45.0 || (fy > 0 && fu / fy < 1.18))
        r.avisos.push_back("Aço fora do campo da NBR 8800:2008 (fy ≤ 450 MPa e fu/fy ≥ 1,18).");
    const bool flexao = tipoEsforco == Esforco::Flexao || tipoEsforco == Esforco::Flexotracao
        || tipoEsforco == Esforco::Flexocompressao;
    // Stops here even for combined efforts, so the axial part is not checked on its own.
    // momento2008 is still called so that the result carries a moment record marked as not
    // covered.
    if (flexao && !regras2008(in.secao.tipo).flexaoCoberta) {
        r.naoCoberto = true;
        r.mensagem = kNaoCoberto2008;
        r.momento = momento2008(in);
        return r;
    }
    switch (tipoEsforco) {
    case Esforco::Tracao: r.tracao = tracao2008(in); break;
    case Esforco::Compressao: r.compressao = compressao2008(in); break;
    case Esforco::Flexao: r.momento = momento2008(in); break;
    case Esforco::Cisalhamento:
        r.cisalhamentoX = cisalhamento2008(in, 'x');
        r.cisalhamentoY = cisalhamento2008(in, 'y');
        break;
    case Esforco::Flexotracao:
        r.tracao = tracao2008(in);
        r.momento = momento2008(in);
        if (!r.tracao->recusada)
            r.interacao = interacao2008(in, r.tracao->Nt_Rd, true, *r.momento);
        break;
    case Esforco::Flexocompressao:
        r.compressao = compressao2008(in);
        r.momento = momento2008(in);
        if (!r.compressao->recusada)
            r.interacao = interacao2008(in, r.compressao->Nc_Rd, false, *r.momento);
        break;
    default: break;
    }
    return r;
}

// An empty result means that no ratio can be given, which differs from a ratio of zero. Combined
// efforts whose axial check was refused have no interaction record and end in the default branch.
std::optional<double> razao2008(const Resultado2008& r, const Esforcos2008& f)
{
    // Neither an absent demand nor a null resistance yields a ratio. For two axes `maior` keeps
    // whichever value exists, or the larger of both.
    auto q = [](double sd, double rd) -> std::optional<double> {
        if (sd == 0 || rd <= 0)
            return std::nullopt;
        return std::fabs(sd) / rd;
    };
    auto maior = [](std::optional<double> a, std::optional<double> b) -> std::optional<double> {
        if (!a)
            return b;
        if (!b)
            return a;
        return std::max(*a, *b);
    };
    if (r.naoCoberto)
        return std::nullopt;
    if (r.interacao) {
        if (r.interacao->instavel || r.interacao->semValor || (f.Nd == 0 && f.Mdx == 0 && f.Mdy == 0))
            return std::nullopt;
        return r.interacao->valor;
    }
    switch (r.Tipo_Esforco) {
    case Esforco::Tracao: return r.tracao && !r.tracao->recusada ? q(f.Nd, r.tracao->Nt_Rd) : std::nullopt;
    case Esforco::Compressao:
        return r.compressao && !r.compressao->recusada ? q(f.Nd, r.compressao->Nc_Rd) : std::nullopt;
    case Esforco::Flexao:
        return r.momento ? maior(q(f.Mdx, r.momento->MRdx), q(f.Mdy, r.momento->MRdy)) : std::nullopt;
    case Esforco::Cisalhamento:
        return maior(r.cisalhamentoX ? q(f.Vdx, r.cisalhamentoX->V_Rd) : std::nullopt,
                     r.cisalhamentoY ? q(f.Vdy, r.cisalhamentoY->V_Rd) : std::nullopt);
    default: return std::nullopt;
    }
}

namespace Regras2008Perfil {
// Field order: torcao, flambagem, fatorQ, modulos, momento, flexaoCoberta, cisalhamento,
// motivoMomento.
const Regras2008 H_Laminado{torcaoI, flambagemI, qHLaminado, nullptr, momentoIULaminado, true, cisalhamentoI,
                              MotivoMomento2008::EixoYDaMesa};
const Regras2008 H_Soldado{torcaoI, flambagemI, qHSoldado, nullptr, momentoISoldado, true, cisalhamentoI,
                             MotivoMomento2008::EixoYDaMesa};
const Regras2008 U_Laminado{torcaoU, flambagemU, qULaminado, nullptr, momentoU, true, cisalhamentoU,
                              MotivoMomento2008::EixoYDaMesa};
// Bending is not covered for single angles: the moment routine is null and the flag false, so
// momento2008 returns before reaching it. Compression and shear remain available.
const Regras2008 Cantoneira_Abas_Iguais{torcaoCantoneira, flambagemCantoneira, qAbasIguais, nullptr,
                                        nullptr, false, cisalhamentoCantoneira};
const Regras2008 Cantoneira_Abas_Desiguais{torcaoCantoneira, flambagemCantoneira, qAbasDesiguais, nullptr,
                                           nullptr, false, cisalhamentoCantoneira};
const Regras2008 Cantoneira_Dupla_Abas_Iguais{torcaoCantoneiraDupla, flambagemCantoneiraDupla, qAbasIguais, nullptr,
                                              momentoDuplaCantoneira, true, cisalhamentoCantoneiraDupla};
const Regras2008 Cantoneira_Dupla_Abas_Desiguais{torcaoCantoneiraDupla, flambagemCantoneiraDupla, qAbasDesiguais,
                                                 nullptr, momentoDuplaCantoneira, true, cisalhamentoCantoneiraDupla};
// The null flambagem leaves the flexural Ne of forcaNe in force, as for the other closed and solid
// sections below.
const Regras2008 Caixao_Soldado{torcaoCaixao, nullptr, qCaixao, nullptr, momentoCaixao, true, cisalhamentoCaixao};
const Regras2008 Tubular_Retangular{torcaoTuboRetangular, nullptr, qTuboRetangular, modulosTuboRetangular,
                                    momentoTuboRetangular, true, cisalhamentoTuboRetangular};
const Regras2008 Retangular_Cheia{torcaoRetangularCheia, nullptr, nullptr, modulosRetangularCheia,
                                  momentoRetangularCheia, true, cisalhamentoRetangularCheia};
const Regras2008 Tubular_Circular{torcaoTuboCircular, nullptr, qTuboCircular, modulosTuboCircular,
                                  momentoTuboCircular, true, cisalhamentoTuboCircular,
                                  MotivoMomento2008::Tubo};
const Regras2008 Circular_Cheia{torcaoCircularCheia, nullptr, nullptr, modulosCircularCheia, momentoCircularCheia,
                                true, cisalhamentoCircularCheia};
}  // namespace Regras2008Perfil

// An unknown type, or a section without rules, gets an empty table instead of a null reference. It
// is static because a reference to it is returned. Callers test each function pointer before
// calling it, and a new caller must do the same.
const Regras2008& regras2008(int tipoPerfil)
{
    static const Regras2008 nenhuma{};
    const TipoSecao* secao = tipoSecao(tipoPerfil, GrupoSecao::Axial);
    return secao && secao->norma2008 ? *secao->norma2008 : nenhuma;
}
