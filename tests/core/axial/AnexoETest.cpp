/*
 * Checks the reduction factor Q of slender sections, first through the single-element functions
 * Qs_Mesa, Qs_Cantoneira and Qa_Enrijecido, then through Fator_Q on whole sections. Each case
 * fills a DesignCase, hands it to a ScriptedUser that answers the requests for the design force
 * Nd_E, and reads Qs, Qa, Aef and Q back from the same DesignCase. The number of force requests is
 * checked too, because a force is needed only when a stiffened element is slender. The last tests
 * cover the bound on the width iteration and the faults raised by impossible input.
 */
#include <QtTest>

#include <cmath>

#include "ScriptedUser.h"
#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/axial/Anexo_E.h"

namespace {
// The tolerance is absolute up to an expected size of 1 and relative above it. The default 5e-6 is
// half a unit in the fifth decimal, which fits factors given to five decimals, such as 0.89184; an
// area of 60.79456 is allowed about 3e-4.
bool near(double value, double expected, double tolerance = 5e-6)
{
    return qAbs(value - expected) <= tolerance * qMax(1.0, qAbs(expected));
}

const double raizEsobreFy = std::sqrt(20500.0 / 25.0);  // 28.63564 for fy 25

// A welded I of 20 × 1 flanges (not slender) and a 60 × 0.5 web, Ag 80.
DesignCase soldado(int esforco)
{
    DesignCase dc;
    dc.Tipo_Esforco = esforco;
    dc.Tipo_Perfil = Perfil::H_Soldado;
    dc.fy = 25;
    dc.Ag = 80;
    // Bending efforts read their dimensions from a separate structure, so only the one that
    // belongs to the effort is filled. A function reading the other one would not find the 60 ×
    // 0.5 web.
    if (esforco <= Esforco::Compressao)
        dc.Perfil_H_Soldado = {62, 60, 20, 1, 0.5};
    else
        dc.Perfil_H_Soldado_Flexao.h = 60, dc.Perfil_H_Soldado_Flexao.tw = 0.5,
        dc.Perfil_H_Soldado_Flexao.bf = 20, dc.Perfil_H_Soldado_Flexao.tf = 1;
    return dc;
}
}  // namespace

class AnexoETest : public QObject {
    Q_OBJECT
private slots:
    void unstiffened_data();
    void unstiffened();
    void weldedWeb_data();
    void weldedWeb();
    void stockyWebAsksNothing();
    void sections_data();
    void sections();
    void iterationBound();
    void faults_data();
    void faults();
};

void AnexoETest::unstiffened_data()
{
    // The flag picks the function: true calls Qs_Mesa, false Qs_Cantoneira. The two have different
    // limits and coefficients, so the same b/t gives a different Qs.
    QTest::addColumn<bool>("mesa");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("Qs");
    // The ratio 12.5 lies just under the first limit, 0.44 × 28.63564 = 12.60.
    QTest::newRow("angle 10 × 0.8, r 12.5: not slender") << false << 10.0 << 0.8 << 1.0;
    // Middle branch: 1.34 − 0.77 × 16.667 / 28.63564 = 0.89184.
    QTest::newRow("angle 10 × 0.6, r 16.67") << false << 10.0 << 0.6 << 0.89184;
    // Above the second limit of 25.77 Qs falls with the square of the ratio: 0.52 × 820 / 30² =
    // 0.47378, where 820 is 20500/25.
    QTest::newRow("angle r 30, elastic") << false << 30.0 << 1.0 << 0.47378;
    // The limit itself counts as not slender. The middle formula would give 1.34 − 0.77 × 0.44 =
    // 1.0012 here, a factor above 1.
    QTest::newRow("angle r = first limit: 1") << false << 0.44 * raizEsobreFy << 1.0 << 1.0;
    // The branches do not meet exactly at this limit: the middle one gives 0.6470 and the elastic
    // one 0.52 / 0.81 = 0.6420. The row therefore fails if the comparison changes from ≤ to <.
    QTest::newRow("angle r = second limit: middle branch")
        << false << 0.90 * raizEsobreFy << 1.0 << 1.34 - 0.77 * 0.90;
    QTest::newRow("flange r 20") << true << 20.0 << 1.0 << 0.88919;
    QTest::newRow("flange r 40, elastic") << true << 40.0 << 1.0 << 0.343375;  // 0.34338 rounded
    QTest::newRow("flange r = first limit: 1") << true << 0.55 * raizEsobreFy << 1.0 << 1.0;
    // The gap is smaller for flanges, 0.6448 against 0.67 / 1.0404 = 0.6440, but still far wider
    // than the tolerance.
    QTest::newRow("flange r = second limit: middle branch, 1.42")
        << true << 1.02 * raizEsobreFy << 1.0 << 1.42 - 0.76 * 1.02;
}

