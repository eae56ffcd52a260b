// NBR 8800:2008: every worked example of the edition's reference note, each
// value within the note's tolerance, from the member's named inputs.
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>

#include "Secoes.h"
#include "core/app/DesignCase.h"
#include "core/nbr2008/Norma2008.h"
#include "core/nbr2008/Verificacao2008.h"
#include "core/nbr2008/Regras2008.h"
#include "core/sections/Propriedades.h"
#include "core/sections/TipoPerfil.h"

namespace {

// Fills just the type and the dimensions; areas, inertias and moduli are for the caller to set.
// Note the order d, bf, tf, tw, h, which differs from iSoldado: all are doubles, so the compiler
// does not notice a swap.
SecaoMomento iLaminado(double d, double bf, double tf, double tw, double h)
{
    SecaoMomento s;
    s.tipo = Perfil::H_Laminado;
    s.janela = true;
    s.d = d;
    s.bf = bf;
    s.tf = tf;
    s.tw = tw;
    s.h = h;
    return s;
}

// Welded I with its area and inertias from the dimensions.
SecaoMomento iSoldado(double d, double h, double bf, double tf, double tw)
{
    // Reuses the rolled shape and then replaces its type. The plastic moduli and the torsional
    // properties are not computed here, so an example that needs them sets them afterwards.
    SecaoMomento s = iLaminado(d, bf, tf, tw, h);
    s.tipo = Perfil::H_Soldado;
    s.Ag = Ag_H_Soldado(h, bf, tf, tw);
    s.Ix = Ix_H_Soldado(h, bf, tf, tw);
    s.Iy = Iy_H_Soldado(h, bf, tf, tw);
    // The moduli divide by d and bf while the inertias come from h and tf, so the caller must keep
    // d = h + 2·tf, as in 50 = 46.8 + 3.2.
    s.Wx = s.Ix / (d / 2);
    s.Wy = s.Iy / (bf / 2);
    return s;
}

// Member with the defaults shared by the examples: fu is 40 whatever fy is, Cb is 1, and the
// unbraced length is zero unless given. Buckling lengths and forces are left to the caller.
Entradas2008 membro(const SecaoMomento& s, double fy, double Lb = 0)
{
    Entradas2008 in;
    in.secao = s;
    in.aco.fy = fy;
    in.aco.fu = 40;
    in.barra.Lb = Lb;
    in.barra.Cb = 1;
    return in;
}

// Section of the rolled I of E17 and E19.
Entradas2008 e17(double Lb)
{
    // The web height is the full distance between flanges, 31 − 1.94 = 29.06, which gives the
    // 29.06/0.58 = 50.10 expected for the FLA slenderness. The remaining properties are typed, not
    // computed.
    SecaoMomento s = iLaminado(31, 16.5, 0.97, 0.58, 31 - 2 * 0.97);
    s.Ag = 49.7;
    s.Ix = 8581;
    s.Iy = 727;
    s.Wx = 553.6;
    s.Zx = 615.4;
    s.Wy = 88.1;
    s.Zy = 134.9;
    s.It = 13.2;
    s.Cw = 163902;
    return membro(s, 25, Lb);
}

using Valor = std::function<double()>;

// Maps the name of each checked quantity to a function that computes it. Nothing is calculated
// while the map is built; a row runs just its own entry. The keys must match the names in
// exemplos_data letter by letter.
std::map<QString, Valor> valores()
{
    std::map<QString, Valor> v;
    // E1: W 530×85.
    v["E1 MRdx"] = [] {
        // The web height 47.8 is typed and is less than 53.5 − 2·1.65 = 50.2. The expected moment
        // is the plastic one over 1.1: 2100·25/1.1 = 47727.
        SecaoMomento s = iLaminado(53.5, 16.6, 1.65, 1.03, 47.8);
        s.Ag = 108;
        s.Ix = 48453;
        s.Iy = 1263;
        s.Wx = 1811;
        s.Zx = 2100;
        s.Wy = 152;
        s.Zy = 237;
        s.It = 73.3;
        return momento2008(membro(s, 25)).MRdx;
    };
    // E2: VS 500×86.
    auto vs500 = [] {
        SecaoMomento s = iSoldado(50, 50 - 3.2, 25, 1.6, 0.63);
        s.Zx = 2281;
        // Plastic modulus of the two flanges about the weak axis, each tf·bf²/4, so 500 cm³ in
        // total; the small share of the web is left out.
        s.Zy = 2 * 0.25 * 25 * 25 * 1.6;
        return momento2008(membro(s, 25));
    };
    // Captured by value on purpose: the entries outlive this function, and a reference to the
    // local helper would dangle. The slenderness is dereferenced, so the limit state must have
    // filled it in.
    v["E2 bf/2tf"] = [=] { return *vs500().FLM_x.lambda; };
    v["E2 h/tw"] = [=] { return *vs500().FLA_x.lambda; };
    v["E2 MRdx"] = [=] { return vs500().MRdx; };
    // E3 to E5: welded I d = 90, bf = 20, tf = 0.95 and three webs.
    auto i90 = [](double tw, double Wx, double Zx) {
        // The web thickness alone picks the regime, against limits of 106.35 and 161.22: 88.1/1.0
        // = 88.1 is below both, 88.1/0.8 = 110.1 lies between them, and 88.1/0.5 = 176.2 is beyond
        // the second.
        SecaoMomento s = iSoldado(90, 88.1, 20, 0.95, tw);
        s.Wx = Wx;
        s.Zx = Zx;
        s.Zy = 2 * 0.25 * 20 * 20 * 0.95;
        return momento2008(membro(s, 25));
    };
    v["E3 h/tw"] = [=] { return *i90(0.8, 2687, 3244).FLA_x.lambda; };
    v["E3 lambda_p"] = [=] { return *i90(0.8, 2687, 3244).FLA_x.lambda_p; };
    v["E3 lambda_r"] = [=] { return *i90(0.8, 2687, 3244).FLA_x.lambda_r; };
    v["E3 MRdx"] = [=] { return i90(0.8, 2687, 3244).MRdx; };
    v["E4 h/tw"] = [=] { return *i90(1.0, 2940, 3632).FLA_x.lambda; };
    v["E4 MRdx"] = [=] { return i90(1.0, 2940, 3632).MRdx; };
    // No modulus is typed for this web, so Zx is built from the plates: flanges 20·0.95·89.05 =
    // 1691.95, where 89.05 is the distance between their centres, plus web 0.5·88.1²/4 = 970.2,
    // about 2662 cm³.
    auto e5 = [=] { return i90(0.5, 2307, 20 * 0.95 * 89.05 + 0.5 * 88.1 * 88.1 / 4); };
    v["E5 h/tw"] = [=] { return *e5().FLA_x.lambda; };
    // anexoH is read without a check, which holds because this web is past λr. The ratio ar
    // compares web and flange areas: 88.1·0.5/(20·0.95) = 2.318.
    v["E5 ar"] = [=] { return e5().FLA_x.anexoH->ar; };
    v["E5 kpg"] = [=] { return e5().FLA_x.anexoH->kpg; };
    v["E5 MRdx"] = [=] { return e5().MRdx; };
    // E6: seven sections of about 38.5 cm², K·L = 350 cm, fy = 25.
    auto tubo = [] {
        SecaoMomento s;
        s.tipo = Perfil::Tubular_Circular;
        s.e = 0.4;
        // R is chosen just to make the ratio 2R/e equal to 31.75, far below the limit of 88, so Q
        // is 1. The area and the inertia are typed separately.
        s.R = 31.75 * 0.4 / 2;
        s.Ag = 38.34;
        s.Ix = s.Iy = 1800.13;
        Entradas2008 in = membro(s, 25);
        in.barra.KxLx = in.barra.KyLy = 350;
        return compressao2008(in);
    };
    v["E6a limite D/t"] = [=] { return *tubo().Q.limiteTubo; };
    v["E6a Ne"] = [=] { return tubo().Ne.Ne; };
    v["E6a lambda0"] = [=] { return tubo().lambda0; };
    v["E6a chi"] = [=] { return tubo().chi; };
    v["E6a Q"] = [=] { return tubo().Q.Q; };
    // Short path for the other sections, through the flexural curve alone and with K·L fixed at
    // 350. The letter selects the result: N for the elastic force, l for the reduced slenderness,
    // any other for χ.
    auto flexao = [](double I, double Ag, double Q, char q) {
        const double Ne = Ne_flexao2008(I, 350);
        const double l0 = lambda0_2008(Q, Ag, 25, Ne);
        return q == 'N' ? Ne : q == 'l' ? l0 : chi2008(l0);
    };
    // With unit thickness the width is the ratio b/t itself. At 22.24 it is well under the limit
    // 1.49·√(20000/25) = 42.1, so the effective width must come back unchanged.
    v["E6b limite AA"] = [] { return elementoAA2008("alma", 2, 22.24, 1, 25, 25, 1).limite; };
    v["E6b bef = b"] = [] { return elementoAA2008("alma", 2, 22.24, 1, 25, 25, 1).b_ef; };
    v["E6b Ne"] = [=] { return flexao(1497.98, 38.48, 1, 'N'); };
    v["E6b lambda0"] = [=] { return flexao(1497.98, 38.48, 1, 'l'); };
    v["E6b chi"] = [=] { return flexao(1497.98, 38.48, 1, 'c'); };
    v["E6c Ne"] = [=] { return flexao(117.87, 38.49, 1, 'N'); };
    v["E6c lambda0"] = [=] { return flexao(117.87, 38.49, 1, 'l'); };
    v["E6c chi"] = [=] { return flexao(117.87, 38.49, 1, 'c'); };
    v["E6d Ne"] = [=] { return flexao(123.93, 38.56, 1, 'N'); };
    v["E6d lambda0"] = [=] { return flexao(123.93, 38.56, 1, 'l'); };
    v["E6d chi"] = [=] { return flexao(123.93, 38.56, 1, 'c'); };
    // The leg ratio 21.89 exceeds the limit 0.45·√(20000/25) = 12.7, so Qs falls to about 0.75. It
    // then enters the slenderness: √(0.75·38.62·25/1077.22) = 0.82, against 0.95 without it.
    auto Qs6f = [] { return elementoAL2008("aba", 3, 21.89, 1, 25, 0).Qs; };
    v["E6f limite"] = [] { return elementoAL2008("aba", 3, 21.89, 1, 25, 0).limite; };
    v["E6f Qs"] = Qs6f;
    v["E6f Ne"] = [=] { return flexao(668.34, 38.62, Qs6f(), 'N'); };
    v["E6f lambda0"] = [=] { return flexao(668.34, 38.62, Qs6f(), 'l'); };
    v["E6f chi"] = [=] { return flexao(668.34, 38.62, Qs6f(), 'c'); };
    // The curve function returns χ alone, so the reduction by Q is applied here.
    v["E6f chi*Q"] = [=] { return flexao(668.34, 38.62, Qs6f(), 'c') * Qs6f(); };
    v["E6g Q"] = [] { return elementoAL2008("aba", 3, 8.23, 1, 25, 0).Qs; };
    v["E6g Ne"] = [=] { return flexao(249.7, 38.81, 1, 'N'); };
    v["E6g lambda0"] = [=] { return flexao(249.7, 38.81, 1, 'l'); };
    v["E6g chi"] = [=] { return flexao(249.7, 38.81, 1, 'c'); };
    // E7: W14×90 in compression, the torsional length that of the y axis.
    auto w14 = [] {
        SecaoMomento s = iLaminado(35.56, 36.83, 1.803, 1.118, 35.56 - 2 * 1.803);
        s.Ag = 171.0;
        s.Ix = 41581;
        s.Iy = 15068;
        Entradas2008 in = membro(s, 34.5);
        // The torsional constants are given here in prop, whereas e17 puts its own in the section.
        in.prop.J = 169.0;
        in.prop.Cw = 4.2952e6;
        in.barra.KxLx = 914;
        in.barra.KyLy = 457;
        in.barra.KzLz = 457;
        return compressao2008(in);
    };
    // The elastic stress is the force over the same 171.0 cm² set above, so the two numbers must
    // change together. The remaining rows follow the chain: 26.8·171 gives about 4585, and
    // 4585/1.1 = 4168.
    v["E7 Fe"] = [=] { return w14().Ne.Ne / 171.0; };
    v["E7 chi*fy"] = [=] { return w14().chi * 34.5; };
    v["E7 Nn"] = [=] { return w14().Nc_Rk; };
    v["E7 NcRd"] = [=] { return w14().Nc_Rd; };
    v["E7 Q"] = [=] { return w14().Q.Q; };
    // E10: W18×50, FLT inelastic with Cb.
    auto w18 = [] {
        SecaoMomento s = iLaminado(45.69, 19.05, 1.448, 0.902, 45.69 - 2 * 1.448);
        s.Iy = 1669;
        // The area is derived from the inertia so that ry comes out as exactly 4.19. The Lp and Lr
        // entries multiply by the same 4.19 to turn slenderness back into length.
        s.Ag = 1669 / (4.19 * 4.19);
        s.Ix = 33300;
        s.Wx = 1457;
        s.Zx = 1655;
        s.Wy = 175;
        s.Zy = 271;
        // The unbraced length 356 lies between Lp = 177.6 and Lr = 517, so the moment comes from
        // the inelastic range, where Cb still has an effect.
        Entradas2008 in = membro(s, 34.5, 356);
        in.barra.Cb = 1.01;
        in.prop.J = 51.6;
        in.prop.Cw = 817000;
        return momento2008(in);
    };
    v["E10 Lp"] = [=] { return *w18().FLT_x.lambda_p * 4.19; };
    v["E10 Lr"] = [=] { return *w18().FLT_x.lambda_r * 4.19; };
    v["E10 Mn"] = [=] { return w18().Mnx; };
    v["E10 MRdx"] = [=] { return w18().MRdx; };
    // E13: circular tube in bending.
    auto e13 = [] {
        // R is the outer radius: 2·16/0.63 = 50.79. This is above 0.07·20000/34.5 = 40.58 and
        // below 179.71, so the wall buckles locally in the inelastic range.
        SecaoMomento s;
        s.tipo = Perfil::Tubular_Circular;
        s.R = 16;
        s.e = 0.63;
        s.Wx = s.Wy = 478;
        s.Ag = 62.1;
        s.Ix = s.Iy = 7648;
        return momento2008(membro(s, 34.5));
    };
    v["E13 D/t"] = [=] { return *e13().FLA_x.lambda; };
    v["E13 lambda_p"] = [=] { return *e13().FLA_x.lambda_p; };
    v["E13 lambda_r"] = [=] { return *e13().FLA_x.lambda_r; };
    v["E13 MRdx"] = [=] { return e13().MRdx; };
    // E16: welded I in compression with a slender web.
    auto e16 = [] {
        Entradas2008 in = membro(iSoldado(62, 60, 20, 1.0, 0.5), 25);
        // All three buckling lengths are set, the torsional one included, so the default for KzLz
        // plays no part in this example.
        in.barra.KxLx = in.barra.KyLy = in.barra.KzLz = 300;
        return compressao2008(in);
    };
    v["E16 Ney"] = [=] { return e16().Ne.Ney; };
    v["E16 Nez"] = [=] { return *e16().Ne.Nez; };
    // Element 0 is the flange and element 1 the web; the entries depend on that order. For the web
    // ratio 60/0.5 = 120, kc = 4/√120 = 0.3651. The flange ratio 10 is under its limit of 10.94,
    // hence Qs = 1.
    v["E16 kc"] = [=] { return e16().Q.elementos[0].kc; };
    v["E16 limite mesa"] = [=] { return e16().Q.elementos[0].limite; };
    v["E16 Qs"] = [=] { return e16().Q.Qs; };
    // The web is reduced at the stress found with Q = 1, not at fy: 0.7785·25 = 19.463.
    v["E16 chi(Q=1)"] = [=] { return e16().Q.chiQ1; };
    v["E16 sigma"] = [=] { return e16().Q.sigma; };
    v["E16 bef"] = [=] { return e16().Q.elementos[1].b_ef; };
    // Follows from the effective width: 70 − (60 − 27.979)·0.5 = 53.989, and Qa = 53.989/70 =
    // 0.7713. This Q then gives λ0 = √(0.7713·70·25/2925.7) = 0.6792 and the final χ.
    v["E16 Aef"] = [=] { return e16().Q.Aef; };
    v["E16 Qa"] = [=] { return e16().Q.Qa; };
    v["E16 lambda0"] = [=] { return e16().lambda0; };
    v["E16 chi"] = [=] { return e16().chi; };
    v["E16 NcRd"] = [=] { return e16().Nc_Rd; };
    // E17: the rolled I of the 1986 edge cases.
    v["E17 lambda_p"] = [] { return *momento2008(e17(150)).FLT_x.lambda_p; };
    v["E17 lambda_r"] = [] { return *momento2008(e17(150)).FLT_x.lambda_r; };
    v["E17 Mpl"] = [] { return *momento2008(e17(150)).FLT_x.Mpl; };
    // Here the residual stress leaves 0.7·fy: 0.7·25·553.6 = 9688. The limits and reference
    // moments do not depend on the unbraced length, so they are all read at 150.
    v["E17 Mr"] = [] { return *momento2008(e17(150)).FLT_x.Mr; };
    v["E17 Lb 150"] = [] { return momento2008(e17(150)).MRdx; };
    // The three lengths give slendernesses 39.22, 78.44 and 209.17 against limits 49.78 and
    // 146.53, one for each regime. At 150 the result is 15385/1.1 = 13986.4.
    v["E17 Lb 300"] = [] { return momento2008(e17(300)).MRdx; };
    v["E17 Lb 800"] = [] { return momento2008(e17(800)).MRdx; };
    v["E17 FLM lambda"] = [] { return *momento2008(e17(150)).FLM_x.lambda; };
    v["E17 FLM lambda_p"] = [] { return *momento2008(e17(150)).FLM_x.lambda_p; };
    v["E17 FLA lambda"] = [] { return *momento2008(e17(150)).FLA_x.lambda; };
    v["E17 FLA lambda_p"] = [] { return *momento2008(e17(150)).FLA_x.lambda_p; };
    v["E17 Zy fy"] = [] { return momento2008(e17(150)).Mpl_y; };
    v["E17 1,5 Wy fy"] = [] { return momento2008(e17(150)).limiteElastico_y; };
    // The weak axis is capped by the elastic limit, since 1.5·Wy·fy = 3303.75 is below Zy·fy =
    // 3372.5: 3303.75/1.1 = 3003.4.
    v["E17 MRdy"] = [] { return momento2008(e17(150)).MRdy; };
    // E19: tension with bending on the same member.
    auto e19 = [] {
        Entradas2008 in = e17(300);
        // With the net area equal to the gross area, rupture gives 49.7·40/1.35 = 1472.6 and
        // yielding 49.7·25/1.1 = 1129.5, so yielding sets the ratio 300/1129.5 = 0.2656.
        in.barra.An = in.secao.Ag;
        in.barra.Ct = 1;
        in.esforcos.Nd = 300;
        in.esforcos.Mdx = 6000;
        return verifica2008(in, Esforco::Flexotracao);
    };
    v["E19 Nt,Rd escoamento"] = [=] { return e19().tracao->Nt_Rd_esc; };
    v["E19 Nt,Rd ruptura"] = [=] { return e19().tracao->Nt_Rd_rup; };
    v["E19 NSd/NRd"] = [=] { return e19().interacao->razaoN; };
    // The axial ratio is above 0.2, so the moment counts by 8/9: 0.2656 + 8/9·6000/12452.3 =
    // 0.6939.
    v["E19 interacao"] = [=] { return e19().interacao->valor; };
    // E20: shear of a rolled I without stiffeners.
    auto e20 = [] {
        return cisalhamento2008(membro(iLaminado(15.2, 8.48, 0.912, 0.589, 15.2 - 2 * 0.912), 25), 'x');
    };
    v["E20 h/tw"] = [=] { return e20().lambda; };
    v["E20 lambda_p"] = [=] { return e20().lambda_p; };
    // The shear area uses the whole depth, 0.6·25·15.2·0.589 = 134.29, while the slenderness uses
    // the height between flanges, 13.376/0.589 = 22.71. Being under λp, the resistance is simply
    // 134.29/1.1.
    v["E20 Vpl"] = [=] { return e20().Vpl; };
    v["E20 VRd"] = [=] { return e20().V_Rd; };
    // E21: simply supported, uniform load, braced at the ends.
    v["E21 Cb"] = [] { return Cb2008(1.0, 0.75, 1.0, 0.75); };
    return v;
}

}  // namespace

