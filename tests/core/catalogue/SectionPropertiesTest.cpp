#include <QtTest>

#include "core/app/Checked.h"
#include "core/catalogue/Families.h"
#include "core/catalogue/SectionProperties.h"

#include <cmath>

// The section-properties engine on shapes whose properties have closed forms
// or can be worked by hand; cm units throughout.
class SectionPropertiesTest : public QObject {
    Q_OBJECT
private slots:
    void closedForms_data();
    void closedForms();
    void plasticNeutralAxisOfUnsymmetricShapes_data();
    void plasticNeutralAxisOfUnsymmetricShapes();
    void arcsAsChords_data();
    void arcsAsChords();
    void doubleAngleBackToBack_data();
    void doubleAngleBackToBack();
    void doubleAngleFlexureByHand();
    void principalAxesOfAnglesByHand_data();
    void principalAxesOfAnglesByHand();
    void emptyOutlineIsAFault();
};

namespace {
const double pi = std::acos(-1.0);

// The properties a row checks; NaN leaves one out.
struct Expected {
    double A, xc, yc, Ix, Iy, Wx, Wy, Zx, Zy;
};

bool near(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::fmax(1.0, std::fabs(expected));
}

Outline tube(double R, double e)
{
    return {{circle({0, 0}, R, false), circle({0, 0}, R - e, true)}};
}

// Plate channel: web 1 × 20 along y with its back on x = 0, flanges 10 × 1.
Outline plateChannel()
{
    return {{roundedPolygon({{{0, -10}}, {{10, -10}}, {{10, -9}}, {{1, -9}}, {{1, 9}}, {{10, 9}}, {{10, 10}}, {{0, 10}}})}};
}

// Welded I of plates d 32, h 30, bf 20, tf 1, tw 0.5 cm as the W family
// builds it with no root fillet (dimensions in mm).
Outline weldedI() { return shapeOutline({Series::W, "", 320, 200, 5, 10, 0}); }
}  // namespace

Q_DECLARE_METATYPE(Outline)
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(NominalShape)

void SectionPropertiesTest::closedForms_data()
{
    QTest::addColumn<Outline>("outline");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<Expected>("expected");

    // b = 10 along x, h = 20 along y, corner at (3, 5): Ix = b·h³/12,
    // Wx = b·h²/6, Zx = b·h²/4.
    QTest::newRow("rectangle 10 x 20 off the origin")
        << Outline{{rectangle(3, 5, 13, 25)}} << 1e-12
        << Expected{200, 8, 15, 6666.666666666667, 1666.6666666666667, 666.6666666666667, 333.3333333333333,
                    1000, 500};
    // Circle of chords: A = π(R² − r²), I = π(R⁴ − r⁴)/4, W = I/R,
    // Z = 4(R³ − r³)/3, to 0.01 %.
    QTest::newRow("circular tube R 10 e 1")
        << tube(10, 1) << 1e-4
        << Expected{pi * 19, 0, 0, pi * 3439 / 4, pi * 3439 / 4, pi * 3439 / 40, pi * 3439 / 40, 4.0 * 271 / 3,
                    4.0 * 271 / 3};
    // The welded I of the section windows: Ag 55, Ix 10738.33, Iy 1333.65,
    // Wx = Ix/16, Zx = 2·[20·15.5 + 7.5·7.5], Zy = 2·[100 + 0.9375].
    QTest::newRow("welded I d 32 h 30 bf 20 tf 1 tw 0.5")
        << weldedI() << 1e-12
        << Expected{55, 0, 0, 10738.333333333334, 1333.6458333333333, 671.1458333333334, 133.36458333333333,
                    732.5, 201.875};
}

void SectionPropertiesTest::closedForms()
{
    QFETCH(Outline, outline);
    QFETCH(double, tolerance);
    QFETCH(Expected, expected);

    const SectionProperties s = sectionProperties(outline);
    const auto check = [&](const char* name, double actual, double wanted) {
        QVERIFY2(near(actual, wanted, tolerance),
                 qPrintable(QString("%1 = %2, expected %3").arg(name).arg(actual, 0, 'g', 17).arg(wanted, 0, 'g', 17)));
    };
    check("A", s.A, expected.A);
    check("xc", s.xc, expected.xc);
    check("yc", s.yc, expected.yc);
    check("Ix", s.Ix, expected.Ix);
    check("Iy", s.Iy, expected.Iy);
    check("Wx", s.Wx, expected.Wx);
    check("Wy", s.Wy, expected.Wy);
    check("Zx", s.Zx, expected.Zx);
    check("Zy", s.Zy, expected.Zy);
    check("rx", s.rx, std::sqrt(expected.Ix / expected.A));
    check("ry", s.ry, std::sqrt(expected.Iy / expected.A));
}

