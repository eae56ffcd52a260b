// Moment strength of the U channel, double angles, welded box, solid
// rectangle and circular tube.
#include <QtTest>

#include <cmath>

#include "ScriptedUser.h"
#include "Secoes.h"
#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/flexure/Anexo_D.h"

using Strings = std::vector<std::string>;

class MomentoOutrosTest : public QObject {
    Q_OBJECT
private slots:
    void uFltX_data();
    void uFltX();
    void uLocal();
    void uSlenderFlangeAboutY();
    void uEffectiveWebAboutY_data();
    void uEffectiveWebAboutY();
    void uWebLimitKeptUnderCompression();
    void uSlenderWeb();

    void boxFlt_data();
    void boxFlt();
    void boxLocal();
    void boxEffectiveWidths();
    void boxSlenderElements();
    void boxWebLimitUnderCompression();

    void doubleAngles();
    void doubleAnglesFlangeInTension_data();
    void doubleAnglesFlangeInTension();
    void doubleAnglesBraced();
    void doubleAnglesUnequal();

    void solidRectangle_data();
    void solidRectangle();

    void circularTube_data();
    void circularTube();
    void circularTubeNeverKeepsEarlierValue();
};

// U channel.

void MomentoOutrosTest::uFltX_data()
{
    QTest::addColumn<double>("Lby");
    QTest::addColumn<double>("Mn");
    QTest::addColumn<QString>("text");
    QTest::newRow("Lby 60, plastic") << 60.0 << 3925.0 << "l = 37,81 < lr";
    QTest::newRow("Lby 150, inelastic") << 150.0 << 3300.86 << "lr < l = 94,52 < lt";
    QTest::newRow("Lby 400, elastic Mcr") << 400.0 << 1362.68 << "lt < l = 252,06";
    QTest::newRow("Lby 0, braced") << 0.0 << 3925.0 << "l = 0,00 < lr";
}

void MomentoOutrosTest::uFltX()
{
    QFETCH(double, Lby);
    QFETCH(double, Mn);
    QFETCH(QString, text);
    DesignCase dc;
    Secoes::uLaminado(dc);
    dc.Lby = Lby;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLT_X(dc, ui), Mn, 0.005);
    QCOMPARE_NEAR(dc.ry, 1.58693, 0.000005);
    QCOMPARE_NEAR(dc.beta1, 306581.0, 0.5);
    QCOMPARE_NEAR(dc.beta2, 16211.75, 0.005);
    QCOMPARE_NEAR(dc.lambda_r, 200.672, 0.0005);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLT_x), text);
}

void MomentoOutrosTest::uLocal()
{
    DesignCase dc;
    Secoes::uLaminado(dc);
    dc.Lbx = 100;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLM_X(dc, ui), 3925, 1e-9);
    QCOMPARE_NEAR(dc.lambda, 5.798, 0.0005);  // B/D, not B/2D
    QCOMPARE_NEAR(FLA_X(dc, ui), 3925, 1e-9);
    QCOMPARE_NEAR(dc.lambda, 36.2857, 0.00005);  // H/e
    QCOMPARE_NEAR(FLT_Y(dc, ui), 687.5, 1e-9);
    QCOMPARE_NEAR(FLM_Y(dc, ui), 687.5, 1e-9);
    QCOMPARE_NEAR(dc.lambda_p, 32.072, 0.0005);
    QCOMPARE_NEAR(dc.lambda_r, 31.897, 0.0005);  // below λp: no inelastic range
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLM_y), QStringLiteral("l = 5,80 < lr"));
    QCOMPARE_NEAR(FLA_Y(dc, ui), 687.5, 1e-9);
    QVERIFY(ui.messages.empty());

    Momento_Resistente(dc, ui);
    QCOMPARE(dc.Mnx, 3925.0);
    QCOMPARE(dc.Mny, 687.5);
}