void AnexoETest::unstiffened()
{
    QFETCH(bool, mesa);
    QFETCH(double, b);
    QFETCH(double, t);
    QFETCH(double, Qs);
    DesignCase dc;
    dc.fy = 25;
    if (mesa)
        Qs_Mesa(dc, b, t);
    else
        Qs_Cantoneira(dc, b, t);
    QVERIFY2(near(dc.Qs, Qs), qPrintable(QString::number(dc.Qs, 'f', 6)));
}

void AnexoETest::weldedWeb_data()
{
    QTest::addColumn<int>("esforco");
    QTest::addColumn<double>("Nd_E");
    QTest::addColumn<double>("b_ef");
    QTest::addColumn<double>("Aef");
    QTest::addColumn<double>("Qa");
    // Web 60 × 0.5, r 120 > 42.09, Ag 80, fy 25.
    QTest::newRow("worked: Nd_E 1800, four passes")
        << 1 << 1800.0 << 21.58912 << 60.79456 << 0.75993;
    QTest::newRow("bending with compression: 862/152") << 5 << 1800.0 << 23.35911 << 61.67955 << 0.77099;
    // The first stress is 288 / 80 = 3.6 kN/cm², and the width it gives is already below 60. Later
    // passes work on the reduced area and settle at 52.54.
    QTest::newRow("first width 53.50 below b: iterates") << 1 << 288.0 << 52.53756 << 76.26878 << 0.95336;
    // A computed width above the real one is cut back to b = 60, so nothing is deducted from Ag.
    QTest::newRow("first width 70.5 wider than b: fully effective") << 1 << 128.0 << 60.0 << 80.0 << 1.0;
    // Below the peak of the width formula (√f ≤ 2·C2/r = 2.333) the element
    // is fully effective; the formula alone would never end (9 kN) or give
    // 0.8177 (11 kN).
    QTest::newRow("low stress: Nd_E 9") << 1 << 9.0 << 60.0 << 80.0 << 1.0;
    QTest::newRow("low stress: Nd_E 11") << 1 << 11.0 << 60.0 << 80.0 << 1.0;
    // The force is built backwards from the peak: (280/120)² is the stress in MPa, and 8 is Ag /
    // 10, which turns it into kN. The boundary itself must count as fully effective.
    QTest::newRow("low stress: at the peak") << 1 << (280.0 / 120) * (280.0 / 120) * 8 << 60.0 << 80.0 << 1.0;
}