// exemplos checks numbers against a table; the other slots check behaviour that a number alone
// does not show: refusals, defaults, and the link between section kinds and rules.
class Norma2008Test : public QObject {
    Q_OBJECT
private slots:
    void exemplos_data();
    void exemplos();
    void cantoneiraSimplesNaoCoberta();
    void tuboForaDoEscopo();
    void kzLzPadraoEhOMaior();
    void segundaOrdemSemB1();
    void cadaLinhaTemAsRegras2008();
};

void Norma2008Test::exemplos_data()
{
    // Names and types must match the QFETCH calls in exemplos().
    QTest::addColumn<QString>("chave");
    QTest::addColumn<double>("esperado");
    QTest::addColumn<double>("tolerancia");  // relative when below 1, else absolute of the printed digits
    QTest::addColumn<bool>("relativa");
    // The key serves both as row name and as first column, so a failure names the quantity. A
    // relative 0.001 on 47730 accepts ±47.73, while an absolute 0.5 on 74 accepts 74.29.
    auto rel = [](const char* k, double v, double t) { QTest::newRow(k) << QString(k) << v << t << true; };
    auto abs = [](const char* k, double v, double t) { QTest::newRow(k) << QString(k) << v << t << false; };
    rel("E1 MRdx", 47730, 0.001);
    abs("E2 bf/2tf", 7.8, 0.05);
    abs("E2 h/tw", 74, 0.5);
    rel("E2 MRdx", 51840, 0.001);
    abs("E3 h/tw", 110.1, 0.05);
    abs("E3 lambda_p", 106.35, 0.005);
    abs("E3 lambda_r", 161.22, 0.005);
    rel("E3 MRdx", 72820, 0.002);
    abs("E4 h/tw", 88.1, 0.05);
    rel("E4 MRdx", 82550, 0.001);
    abs("E5 h/tw", 176.2, 0.05);
    abs("E5 ar", 2.318, 0.0005);
    abs("E5 kpg", 0.98168, 0.000005);
    rel("E5 MRdx", 51380, 0.003);
    abs("E6a limite D/t", 88, 1e-9);
    rel("E6a Ne", 2901.42, 0.01);
    abs("E6a lambda0", 0.57, 0.01);
    abs("E6a chi", 0.87, 0.01);
    // Zero tolerance: an element under its limit must give exactly 1, not a value that is merely
    // close.
    abs("E6a Q", 1.0, 0);
    abs("E6b limite AA", 42.1, 0.05);
    abs("E6b bef = b", 22.24, 0);
    rel("E6b Ne", 2414.42, 0.01);
    abs("E6b lambda0", 0.63, 0.01);
    abs("E6b chi", 0.85, 0.01);
    rel("E6c Ne", 189.98, 0.01);
    abs("E6c lambda0", 2.25, 0.01);
    abs("E6c chi", 0.17, 0.01);
    rel("E6d Ne", 199.75, 0.01);
    abs("E6d lambda0", 2.20, 0.01);
    abs("E6d chi", 0.18, 0.01);
    abs("E6f limite", 12.7, 0.05);
    abs("E6f Qs", 0.75, 0.01);
    rel("E6f Ne", 1077.22, 0.01);
    abs("E6f lambda0", 0.82, 0.01);
    abs("E6f chi", 0.75, 0.01);
    abs("E6f chi*Q", 0.57, 0.01);
    abs("E6g Q", 1.0, 0);
    rel("E6g Ne", 402.46, 0.01);
    abs("E6g lambda0", 1.55, 0.01);
    abs("E6g chi", 0.36, 0.01);
    rel("E7 Fe", 57.4, 0.005);
    rel("E7 chi*fy", 26.8, 0.005);
    rel("E7 Nn", 4585, 0.005);
    rel("E7 NcRd", 4168, 0.005);
    abs("E7 Q", 1.0, 0);
    rel("E10 Lp", 177.6, 0.005);
    rel("E10 Lr", 517, 0.005);
    rel("E10 Mn", 46030, 0.005);
    rel("E10 MRdx", 41840, 0.005);
    abs("E13 D/t", 50.79, 0.005);
    abs("E13 lambda_p", 40.58, 0.005);
    abs("E13 lambda_r", 179.71, 0.005);
    rel("E13 MRdx", 18585, 0.001);
    rel("E16 Ney", 2925.7, 0.001);
    rel("E16 Nez", 4186.3, 0.001);
    rel("E16 kc", 0.3651, 0.001);
    rel("E16 limite mesa", 10.94, 0.001);
    abs("E16 Qs", 1.0, 0);
    rel("E16 chi(Q=1)", 0.7785, 0.001);
    rel("E16 sigma", 19.463, 0.001);
    rel("E16 bef", 27.979, 0.001);
    rel("E16 Aef", 53.989, 0.001);
    rel("E16 Qa", 0.7713, 0.001);
    rel("E16 lambda0", 0.6792, 0.001);
    rel("E16 chi", 0.8244, 0.001);
    rel("E16 NcRd", 1011.6, 0.001);
    rel("E17 lambda_p", 49.78, 0.001);
    rel("E17 lambda_r", 146.53, 0.001);
    rel("E17 Mpl", 15385, 0.001);
    rel("E17 Mr", 9688, 0.001);
    rel("E17 Lb 150", 13986.4, 0.001);
    rel("E17 Lb 300", 12452.3, 0.001);
    rel("E17 Lb 800", 5310.2, 0.001);
    rel("E17 FLM lambda", 8.505, 0.001);
    rel("E17 FLM lambda_p", 10.748, 0.001);
    rel("E17 FLA lambda", 50.10, 0.001);
    rel("E17 FLA lambda_p", 106.35, 0.001);
    rel("E17 Zy fy", 3372.5, 0.001);
    rel("E17 1,5 Wy fy", 3303.75, 0.001);
    rel("E17 MRdy", 3003.4, 0.001);
    rel("E19 Nt,Rd escoamento", 1129.5, 0.001);
    rel("E19 Nt,Rd ruptura", 1472.6, 0.001);
    rel("E19 NSd/NRd", 0.2656, 0.001);
    rel("E19 interacao", 0.6939, 0.001);
    rel("E20 h/tw", 22.71, 0.001);
    rel("E20 lambda_p", 69.57, 0.001);
    rel("E20 Vpl", 134.29, 0.001);
    rel("E20 VRd", 122.08, 0.001);
    // Worked by hand: 12.5·1/(2.5·1 + 3·0.75 + 4·1 + 3·0.75) = 12.5/11 = 1.136.
    abs("E21 Cb", 1.136, 0.001);
}