void MomentoOutrosTest::uSlenderFlangeAboutY()
{
    // B/D = 16.4 above the unrounded 0.55·√(E/fy) = 15.75.
    DesignCase dc;
    Secoes::uLaminado(dc);
    dc.Perfil_U_Flexao.D = 0.35;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLA_Y(dc, ui), 1.0, 0);
    QCOMPARE_NEAR(dc.lambda_r, 15.7496, 0.00005);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_y), QStringLiteral("lt < l = 16,40"));
    QCOMPARE(ui.messages, Strings{MensagemMomento::AlmaEsbeltaY});

    ui.messages.clear();
    Momento_Resistente(dc, ui);
    QCOMPARE(dc.Mny, 1.0);
    QCOMPARE(ui.messages, Strings{MensagemMomento::AlmaEsbeltaY});
}

void MomentoOutrosTest::uEffectiveWebAboutY_data()
{
    // Computed by hand: b_ef = 862·e/√250·(1 − 152/(√250·H/e)), limited to H;
    // I_ef = 2·D·B³/12 + b_ef·e³/12; x̄ = (H·b_ef²/2 + (B − b_ef)²·D)/(H·b_ef + 2·(B − b_ef)·D).
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("b_ef");
    QTest::addColumn<double>("W_ef");
    QTest::addColumn<double>("Mn");
    QTest::newRow("web e 0.3, b_ef 14.034") << 0.3 << 14.03401 << 7.052326 << 176.308;
    QTest::newRow("web e 0.56, b_ef limited to H") << 0.56 << 20.32 << 4.839431 << 120.986;
}

void MomentoOutrosTest::uEffectiveWebAboutY()
{
    QFETCH(double, e);
    QFETCH(double, b_ef);
    QFETCH(double, W_ef);
    QFETCH(double, Mn);
    // B = 10, D = 0.3: B/D = 33.3 above λp = 32.07, the elastic range.
    DesignCase dc;
    Secoes::uLaminado(dc);
    dc.Perfil_U_Flexao.B = 10;
    dc.Perfil_U_Flexao.D = 0.3;
    dc.Perfil_U_Flexao.e = e;
    // The height typed in the axial U window plays no part.
    dc.Perfil_U_Laminado.d = 999;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLM_Y(dc, ui), Mn, 0.0005);
    QCOMPARE_NEAR(dc.b_ef, b_ef, 0.000005);
    QCOMPARE_NEAR(dc.W_ef, W_ef, 0.000001);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLM_y), QStringLiteral("lt < l = 33,33"));
    dc.Perfil_U_Laminado.d = 0;
    QCOMPARE_NEAR(FLM_Y(dc, ui), Mn, 0.0005);
}

void MomentoOutrosTest::uWebLimitKeptUnderCompression()
{
    // The U keeps λp = 3.5·√(E/fy) whatever the axial force.
    DesignCase dc;
    Secoes::uLaminado(dc);
    dc.Tipo_Esforco = Esforco::Flexocompressao;
    dc.Nd = 300;
    ScriptedUser ui(dc);
    FLA_X(dc, ui);
    QCOMPARE_NEAR(dc.lambda_p, 100.2247, 0.00005);
}

void MomentoOutrosTest::uSlenderWeb()
{
    // A U with the slender-web numbers of the welded I (hw = H = 96, e 0.5,
    // B 20, D 2, Wx 4579.4133, rt 5.2, Lby 300) gives the same 107053.59.
    DesignCase dc;
    Secoes::uLaminado(dc);
    dc.Lby = 300;
    auto& p = dc.Perfil_U_Flexao;
    p.H = 96;
    p.e = 0.5;
    p.B = 20;
    p.D = 2;
    p.Wx = 4579.4133;
    p.Zx = 5000;
    p.rt = 5.2;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLA_X(dc, ui), 107053.59, 0.005);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_x), QStringLiteral("lt < l = 192,00"));
}

// Welded box.

void MomentoOutrosTest::boxFlt_data()
{
    QTest::addColumn<double>("Lby");
    QTest::addColumn<double>("Mn");
    QTest::addColumn<QString>("text");
    QTest::newRow("Lby 500, plastic") << 500.0 << 53906.25 << "l = 46,49 < lr";
    QTest::newRow("Lby 2000, inelastic") << 2000.0 << 53193.44 << "lr < l = 185,96 < lt";
    // By hand: λ = 40000/10.75484 = 3719.254 > λr; Mcr = 1.95·E·√(It·Ag)/λ.
    QTest::newRow("Lby 40000, elastic") << 40000.0 << 22800.21 << "lt < l = 3719,25";
    QTest::newRow("Lby 0, braced") << 0.0 << 53906.25 << "l = 0,00 < lr";
}

