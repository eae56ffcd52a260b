// Moment strength of the rolled and welded I/H sections, the range texts
// and Momento_Resistente's dispatch and clearing.
#include <QtTest>

#include <cmath>

#include "ScriptedUser.h"
#include "Secoes.h"
#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/flexure/Anexo_D.h"

class MomentoIHTest : public QObject {
    Q_OBJECT
private slots:
    void rangeTexts_data();
    void rangeTexts();
    void fltProperties();
    void fltX_data();
    void fltX();
    void flangeAndWebAboutX();
    void aboutY();
    void flaY_data();
    void flaY();
    void webLimitUnderCompression_data();
    void webLimitUnderCompression();
    void webLimitAtExactly0207();
    void webBoundaries_data();
    void webBoundaries();
    void slenderWeb();
    void slenderWebLateralLimit();
    void negativeKpg();
    void welded();
    void momentoResistente();
    void clearsEarlierRun();
    void zeroThicknessFaults();
};

void MomentoIHTest::rangeTexts_data()
{
    QTest::addColumn<int>("faixa");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<char>("sep");
    QTest::addColumn<QString>("text");
    QTest::newRow("plastic, comma") << int(Faixa::Plastica) << 39.2195 << ',' << "l = 39,22 < lr";
    QTest::newRow("inelastic, comma") << int(Faixa::Inelastica) << 78.439 << ',' << "lr < l = 78,44 < lt";
    QTest::newRow("elastic, comma") << int(Faixa::Elastica) << 209.1708 << ',' << "lt < l = 209,17";
    QTest::newRow("elastic, point") << int(Faixa::Elastica) << 192.0 << '.' << "lt < l = 192.00";
}

void MomentoIHTest::rangeTexts()
{
    QFETCH(int, faixa);
    QFETCH(double, lambda);
    QFETCH(char, sep);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(textoIntervalo(Faixa(faixa), lambda, sep)), text);
}

void MomentoIHTest::fltProperties()
{
    DesignCase dc;
    Secoes::iLaminado(dc);
    dc.Lby = 150;
    ScriptedUser ui(dc);
    FLT_X(dc, ui);
    QCOMPARE_NEAR(dc.ry, 3.8246263, 1e-7);  // √(727/49.7)
    QCOMPARE_NEAR(dc.rx, 13.1398606, 1e-7);
    QCOMPARE_NEAR(dc.beta1, 1023529.3, 0.1);
    QCOMPARE_NEAR(dc.beta2, 21781.6, 0.1);
    QCOMPARE_NEAR(dc.lambda_p, 50.112, 0.001);
    QCOMPARE_NEAR(dc.lambda_r, 177.905, 0.001);
    QCOMPARE_NEAR(dc.Mpl, 15385, 1e-9);
    QCOMPARE_NEAR(dc.Mr, 7473.6, 1e-9);
}

void MomentoIHTest::fltX_data()
{
    QTest::addColumn<double>("Lby");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("Mn");
    QTest::addColumn<double>("tol");
    QTest::addColumn<QString>("text");
    QTest::newRow("Lby 150, plastic") << 150.0 << 39.220 << 15385.0 << 1e-9 << "l = 39,22 < lr";
    QTest::newRow("Lby 300, inelastic") << 300.0 << 78.439 << 13631.36 << 0.005 << "lr < l = 78,44 < lt";
    QTest::newRow("Lby 800, elastic Mcr") << 800.0 << 209.171 << 5988.69 << 0.005 << "lt < l = 209,17";
    // A fully braced beam: the plastic moment, no division by λ = 0.
    QTest::newRow("Lby 0, braced") << 0.0 << 0.0 << 15385.0 << 1e-9 << "l = 0,00 < lr";
}

void MomentoIHTest::fltX()
{
    QFETCH(double, Lby);
    QFETCH(double, lambda);
    QFETCH(double, Mn);
    QFETCH(double, tol);
    QFETCH(QString, text);
    DesignCase dc;
    Secoes::iLaminado(dc);
    dc.Lby = Lby;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLT_X(dc, ui), Mn, tol);
    QCOMPARE_NEAR(dc.lambda, lambda, 0.001);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLT_x), text);
    if (Lby > 600)
        QCOMPARE_NEAR(dc.Mcr, Mn, tol);
}

