// Shear strength: shear areas, the plastic and web methods, the a/h rule.
#include <QtTest>

#include <cmath>

#include "ScriptedUser.h"
#include "Secoes.h"
#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/flexure/Cisalhamento.h"

using Strings = std::vector<std::string>;

namespace {

// Welded I h 60, tw 0.5, bf 20, tf 1.25, MR-250, stiffeners a = 60 apart.
void iSoldado(DesignCase& dc)
{
    // With a/h = 1 and h/tw = 120 this web falls between the two slenderness limits, so neither
    // the plastic nor the elastic formula applies to it.
    dc.Tipo_Esforco = Esforco::Cisalhamento;
    dc.Tipo_Perfil = Perfil::H_Soldado;
    dc.fy = 25;
    dc.a = 60;
    auto& p = dc.Perfil_H_Soldado_Flexao;
    p.d = 62.5;
    p.h = 60;
    p.tw = 0.5;
    p.bf = 20;
    p.tf = 1.25;
}

}  // namespace

// The checks read the strength from the return value and the intermediate results from the
// DesignCase. Aw, k and the λ values belong to the latest call, so they have to be read before the
// other direction is calculated.
class CisalhamentoTest : public QObject {
    Q_OBJECT
private slots:
    void weldedWeb();
    void bucklingCoefficient_data();
    void bucklingCoefficient();
    void webRanges_data();
    void webRanges();
    void shearAreas_data();
    void shearAreas();
    void rolledWebArea_data();
    void rolledWebArea();
    void box();
    void aOverHTooLarge();
    void aOverHTwoPasses();
    void boxMessagesOnBothAxes();
    void zeroSpacingFaults();
};

// By hand: k = 9.34 gives λp = 1.08·√(9.34·20500/25) = 94.516, Vpl = 0.6·30·25 = 450, and between
// the limits Vn = (94.516/120)·450 = 354.434.
void CisalhamentoTest::weldedWeb()
{
    DesignCase dc;
    iSoldado(dc);
    // The y direction of this section has no slenderness range, so its call must empty this text.
    dc.Intervalo_Vy = "earlier";
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(Cisalhamento_X(dc, ui), 354.434, 0.0005);
    QCOMPARE_NEAR(dc.Aw, 30, 1e-12);
    QCOMPARE_NEAR(dc.a_h, 1, 0);
    QCOMPARE_NEAR(dc.k, 9.34, 1e-12);
    QCOMPARE_NEAR(dc.lambda, 120, 1e-12);
    QCOMPARE_NEAR(dc.lambda_p, 94.516, 0.0005);
    QCOMPARE_NEAR(dc.lambda_r, 122.520, 0.0005);
    QCOMPARE_NEAR(dc.Vpl, 450, 1e-12);
    // In the range texts lr stands for the state's lambda_p and lt for its lambda_r: 120 lies
    // between 94.516 and 122.520.
    QCOMPARE(QString::fromStdString(dc.Intervalo_Vx), QStringLiteral("lr < l = 120,00 < lt"));
    QCOMPARE_NEAR(0.9 * Cisalhamento_X(dc, ui), 318.99, 0.005);

    // About y the two flanges carry the shear: Aw = 2·20·1.25 = 50 and Vn = 0.6·50·25 = 750.
    QCOMPARE_NEAR(Cisalhamento_Y(dc, ui), 750, 1e-9);
    QCOMPARE_NEAR(dc.Aw, 50, 1e-12);
    QVERIFY(dc.Intervalo_Vy.empty());
    QVERIFY(ui.messages.empty());
    QCOMPARE(ui.stiffenerRequests, 0);
}

void CisalhamentoTest::bucklingCoefficient_data()
{
    QTest::addColumn<double>("a");  // with h = 60
    QTest::addColumn<double>("k");
    QTest::newRow("a/h 0.5: 4 + 5.34/0.25") << 30.0 << 25.36;
    // At a/h = 1 both formulas give 9.34, so k has no jump there.
    QTest::newRow("a/h exactly 1: 5.34 + 4") << 60.0 << 9.34;
    // The ratio 3 still belongs to the formula with a/h, 5.34 + 4/9 = 5.784; just above it k drops
    // to 5.34.
    QTest::newRow("a/h exactly 3: 5.34 + 4/9") << 180.0 << 5.34 + 4.0 / 9;
    QTest::newRow("a/h above 3: 5.34") << 181.0 << 5.34;
}

void CisalhamentoTest::bucklingCoefficient()
{
    QFETCH(double, a);
    QFETCH(double, k);
    DesignCase dc;
    iSoldado(dc);
    dc.a = a;
    ScriptedUser ui(dc);
    Cisalhamento_X(dc, ui);
    QCOMPARE_NEAR(dc.k, k, 1e-12);
}