void MomentoOutrosTest::boxFlt()
{
    QFETCH(double, Lby);
    QFETCH(double, Mn);
    QFETCH(QString, text);
    DesignCase dc;
    Secoes::caixao(dc);
    dc.Lby = Lby;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLT_X(dc, ui), Mn, 0.005);
    QCOMPARE_NEAR(dc.ry, 10.7548, 0.00005);
    QCOMPARE_NEAR(dc.lambda_p, 104.873, 0.0005);
    QCOMPARE_NEAR(dc.lambda_r, 3399.694, 0.0005);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLT_x), text);
}

void MomentoOutrosTest::boxLocal()
{
    DesignCase dc;
    Secoes::caixao(dc);
    dc.Lby = 500;
    dc.Lbx = 500;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLM_X(dc, ui), 53906.25, 1e-9);
    QCOMPARE_NEAR(dc.lambda, 24, 1e-12);
    QCOMPARE_NEAR(dc.lambda_p, 32.072, 0.0005);
    QCOMPARE_NEAR(dc.lambda_r, 24.022, 0.0005);
    QCOMPARE_NEAR(FLA_X(dc, ui), 53906.25, 1e-9);
    QCOMPARE_NEAR(dc.lambda, 37.5, 1e-12);

    // About y, by hand: rx 15.6957, λp = 2665·√(4.5e6)/50000 = 113.07: plastic 50000.
    QCOMPARE_NEAR(FLT_Y(dc, ui), 50000, 1e-9);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLT_y), QStringLiteral("l = 31,86 < lr"));
    // Webs B/tw = 40 > λp: the effective webs, fully effective here, give fy·Wy.
    QCOMPARE_NEAR(FLM_Y(dc, ui), 25 * 17350.0 / 15, 1e-8);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLM_y), QStringLiteral("lt < l = 40,00"));
    QCOMPARE_NEAR(FLA_Y(dc, ui), 50000, 1e-9);
    QVERIFY(ui.messages.empty());

    Momento_Resistente(dc, ui);
    QCOMPARE(dc.Mnx, 53906.25);
    QCOMPARE_NEAR(dc.Mny, 28916.667, 0.0005);
}

void MomentoOutrosTest::boxEffectiveWidths()
{
    DesignCase dc;
    Secoes::caixao(dc);

    // Flanges of the example: b_ef 37.08 is limited to A = 30, the whole
    // flange is effective and W_ef,x = Wx.
    QCOMPARE_NEAR(Wef_Caixao_X(dc), 1847.65625, 1e-8);
    QCOMPARE(dc.b_ef, 30.0);
    QCOMPARE_NEAR(dc.I_ef, 36953.125, 1e-8);

    // Webs of the example: b_ef 38.61 is limited to B − 2·tf = 37.5 and the
    // effective inertia is the gross Iy 17350 (not 16568.33), so W_ef,y = Wy.
    QCOMPARE_NEAR(Wef_Caixao_Y(dc), 17350.0 / 15, 1e-8);
    QCOMPARE(dc.b_ef, 37.5);
    QCOMPARE_NEAR(dc.I_ef, 17350, 1e-8);

    // A wide flange, A = 40, tf = 1 (λ = 40): by hand b_ef = 39.60507 < A and
    // I_ef = 39271.588 below the gross 39572; W_ef,x = I_ef/20.
    auto& p = dc.Perfil_Caixa_Flexao;
    p.A = 40;
    p.tf = 1;
    QCOMPARE_NEAR(Wef_Caixao_X(dc), 1963.5794, 0.00005);
    QCOMPARE_NEAR(dc.b_ef, 39.60507, 0.000005);
    dc.Ag = 2 * 40 * 1 + 2 * 38 * 1;
    p.Zx = 2000;
    p.Wx = 39572.0 / 20;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLM_X(dc, ui), 25 * 1963.5794, 0.002);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLM_x), QStringLiteral("lt < l = 40,00"));
}