void MomentoIHTest::flangeAndWebAboutX()
{
    DesignCase dc;
    Secoes::iLaminado(dc);
    ScriptedUser ui(dc);

    QCOMPARE_NEAR(FLM_X(dc, ui), 15385, 1e-9);
    QCOMPARE_NEAR(dc.lambda, 8.5052, 1e-4);
    QCOMPARE_NEAR(dc.lambda_p, 10.8815, 1e-4);
    QCOMPARE_NEAR(dc.lambda_r, 0.82 * std::sqrt(20500 / 13.5), 1e-9);  // 0.82·√(E/(fy − 11.5))
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLM_x), QStringLiteral("l = 8,51 < lr"));

    QCOMPARE_NEAR(FLA_X(dc, ui), 15385, 1e-9);
    QCOMPARE_NEAR(dc.lambda, 50.1034, 1e-4);
    QCOMPARE_NEAR(dc.lambda_p, 100.2247, 1e-4);
    QCOMPARE_NEAR(dc.lambda_r, 160.3596, 1e-4);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_x), QStringLiteral("l = 50,10 < lr"));
    QVERIFY(ui.messages.empty());
}

void MomentoIHTest::aboutY()
{
    DesignCase dc;
    Secoes::iLaminado(dc);
    dc.Lbx = 200;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLT_Y(dc, ui), 3372.5, 1e-9);
    QCOMPARE_NEAR(dc.rx, 13.1398606, 1e-7);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLT_y), QStringLiteral("l = 15,22"));  // 200/13.13986

    dc.Intervalo_FLM_y = "earlier";
    QCOMPARE_NEAR(FLM_Y(dc, ui), 3372.5, 1e-9);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLM_y), QString());

    QCOMPARE_NEAR(FLA_Y(dc, ui), 3372.5, 1e-9);
    QCOMPARE_NEAR(dc.lambda, 8.5052, 1e-4);
    QCOMPARE(dc.lambda_r, 16.0);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_y), QStringLiteral("l = 8,51 < lr"));

    // Lbx = 0 is a braced beam, not a fault.
    dc.Lbx = 0;
    QCOMPARE_NEAR(FLT_Y(dc, ui), 3372.5, 1e-9);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLT_y), QStringLiteral("l = 0,00"));
    QVERIFY(ui.messages.empty());
}

void MomentoIHTest::flaY_data()
{
    QTest::addColumn<double>("fy");
    QTest::addColumn<double>("B");  // with D = 1: λ = B/2
    QTest::addColumn<double>("lambda_r");
    QTest::addColumn<double>("Mn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("message");
    // Mr = Wy·fy = 88.1·25 = 2202.5: λ = λr = 16 is inelastic and gives Mr.
    QTest::newRow("16 is inelastic (λr rounded to 16)") << 25.0 << 32.0 << 16.0 << 2202.5
                                                        << "lr < l = 16,00 < lt" << false;
    QTest::newRow("16.01 is outside, 1.0") << 25.0 << 32.02 << 16.0 << 1.0 << "lt < l = 16,01" << true;
    // fy 29: 0.55·√(E/29) = 14.62 rounds to 15; 15.5 is beyond.
    QTest::newRow("fy 29, λr 15") << 29.0 << 31.0 << 15.0 << 1.0 << "lt < l = 15,50" << true;
    // fy 34.5: 13.41 rounds to 13; λ = 13 gives Mr = 88.1·34.5.
    QTest::newRow("fy 34.5, λr 13") << 34.5 << 26.0 << 13.0 << 88.1 * 34.5 << "lr < l = 13,00 < lt" << false;
}

void MomentoIHTest::flaY()
{
    QFETCH(double, fy);
    QFETCH(double, B);
    QFETCH(double, lambda_r);
    QFETCH(double, Mn);
    QFETCH(QString, text);
    QFETCH(bool, message);
    DesignCase dc;
    Secoes::iLaminado(dc);
    dc.fy = fy;
    dc.Perfil_H_Lam_Flexao.B = B;
    dc.Perfil_H_Lam_Flexao.D = 1;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLA_Y(dc, ui), Mn, 1e-9);
    QCOMPARE(dc.lambda_r, lambda_r);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_y), text);
    const std::vector<std::string> expected =
        message ? std::vector<std::string>{MensagemMomento::AlmaEsbeltaY} : std::vector<std::string>{};
    QCOMPARE(ui.messages, expected);
}