void Norma2008Test::exemplos()
{
    QFETCH(QString, chave);
    QFETCH(double, esperado);
    QFETCH(double, tolerancia);
    QFETCH(bool, relativa);
    // Built on the first row and kept for the others. The entries are functions, so no result is
    // carried from one row to the next.
    static const auto tabela = valores();
    const auto it = tabela.find(chave);
    // A key missing from the map fails with its name, before the iterator is dereferenced.
    QVERIFY2(it != tabela.end(), qPrintable(chave));
    const double valor = it->second();
    const double limite = relativa ? tolerancia * std::fabs(esperado) : tolerancia;
    // The small term absorbs rounding in the subtraction, which matters for rows with zero
    // tolerance or a limit on the boundary.
    QVERIFY2(std::fabs(valor - esperado) <= limite + 1e-12,
             qPrintable(QStringLiteral("%1: %2, esperado %3").arg(chave).arg(valor, 0, 'g', 8).arg(esperado)));
}

void Norma2008Test::cantoneiraSimplesNaoCoberta()
{
    SecaoMomento s;
    s.tipo = Perfil::Cantoneira_Abas_Iguais;
    s.A = s.L = 10;
    s.e = 1;
    Entradas2008 in = membro(s, 25, 100);
    in.esforcos.Mdx = 1000;
    // Goes through the full verification rather than momento2008, because the refusal is reported
    // in the general result.
    const Resultado2008 r = verifica2008(in, Esforco::Flexao);
    QVERIFY(r.naoCoberto);
    QCOMPARE(QString::fromStdString(r.mensagem), QStringLiteral("não coberto pela NBR 8800:2008 neste programa"));
    // A refused case has no ratio at all. A zero would read as a member that is met with room to
    // spare.
    QVERIFY(!razao2008(r, in.esforcos));
}