void MomentoOutrosTest::boxSlenderElements()
{
    DesignCase dc;
    Secoes::caixao(dc);
    dc.Lby = 500;
    dc.Lbx = 500;
    auto& p = dc.Perfil_Caixa_Flexao;

    // Webs (B − 2tf)/tw = 187.5 > 160.36: message and 0, which governs Mnx.
    p.tw = 0.2;
    ScriptedUser ui(dc);
    QCOMPARE(FLA_X(dc, ui), 0.0);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_x), QStringLiteral("lt < l = 187,50"));
    QCOMPARE(ui.messages, Strings{MensagemMomento::ElementoEsbeltoX});
    ui.messages.clear();
    Momento_Resistente(dc, ui);
    QCOMPARE(dc.Mnx, 0.0);
    QCOMPARE(dc.Mn_FLA_x, 0.0);

    // Flanges A/tf = 166.7 > 160.36 read as webs about y: message and 1.0.
    p.tw = 1;
    p.tf = 0.18;
    ui.messages.clear();
    QCOMPARE(FLA_Y(dc, ui), 1.0);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_y), QStringLiteral("lt < l = 166,67"));
    QCOMPARE(ui.messages, Strings{MensagemMomento::AlmaEsbeltaY});
}

void MomentoOutrosTest::boxWebLimitUnderCompression()
{
    // n = 200/(0.9·150·25) = 0.059259: λp = 100.2247·(1 − 2.8·n) = 83.595 (by hand).
    DesignCase dc;
    Secoes::caixao(dc);
    dc.Tipo_Esforco = Esforco::Flexocompressao;
    dc.Nd = 200;
    dc.Nd_E = 5000;
    ScriptedUser ui(dc);
    FLA_X(dc, ui);
    QCOMPARE_NEAR(dc.lambda_p, 83.595, 0.0005);
    FLA_Y(dc, ui);
    QCOMPARE_NEAR(dc.lambda_p, 83.595, 0.0005);
}

// Double angles.

void MomentoOutrosTest::doubleAngles()
{
    DesignCase dc;
    Secoes::cantoneiraDupla(dc);
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(S_Cantoneiras(dc), 778.2998, 0.00005);
    QCOMPARE_NEAR(betax_Cantoneiras(dc), 6.79859, 0.000005);

    QCOMPARE_NEAR(FLT_X(dc, ui), 1232.5, 1e-9);
    QCOMPARE_NEAR(dc.lambda, 46.8432, 0.00005);
    QCOMPARE_NEAR(dc.Mcr, 34391.55, 0.005);
    QCOMPARE_NEAR(dc.Mr, 1232.5, 1e-9);

    QCOMPARE_NEAR(FLM_X(dc, ui), 1232.5, 1e-9);
    QCOMPARE_NEAR(dc.lambda, 10, 1e-12);
    QCOMPARE_NEAR(dc.Mcr, 6771.355, 0.0005);
    QCOMPARE(ui.messages, Strings{MensagemMomento::MesaCantoneira});

    QCOMPARE_NEAR(FLA_X(dc, ui), 1232.5, 1e-9);

    // Through the dispatch: the flange message on every run, no range
    // texts, and no y values, not even those of an earlier run.
    dc.Mny = 999;
    dc.Mn_FLT_y = 999;
    dc.Intervalo_FLT_x = "earlier";
    dc.Intervalo_FLA_y = "earlier";
    for (int run = 1; run <= 2; ++run) {
        ui.messages.clear();
        Momento_Resistente(dc, ui);
        QCOMPARE(dc.Mnx, 1232.5);
        QCOMPARE(dc.Mny, 0.0);
        QCOMPARE(dc.Mn_FLT_y, 0.0);
        QVERIFY(dc.Intervalo_FLT_x.empty());
        QVERIFY(dc.Intervalo_FLA_y.empty());
        QCOMPARE(ui.messages, Strings{MensagemMomento::MesaCantoneira});
    }
}

void MomentoOutrosTest::doubleAnglesFlangeInTension_data()
{
    // Mesa_Comprimida = 2: βx = 4.6 − 778.2998/354 = 2.40141; the formula
    // gives a negative Mcr (by hand), whose magnitude is the critical moment.
    QTest::addColumn<double>("Lby");
    QTest::addColumn<double>("Mcr");
    QTest::addColumn<double>("Mn");
    QTest::newRow("Lby 200: |−15061.28| above Mr") << 200.0 << 15061.28 << 1232.5;
    QTest::newRow("Lby 4000: |−931.38| governs") << 4000.0 << 931.38 << 931.38;
}

