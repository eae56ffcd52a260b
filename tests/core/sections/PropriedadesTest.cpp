/*
 * Checks the area, moments of inertia and radii of gyration computed for six shapes, and two
 * functions that derive radii from typed properties. The table tests name a shape by string: fill
 * writes its dimensions into the matching group of a DesignCase, then compute runs the matching
 * formulas. Results are read from Ag, Ix, Iy, rx and ry on the case, which the shapes share. A
 * zero area must raise a FloatingPointFault at the first radius and leave the later properties as
 * they were.
 */
#include <QtTest>

#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/sections/Propriedades.h"

class PropriedadesTest : public QObject {
    Q_OBJECT
private slots:
    void shapes_data();
    void shapes();
    void weldedHeightEntersNothing();
    void propertyWindows();
    void zeroAreaStopsAtRadius_data();
    void zeroAreaStopsAtRadius();
};

namespace {
// The tolerance is relative above 1 and absolute below it. At 1e-6 it still tells the 3.1416 of
// the expected values from π, which differ by about 2.3e-6 of the value, so the circular rows
// depend on that rounded constant.
bool near(double actual, double expected)
{
    return qAbs(actual - expected) <= 1e-6 * qMax(1.0, qAbs(expected));
}

// Fills one window's group; the values are the window's entry lines in order.
void fill(DesignCase& dc, const QString& shape, const QList<double>& v)
{
    if (shape == "H_Soldado")
        dc.Perfil_H_Soldado = {v[0], v[1], v[2], v[3], v[4]};
    else if (shape == "Caixa")
        dc.Perfil_Caixa = {v[0], v[1], v[2], v[3], v[4]};
    else if (shape == "Retangul")
        dc.Perfil_Retangul = {v[0], v[1], v[2]};
    else if (shape == "Ret_Cheia")
        dc.Perfil_Ret_Cheia = {v[0], v[1]};
    else if (shape == "Tubu")
        dc.Perfil_Tubu = {v[0], v[1]};
    else if (shape == "Circular_Che")
        dc.Perfil_Circular_Che = {v[0]};
}

void compute(DesignCase& dc, const QString& shape)
{
    // The names must match those in fill; an unknown name runs nothing and leaves the properties
    // as they were.
    if (shape == "H_Soldado")
        Propriedades_H_Soldado(dc);
    else if (shape == "Caixa")
        Propriedades_Caixa(dc);
    else if (shape == "Retangul")
        Propriedades_Retangul(dc);
    else if (shape == "Ret_Cheia")
        Propriedades_Ret_Cheia(dc);
    else if (shape == "Tubu")
        Propriedades_Tubu(dc);
    else if (shape == "Circular_Che")
        Propriedades_Circular_Che(dc);
}
}  // namespace

void PropriedadesTest::shapes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QList<double>>("dims");
    QTest::addColumn<double>("Ag");
    QTest::addColumn<double>("Ix");
    QTest::addColumn<double>("Iy");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");

    // Ix = 2·[20·15.5² + 20/12] + 0.5·27000/12; Iy = 2·8000/12 + 30·0.125/12.
    QTest::newRow("welded I d32 h30 bf20 tf1 tw0.5")
        << "H_Soldado" << QList<double>{32, 30, 20, 1, 0.5} << 55.0 << 10738.333333333334
        << 1333.6458333333333 << 13.97291752793325 << 4.924236596733149;
    // hw = 36, xw = 12.5.
    QTest::newRow("box A30 B40 tw1 tf2 e2") << "Caixa" << QList<double>{30, 40, 1, 2, 2} << 192.0 << 51136.0
                                            << 20256.0 << 16.319722219858196 << 10.27131929208707;
    // hw = 18: Ix = 2·[10·90.25 + 0.8333] + 2·5832/12, Iy = 2·[18·20.25 + 1.5] + 2·1000/12.
    QTest::newRow("rectangular tube A10 B20 e1")
        << "Retangul" << QList<double>{10, 20, 1} << 56.0 << 2778.6666666666667 << 898.6666666666667
        << 7.04407890494191 << 4.00594795867583;
    // B is the height: Ix = 10·20³/12 = 6666.67 and rx = √(6666.67/200) = 5.7735.
    QTest::newRow("solid rectangle A10 B20") << "Ret_Cheia" << QList<double>{10, 20} << 200.0
                                             << 6666.666666666667 << 1666.6666666666667
                                             << 5.773502691896258 << 2.886751345948129;
    // π = 3.1416: Ag = π·(100 − 81), Ix = π·(10⁴ − 9⁴)/4.
    QTest::newRow("circular tube R10 e1") << "Tubu" << QList<double>{10, 1} << 59.6904 << 2700.9906
                                          << 2700.9906 << 6.726812023536856 << 6.726812023536856;
    // Ag = 3.1416·10²/4 = 78.54 and Ix = 3.1416·10⁴/64 = 490.875, so both radii come to D/4 = 2.5.
    QTest::newRow("solid circle D10") << "Circular_Che" << QList<double>{10} << 78.54 << 490.875 << 490.875
                                      << 2.5 << 2.5;
}