void Norma2008Test::tuboForaDoEscopo()
{
    SecaoMomento s;
    s.tipo = Perfil::Tubular_Circular;
    s.R = 50;
    s.e = 0.25;  // D/t = 400 > 0.45·E/fy = 360
    s.Ag = 78.3;
    s.Ix = s.Iy = 97000;
    Entradas2008 in = membro(s, 25);
    in.barra.KxLx = in.barra.KyLy = 300;
    in.esforcos.Nd = 10;
    const Resultado2008 r = verifica2008(in, Esforco::Compressao);
    // Unlike the angle in bending, the compression result is present here but marked as refused,
    // with zero resistance. The ratio must then be absent, as 10/0 has no meaning.
    QVERIFY(r.compressao->recusada);
    QCOMPARE(r.compressao->Nc_Rd, 0.0);
    QVERIFY(!razao2008(r, in.esforcos));
}

// A.9: with Kz·Lz left to its default, the larger of Kx·Lx and Ky·Ly, the
// torsional force of the welded I governs and Nc,Rd falls.
void Norma2008Test::kzLzPadraoEhOMaior()
{
    Entradas2008 in = membro(iSoldado(62, 60, 20, 1.0, 0.5), 25);
    // The short y length keeps flexure out of the way: the 2925.7 kN of E16 at 300 becomes
    // 2925.7·(300/200)² = 6583 at 200, above the torsional force, which at 400 is under the 4186.3
    // it had at 300.
    in.barra.KxLx = 400;
    in.barra.KyLy = 200;
    const ResultadoCompressao2008 padrao = compressao2008(in);
    QVERIFY(padrao.Ne.KzLzPadrao);
    QCOMPARE(padrao.Ne.KzLz, 400.0);
    QCOMPARE(QString::fromStdString(padrao.Ne.governa), QStringLiteral("Nez"));
    // A typed length replaces the default and clears its flag, even when it is shorter than the
    // larger of the other two.
    in.barra.KzLz = 200;
    const ResultadoCompressao2008 curto = compressao2008(in);
    QVERIFY(!curto.Ne.KzLzPadrao);
    // The margin of 10% shows that the default really changes the resistance, beyond any rounding.
    QVERIFY(padrao.Nc_Rd < 0.9 * curto.Nc_Rd);
}