void MomentoOutrosTest::doubleAnglesFlangeInTension()
{
    QFETCH(double, Lby);
    QFETCH(double, Mcr);
    QFETCH(double, Mn);
    DesignCase dc;
    Secoes::cantoneiraDupla(dc);
    dc.Mesa_Comprimida = 2;
    dc.Lby = Lby;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(betax_Cantoneiras(dc), 2.40141, 0.000005);
    QCOMPARE_NEAR(FLT_X(dc, ui), Mn, 0.005);
    QCOMPARE_NEAR(dc.Mcr, Mcr, 0.005);
    Momento_Resistente(dc, ui);
    QVERIFY(dc.Mnx > 0);
    QCOMPARE_NEAR(dc.Mnx, Mn, 0.005);
}

void MomentoOutrosTest::doubleAnglesBraced()
{
    // Lby = 0: no critical moment to divide out; Mr for either flange.
    for (int mesa : {1, 2}) {
        DesignCase dc;
        Secoes::cantoneiraDupla(dc);
        dc.Mesa_Comprimida = mesa;
        dc.Lby = 0;
        ScriptedUser ui(dc);
        QCOMPARE(FLT_X(dc, ui), 1232.5);
    }
}

void MomentoOutrosTest::doubleAnglesUnequal()
{
    // Unequal legs A 10 (horizontal), B 15 (vertical, the L of the formulas),
    // e 1, t 1, x 4.5, Y0 2.3, Ag 48.4, Ix 1100, Iy 800, Wx 100, It 16,
    // Lby 300; by hand: c1 = 10.5, c2 = 4, F = 20, K = 7²·20 + 20/12,
    // S = 3717.6302, βx = 7.97966, λ = 73.790, Mcr = 23866.90 > Mr = 2500.
    DesignCase dc;
    dc.Tipo_Perfil = Perfil::Cantoneira_Dupla_Abas_Desiguais;
    dc.fy = 25;
    dc.Cb = 1;
    dc.Lby = 300;
    dc.Mesa_Comprimida = 1;
    dc.Ag = 48.4;
    dc.Ix = 1100;
    dc.Iy = 800;
    dc.Canto_Dupla_Desiguais_Flexao = {10, 15, 1, 1, 100, 0, 16, 0, 0, 0, 4.5, 2.3};
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(S_Cantoneiras(dc), 3717.6302, 0.00005);
    QCOMPARE_NEAR(betax_Cantoneiras(dc), 7.97966, 0.000005);
    QCOMPARE_NEAR(FLT_X(dc, ui), 2500, 1e-9);
    QCOMPARE_NEAR(dc.Mcr, 23866.90, 0.005);
    // FLM uses the horizontal leg A/e = 10 for both types.
    FLM_X(dc, ui);
    QCOMPARE_NEAR(dc.lambda, 10, 1e-12);
}

// Solid rectangle.

void MomentoOutrosTest::solidRectangle_data()
{
    // H 20, B 10 with the window's Ag 200, Ix 6666.67, Iy 1666.67, Wx 666.67,
    // Wy 333.33; It 4580, Zx 1000, Zy 500 typed. By hand: ry 2.88675,
    // Mpl 25000, Mr 16666.67 (no residual stress), λp 102.025, λr 2295.554.
    QTest::addColumn<double>("Lby");
    QTest::addColumn<double>("Mn");
    QTest::addColumn<QString>("text");
    QTest::newRow("Lby 200, plastic") << 200.0 << 25000.0 << "l = 69,28 < lr";
    QTest::newRow("Lby 1000, inelastic") << 1000.0 << 24071.57 << "lr < l = 346,41 < lt";
    QTest::newRow("Lby 10000, elastic") << 10000.0 << 11044.49 << "lt < l = 3464,10";
    QTest::newRow("Lby 0, braced") << 0.0 << 25000.0 << "l = 0,00 < lr";
}