void AnexoETest::weldedWeb()
{
    QFETCH(int, esforco);
    QFETCH(double, Nd_E);
    QFETCH(double, b_ef);
    QFETCH(double, Aef);
    QFETCH(double, Qa);
    DesignCase dc = soldado(esforco);
    ScriptedUser ui(dc);
    ui.designForces = {Nd_E};
    Fator_Q(dc, ui);
    // One slender element means one question, however many passes the iteration takes.
    QCOMPARE(ui.designForceRequests, 1);
    QCOMPARE(dc.Nd_E, Nd_E);
    QCOMPARE(dc.Qs, 1.0);
    QVERIFY2(near(dc.Anexo_E.b_ef, b_ef), qPrintable(QString::number(dc.Anexo_E.b_ef, 'f', 6)));
    QVERIFY2(near(dc.Aef, Aef), qPrintable(QString::number(dc.Aef, 'f', 6)));
    QVERIFY2(near(dc.Qa, Qa), qPrintable(QString::number(dc.Qa, 'f', 6)));
    // The flanges are stocky, so Qs is exactly 1 and Q, the product of both factors, equals Qa.
    QCOMPARE(dc.Q, dc.Qa);
    QVERIFY(ui.messages.empty());
}

void AnexoETest::stockyWebAsksNothing()
{
    DesignCase dc = soldado(Esforco::Compressao);
    // Reducing h alone leaves the ratio at 40 / 0.5 = 80, still slender; the thicker web below is
    // what brings it under the limit.
    dc.Perfil_H_Soldado.h = 40;  // r 80
    dc.Perfil_H_Soldado.tw = 1;  // r 40 ≤ 42.09
    // A marker: no slender web means no request, so a force from an earlier run has to survive.
    dc.Nd_E = 123;
    ScriptedUser ui(dc);
    Fator_Q(dc, ui);
    QCOMPARE(ui.designForceRequests, 0);
    QCOMPARE(dc.Nd_E, 123.0);
    QCOMPARE(dc.Qa, 1.0);
    QCOMPARE(dc.Aef, dc.Ag);
    QCOMPARE(dc.Q, 1.0);
}

void AnexoETest::sections_data()
{
    QTest::addColumn<int>("perfil");
    QTest::addColumn<int>("esforco");
    QTest::addColumn<QList<double>>("forces");
    QTest::addColumn<double>("Qs");
    QTest::addColumn<double>("Qa");
    QTest::addColumn<double>("Aef");
    QTest::addColumn<double>("Q");
    // fy 25; the dimensions are set in sections().
    QTest::newRow("rolled I: flange r 20, stocky web")
        << 0 << 1 << QList<double>{} << 0.88919 << 1.0 << 50.0 << 0.88919;
    QTest::newRow("rolled U: flange r 16.67, middle branch")
        << 2 << 1 << QList<double>{} << 1.42 - 0.76 * (10.0 / 0.6) / raizEsobreFy << 1.0 << 50.0
        << 1.42 - 0.76 * (10.0 / 0.6) / raizEsobreFy;
    QTest::newRow("angle: Q = Qs") << 3 << 1 << QList<double>{} << 0.89184 << 1.0 << 50.0 << 0.89184;
    QTest::newRow("unequal angle: long leg") << 4 << 1 << QList<double>{} << 0.47378 << 1.0 << 50.0
                                              << 0.47378;
    // The losses of both pairs are taken from the same Ag: about 39.5 for the flanges and 23.2 for
    // the webs leave 37.3 of 100. Multiplying two separate factors would give about 0.46 instead.
    QTest::newRow("box: both elements slender, asked twice")
        << 7 << 1 << QList<double>{2000, 1500} << 1.0 << 0.37299 << 37.29913 << 0.37299;
    // Here the factors do multiply: 0.70846 × 0.88744 = 0.62871. The expected Aef belongs to the
    // second element alone, 69 × 0.88744 = 61.233, so Aef / Ag is not Qa for this section.
    QTest::newRow("rectangular tube: Qa1·Qa2, asked twice")
        << 8 << 1 << QList<double>{1552.5, 1552.5} << 1.0 << 0.62871 << 61.23335 << 0.62871;
    QTest::newRow("solid rectangle") << 9 << 1 << QList<double>{} << 1.0 << 1.0 << 50.0 << 1.0;
    // The force is Ag × 22.5, with Ag = 3.1416 × 49 = 153.938. The expected Qa is again Aef / Ag,
    // 146.3132 / 153.9384.
    QTest::newRow("circular tube D/t 50 > 0.11·√(E/fy): slender")
        << 10 << 1 << QList<double>{3463.614} << 1.0 << 0.95047 << 146.31320 << 0.95047;
    QTest::newRow("solid circle") << 11 << 1 << QList<double>{} << 1.0 << 1.0 << 50.0 << 1.0;
    QTest::newRow("flexure: double angle") << 5 << 5 << QList<double>{} << 0.89184 << 1.0 << 50.0
                                            << 0.89184;
    QTest::newRow("flexure: box, 862/152 on the same box")
        << 7 << 5 << QList<double>{2000, 1500} << 1.0 << 0.40530 << 40.53036 << 0.40530;
}