void MomentoIHTest::webLimitUnderCompression_data()
{
    QTest::addColumn<int>("esforco");
    QTest::addColumn<double>("Nd");
    QTest::addColumn<double>("Nd_E");
    QTest::addColumn<double>("lambda_p");
    QTest::addColumn<double>("tol");
    QTest::addColumn<double>("Mn");
    // n = Nd/(0.9·49.7·25) = Nd/1118.25. The web's λ 50.1034 then lies just
    // above λp; Mn by hand: 15385 − (15385 − 13840)·(λ − λp)/(160.3596 − λp).
    QTest::newRow("Nd 200: n 0.17885") << 5 << 200.0 << 0.0 << 50.034 << 0.001 << 15384.03;
    QTest::newRow("Nd 300: n 0.26828, 1.47·√(E/fy)") << 5 << 300.0 << 0.0 << 42.0944 << 0.0001 << 15280.37;
    // The design force of the problem counts, not a force left in Nd_E.
    QTest::newRow("Nd 200 with a stale Nd_E of 300") << 5 << 200.0 << 300.0 << 50.034 << 0.001 << 15384.03;
    QTest::newRow("Nd 0 with a stale Nd_E of 300") << 5 << 0.0 << 300.0 << 100.2247 << 0.0001 << 15385.0;
    QTest::newRow("bending alone ignores Nd") << 2 << 300.0 << 300.0 << 100.2247 << 0.0001 << 15385.0;
    QTest::newRow("bending with tension ignores Nd") << 4 << 300.0 << 0.0 << 100.2247 << 0.0001 << 15385.0;
}

void MomentoIHTest::webLimitUnderCompression()
{
    QFETCH(int, esforco);
    QFETCH(double, Nd);
    QFETCH(double, Nd_E);
    QFETCH(double, lambda_p);
    QFETCH(double, tol);
    QFETCH(double, Mn);
    DesignCase dc;
    Secoes::iLaminado(dc);
    dc.Tipo_Esforco = esforco;
    dc.Nd = Nd;
    dc.Nd_E = Nd_E;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLA_X(dc, ui), Mn, 0.005);
    QCOMPARE_NEAR(dc.lambda_p, lambda_p, tol);
    QCOMPARE_NEAR(dc.lambda_r, 160.3596, 1e-4);  // no reduction of λr
}

void MomentoIHTest::webLimitAtExactly0207()
{
    DesignCase dc;
    Secoes::iLaminado(dc);
    dc.Tipo_Esforco = Esforco::Flexocompressao;
    // The force for which n = Nd/(0.9·Ag·fy) is exactly 0.207 in the
    // program's arithmetic.
    const double phiNy = 0.9 * (49.7 * 25.0);
    double Nd = 0.207 * phiNy;
    while (Nd / phiNy > 0.207)
        Nd = std::nextafter(Nd, 0.0);
    QCOMPARE(Nd / phiNy, 0.207);
    dc.Nd = Nd;
    ScriptedUser ui(dc);
    FLA_X(dc, ui);
    QCOMPARE_NEAR(dc.lambda_p, 42.1345, 0.0001);  // 3.5·√(E/fy)·(1 − 2.8·0.207), not 42.0944
    QCOMPARE_NEAR(dc.Ny, 1242.5, 1e-9);
}

void MomentoIHTest::webBoundaries_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("Mn");
    QTest::addColumn<QString>("text");
    const double r = std::sqrt(20500.0 / 25.0);
    // Welded web tw = 1, so λ = h exactly. Mpl = 732.5·25, Mr = 671.15·25.
    QTest::newRow("λ = λp: Mpl") << 3.5 * r << 18312.5 << "l = 100,22 < lr";
    QTest::newRow("λ = λr: Mr") << 5.6 * r << 16778.75 << "lr < l = 160,36 < lt";
}

void MomentoIHTest::webBoundaries()
{
    QFETCH(double, h);
    QFETCH(double, Mn);
    QFETCH(QString, text);
    DesignCase dc;
    dc.Tipo_Perfil = Perfil::H_Soldado;
    dc.fy = 25;
    auto& p = dc.Perfil_H_Soldado_Flexao;
    p.h = h;
    p.tw = 1;
    p.Zx = 732.5;
    p.Wx = 671.15;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLA_X(dc, ui), Mn, 1e-8);
    QCOMPARE(dc.lambda, h);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_x), text);
}