// The typed moments of a braced member are amplified by B1; moments
// already of second order are taken as they are.
void Norma2008Test::segundaOrdemSemB1()
{
    Entradas2008 in = e17(300);
    // Both the buckling lengths and the plain lengths Lx and Ly are set, so no length of the
    // member is left at its default, apart from the torsional one.
    in.barra.KxLx = in.barra.KyLy = in.barra.Lx = in.barra.Ly = 300;
    in.esforcos.Nd = 200;
    in.esforcos.Mdx = 3000;
    const Resultado2008 b1 = verifica2008(in, Esforco::Flexocompressao);
    // Ne1x = π²·20 000·8581/300² = 18 820.4 kN, Cmx = 1: B1x = 1/(1 − 200/18 820.4).
    QCOMPARE_NEAR(*b1.interacao->B1x, 1.010741, 1e-6);
    // The moment used in the interaction must be the amplified one, 3000·1.010741 = 3032.2, and
    // not the typed value.
    QCOMPARE_NEAR(b1.interacao->MSdx, 3000 * *b1.interacao->B1x, 1e-9);
    in.barra.momentosSegundaOrdem = true;
    const Resultado2008 so = verifica2008(in, Esforco::Flexocompressao);
    // The factor is absent rather than equal to 1, which tells a moment taken as given from one
    // that was amplified by nothing.
    QVERIFY(!so.interacao->B1x);
    QCOMPARE(so.interacao->MSdx, 3000.0);
    // With the same axial force, the smaller moment must lower the interaction value.
    QVERIFY(so.interacao->valor < b1.interacao->valor);
}

