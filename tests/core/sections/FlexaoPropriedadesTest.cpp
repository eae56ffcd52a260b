#include <QtTest>

#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/sections/FlexaoPropriedades.h"

namespace {
enum Forma { Soldado, Caixa, RetCheia, Circular };

// Types the dimensions into the window's group and runs its formulas.
void calcula(DesignCase& dc, int forma, const QList<double>& d)
{
    switch (forma) {
    case Soldado: {
        auto& s = dc.Perfil_H_Soldado_Flexao;
        s.d = d[0]; s.h = d[1]; s.tw = d[2]; s.bf = d[3]; s.tf = d[4];
        Propriedades_H_Soldado_Flexao(dc);
        break;
    }
    case Caixa: {
        auto& s = dc.Perfil_Caixa_Flexao;
        s.A = d[0]; s.B = d[1]; s.tw = d[2]; s.tf = d[3]; s.e = d[4];
        Propriedades_Caixa_Flexao(dc);
        break;
    }
    case RetCheia:
        dc.Perfil_Ret_Cheia_Flexao.H = d[0];
        dc.Perfil_Ret_Cheia_Flexao.B = d[1];
        Propriedades_Ret_Cheia_Flexao(dc);
        break;
    case Circular:
        dc.Perfil_Circ_Flexao.R = d[0];
        dc.Perfil_Circ_Flexao.e = d[1];
        Propriedades_Circ_Flexao(dc);
        break;
    }
}

// The moduli sit in each shape's group, unlike Ag, Ix and Iy, which the shapes share on the
// DesignCase; copying them here lets one test body check every shape.
struct Moduli { double Wx, Wy, Zx, Zy; };

Moduli moduli(const DesignCase& dc, int forma)
{
    switch (forma) {
    case Soldado: {
        const auto& s = dc.Perfil_H_Soldado_Flexao;
        return {s.Wx, s.Wy, s.Zx, s.Zy};
    }
    case Caixa: {
        const auto& s = dc.Perfil_Caixa_Flexao;
        return {s.Wx, s.Wy, s.Zx, s.Zy};
    }
    case RetCheia: {
        const auto& s = dc.Perfil_Ret_Cheia_Flexao;
        return {s.Wx, s.Wy, s.Zx, s.Zy};
    }
    // Circular is handled as the default so that every path returns a value.
    default: {
        const auto& s = dc.Perfil_Circ_Flexao;
        return {s.Wx, s.Wy, s.Zx, s.Zy};
    }
    }
}

// The tolerance is relative above 1 and absolute below it: 5.5e-8 for an expected 55, 1e-9 for an
// expected 0. A NaN fails, since its comparison is false.
bool close(double actual, double expected) { return qAbs(actual - expected) <= 1e-9 * qMax(1.0, qAbs(expected)); }
QString two(double v) { return QString::fromStdString(fmt2(v, ',')); }
}  // namespace

class FlexaoPropriedadesTest : public QObject {
    Q_OBJECT
private slots:
    void properties_data();
    void properties();
    void typedModuliUntouched();
    void weldedITorsion();
    void weldedBoxTorsion();
    void solidAndTubeTorsion();
    void faults_data();
    void faults();
};