void MomentoIHTest::slenderWeb()
{
    DesignCase dc;
    Secoes::iSoldadoEsbelto(dc);
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLA_X(dc, ui), 107053.59, 0.005);
    QCOMPARE_NEAR(dc.lambda, 192, 1e-12);  // the web's λ, not one of the procedure's
    QCOMPARE_NEAR(dc.lambda_r, 160.36, 0.005);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_x), QStringLiteral("lt < l = 192,00"));
    QCOMPARE_NEAR(Viga_Esbelta(dc, ui), 107053.59, 0.005);
    QVERIFY(ui.messages.empty());

    // Braced: λ1 = 0 gives σ1 = fy, no fault. By hand: σcr = 25,
    // kpg = 1 − 0.0006·(192 − 5.6·√820) = 0.9810158, Mn = 4579.4133·kpg·25.
    dc.Lby = 0;
    QCOMPARE_NEAR(Viga_Esbelta(dc, ui), 112311.915, 0.001);
}

void MomentoIHTest::slenderWebLateralLimit()
{
    // λ1 exactly λp1 (rt = 1, Lby = 1.75·√(E/fy)) gives σ1 = fy: the same
    // hand value as the braced beam above.
    DesignCase dc;
    Secoes::iSoldadoEsbelto(dc);
    dc.Perfil_H_Soldado_Flexao.rt = 1;
    dc.Lby = 1.75 * std::sqrt(20500.0 / 25.0);
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(Viga_Esbelta(dc, ui), 112311.915, 0.001);

    // λ1 ≤ λp1 gives fy first, even when a small Cb puts λr1 = 4.44·√(Cb·E/fy)
    // below it (Cb 0.1: λr1 = 40.21 < λ1 = 45 < λp1 = 50.11); not the elastic
    // π²·Cb·E/λ1² = 1.0 kN/cm².
    dc.Cb = 0.1;
    dc.Perfil_H_Soldado_Flexao.rt = 300.0 / 45;
    dc.Lby = 300;
    QCOMPARE_NEAR(Viga_Esbelta(dc, ui), 112311.915, 0.001);
}

void MomentoIHTest::negativeKpg()
{
    // Welded I h 200, tw 0.5, bf 10, tf 1 (d 202): Wx = 535340/101 by the
    // window's formulas; σcr = fy (λ1 = 33.3, λ2 = 5) and
    // kpg = 1 − 0.005·(400 − 160.36) = −0.1982, which would give −26263.73.
    DesignCase dc;
    dc.Tipo_Perfil = Perfil::H_Soldado;
    dc.Tipo_Esforco = Esforco::Flexao;
    dc.fy = 25;
    dc.Cb = 1;
    dc.Lby = 100;
    auto& p = dc.Perfil_H_Soldado_Flexao;
    p.d = 202;
    p.h = 200;
    p.tw = 0.5;
    p.bf = 10;
    p.tf = 1;
    p.Wx = 535340.0 / 101;
    p.Zx = 6000;
    p.rt = 3;
    ScriptedUser ui(dc);
    QCOMPARE(Viga_Esbelta(dc, ui), 0.0);
    QCOMPARE(ui.messages, std::vector<std::string>{MensagemMomento::KpgNegativo});
    QVERIFY(QString::fromUtf8(MensagemMomento::KpgNegativo).endsWith(" Não aplicável a normalização utilizada."));

    ui.messages.clear();
    QCOMPARE(FLA_X(dc, ui), 0.0);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_x), QStringLiteral("lt < l = 400,00"));
    QCOMPARE(ui.messages.size(), size_t(1));
}

void MomentoIHTest::welded()
{
    // Welded I d 32, h 30, tw 0.5, bf 20, tf 1 with the window's Wx 671.15,
    // Zx 732.5, Zy 201.875; Wy = 2·20³/12/10 = 133.33. By hand:
    // FLM λ = 10 ≤ λp 10.8815: Mpl; FLM λr = 0.62·√(E·Wx/Mr) = 0.62·√(20500/13.5).
    DesignCase dc;
    dc.Tipo_Perfil = Perfil::H_Soldado;
    dc.fy = 25;
    auto& p = dc.Perfil_H_Soldado_Flexao;
    p.d = 32;
    p.h = 30;
    p.tw = 0.5;
    p.bf = 20;
    p.tf = 1;
    p.Wx = 671.15;
    p.Zx = 732.5;
    p.Zy = 201.875;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(FLM_X(dc, ui), 18312.5, 1e-9);
    QCOMPARE_NEAR(dc.lambda_r, 0.62 * std::sqrt(20500 / 13.5), 1e-9);

    // A wider flange, bf/2tf = 25: elastic, Mcr = 7790·Wx/λ² (0.38·E).
    p.bf = 50;
    QCOMPARE_NEAR(FLM_X(dc, ui), 7790 * 671.15 / 625, 1e-9);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLM_x), QStringLiteral("lt < l = 25,00"));
}

