#include <QtTest>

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
    QTest::newRow("lambda 20, Q 1: curve applies")
        << 100.0 << 25.0 << 1.0 << 0.281 << true << 5.0 << 20.0 << 0.22232 << 0.0 << 0.0;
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
    QCOMPARE(dc.ry, dc.rx);
    QCOMPARE(dc.lambda_y, dc.lambda_x);
    QCOMPARE(dc.lambdabar_y, dc.lambdabar_x);
    QCOMPARE(dc.beta_y, dc.beta_x);
    QCOMPARE(dc.rho_y, dc.rho_x);
}

void FlambagemTest::exactlyTwoTenths()
{
    // fy = E and r = 1 make lambdabar = lambda/π; lambda = 0.2·3.1416.
    DesignCase dc;
    dc.Ag = dc.Ix = 1;
    dc.Kx = 1;
    dc.Lx = 0.2 * 3.1416;
    dc.Q = 1;
    dc.fy = 20500;
    dc.alpha_x = 0.572;
    QVERIFY(Flambagem_X(dc));
    QCOMPARE(dc.lambdabar_x, 0.2);
    QVERIFY(near(dc.beta_x, 13.0, 1e-12));
    QVERIFY(near(dc.rho_x, 1.0, 1e-12));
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
    dc.Ix = 500;
    dc.Kx = 1;
    dc.Lx = 300;
    dc.Q = 1;
    dc.fy = 25;
    dc.rx = 9;
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, Flambagem_X(dc));
    QCOMPARE(dc.rx, 9.0);  // nothing written before the fault

    dc.Ag = 20;
    dc.Ix = 0;  // zero radius
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, Flambagem_X(dc));
    QCOMPARE(dc.rx, 0.0);
}

QTEST_GUILESS_MAIN(FlambagemTest)
#include "FlambagemTest.moc"
