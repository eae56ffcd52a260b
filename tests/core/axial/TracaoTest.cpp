/*
 * Checks Resistencia_Tracao, which computes the yielding resistance Nn_esc from Ag, the effective
 * area Ae from Ct and An, and the rupture resistance Nn_rup from Ae. It is plain arithmetic on the
 * DesignCase without any check of the areas.
 */
#include <QtTest>

#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/axial/Tracao.h"

class TracaoTest : public QObject {
    Q_OBJECT
private slots:
    void resistances_data();
    void resistances();
    void overflowIsAFault();
};

void TracaoTest::resistances_data()
{
    QTest::addColumn<double>("Ag");
    QTest::addColumn<double>("Ct");
    QTest::addColumn<double>("An");
    QTest::addColumn<double>("Nn_esc");
    QTest::addColumn<double>("Ae");
    QTest::addColumn<double>("Nn_rup");
    // fy 25, fu 40 kN/cm².
    QTest::newRow("worked: Ag 10, Ct 0.9, An 8") << 10.0 << 0.9 << 8.0 << 225.0 << 7.2 << 216.0;
    QTest::newRow("no net area") << 10.0 << 0.9 << 0.0 << 225.0 << 0.0 << 0.0;
    QTest::newRow("Ct 0") << 10.0 << 0.0 << 8.0 << 225.0 << 0.0 << 0.0;
    // Refusing such areas is left to Calcula_Tracao; here the sign simply carries through.
    QTest::newRow("negative area shown as is") << -2.0 << 1.0 << -1.0 << -45.0 << -1.0 << -30.0;
}

void TracaoTest::resistances()
{
    QFETCH(double, Ag);
    QFETCH(double, Ct);
    QFETCH(double, An);
    DesignCase dc;
    dc.Ag = Ag;
    dc.Ct = Ct;
    dc.An = An;
    dc.fy = 25;
    dc.fu = 40;
    Resistencia_Tracao(dc);
    QFETCH(double, Nn_esc);
    QFETCH(double, Ae);
    QFETCH(double, Nn_rup);
    QVERIFY(qAbs(dc.Nn_esc - Nn_esc) < 1e-9);
    QVERIFY(qAbs(dc.Ae - Ae) < 1e-9);
    QVERIFY(qAbs(dc.Nn_rup - Nn_rup) < 1e-9);
}

void TracaoTest::overflowIsAFault()
{
    DesignCase dc;
    // 0.9 × 1e308 × 25 is about 2.25e309, beyond the largest double of about 1.8e308. The fault
    // comes before the store, so Nn_esc keeps its initial 0 and never holds an infinity.
    dc.Ag = 1e308;
    dc.fy = 25;
    try {
        Resistencia_Tracao(dc);
        QFAIL("no fault");
    } catch (const FloatingPointFault& fault) {
        QCOMPARE(fault.kind(), FaultKind::Overflow);
    }
    QCOMPARE(dc.Nn_esc, 0.0);
}

QTEST_GUILESS_MAIN(TracaoTest)
#include "TracaoTest.moc"