// Every row of the table of section kinds carries the edition's rules of its
// type, the same in both groups; only the single angles leave bending out.
void Norma2008Test::cadaLinhaTemAsRegras2008()
{
    for (const TipoSecao& linha : tiposSecao()) {
        // Must come first, since the checks below dereference the pointer. The row's janela text
        // is the message, so a failure names the section kind.
        QVERIFY2(linha.norma2008, linha.janela);
        // Compares addresses, not contents: the lookup by type must return the very object the row
        // points to, so there is one set of rules and not two copies.
        QCOMPARE(&regras2008(linha.tipoPerfil()), linha.norma2008);
        const bool simples = linha.tipo == TipoPerfil::Cantoneira_Abas_Iguais
            || linha.tipo == TipoPerfil::Cantoneira_Abas_Desiguais;
        QCOMPARE(linha.norma2008->flexaoCoberta, !simples);
        QVERIFY2(linha.norma2008->cisalhamento, linha.janela);
        QVERIFY2(linha.norma2008->torcao, linha.janela);
    }
    // A type outside the table still returns a valid reference, to rules with no shear entry, so
    // callers test the entry and not the reference.
    QVERIFY(!regras2008(-1).cisalhamento);
}

// No application object is created, as the calculations need none. The moc output follows because
// the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(Norma2008Test)
#include "Norma2008Test.moc"