void MomentoIHTest::momentoResistente()
{
    DesignCase dc;
    Secoes::iLaminado(dc);
    dc.Lby = 300;
    dc.Lbx = 300;
    ScriptedUser ui(dc);
    Momento_Resistente(dc, ui);
    QCOMPARE_NEAR(dc.Mnx, 13631.36, 0.005);
    QCOMPARE_NEAR(dc.Mn_FLT_x, 13631.36, 0.005);
    QCOMPARE(dc.Mn_FLM_x, 15385.0);
    QCOMPARE(dc.Mn_FLA_x, 15385.0);
    QCOMPARE(dc.Mny, 3372.5);
    QCOMPARE(dc.Mn_FLT_y, 3372.5);
    QCOMPARE(dc.Mn_FLM_y, 3372.5);
    QCOMPARE(dc.Mn_FLA_y, 3372.5);
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLT_x), QStringLiteral("lr < l = 78,44 < lt"));
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLM_x), QStringLiteral("l = 8,51 < lr"));
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_x), QStringLiteral("l = 50,10 < lr"));
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLT_y), QStringLiteral("l = 22,83"));
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLM_y), QString());
    QCOMPARE(QString::fromStdString(dc.Intervalo_FLA_y), QStringLiteral("l = 8,51 < lr"));

    // Short unbraced length: the three x values are equal.
    dc.Lby = 150;
    Momento_Resistente(dc, ui);
    QCOMPARE(dc.Mnx, 15385.0);

    // Fully braced both ways.
    dc.Lby = 0;
    dc.Lbx = 0;
    Momento_Resistente(dc, ui);
    QCOMPARE(dc.Mnx, 15385.0);
    QCOMPARE(dc.Mny, 3372.5);

    // A slender flange about y governs Mny with 1.0.
    dc.Perfil_H_Lam_Flexao.B = 32.02;
    dc.Perfil_H_Lam_Flexao.D = 1;
    Momento_Resistente(dc, ui);
    QCOMPARE(dc.Mny, 1.0);
    QCOMPARE(ui.messages, std::vector<std::string>{MensagemMomento::AlmaEsbeltaY});
}

void MomentoIHTest::clearsEarlierRun()
{
    // Every value and text of a run comes from that run: a solid rectangle
    // after an I section shows FLM and FLA as 0 with empty texts.
    DesignCase dc;
    Secoes::iLaminado(dc);
    dc.Lby = 300;
    ScriptedUser ui(dc);
    Momento_Resistente(dc, ui);
    QVERIFY(!dc.Intervalo_FLM_x.empty());

    dc.Tipo_Perfil = Perfil::Retangular_Cheia;
    dc.Ag = 200;
    dc.Ix = 20000.0 / 3;
    dc.Iy = 5000.0 / 3;
    dc.Perfil_Ret_Cheia_Flexao = {20, 10, 4580, 0, 1000, 500, 2000.0 / 3, 1000.0 / 3};
    Momento_Resistente(dc, ui);
    QCOMPARE(dc.Mn_FLM_x, 0.0);
    QCOMPARE(dc.Mn_FLA_x, 0.0);
    QCOMPARE(dc.Mn_FLM_y, 0.0);
    QCOMPARE(dc.Mn_FLA_y, 0.0);
    QVERIFY(dc.Intervalo_FLM_x.empty() && dc.Intervalo_FLA_x.empty());
    QVERIFY(dc.Intervalo_FLM_y.empty() && dc.Intervalo_FLA_y.empty());
    // FLT by hand: λ = 300/2.88675 = 103.92 just above λp = 102.02, Mpl 25000, Mr 16666.67.
    QCOMPARE_NEAR(dc.Mnx, 24992.79, 0.005);
    QVERIFY(!dc.Intervalo_FLT_x.empty());
}

void MomentoIHTest::zeroThicknessFaults()
{
    // No validation here: a zero flange thickness stops the run with a fault.
    DesignCase dc;
    Secoes::iLaminado(dc);
    dc.Perfil_H_Lam_Flexao.D = 0;
    ScriptedUser ui(dc);
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, FLM_X(dc, ui));
}

QTEST_GUILESS_MAIN(MomentoIHTest)
#include "MomentoIHTest.moc"