void FlexaoPropriedadesTest::properties_data()
{
    // The columns must be declared in the order in which the rows stream their values, with the
    // names and types that QFETCH asks for in properties().
    QTest::addColumn<int>("forma");
    QTest::addColumn<QList<double>>("dims");
    // Exact values; -1 where the window does not compute the property.
    QTest::addColumn<double>("Ag");
    QTest::addColumn<double>("Ix");
    QTest::addColumn<double>("Iy");
    QTest::addColumn<double>("Wx");
    QTest::addColumn<double>("Wy");
    QTest::addColumn<double>("Zx");
    QTest::addColumn<double>("Zy");
    // The five lines of the geometric-properties window, comma decimals.
    QTest::addColumn<QStringList>("shown");

    // d, h, tw, bf, tf. Ix = 2·[20·15.5² + 20/12] + 0.5·30³/12; Wx = 10738.33/16;
    // Zx = 2·[20·15.5 + 7.5·7.5]; Zy = 2·[100 + 0.9375].
    QTest::newRow("welded I d 32 h 30 tw 0.5 bf 20 tf 1")
        << int(Soldado) << QList<double>{32, 30, 0.5, 20, 1} << 55.0 << 10738.0 + 1.0 / 3
        << 4000.0 / 3 + 0.3125 << (10738.0 + 1.0 / 3) / 16 << (4000.0 / 3 + 0.3125) / 10 << 732.5
        << 201.875 << QStringList{"55,00", "10738,33", "1333,65", "671,15", "133,36"};
    // The total height enters only Wx and Zx.
    QTest::newRow("welded I, d 40 changes only Wx and Zx")
        << int(Soldado) << QList<double>{40, 30, 0.5, 20, 1} << 55.0 << 10738.0 + 1.0 / 3
        << 4000.0 / 3 + 0.3125 << (10738.0 + 1.0 / 3) / 20 << (4000.0 / 3 + 0.3125) / 10
        << 2 * (20 * 19.5 + 7.5 * 11.5) << 201.875
        << QStringList{"55,00", "10738,33", "1333,65", "536,92", "133,36"};
    // A, B, tw, tf, e: hw = 36, xw = 12.5; Zx = 2·[324 + 1140], Zy = 2·[450 + 450].
    QTest::newRow("box A 30 B 40 tw 1 tf 2 e 2")
        << int(Caixa) << QList<double>{30, 40, 1, 2, 2} << 192.0 << 51136.0 << 20256.0 << 2556.8
        << 20256.0 / 15 << 2928.0 << 1800.0 << QStringList{"192,00", "51136,00", "20256,00", "2928,00", "1800,00"};
    // H, B.
    QTest::newRow("solid rectangle H 20 B 10")
        << int(RetCheia) << QList<double>{20, 10} << 200.0 << 20000.0 / 3 << 5000.0 / 3 << 2000.0 / 3
        << 1000.0 / 3 << -1.0 << -1.0 << QStringList{"200,00", "6666,67", "1666,67", "666,67", "333,33"};
    // R, e, with π = 3.1416: Ag = 3.1416·(100 − 81), Ix = 3.1416·(10⁴ − 9⁴)/4.
    QTest::newRow("circular tube R 10 e 1")
        << int(Circular) << QList<double>{10, 1} << 3.1416 * 19 << 3.1416 * 3439 / 4 << 3.1416 * 3439 / 4
        << 3.1416 * 3439 / 40 << 3.1416 * 3439 / 40 << -1.0 << -1.0
        << QStringList{"59,69", "2700,99", "2700,99", "270,10", "270,10"};
}

void FlexaoPropriedadesTest::properties()
{
    QFETCH(int, forma);
    QFETCH(QList<double>, dims);
    QFETCH(double, Ag);
    QFETCH(double, Ix);
    QFETCH(double, Iy);
    QFETCH(double, Wx);
    QFETCH(double, Wy);
    QFETCH(double, Zx);
    QFETCH(double, Zy);
    QFETCH(QStringList, shown);

    DesignCase dc;
    calcula(dc, forma, dims);
    const Moduli m = moduli(dc, forma);
    QVERIFY2(close(dc.Ag, Ag), qPrintable(QString::number(dc.Ag, 'g', 17)));
    QVERIFY2(close(dc.Ix, Ix), qPrintable(QString::number(dc.Ix, 'g', 17)));
    QVERIFY2(close(dc.Iy, Iy), qPrintable(QString::number(dc.Iy, 'g', 17)));
    QVERIFY2(close(m.Wx, Wx), qPrintable(QString::number(m.Wx, 'g', 17)));
    QVERIFY2(close(m.Wy, Wy), qPrintable(QString::number(m.Wy, 'g', 17)));
    // A row gives both plastic moduli or sets both to -1, so testing Zx is enough to skip the pair
    // for the solid rectangle and the tube.
    if (Zx >= 0) {
        QVERIFY2(close(m.Zx, Zx), qPrintable(QString::number(m.Zx, 'g', 17)));
        QVERIFY2(close(m.Zy, Zy), qPrintable(QString::number(m.Zy, 'g', 17)));
    }
    // The box shows its plastic moduli, the others their elastic ones.
    const double terceiro = forma == Caixa ? m.Zx : m.Wx;
    const double quinto = forma == Caixa ? m.Zy : m.Wy;
    // The rounded text is checked as well as the numbers: with d = 32, Wx = 10738.33/16 = 671.1458
    // must read 671,15.
    QCOMPARE(QStringList({two(dc.Ag), two(dc.Ix), two(dc.Iy), two(terceiro), two(quinto)}), shown);
}