void CisalhamentoTest::webRanges_data()
{
    QTest::addColumn<double>("h");  // with tw = 1 and a = h: k = 9.34, λ = h
    QTest::addColumn<double>("Vn");
    QTest::addColumn<QString>("text");
    // The rows put λ right on a limit, so these expressions must round as the program's do. One
    // bit more in h would move a row into the next range.
    const double raiz = std::sqrt(9.34 * 20500 / 25);
    const double lambda_p = 1.08 * raiz;
    const double lambda_r = 1.40 * raiz;
    // Vpl = 0.6·h·1·25 = 15·h.
    QTest::newRow("λ = λp: Vpl") << lambda_p << 15 * lambda_p << "l = 94,52 < lr";
    // Here (λp/λr)·15·λr reduces to 15·λp, the value of the row above. The elastic formula would
    // give 1.28·(1.08/1.40) = 0.987 times that, so the row shows that λr belongs to the middle
    // range.
    QTest::newRow("λ = λr: (λp/λr)·Vpl") << lambda_r << 15 * lambda_p << "lr < l = 122,52 < lt";
    // Hand value: 1.28·(94.5157/200)²·0.6·200·25 = 857.59.
    QTest::newRow("λ 200: 1.28·(λp/λ)²·Vpl") << 200.0 << 857.5895 << "lt < l = 200,00";
}

void CisalhamentoTest::webRanges()
{
    QFETCH(double, h);
    QFETCH(double, Vn);
    QFETCH(QString, text);
    DesignCase dc;
    iSoldado(dc);
    dc.Perfil_H_Soldado_Flexao.h = h;
    dc.Perfil_H_Soldado_Flexao.tw = 1;
    // The spacing follows h to keep a/h at 1; a fixed one would change k and move both limits.
    dc.a = h;
    ScriptedUser ui(dc);
    QCOMPARE_NEAR(Cisalhamento_X(dc, ui), Vn, 0.0001);
    QCOMPARE(QString::fromStdString(dc.Intervalo_Vx), text);
}

// The rows pair a section code with a direction, and the area formula depends on both: the double
// unequal angles use B − e about x, 2·(15 − 1)·1 = 28, but A about y, 2·10·1 = 20.
void CisalhamentoTest::shearAreas_data()
{
    // Plastic method everywhere: Vn = 0.6·Aw·25 = 15·Aw.
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("eixoX");
    QTest::addColumn<double>("Aw");
    QTest::newRow("rolled I, y: 2·B·D") << 0 << false << 2 * 16.5 * 0.97;
    QTest::newRow("U, y: 2·B·D") << 2 << false << 2 * 5.74 * 0.99;
    QTest::newRow("double equal angles, x: 2·(A − e)·e") << 5 << true << 18.0;
    QTest::newRow("double equal angles, y: 2·A·e") << 5 << false << 20.0;
    QTest::newRow("double unequal angles, x: 2·(B − e)·e") << 6 << true << 28.0;
    QTest::newRow("double unequal angles, y: 2·A·e") << 6 << false << 20.0;
    QTest::newRow("solid rectangle, x: 0.67·Ag") << 9 << true << 0.67 * 200;
    QTest::newRow("solid rectangle, y") << 9 << false << 0.67 * 200;
    QTest::newRow("circular tube, x: 0.5·Ag") << 10 << true << 100.0;
    QTest::newRow("circular tube, y") << 10 << false << 100.0;
}

void CisalhamentoTest::shearAreas()
{
    QFETCH(int, tipo);
    QFETCH(bool, eixoX);
    QFETCH(double, Aw);
    DesignCase dc;
    dc.Tipo_Perfil = tipo;
    dc.fy = 25;
    dc.Ag = 200;
    dc.Perfil_H_Lam_Flexao.B = 16.5;
    dc.Perfil_H_Lam_Flexao.D = 0.97;
    dc.Perfil_U_Flexao.B = 5.74;
    dc.Perfil_U_Flexao.D = 0.99;
    dc.Cant_Dupla_Iguais_Flexao.A = 10;
    dc.Cant_Dupla_Iguais_Flexao.e = 1;
    dc.Canto_Dupla_Desiguais_Flexao.A = 10;
    dc.Canto_Dupla_Desiguais_Flexao.B = 15;
    dc.Canto_Dupla_Desiguais_Flexao.e = 1;
    // Both texts start filled, so the one checked below is empty because the call emptied it.
    dc.Intervalo_Vx = dc.Intervalo_Vy = "earlier";
    ScriptedUser ui(dc);
    const double Vn = eixoX ? Cisalhamento_X(dc, ui) : Cisalhamento_Y(dc, ui);
    QCOMPARE_NEAR(dc.Aw, Aw, 1e-12);
    QCOMPARE_NEAR(Vn, 15 * Aw, 1e-9);
    QVERIFY((eixoX ? dc.Intervalo_Vx : dc.Intervalo_Vy).empty());
}