void SectionPropertiesTest::plasticNeutralAxisOfUnsymmetricShapes_data()
{
    QTest::addColumn<Outline>("outline");
    QTest::addColumn<double>("yp");
    QTest::addColumn<double>("Zx");
    QTest::addColumn<double>("xp");
    QTest::addColumn<double>("Zy");

    // Channel of plates, A = 38: the areas balance inside the web, at
    // x = 19/20; Zy = 20·0.95²/2 + 20·0.05²/2 + (9.05² − 0.05²), far from
    // the centroid (x̄ = 109/38). About x it is symmetric:
    // Zx = 2·[10·9.5 + 9·4.5].
    QTest::newRow("channel of plates, weak axis") << plateChannel() << 0.0 << 271.0 << 0.95 << 90.95;
    // Angle of plates, legs 10 along y and 6 along x, thickness 1, A = 15:
    // yp = 2.5, Zx = 7.5·3.75 + 1.5·0.75 + 6·2; xp = 0.75,
    // Zy = 7.5·0.375 + 2.5·0.125 + 5·2.75.
    QTest::newRow("unequal angle of plates") << shapeOutline({Series::L, "", 100, 60, 0, 10, 0}) << 2.5 << 41.25
                                             << 0.75 << 16.875;
    // Equal angle 10 × 10 × 1: yp = 9.5/10, Zx = 10·(0.95² + 0.05²)/2 + 9·4.55.
    QTest::newRow("equal angle of plates") << shapeOutline({Series::L, "", 100, 100, 0, 10, 0}) << 0.95
                                           << 45.475 << 0.95 << 45.475;
}

void SectionPropertiesTest::plasticNeutralAxisOfUnsymmetricShapes()
{
    QFETCH(Outline, outline);
    QFETCH(double, yp);
    QFETCH(double, Zx);
    QFETCH(double, xp);
    QFETCH(double, Zy);

    const SectionProperties s = sectionProperties(outline);
    QVERIFY2(near(s.yp, yp, 1e-9), qPrintable(QString::number(s.yp, 'g', 17)));
    QVERIFY2(near(s.Zx, Zx, 1e-12), qPrintable(QString::number(s.Zx, 'g', 17)));
    QVERIFY2(near(s.xp, xp, 1e-9), qPrintable(QString::number(s.xp, 'g', 17)));
    QVERIFY2(near(s.Zy, Zy, 1e-12), qPrintable(QString::number(s.Zy, 'g', 17)));
    // The plastic modulus exceeds the elastic one whatever the shape.
    QVERIFY(s.Zx > s.Wx);
    QVERIFY(s.Zy > s.Wy);
}

void SectionPropertiesTest::arcsAsChords_data()
{
    QTest::addColumn<Outline>("outline");
    QTest::addColumn<double>("A");

    // Rounded edges take (1 − π/4)·R² of steel from each corner, root
    // fillets add as much.
    QTest::newRow("rectangle 10 x 20 with corners rounded to R 2")
        << Outline{{roundedPolygon({{{0, 0}, 2}, {{10, 0}, 2}, {{10, 20}, 2}, {{0, 20}, 2}})}} << 200 - (4 - pi) * 4;
    QTest::newRow("angle 10 x 6 x 1 with root fillet R 1")
        << shapeOutline({Series::L, "", 100, 60, 0, 10, 10}) << 15 + (1 - pi / 4);
    QTest::newRow("W with four root fillets R 1")
        << shapeOutline({Series::W, "", 320, 200, 5, 10, 10}) << 55 + 4 * (1 - pi / 4);
}

void SectionPropertiesTest::arcsAsChords()
{
    QFETCH(Outline, outline);
    QFETCH(double, A);
    const double computed = sectionProperties(outline).A;
    QVERIFY2(near(computed, A, 1e-4), qPrintable(QString::number(computed, 'g', 17)));
}

void SectionPropertiesTest::doubleAngleBackToBack_data()
{
    QTest::addColumn<NominalShape>("angle");
    QTest::addColumn<double>("gap");
    QTest::newRow("equal legs of plates, gap 1") << NominalShape{Series::L, "", 100, 100, 0, 10, 0} << 1.0;
    QTest::newRow("unequal with root fillet, gap 0.8")
        << NominalShape{Series::L, "", 127, 76.2, 0, 12.7, 11.1} << 0.8;
    QTest::newRow("unequal, short legs back to back, no gap")
        << NominalShape{Series::L, "", 76.2, 127, 0, 12.7, 11.1} << 0.0;
}

// The pair against one angle moved by the parallel-axis theorem: twice the
// area and Ix, Iy = 2·[Iy1 + A1·(x̄1 + gap/2)²].
void SectionPropertiesTest::doubleAngleBackToBack()
{
    QFETCH(NominalShape, angle);
    QFETCH(double, gap);
    const SectionProperties one = sectionProperties(shapeOutline(angle));
    const SectionProperties pair = sectionProperties(doubleAngleOutline(angle, gap));
    QVERIFY(near(pair.A, 2 * one.A, 1e-12));
    QVERIFY(near(pair.xc, 0, 1e-12));
    QVERIFY(near(pair.yc, one.yc, 1e-12));
    QVERIFY(near(pair.Ix, 2 * one.Ix, 1e-12));
    QVERIFY(near(pair.Iy, 2 * (one.Iy + one.A * std::pow(one.xc + gap / 2, 2)), 1e-12));
}

