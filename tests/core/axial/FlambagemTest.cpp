/*
 * Checks the buckling curve behind Flambagem_X and Flambagem_Y. Each function works through
 * radius, slenderness and reduced slenderness, then beta and rho, and stores each step in the
 * DesignCase. The return value says whether the curve applies, that is, whether the reduced
 * slenderness is at least 0.2; below that beta and rho are left untouched and the caller has to
 * decide. The remaining tests pin the threshold to the last bit and show what is already stored
 * when a fault interrupts the steps.
 */
#include <QtTest>

#include <cmath>

#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/axial/Flambagem.h"

namespace {
// Relative agreement to the digits the worked numbers give.
bool near(double value, double expected, double tolerance = 5e-6)
{
    return qAbs(value - expected) <= tolerance * qMax(1.0, qAbs(expected));
}
}  // namespace

class FlambagemTest : public QObject {
    Q_OBJECT
private slots:
    void curve_data();
    void curve();
    void exactlyTwoTenths();
    void reciprocalOfPiInExtendedPrecision_data();
    void reciprocalOfPiInExtendedPrecision();
    void belowThresholdKeepsBetaAndRho();
    void zeroAreaIsAFault();
};

void FlambagemTest::curve_data()
{
    QTest::addColumn<double>("KL");
    QTest::addColumn<double>("IsobreAg");
    QTest::addColumn<double>("Q");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<bool>("applies");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("lambdabar");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("rho");
    // fy 25 kN/cm²; beta and rho 0 where the curve does not apply.
    QTest::newRow("worked x: curve b, lambda 60")
        << 300.0 << 25.0 << 1.0 << 0.281 << true << 5.0 << 60.0 << 0.66695 << 1.82501 << 0.78454;
    QTest::newRow("worked y: curve c, lambda 150")
        << 300.0 << 4.0 << 1.0 << 0.384 << true << 2.0 << 150.0 << 1.66738 << 0.79417 << 0.27358;
    // The curve applies here, yet beta is 0 in the table: a zero means that beta and rho are not
    // compared for the row.
    QTest::newRow("lambda 20, Q 1: curve applies")
        << 100.0 << 25.0 << 1.0 << 0.281 << true << 5.0 << 20.0 << 0.22232 << 0.0 << 0.0;
    // Only Q differs from the row above: 0.22232 × √0.5 = 0.15720 drops below the threshold.
    QTest::newRow("lambda 20, Q 0.5: below 0.2")
        << 100.0 << 25.0 << 0.5 << 0.281 << false << 5.0 << 20.0 << 0.15720 << 0.0 << 0.0;
}

void FlambagemTest::curve()
{
    QFETCH(double, KL);
    QFETCH(double, IsobreAg);
    QFETCH(double, Q);
    QFETCH(double, alpha);
    QFETCH(bool, applies);
    QFETCH(double, r);
    QFETCH(double, lambda);
    QFETCH(double, lambdabar);
    QFETCH(double, beta);
    QFETCH(double, rho);

    // The same member about both axes.
    DesignCase dc;
    dc.Ag = 20;
    // The inertia is scaled by the area, so the radius depends on the table value alone.
    dc.Ix = dc.Iy = IsobreAg * dc.Ag;
    dc.Kx = dc.Ky = 1;
    dc.Lx = dc.Ly = KL;
    dc.alpha_x = dc.alpha_y = alpha;
    dc.Q = Q;
    dc.fy = 25;
    QCOMPARE(Flambagem_X(dc), applies);
    QCOMPARE(Flambagem_Y(dc), applies);
    QVERIFY(near(dc.rx, r));
    QVERIFY(near(dc.lambda_x, lambda));
    QVERIFY2(near(dc.lambdabar_x, lambdabar), qPrintable(QString::number(dc.lambdabar_x, 'f', 6)));
    if (beta != 0) {
        QVERIFY2(near(dc.beta_x, beta), qPrintable(QString::number(dc.beta_x, 'f', 6)));
        QVERIFY2(near(dc.rho_x, rho), qPrintable(QString::number(dc.rho_x, 'f', 6)));
    }
    // Both axes have the same input, so y is compared with x and not with the table. A slip in
    // only one of the two functions shows up here.
    QCOMPARE(dc.ry, dc.rx);
    QCOMPARE(dc.lambda_y, dc.lambda_x);
    QCOMPARE(dc.lambdabar_y, dc.lambdabar_x);
    QCOMPARE(dc.beta_y, dc.beta_x);
    QCOMPARE(dc.rho_y, dc.rho_x);
}