void CisalhamentoTest::rolledWebArea_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<double>("d0");
    QTest::addColumn<double>("Aw");
    QTest::newRow("rolled I, d0 0: (H − 2D)·e") << 0 << 0.0 << (31 - 2 * 0.97) * 0.6;
    QTest::newRow("rolled I, d0 30: 0.67·d0·e") << 0 << 30.0 << 12.06;
    QTest::newRow("U, d0 30: 0.67·d0·e") << 2 << 30.0 << 12.06;
}

void CisalhamentoTest::rolledWebArea()
{
    QFETCH(int, tipo);
    QFETCH(double, d0);
    QFETCH(double, Aw);
    DesignCase dc;
    dc.Tipo_Perfil = tipo;
    dc.fy = 25;
    // This spacing puts a/h above 3, so k = 5.34 and λp = 1.08·√(5.34·820) = 71.5. The web's 48.43
    // is below it, which makes the plastic formula apply.
    dc.a = 100;
    // The values go in by position, with d0 in the eleventh place; a field added or moved in the
    // struct would shift them without a compile error.
    dc.Perfil_H_Lam_Flexao = {31, 16.5, 0.97, 0.6, 0, 0, 0, 0, 0, 0, d0};
    dc.Perfil_U_Flexao = {31, 8, 0.97, 0.6, 0, 0, 0, 0, 0, 0, d0};
    ScriptedUser ui(dc);
    const double Vn = Cisalhamento_X(dc, ui);
    QCOMPARE_NEAR(dc.Aw, Aw, 1e-12);
    // The web slenderness stays (H − 2D)/e = 48.43, plastic: Vn = 15·Aw.
    QCOMPARE_NEAR(dc.lambda, 29.06 / 0.6, 1e-12);
    QCOMPARE_NEAR(Vn, 15 * Aw, 1e-9);
    QCOMPARE(QString::fromStdString(dc.Intervalo_Vx), QStringLiteral("l = 48,43 < lr"));
}

void CisalhamentoTest::box()
{
    // Box A 30, B 40, tw 1, tf 1.25, a 60: h = 37.5 for both directions,
    // a/h = 1.6, k = 5.34 + 4/2.56 = 6.9025, λp 81.25 (by hand): plastic.
    DesignCase dc;
    Secoes::caixao(dc);
    dc.Tipo_Esforco = Esforco::Cisalhamento;
    dc.a = 60;
    ScriptedUser ui(dc);
    // With two webs Aw = 2·37.5·1 = 75, and 15·75 = 1125.
    QCOMPARE_NEAR(Cisalhamento_X(dc, ui), 1125, 1e-9);
    QCOMPARE_NEAR(dc.Aw, 75, 1e-12);  // 2·(B − 2·tf)·tw
    QCOMPARE_NEAR(dc.k, 6.9025, 1e-12);
    QCOMPARE(QString::fromStdString(dc.Intervalo_Vx), QStringLiteral("l = 37,50 < lr"));
    QCOMPARE_NEAR(Cisalhamento_Y(dc, ui), 1050, 1e-9);
    QCOMPARE_NEAR(dc.Aw, 70, 1e-12);  // 2·(A − 2·tw)·tf
    QCOMPARE(QString::fromStdString(dc.Intervalo_Vy), QStringLiteral("l = 37,50 < lr"));
}