void AnexoETest::sections()
{
    QFETCH(int, perfil);
    QFETCH(int, esforco);
    QFETCH(QList<double>, forces);
    QFETCH(double, Qs);
    QFETCH(double, Qa);
    QFETCH(double, Aef);
    QFETCH(double, Q);

    DesignCase dc;
    dc.Tipo_Perfil = perfil;
    dc.Tipo_Esforco = esforco;
    dc.fy = 25;
    // The area is an input of its own and is not derived from the dimensions below. Rows without a
    // slender stiffened element must return it unchanged as Aef.
    dc.Ag = 50;
    // An impossible value, so a section type that never sets Q fails its row.
    dc.Q = -9;
    dc.Perfil_H_Lam = {30, 40, 1, 1};                // flange 20/1, web 28/1
    dc.Perfil_U_Laminado = {30, 10, 0.6, 1};         // flange 10/0.6, web 28.8/1
    dc.Cantoneira_Abas_Iguais = {10, 0.6};
    dc.Cantoneira_Abas_Desiguais = {30, 10, 1};
    dc.Cant_Dupla_Iguais_Flexao.A = 10;
    dc.Cant_Dupla_Iguais_Flexao.e = 0.6;
    if (perfil == Perfil::Caixao_Soldado) {
        dc.Ag = 100;
        // Flanges 60 × 0.5 between the webs, webs 50 × 0.4.
        dc.Perfil_Caixa = {62, 51, 0.4, 0.5, 1};
        // The box appears under compression and under bending, so the same dimensions go into both
        // structures.
        auto& f = dc.Perfil_Caixa_Flexao;
        f.A = 62, f.B = 51, f.tw = 0.4, f.tf = 0.5, f.e = 1;
    }
    if (perfil == Perfil::Tubular_Retangular) {
        dc.Ag = 69;
        dc.Perfil_Retangul = {40, 30, 0.5};
    }
    if (perfil == Perfil::Tubular_Circular) {
        dc.Ag = 3.1416 * (25 * 25 - 24 * 24);
        dc.Perfil_Tubu = {25, 1};
    }
    ScriptedUser ui(dc);
    ui.designForces.assign(forces.begin(), forces.end());
    Fator_Q(dc, ui);

    // Comparing with the length of the list catches an element that asks when it should not as
    // well as one that fails to ask.
    QCOMPARE(ui.designForceRequests, int(forces.size()));
    QVERIFY2(near(dc.Qs, Qs), qPrintable(QString::number(dc.Qs, 'f', 6)));
    QVERIFY2(near(dc.Qa, Qa), qPrintable(QString::number(dc.Qa, 'f', 6)));
    QVERIFY2(near(dc.Aef, Aef), qPrintable(QString::number(dc.Aef, 'f', 6)));
    QVERIFY2(near(dc.Q, Q), qPrintable(QString::number(dc.Q, 'f', 6)));
    if (perfil == Perfil::Tubular_Retangular) {
        // The product alone could hide two errors that cancel, so each factor is checked.
        QVERIFY(near(dc.Anexo_E.Qa1, 0.70846));
        QVERIFY(near(dc.Anexo_E.Qa2, 0.88744));
    }
}