void FlambagemTest::exactlyTwoTenths()
{
    // r = 1, fy 25: the slenderness whose reduced value is the double 0.2
    // (0.2·3.1416·√(E/fy) = 17.99235 to the last place).
    DesignCase dc;
    dc.Ag = dc.Ix = 1;
    dc.Kx = 1;
    // At exactly 0.2 the root in beta is zero and alpha drops out: beta = (1 + 0.04) / 0.08 = 13
    // and rho = 13 − √(169 − 25) = 1. The curve thus starts at rho 1 without a jump, and the
    // threshold belongs to it.
    dc.Lx = 17.992346660955597;
    dc.Q = 1;
    dc.fy = 25;
    dc.alpha_x = 0.572;
    QVERIFY(Flambagem_X(dc));
    QCOMPARE(dc.lambdabar_x, 0.2);
    QVERIFY(near(dc.beta_x, 13.0, 1e-12));
    QVERIFY(near(dc.rho_x, 1.0, 1e-12));
}

void FlambagemTest::reciprocalOfPiInExtendedPrecision_data()
{
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("fy");
    QTest::addColumn<bool>("applies");
    // Slenderness ratios whose reduced value comes out one unit of the last
    // place lower with 1/3.1416 taken in extended precision than with the
    // reciprocal of the double nearest 3.1416.
    QTest::newRow("fy 25, lambda 35") << 35.0 << 25.0 << true;
    QTest::newRow("fy 25, lambda 70") << 70.0 << 25.0 << true;
    QTest::newRow("fy 34.5, lambda 19") << 19.0 << 34.5 << true;
    // fy = E: lambda 0.2·3.1416 lands just below the threshold.
    QTest::newRow("fy = E, lambda 0.2·3.1416") << 0.2 * 3.1416 << 20500.0 << false;
}

void FlambagemTest::reciprocalOfPiInExtendedPrecision()
{
    QFETCH(double, lambda);
    QFETCH(double, fy);
    QFETCH(bool, applies);
    DesignCase dc;
    // With Ag, Ix and Kx all 1 the radius is exactly 1, so the slenderness equals Lx with no
    // rounding before the step under test.
    dc.Ag = dc.Ix = 1;  // r = 1
    dc.Kx = 1;
    dc.Lx = lambda;
    dc.Q = 1;
    dc.fy = fy;
    dc.alpha_x = 0.281;
    QCOMPARE(Flambagem_X(dc), applies);
    // Dividing two whole numbers avoids the rounding that 3.1416 already carries as a double.
    const long double umSobrePi = 10000.0L / 31416.0L;
    // The root and both products stay in extended precision and are rounded to double once, at the
    // end. Rounding any intermediate value could move the last bit, and with it the side of 0.2 on
    // which a borderline member falls.
    const double esperado =
        static_cast<double>(std::sqrt(static_cast<long double>(fy) / 20500.0L) * (lambda * umSobrePi));
    // Bit for bit: QCOMPARE would forgive the last place.
    QVERIFY2(dc.lambdabar_x == esperado, qPrintable(QString::number(dc.lambdabar_x, 'g', 17)));
}

void FlambagemTest::belowThresholdKeepsBetaAndRho()
{
    DesignCase dc;
    dc.Ag = 20;
    dc.Ix = 500;
    dc.Kx = 1;
    dc.Lx = 10;
    dc.Q = 1;
    dc.fy = 25;
    // Markers for beta and rho. With r = 5 the slenderness is 2 and the reduced value about 0.022,
    // so the function returns false after storing the slenderness but before reaching these two.
    dc.beta_x = 7;
    dc.rho_x = 0.5;
    QVERIFY(!Flambagem_X(dc));
    QVERIFY(near(dc.lambda_x, 2.0));
    QCOMPARE(dc.beta_x, 7.0);
    QCOMPARE(dc.rho_x, 0.5);
}

void FlambagemTest::zeroAreaIsAFault()
{
    DesignCase dc;
    // Ag is not set, so Ix / Ag fails in the first step, before the radius can be stored.
    dc.Ix = 500;
    dc.Kx = 1;
    dc.Lx = 300;
    dc.Q = 1;
    dc.fy = 25;
    dc.rx = 9;
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, Flambagem_X(dc));
    QCOMPARE(dc.rx, 9.0);  // nothing written before the fault

    dc.Ag = 20;
    // Now the first step succeeds and stores a radius of 0; the fault comes one step later, when
    // KL is divided by it. Results written before a fault are not rolled back.
    dc.Ix = 0;  // zero radius
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, Flambagem_X(dc));
    QCOMPARE(dc.rx, 0.0);
}

QTEST_GUILESS_MAIN(FlambagemTest)
#include "FlambagemTest.moc"
