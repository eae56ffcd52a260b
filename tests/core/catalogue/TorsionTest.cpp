#include <QtTest>

#include "core/catalogue/Outline.h"
#include "core/catalogue/Torsion.h"

#include <cmath>

// The torsion solver on outlines whose Saint-Venant constant is known in
// closed form or by its series; each row names the wall the grid is cut
// from.
class TorsionTest : public QObject {
    Q_OBJECT
private slots:
    void closedForms_data();
    void closedForms();
    void emptyOutlineIsRefused();
};

Q_DECLARE_METATYPE(Outline)

namespace {
const double pi = std::acos(-1.0);

Contour ellipse(double a, double b)
{
    Contour c;
    for (int k = 0; k < 2048; ++k)
        c.push_back({a * std::cos(2 * pi * k / 2048), b * std::sin(2 * pi * k / 2048)});
    return c;
}
}  // namespace

void TorsionTest::closedForms_data()
{
    QTest::addColumn<Outline>("outline");
    QTest::addColumn<double>("wall");
    QTest::addColumn<double>("expected");
    // Rectangles a × b: a·b³·(1/3 − 64/π⁵·(b/a)·Σ tanh(nπa/2b)/n⁵, n odd).
    QTest::newRow("square 1 x 1") << Outline{{rectangle(0, 0, 1, 1)}} << 1.0 << 0.140577;
    QTest::newRow("strip 10 x 1") << Outline{{rectangle(-5, 2, 5, 3)}} << 1.0 << 3.123250;
    QTest::newRow("strip 1 x 10 standing") << Outline{{rectangle(0, 0, 1, 10)}} << 1.0 << 3.123250;
    // Circle: πr⁴/2; ellipse: πa³b³/(a² + b²); equilateral triangle of side
    // s: √3·s⁴/80.
    QTest::newRow("circle r 1") << Outline{{circle({0, 0}, 1, false)}} << 2.0 << pi / 2;
    QTest::newRow("ellipse 2 x 1") << Outline{{ellipse(2, 1)}} << 2.0 << pi * 8 / 5;
    QTest::newRow("equilateral triangle") << Outline{{{{0, 0}, {1, 0}, {0.5, std::sqrt(3.0) / 2}}}}
                                          << std::sqrt(3.0) / 2 << std::sqrt(3.0) / 80;
    // Two parts apart: their constants add.
    QTest::newRow("two squares apart") << Outline{{rectangle(0, 0, 1, 1), rectangle(3, 0, 4, 1)}} << 1.0
                                       << 2 * 0.140577;
}

void TorsionTest::closedForms()
{
    QFETCH(Outline, outline);
    QFETCH(double, wall);
    QFETCH(double, expected);
    const double it = torsionConstant(outline, wall);
    QVERIFY2(std::fabs(it / expected - 1) < 5e-4,
             qPrintable(QString("It %1, expected %2").arg(it, 0, 'g', 8).arg(expected, 0, 'g', 8)));
}

void TorsionTest::emptyOutlineIsRefused()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, torsionConstant(Outline{}, 1.0));
}

QTEST_GUILESS_MAIN(TorsionTest)
#include "TorsionTest.moc"