void AnexoETest::iterationBound()
{
    // Close to where the fixed point vanishes the widths creep: about 105
    // passes are needed. The iteration stops at the bound and says so.
    DesignCase dc;
    dc.fy = 25;
    dc.Ag = 80;
    ScriptedUser ui(dc);
    ui.designForces = {170.7};
    // Two elements of 100 × 0.5, ratio 200, lose up to twice their ineffective strip from an Ag of
    // 80. That strong feedback is what makes the widths creep.
    Qa_Enrijecido(dc, ui, 100, 0.5, 2);
    QCOMPARE(int(ui.messages.size()), 1);
    // The message quotes the width left in the case, so the expected text is built from b_ef after
    // the run, with two decimals and a decimal comma.
    QCOMPARE(QString::fromStdString(ui.messages[0]),
             QStringLiteral("O cálculo da largura efetiva não convergiu em 100 passos. "
                            "Foi usada a última largura calculada, b ef = %1 cm.")
                 .arg(QString::number(dc.Anexo_E.b_ef, 'f', 2).replace('.', ',')));
    // Stopping at the bound still leaves a usable factor, not a NaN, a zero or an unreduced 1.
    QVERIFY(std::isfinite(dc.Qa) && dc.Qa > 0 && dc.Qa < 1);
    // The last two widths are still more than 0.01 cm apart, which shows that the bound ended the
    // loop and not convergence.
    QVERIFY(qAbs(dc.Anexo_E.b_ef - dc.Anexo_E.b_ef_anterior) > 0.01);

    // 170 kN converges in 52 passes: no message.
    DesignCase dc2 = dc;
    ScriptedUser ui2(dc2);
    ui2.designForces = {170};
    Qa_Enrijecido(dc2, ui2, 100, 0.5, 2);
    QVERIFY(ui2.messages.empty());
    QVERIFY(near(dc2.Anexo_E.b_ef, 39.34132));
}

void AnexoETest::faults_data()
{
    QTest::addColumn<double>("Nd_E");
    QTest::addColumn<double>("tw");
    QTest::addColumn<double>("fy");
    QTest::addColumn<int>("kind");
    // Without force the stress is 0, and the width formula divides by its square root.
    QTest::newRow("Nd_E 0: division by zero") << 0.0 << 0.5 << 25.0 << int(FaultKind::DivisionByZero);
    QTest::newRow("negative Nd_E: square root") << -100.0 << 0.5 << 25.0
                                                << int(FaultKind::InvalidOperation);
    QTest::newRow("zero thickness") << 1800.0 << 0.0 << 25.0 << int(FaultKind::DivisionByZero);
    QTest::newRow("zero fy") << 1800.0 << 0.5 << 0.0 << int(FaultKind::DivisionByZero);
}

void AnexoETest::faults()
{
    QFETCH(double, Nd_E);
    QFETCH(double, tw);
    QFETCH(double, fy);
    QFETCH(int, kind);
    DesignCase dc = soldado(Esforco::Compressao);
    // The case is complete and valid before this point; each row then spoils just one of the three
    // inputs.
    dc.Perfil_H_Soldado.tw = tw;
    dc.fy = fy;
    dc.Q = 0.5;
    ScriptedUser ui(dc);
    ui.designForces = {Nd_E};
    // The exception is caught by hand because its kind is checked as well as its type.
    try {
        Fator_Q(dc, ui);
        QFAIL("no fault");
    } catch (const FloatingPointFault& fault) {
        QCOMPARE(int(fault.kind()), kind);
    }
    QCOMPARE(dc.Q, 0.5);  // Q is written last
}

// The tests need no windows, so no GUI application is created. The .moc include has to stay
// because a class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(AnexoETest)
#include "AnexoETest.moc"