void CisalhamentoTest::aOverHTooLarge()
{
    // h/tw = 300 ≥ 260 and a/h = 3.33 > 3: message, the stiffener dialog,
    // result 0 and the range text left as it was.
    DesignCase dc;
    iSoldado(dc);
    dc.Perfil_H_Soldado_Flexao.h = 150;
    dc.a = 500;
    dc.Intervalo_Vx = "earlier";
    ScriptedUser ui(dc);
    // The scripted answer to the stiffener dialog: the spacing the user types instead of 500.
    ui.stiffenerSpacings = {100};
    QCOMPARE(Cisalhamento_X(dc, ui), 0.0);
    QCOMPARE(ui.messages, Strings{MensagemCisalhamento::RelacaoAHAlta});
    QCOMPARE(ui.stiffenerRequests, 1);
    QCOMPARE(dc.Intervalo_Vx, std::string("earlier"));
    // The typed spacing is stored, but the call that asked for it still returned 0. The caller has
    // to calculate again to use it.
    QCOMPARE(dc.a, 100.0);

    // a/h = 0.667 is within (260/300)² = 0.751: by hand k = 4 + 5.34/0.4444
    // = 16.015, λp 123.764, λr 160.435, elastic: 1.28·(123.764/300)²·1125.
    QCOMPARE_NEAR(Cisalhamento_X(dc, ui), 245.0802, 0.0001);
    QCOMPARE(QString::fromStdString(dc.Intervalo_Vx), QStringLiteral("lt < l = 300,00"));
    QCOMPARE(ui.messages.size(), size_t(1));

    // a/h = 0.8 > 0.751 is too large for this web although below 3.
    dc.a = 120;
    // The limit is the smaller of 3 and (260/(h/tw))², so it tightens as the web gets more
    // slender.
    QCOMPARE(Cisalhamento_X(dc, ui), 0.0);
    QCOMPARE(ui.stiffenerRequests, 2);
}

void CisalhamentoTest::aOverHTwoPasses()
{
    // The results window runs both directions twice; a user who keeps the
    // too-large a sees the message and the dialog once per pass, and 0.
    DesignCase dc;
    iSoldado(dc);
    dc.Perfil_H_Soldado_Flexao.h = 150;
    dc.a = 500;
    // No spacing is scripted here, so a stays 500 and the second pass asks again.
    ScriptedUser ui(dc);
    double Vn_x = 0, Vn_y = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        Vn_x = 0.9 * Cisalhamento_X(dc, ui);
        Vn_y = 0.9 * Cisalhamento_Y(dc, ui);
    }
    QCOMPARE(Vn_x, 0.0);
    // The flange shear about y does not depend on the stiffeners: 0.9·750 = 675 in spite of the
    // message about x.
    QCOMPARE_NEAR(Vn_y, 675, 1e-9);
    QCOMPARE(ui.stiffenerRequests, 2);
    QCOMPARE(ui.messages, (Strings{MensagemCisalhamento::RelacaoAHAlta, MensagemCisalhamento::RelacaoAHAlta}));

    // A new spacing typed in the first pass is used by the second.
    ScriptedUser ui2(dc);
    ui2.stiffenerSpacings = {100};
    dc.a = 500;
    for (int pass = 1; pass <= 2; ++pass) {
        Vn_x = 0.9 * Cisalhamento_X(dc, ui2);
        Vn_y = 0.9 * Cisalhamento_Y(dc, ui2);
    }
    // The first pass gives 0 and stores the 100; the second overwrites Vn_x with the strength for
    // that spacing, without asking again.
    QCOMPARE_NEAR(Vn_x, 0.9 * 245.0802, 0.0001);
    QCOMPARE(ui2.stiffenerRequests, 1);
}

void CisalhamentoTest::boxMessagesOnBothAxes()
{
    // Box webs h/tw = 300 with a/h above 3: both directions ask, in both passes.
    DesignCase dc;
    Secoes::caixao(dc);
    dc.Perfil_Caixa_Flexao.tw = 0.125;  // (40 − 2.5)/0.125 = 300
    // a/h = 200/37.5 = 5.33, above 3.
    dc.a = 200;
    ScriptedUser ui(dc);
    for (int pass = 1; pass <= 2; ++pass) {
        QCOMPARE(Cisalhamento_X(dc, ui), 0.0);
        QCOMPARE(Cisalhamento_Y(dc, ui), 0.0);
    }
    // Two directions in two passes give four messages; a direction does not remember that the
    // other has already asked.
    QCOMPARE(ui.messages.size(), size_t(4));
    QCOMPARE(ui.stiffenerRequests, 4);
}

void CisalhamentoTest::zeroSpacingFaults()
{
    // a = 0 leaves k without a value: the calculation stops with a fault.
    DesignCase dc;
    iSoldado(dc);
    // a/h = 0 takes the formula 4 + 5.34/(a/h)², which divides by zero.
    dc.a = 0;
    ScriptedUser ui(dc);
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, Cisalhamento_X(dc, ui));
    // Sections with no shear check give 0.
    dc.Tipo_Perfil = Perfil::Tubular_Retangular;
    // The spacing is still 0, so a result without a fault also shows that k is not calculated for
    // this section.
    QCOMPARE(Cisalhamento_X(dc, ui), 0.0);
    QCOMPARE(Cisalhamento_Y(dc, ui), 0.0);
}

QTEST_GUILESS_MAIN(CisalhamentoTest)
#include "CisalhamentoTest.moc"