// The solid rectangle and the tube take Zx and Zy as typed.
void FlexaoPropriedadesTest::typedModuliUntouched()
{
    DesignCase dc;
    dc.Perfil_Ret_Cheia_Flexao.Zx = 1000;
    dc.Perfil_Ret_Cheia_Flexao.Zy = 500;
    calcula(dc, RetCheia, {20, 10});
    QCOMPARE(dc.Perfil_Ret_Cheia_Flexao.Zx, 1000.0);
    QCOMPARE(dc.Perfil_Ret_Cheia_Flexao.Zy, 500.0);
    // The x and y values differ, so that one copied over the other would show.
    dc.Perfil_Circ_Flexao.Zx = 360;
    dc.Perfil_Circ_Flexao.Zy = 361;
    calcula(dc, Circular, {10, 1});
    QCOMPARE(dc.Perfil_Circ_Flexao.Zx, 360.0);
    QCOMPARE(dc.Perfil_Circ_Flexao.Zy, 361.0);
}

void FlexaoPropriedadesTest::faults_data()
{
    QTest::addColumn<int>("forma");
    QTest::addColumn<QList<double>>("dims");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("Ag");  // stored before the fault

    // The area 2·20·1 + 30·0.5 = 55 does not depend on d and must already be stored when Wx
    // divides Ix by d/2 = 0.
    QTest::newRow("welded I, d 0") << int(Soldado) << QList<double>{0, 30, 0.5, 20, 1}
                                   << int(FaultKind::DivisionByZero) << 55.0;
    // Ag = 2·30·2 + 2·(−4)·1 = 112; the fault comes later, when Ix is divided by B/2 = 0.
    QTest::newRow("box, B 0") << int(Caixa) << QList<double>{30, 0, 1, 2, 2}
                              << int(FaultKind::DivisionByZero) << 112.0;  // hw = −4
    QTest::newRow("tube, R 0 (0/0)") << int(Circular) << QList<double>{0, 0}
                                     << int(FaultKind::InvalidOperation) << 0.0;
    // R⁴ overflows; the area before it is 0 (R − e rounds to R).
    QTest::newRow("tube, R 1e100 overflows") << int(Circular) << QList<double>{1e100, 1}
                                             << int(FaultKind::Overflow) << 0.0;
}

void FlexaoPropriedadesTest::faults()
{
    QFETCH(int, forma);
    QFETCH(QList<double>, dims);
    QFETCH(int, kind);
    QFETCH(double, Ag);

    DesignCase dc;
    // No row expects −7, so a fault raised before the area is stored would be noticed, even where
    // the expected area is 0.
    dc.Ag = -7;
    try {
        calcula(dc, forma, dims);
        QFAIL("no fault");
    } catch (const FloatingPointFault& fault) {
        QCOMPARE(int(fault.kind()), kind);
    }
    QCOMPARE(dc.Ag, Ag);
    // The step that fails must not leave an infinity or a NaN behind in the shared properties.
    QVERIFY(std::isfinite(dc.Ag) && std::isfinite(dc.Ix) && std::isfinite(dc.Iy));
}

// Welded I, d 40, h 37, bf 15, tf 1,5, tw 0,8 (cm):
//   It = (2·15·1,5³ + 37·0,8³)/3 = (101,25 + 18,944)/3 = 40,0647
//   rt: flange 15 × 1,5 plus h/6 = 6,1667 of web, about the web's axis:
//       I = (1,5·3375 + 6,1667·0,512)/12 = (5062,5 + 3,1573)/12 = 422,138,
//       A = 22,5 + 4,9333 = 27,4333, rt = √15,3878 = 3,9227
void FlexaoPropriedadesTest::weldedITorsion()
{
    const TorcaoDasDimensoes t = Torcao_H_Soldado_Flexao(40, 37, 15, 1.5, 0.8);
    QVERIFY(qAbs(t.It - 40.0647) < 1e-4);
    QVERIFY(qAbs(t.rt - 3.9227) < 1e-4);
    // The web does not fit, a dimension missing, too large: nothing.
    QCOMPARE(Torcao_H_Soldado_Flexao(40, 38, 15, 1.5, 0.8).It, 0.0);
    QCOMPARE(Torcao_H_Soldado_Flexao(40, 37, 15, 0, 0.8).rt, 0.0);
    QCOMPARE(Torcao_H_Soldado_Flexao(1e200, 1e200, 1e200, 1e200, 1e200).It, 0.0);
    // As shown (three decimals) it is the computed value; otherwise typed.
    QVERIFY(calculadoDasDimensoes(40.065, t.It));
    QVERIFY(!calculadoDasDimensoes(40.07, t.It));
    QVERIFY(!calculadoDasDimensoes(0, 0));
}