void PropriedadesTest::shapes()
{
    QFETCH(QString, shape);
    QFETCH(QList<double>, dims);
    QFETCH(double, Ag);
    QFETCH(double, Ix);
    QFETCH(double, Iy);
    QFETCH(double, rx);
    QFETCH(double, ry);

    DesignCase dc;
    fill(dc, shape, dims);
    compute(dc, shape);
    QVERIFY2(near(dc.Ag, Ag), qPrintable(QString::number(dc.Ag, 'g', 17)));
    QVERIFY2(near(dc.Ix, Ix), qPrintable(QString::number(dc.Ix, 'g', 17)));
    QVERIFY2(near(dc.Iy, Iy), qPrintable(QString::number(dc.Iy, 'g', 17)));
    QVERIFY2(near(dc.rx, rx), qPrintable(QString::number(dc.rx, 'g', 17)));
    QVERIFY2(near(dc.ry, ry), qPrintable(QString::number(dc.ry, 'g', 17)));
}

void PropriedadesTest::weldedHeightEntersNothing()
{
    // The two cases differ only in the first value, d. The flange's lever arm comes from h and tf,
    // (30 + 1)/2 = 15.5, so d = 1000 must give the same results as d = 32.
    DesignCase a, b;
    a.Perfil_H_Soldado = {32, 30, 20, 1, 0.5};
    b.Perfil_H_Soldado = {1000, 30, 20, 1, 0.5};
    Propriedades_H_Soldado(a);
    Propriedades_H_Soldado(b);
    QCOMPARE(a.Ag, b.Ag);
    QCOMPARE(a.Ix, b.Ix);
    QCOMPARE(a.Iy, b.Iy);
}

void PropriedadesTest::propertyWindows()
{
    DesignCase dc;
    dc.Ix = 200;
    dc.Iy = 45;
    dc.Ag = 20;
    // Expected are rx = √(200/20) = √10 and ry = √(45/20) = 1.5.
    Raios_de_Giracao(dc);
    QVERIFY(near(dc.rx, std::sqrt(10.0)));
    QVERIFY(near(dc.ry, 1.5));

    // Double equal angles: ry typed, Iy derived from it.
    DesignCase dup;
    dup.Ix = 200;
    dup.ry = 3;
    dup.Ag = 20;
    // Iy = Ag·ry² = 20·3² = 180 reverses the usual step from inertia to radius.
    Raios_Cantoneira_Dupla_Iguais(dup);
    QVERIFY(near(dup.rx, 3.1622776601683795));
    QVERIFY(near(dup.Iy, 180));
    QCOMPARE(dup.ry, 3.0);
}

void PropriedadesTest::zeroAreaStopsAtRadius_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QList<double>>("dims");
    // With no plates, area and inertia are both 0 whatever d is, so the radius needs 0/0.
    QTest::newRow("welded I without plates") << "H_Soldado" << QList<double>{10, 0, 0, 0, 0};
    QTest::newRow("circular tube R = e = 0") << "Tubu" << QList<double>{0, 0};
    QTest::newRow("solid circle D = 0") << "Circular_Che" << QList<double>{0};
}

void PropriedadesTest::zeroAreaStopsAtRadius()
{
    QFETCH(QString, shape);
    QFETCH(QList<double>, dims);
    DesignCase dc;
    // The 9s mark properties not yet written; the zero dimensions of the rows cannot produce that
    // value.
    dc.Ag = 9;
    dc.Ix = 9;
    dc.rx = 9;
    dc.Iy = 9;
    fill(dc, shape, dims);
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, compute(dc, shape));
    // Ag and Ix written before the fault, rx and what follows untouched.
    QCOMPARE(dc.Ag, 0.0);
    QCOMPARE(dc.Ix, 0.0);
    QCOMPARE(dc.rx, 9.0);
    QCOMPARE(dc.Iy, 9.0);

    // A case with nothing typed must fault in the same way.
    DesignCase typed;
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, Raios_de_Giracao(typed));
}

QTEST_GUILESS_MAIN(PropriedadesTest)
#include "PropriedadesTest.moc"