void MomentoOutrosTest::solidRectangle()
{
    QFETCH(double, Lby);
    QFETCH(double, Mn);
    QFETCH(QString, text);
    DesignCase dc;
    dc.Tipo_Perfil = Perfil::Retangular_Cheia;
    dc.fy = 25;
    dc.Cb = 1;
    dc.Ag = 200;
    dc.Ix = 20000.0 / 3;
    dc.Iy = 5000.0 / 3;
    dc.Perfil_Ret_Cheia_Flexao = {20, 10, 4580, 0, 1000, 500, 2000.0 / 3, 1000.0 / 3};
    dc.Lby = Lby;
    dc.Lbx = 100;
    ScriptedUser ui(dc);
    Momento_Resistente(dc, ui);
    QCOMPARE_NEAR(dc.Mnx, Mn, 0.005);
    QCOMPARE_NEAR(dc.Mn_FLT_x, Mn, 0.005);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLT_x), text);
    QCOMPARE(dc.Mny, 12500.0);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLT_y), QStringLiteral("l = 17,32"));
    QVERIFY(dc.Intervalo_FLM_x.empty() && dc.Intervalo_FLA_y.empty());
}

// Circular tube.

void MomentoOutrosTest::circularTube_data()
{
    // R 10; Zx 150 and Wx 115 typed for the test: Mpl 3750, Mr 2875.
    // λp = 1783.5/25 = 71.34, λr = 2255/25 = 90.2.
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("Mn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("message");
    QTest::newRow("e 0.5, λ 40: Mpl") << 0.5 << 3750.0 << "l = 40,00 < lr" << false;
    QTest::newRow("e 0.25, λ 80: Mr") << 0.25 << 2875.0 << "lr < l = 80,00 < lt" << false;
    QTest::newRow("λ = λr 90.2: Mr") << 20 / 90.2 << 2875.0 << "lr < l = 90,20 < lt" << false;
    QTest::newRow("e 0.2, λ 100: message, 0") << 0.2 << 0.0 << "lt < l = 100,00" << true;
}

void MomentoOutrosTest::circularTube()
{
    QFETCH(double, e);
    QFETCH(double, Mn);
    QFETCH(QString, text);
    QFETCH(bool, message);
    DesignCase dc;
    dc.Tipo_Perfil = Perfil::Tubular_Circular;
    dc.fy = 25;
    dc.Perfil_Circ_Flexao.R = 10;
    dc.Perfil_Circ_Flexao.e = e;
    dc.Perfil_Circ_Flexao.Zx = 150;
    dc.Perfil_Circ_Flexao.Wx = 115;
    ScriptedUser ui(dc);
    Momento_Resistente(dc, ui);
    QCOMPARE(dc.Mnx, Mn);
    QCOMPARE(dc.Mny, Mn);
    QCOMPARE(dc.Mn_FLA_x, Mn);
    QCOMPARE(dc.Mn_FLA_y, Mn);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_x), text);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_y), text);
    QVERIFY(dc.Intervalo_FLT_x.empty() && dc.Intervalo_FLM_y.empty());
    // One wall, one message for both axes.
    QCOMPARE(ui.messages, message ? Strings{MensagemMomento::TuboEsbelto} : Strings{});
}

void MomentoOutrosTest::circularTubeNeverKeepsEarlierValue()
{
    DesignCase dc;
    dc.Tipo_Perfil = Perfil::Tubular_Circular;
    dc.fy = 25;
    dc.Perfil_Circ_Flexao = {10, 0.5, 0, 0, 150, 150, 115, 115};
    ScriptedUser ui(dc);
    Momento_Resistente(dc, ui);
    QCOMPARE(dc.Mnx, 3750.0);
    dc.Perfil_Circ_Flexao.e = 0.2;
    QCOMPARE(FLA_X(dc, ui), 0.0);
    Momento_Resistente(dc, ui);
    QCOMPARE(dc.Mnx, 0.0);
    QCOMPARE(dc.Mny, 0.0);
    QVERIFY(QString::fromUtf8(MensagemMomento::TuboEsbelto).endsWith(" Não aplicável a normalização utilizada."));
}

QTEST_GUILESS_MAIN(MomentoOutrosTest)
#include "MomentoOutrosTest.moc"