// Welded box, A 20, B 30, tw 1, tf 1,5, e 2 (cm):
//   cell between centre lines: bm = 20 − 2·2 − 1 = 15, hm = 30 − 1,5 = 28,5,
//   Am = 427,5; It = 4·Am²/(2·bm/tf + 2·hm/tw) = 731025/(20 + 57) = 9493,8312
//   rt: flange 20 × 1,5 plus h/6 = 27/6 = 4,5 of each web, webs at xw = 7,5:
//       I = 1,5·20³/12 + 2·(4,5·1³/12 + 4,5·1·7,5²) = 1000 + 507 = 1507,
//       A = 30 + 2·4,5 = 39, rt = √38,6410 = 6,2162
void FlexaoPropriedadesTest::weldedBoxTorsion()
{
    const TorcaoDasDimensoes t = Torcao_Caixao_Flexao(20, 30, 1, 1.5, 2);
    QVERIFY(qAbs(t.It - 9493.8312) < 1e-4);
    QVERIFY(qAbs(t.rt - 6.2162) < 1e-4);
    // No projection is a box too; flanges or webs that do not fit, a
    // dimension missing, too large: nothing.
    QVERIFY(Torcao_Caixao_Flexao(20, 30, 1, 1.5, 0).It > 0);
    QCOMPARE(Torcao_Caixao_Flexao(20, 3, 1, 1.5, 2).It, 0.0);
    QCOMPARE(Torcao_Caixao_Flexao(20, 30, 1, 1.5, 9).rt, 0.0);
    QCOMPARE(Torcao_Caixao_Flexao(20, 30, 1, 1.5, -1).It, 0.0);
    QCOMPARE(Torcao_Caixao_Flexao(20, 30, 0, 1.5, 2).It, 0.0);
    QCOMPARE(Torcao_Caixao_Flexao(1e200, 1e200, 1e199, 1e199, 0).It, 0.0);
}

// Solid rectangle H 20, B 10 (cm): t/b = 0,5,
//   It = (1 − 0,63·0,5 + 0,052·0,5⁵)/3 · 20 · 10³ = 0,686625/3 · 20000 = 4577,5
//   rt = B/√12 = 10/3,4641 = 2,8868 (compressed half 10 × 10)
// Circular tube R 10, e 1 (cm): ri = 9,
//   It = π·(10⁴ − 9⁴)/2 = π·3439/2 = 5401,9686, rt = √((100 + 81)/4) = 6,7268
void FlexaoPropriedadesTest::solidAndTubeTorsion()
{
    const TorcaoDasDimensoes r = Torcao_Ret_Cheia_Flexao(20, 10);
    QVERIFY(qAbs(r.It - 4577.5) < 1e-4);
    QVERIFY(qAbs(r.rt - 2.8868) < 1e-4);
    // The smaller side is t whichever is the height; rt follows the width.
    QVERIFY(qAbs(Torcao_Ret_Cheia_Flexao(10, 20).It - 4577.5) < 1e-4);
    QVERIFY(qAbs(Torcao_Ret_Cheia_Flexao(10, 20).rt - 5.7735) < 1e-4);
    QCOMPARE(Torcao_Ret_Cheia_Flexao(0, 10).It, 0.0);
    QCOMPARE(Torcao_Ret_Cheia_Flexao(20, -1).rt, 0.0);
    QCOMPARE(Torcao_Ret_Cheia_Flexao(1e200, 1e200).It, 0.0);

    const TorcaoDasDimensoes t = Torcao_Circ_Flexao(10, 1);
    QVERIFY(qAbs(t.It - 5401.9686) < 1e-4);
    QVERIFY(qAbs(t.rt - 6.7268) < 1e-4);
    // A wall thicker than the radius, a dimension missing, too large: nothing.
    QCOMPARE(Torcao_Circ_Flexao(10, 11).It, 0.0);
    QCOMPARE(Torcao_Circ_Flexao(10, 0).rt, 0.0);
    QCOMPARE(Torcao_Circ_Flexao(1e200, 1).It, 0.0);
}

QTEST_GUILESS_MAIN(FlexaoPropriedadesTest)
#include "FlexaoPropriedadesTest.moc"