// L 100 x 10 without fillet, the pair 1 cm apart (cm): one angle A1 = 10 + 9
// = 19, centroid from the heel x̄ = ȳ = (10·5 + 9·0,5)/19 = 2,868421.
//   Ag = 38; x = 2,868421; Y0 = x − e/2 = 2,368421
//   Ix = 2·[10³/12 + 10·2,131579² + 9/12 + 9·2,368421²]
//      = 2·(83,3333 + 45,4363 + 0,75 + 50,4848) = 360,0088; Wx = Ix/(10 − x) = 50,4809
//   Iy about the gap's mid-line, legs at x 0,5..1,5 (10 high) and 1,5..10,5 (1 high):
//      2·[10·(1,5³ − 0,5³)/3 + (10,5³ − 1,5³)/3] = 2·(10,8333 + 384,75) = 791,1667; Wy = Iy/10,5 = 75,3492
//   Zx: the areas balance at y = 0,95 (10 × 0,95 = 9,5 of each 19):
//      2·[10·0,95²/2 + 10·0,05²/2 + (9,05² − 0,05²)/2] = 2·(4,5125 + 0,0125 + 40,95) = 90,95
//   Zy = ∫|x| dA = 2·(10·1,0 + 9·6,0) = 128
//   It = 2·6 = 12 (one angle's given as 6)
//   rt: flange and a third of the web up to the centroid, y ≤ 1 + 1,868421/3 = 1,622807:
//      I = 2·[(10,5³ − 0,5³)/3 + 0,622807·(1,5³ − 0,5³)/3] = 2·(385,8333 + 0,6747) = 773,0161,
//      A = 2·(10 + 0,622807) = 21,2456, rt = √36,3847 = 6,0320
void SectionPropertiesTest::doubleAngleFlexureByHand()
{
    const DuplaFlexao d = doubleAngleFlexure(NominalShape{Series::L, "", 100, 100, 0, 10, 0}, 6, 1);
    const double got[] = {d.Ag, d.x, d.Y0, d.Ix, d.Wx, d.Iy, d.Wy, d.Zx, d.Zy, d.It, d.rt};
    const double hand[] = {38, 2.868421, 2.368421, 360.0088, 50.4809, 791.1667, 75.3492, 90.95, 128, 12, 6.0320};
    for (int i = 0; i < 11; ++i)
        QVERIFY2(near(got[i], hand[i], 1e-5), qPrintable(QString::number(i) + ": " + QString::number(got[i])));
}

void SectionPropertiesTest::principalAxesOfAnglesByHand_data()
{
    QTest::addColumn<NominalShape>("angle");
    QTest::addColumn<double>("Iw");
    QTest::addColumn<double>("Iz");
    QTest::addColumn<double>("alpha");
    // Legs of plates, no fillet, by hand from the two rectangles. 10 x 10 x 1:
    // A 19, x̄ = ȳ = 54.5/19, Ix = Iy = 180.00439, Ixy = −106.57895, so
    // Iw = Ix − Ixy, Iz = Ix + Ixy, w on the line of symmetry (45°).
    QTest::newRow("equal legs 100 x 100 x 10")
        << NominalShape{Series::L, "", 100, 100, 0, 10, 0} << 286.583333333 << 73.425438596 << 45.0;
    // x-leg 10, y-leg 6, thickness 1: A 15, x̄ 3.5, ȳ 1.5, Ix 41.25,
    // Iy 151.25, Ixy −45; Iw, Iz = 96.25 ± √(55² + 45²); tan 2α = 90/(−110).
    QTest::newRow("unequal legs 60 x 100 x 10")
        << NominalShape{Series::L, "", 60, 100, 0, 10, 0} << 96.25 + std::sqrt(5050.0) << 96.25 - std::sqrt(5050.0)
        << 90 - std::atan(90.0 / 110.0) / 2 * 180 / 3.14159265358979323846;
}

// The catalogue's principal axes of an angle: the minor axis z is the one
// a single angle buckles about.
void SectionPropertiesTest::principalAxesOfAnglesByHand()
{
    QFETCH(NominalShape, angle);
    QFETCH(double, Iw);
    QFETCH(double, Iz);
    QFETCH(double, alpha);
    const ShapeProperties p = shapeProperties(angle);
    QVERIFY2(near(p.Iw, Iw, 1e-9), qPrintable(QString::number(p.Iw, 'g', 12)));
    QVERIFY2(near(p.Iz, Iz, 1e-9), qPrintable(QString::number(p.Iz, 'g', 12)));
    QVERIFY(near(p.rz, std::sqrt(Iz / p.A), 1e-9));
    QVERIFY2(std::fabs(p.alpha - alpha) < 1e-9, qPrintable(QString::number(p.alpha, 'g', 12)));
    QVERIFY(p.Iz < std::min(p.Ix, p.Iy));
}

void SectionPropertiesTest::emptyOutlineIsAFault()
{
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, sectionProperties(Outline{}));
}

QTEST_GUILESS_MAIN(SectionPropertiesTest)
#include "SectionPropertiesTest.moc"
