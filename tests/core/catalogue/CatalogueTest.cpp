#include <QtTest>

#include "core/catalogue/Catalogue.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The catalogue's computed properties against the makers' published values
// for a spread of shapes of each series, and what the picker relies on: the
// whole file computes, designations are unique, search finds what a student
// types.
class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void publishedValues_data();
    void publishedValues();
    void torsionConstantOfEveryWAndHP_data();
    void torsionConstantOfEveryWAndHP();
    void wholeCatalogueComputes();
    void builtTableIsWhatTheShapesGive();
    void designationsAreUniqueAndNameTheirSeries();
    void findsByDesignation();
    void search_data();
    void search();
    void smallAnglesByHand_data();
    void smallAnglesByHand();
    void inchNames_data();
    void inchNames();
    void everyInchNameFindsItsShape();
};

namespace {
// The designation has to be spelt exactly as in the catalogue, decimals included, because the test
// looks it up with findShape(), which takes no shortened form.
struct Published {
    const char* designation;
    std::vector<std::pair<const char*, double>> values;  // property, published value (cm units, kg/m)
};

// W and HP: Gerdau, Perfis Estruturais, tabela de bitolas (rx of W 150 x
// 13,0 with the maker's two decimals; ry, rt, It with one). I, U, L: AISC
// Shapes Database v16.0, metric, of the same ASTM shapes (S3X5.7, S12X40.8,
// C6X8.2, C15X33.9, L2X2X3/16, L4X4X1/2, L3X2X3/16, L5X3X1/2), and the W
// 100 and W 130 (W4X13, W5X16, W5X19; It is AISC's J). Tubes: AISC, Pipe4STD,
// Pipe1STD, Pipe12XS, HSS8X4X1/4, HSS6X2X3/16, HSS4X4X1/4, HSS2X2X1/8 (J
// as It).
const std::vector<Published> kPublished = {
    {"W 150 x 13,0", {{"A", 16.6}, {"Ix", 635}, {"Wx", 85.8}, {"Zx", 96.4}, {"Iy", 82}, {"Wy", 16.4}, {"Zy", 25.5},
                      {"rx", 6.18}, {"ry", 2.2}, {"rt", 2.6}, {"It", 1.7}, {"Cw", 4181}, {"bf/2tf", 10.2},
                      {"d'/tw", 27.5}, {"mass", 13}}},
    {"W 310 x 52,0", {{"A", 67}, {"Ix", 11909}, {"Wx", 751.4}, {"Zx", 842.5}, {"Iy", 1026}, {"Wy", 122.9},
                      {"Zy", 188.8}, {"rx", 13.3}, {"ry", 3.9}, {"rt", 4.5}, {"It", 31.8}, {"Cw", 236422},
                      {"bf/2tf", 6.3}, {"d'/tw", 35.6}, {"mass", 52}}},
    {"W 610 x 217,0", {{"A", 278.4}, {"Ix", 191395}, {"Wx", 6095.4}, {"Zx", 6868.8}, {"Iy", 16316}, {"Wy", 994.9},
                       {"Zy", 1531.6}, {"rx", 26.2}, {"ry", 7.7}, {"rt", 8.7}, {"It", 570.2}, {"Cw", 14676643},
                       {"bf/2tf", 5.9}, {"d'/tw", 32.8}, {"mass", 217}}},
    {"HP 310 x 79,0", {{"A", 100}, {"Ix", 16316}, {"Wx", 1091.3}, {"Zx", 1210.1}, {"Iy", 5258}, {"Wy", 343.7},
                       {"Zy", 525.4}, {"rx", 12.8}, {"ry", 7.3}, {"rt", 8.2}, {"It", 46.7}, {"Cw", 1089258},
                       {"bf/2tf", 13.9}, {"d'/tw", 22.3}, {"mass", 79}}},
    {"W 100 x 19,3", {{"A", 24.7}, {"Ix", 470}, {"Wx", 89.5}, {"Zx", 103}, {"Iy", 161}, {"It", 6.29}}},
    {"W 130 x 23,8", {{"A", 30.4}, {"Ix", 891}, {"Wx", 140}, {"Zx", 158}, {"Iy", 313}, {"It", 7.99}}},
    {"W 130 x 28,1", {{"A", 35.9}, {"Ix", 1090}, {"Wx", 167}, {"Zx", 190}, {"Iy", 380}, {"It", 13.2}}},
    {"TC 114,3 x 6,02", {{"A", 19.1}, {"Ix", 284}, {"Iy", 284}, {"Zx", 66.4}, {"Wx", 49.7}, {"It", 566}}},
    // The pipe tables' areas do not all follow the ring of the design wall
    // (up to 3 % off, either way); these two are left to their inertias.
    {"TC 33,4 x 3,38", {{"Ix", 3.45}, {"Zx", 2.90}, {"Wx", 2.06}, {"It", 6.91}}},
    {"TC 323,8 x 12,7", {{"Ix", 14100}, {"Zx", 1150}, {"Wx", 872}, {"It", 28200}}},
    {"TR 203,2 x 101,6 x 6,4", {{"A", 33.8}, {"Ix", 1770}, {"Iy", 599}, {"Zx", 218}, {"Wx", 174}, {"It", 1470}}},
    {"TR 152,4 x 50,8 x 4,8", {{"A", 16.6}, {"Ix", 437}, {"Iy", 74.9}, {"Zx", 75.1}, {"Wx", 57.2}, {"It", 218}}},
    {"TR 101,6 x 101,6 x 6,4", {{"A", 21.7}, {"Ix", 325}, {"Iy", 325}, {"Zx", 76.9}, {"Wx", 63.9}, {"It", 533}}},
    {"TR 50,8 x 50,8 x 3,2", {{"A", 5.42}, {"Ix", 20.2}, {"Zx", 9.57}, {"Wx", 7.96}, {"It", 33.1}}},
    {"I 76,2 x 8,48", {{"A", 10.7}, {"Ix", 104}, {"Wx", 27.4}, {"Zx", 31.8}, {"rx", 3.12}, {"Iy", 18.6}, {"Wy", 6.28},
                       {"Zy", 10.7}, {"ry", 1.32}}},
    {"I 304,8 x 60,7", {{"A", 76.8}, {"Ix", 11200}, {"Wx", 739}, {"Zx", 864}, {"rx", 12.1}, {"Iy", 562},
                        {"Wy", 84.1}, {"Zy", 145}, {"ry", 2.69}}},
    {"U 152,4 x 12,2", {{"A", 15.4}, {"Ix", 545}, {"Wx", 71.3}, {"Zx", 84.6}, {"rx", 5.94}, {"Iy", 28.6}, {"Wy", 8},
                        {"Zy", 16.2}, {"ry", 1.36}, {"x", 1.3}}},
    {"U 381 x 50,4", {{"A", 64.5}, {"Ix", 13100}, {"Wx", 688}, {"Zx", 832}, {"rx", 14.2}, {"Iy", 336}, {"Wy", 50.6},
                      {"Zy", 101}, {"ry", 2.29}, {"x", 2}}},
    {"L 50,8 x 4,76", {{"A", 4.66}, {"Ix", 11.3}, {"Wx", 3.08}, {"Zx", 5.54}, {"rx", 1.55}, {"Iy", 11.3},
                       {"Wy", 3.08}, {"Zy", 5.54}, {"ry", 1.55}, {"x", 1.42}, {"y", 1.42}}},
    {"L 101,6 x 12,7", {{"A", 24.2}, {"Ix", 230}, {"Wx", 32.1}, {"Zx", 57.4}, {"rx", 3.07}, {"Iy", 230}, {"Wy", 32.1},
                        {"Zy", 57.4}, {"ry", 3.07}, {"x", 3}, {"y", 3}}},
    // The principal axes of angles, AISC Shapes Database v16 (L2X2X3/16,
    // L4X4X1/2, L6X4X1/2; cm⁴, cm).
    {"L 50,8 x 4,76", {{"Iw", 18.0}, {"Iz", 4.54}, {"rz", 0.988}}},
    {"L 101,6 x 12,7", {{"Iw", 366}, {"Iz", 93.7}, {"rz", 1.97}}},
    {"L 152,4 x 101,6 x 12,7", {{"Iw", 832}, {"Iz", 147}, {"rz", 2.19}}},
    {"L 76,2 x 50,8 x 4,76", {{"A", 5.92}, {"Ix", 35.3}, {"Wx", 6.78}, {"Zx", 12.2}, {"rx", 2.44}, {"Iy", 12.7},
                              {"Wy", 3.24}, {"Zy", 5.75}, {"ry", 1.47}, {"x", 1.17}, {"y", 2.42}}},
    {"L 127 x 76,2 x 12,7", {{"A", 24.2}, {"Ix", 393}, {"Wx", 47.4}, {"Zx", 83.9}, {"rx", 4.01}, {"Iy", 106},
                             {"Wy", 18.5}, {"Zy", 34.1}, {"ry", 2.09}, {"x", 1.89}, {"y", 4.42}}},
};

double valueOf(const ShapeProperties& p, const std::string& name)
{
    if (name == "A") return p.A;
    if (name == "Ix") return p.Ix;
    if (name == "Iy") return p.Iy;
    if (name == "Wx") return p.Wx;
    if (name == "Wy") return p.Wy;
    if (name == "Zx") return p.Zx;
    if (name == "Zy") return p.Zy;
    if (name == "rx") return p.rx;
    if (name == "ry") return p.ry;
    if (name == "rt") return p.rt;
    if (name == "It") return p.It;
    if (name == "Cw") return p.Cw;
    if (name == "x") return p.xc;
    if (name == "y") return p.yc;
    if (name == "bf/2tf") return p.flangeSlenderness;
    if (name == "d'/tw") return p.webSlenderness;
    if (name == "mass") return p.mass;
    if (name == "Iw") return p.Iw;
    if (name == "Iz") return p.Iz;
    if (name == "rz") return p.rz;
    return std::nan("");
}

// Agreed tolerances. W, HP: 0.5 % for areas, inertias, moduli and Cw, 2 %
// for radii of gyration, 4 % for It (one published decimal: see the table
// below for every row); the slenderness ratios to the
// tables' one decimal, the mass (nominal in the designation) to 3 %. I and
// U: 2 % for what concerns the strong axis, 5 % for the weak one. L: 3 %
// (Iz 5 %).
double tolerance(Series s, const std::string& name)
{
    switch (s) {
    case Series::W:
    case Series::HP:
        if (name == "rx" || name == "ry" || name == "rt") return 0.02;
        if (name == "It") return 0.04;
        if (name == "bf/2tf" || name == "d'/tw") return 0.01;
        if (name == "mass") return 0.03;
        return 0.005;
    case Series::I:
    case Series::U:
        return name == "A" || name == "Ix" || name == "Wx" || name == "Zx" || name == "rx" ? 0.02 : 0.05;
    // Iz of the angles, a difference of two close numbers: 5 %.
    case Series::L: return name == "Iz" ? 0.05 : 0.03;
    // Tubes: 0.5 % (the tables' three digits aside), It 2 %.
    case Series::TC:
    case Series::TR: return name == "It" ? 0.02 : 0.007;
    }
    return 0;
}
}  // namespace

void CatalogueTest::publishedValues_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("published");
    // The row name joins designation and property, such as "W 150 x 13,0 Ix", so each figure fails
    // on its own and does not hide the others of the same shape.
    for (const Published& p : kPublished)
        for (const auto& [name, value] : p.values)
            QTest::newRow(qPrintable(QString("%1 %2").arg(p.designation, name)))
                << QString(p.designation) << QString(name) << value;
}

void CatalogueTest::publishedValues()
{
    QFETCH(QString, designation);
    QFETCH(QString, name);
    QFETCH(double, published);

    const CatalogueEntry* e = findShape(designation.toStdString());
    QVERIFY2(e, "not in the catalogue");
    const double computed = valueOf(e->properties, name.toStdString());
    const double deviation = computed / published - 1;
    const double allowed = tolerance(e->shape.series, name.toStdString());
    QVERIFY2(std::fabs(deviation) <= allowed,
             qPrintable(QString("computed %1, published %2: %3 %, allowed %4 %")
                            .arg(computed, 0, 'g', 6)
                            .arg(published)
                            .arg(100 * deviation, 0, 'f', 2)
                            .arg(100 * allowed)));
}

namespace {
// It of every W and HP shape, Gerdau, Perfis Estruturais, tabela de bitolas
// (cm⁴, one decimal; "W 360 x 44,6" there).
const std::vector<std::pair<const char*, double>> kPublishedIt = {
    {"W 150 x 13,0", 1.7}, {"W 150 x 18,0", 4.3}, {"W 150 x 22,5", 4.8}, {"W 150 x 24,0", 11.1}, {"W 150 x 29,8", 11},
    {"W 150 x 37,1", 20.6}, {"W 200 x 15,0", 2.1}, {"W 200 x 19,3", 4}, {"W 200 x 22,5", 6.2}, {"W 200 x 26,6", 7.7},
    {"W 200 x 31,3", 12.6}, {"W 200 x 35,9", 14.5}, {"W 200 x 41,7", 23.2}, {"W 200 x 46,1", 22},
    {"W 200 x 52,0", 33.3}, {"HP 200 x 53,0", 31.9}, {"W 200 x 59,0", 47.7}, {"W 200 x 71,0", 81.7},
    {"W 200 x 86,0", 142.2}, {"W 200 x 100,0", 212.6}, {"W 250 x 17,9", 2.5}, {"W 250 x 22,3", 4.8},
    {"W 250 x 25,3", 7.1}, {"W 250 x 28,4", 10.3}, {"W 250 x 32,7", 10.4}, {"W 250 x 38,5", 17.6},
    {"W 250 x 44,8", 27.1}, {"HP 250 x 62,0", 33.5}, {"W 250 x 73,0", 56.9}, {"W 250 x 80,0", 75},
    {"HP 250 x 85,0", 82.1}, {"W 250 x 89,0", 102.8}, {"W 250 x 101,0", 147.7}, {"W 250 x 115,0", 212},
    {"W 250 x 131,0", 321.1}, {"W 250 x 149,0", 462.1}, {"W 250 x 167,0", 645}, {"W 310 x 21,0", 3.3},
    {"W 310 x 23,8", 4.7}, {"W 310 x 28,3", 8.1}, {"W 310 x 32,7", 12.9}, {"W 310 x 38,7", 13.2},
    {"W 310 x 44,5", 19.9}, {"W 310 x 52,0", 31.8}, {"W 310 x 60,0", 40.5}, {"W 310 x 67,0", 55.4},
    {"W 310 x 74,0", 75.5}, {"HP 310 x 79,0", 46.7}, {"HP 310 x 93,0", 77.3}, {"W 310 x 97,0", 92.1},
    {"W 310 x 107,0", 122.7}, {"HP 310 x 110,0", 125.7}, {"W 310 x 117,0", 161.6}, {"HP 310 x 125,0", 178},
    {"W 310 x 129,0", 214.7}, {"HP 310 x 132,0", 206.8}, {"W 310 x 143,0", 288.8}, {"W 310 x 158,0", 380},
    {"W 310 x 179,0", 541}, {"W 310 x 202,0", 778}, {"W 360 x 32,9", 9.2}, {"W 360 x 39,0", 15.8},
    {"W 360 x 44,0", 16.7}, {"W 360 x 51,0", 24.7}, {"W 360 x 58,0", 34.5}, {"W 360 x 64,0", 44.6},
    {"W 360 x 72,0", 61.2}, {"W 360 x 79,0", 82.4}, {"W 360 x 91,0", 92.6}, {"W 360 x 101,0", 128.5},
    {"W 360 x 110,0", 161.9}, {"W 360 x 122,0", 212.7}, {"W 410 x 38,8", 11.7}, {"W 410 x 46,1", 20.1},
    {"W 410 x 53,0", 23.4}, {"W 410 x 60,0", 33.8}, {"W 410 x 67,0", 48.1}, {"W 410 x 75,0", 65.2},
    {"W 410 x 85,0", 94.5}, {"W 460 x 52,0", 21.8}, {"W 460 x 60,0", 34.6}, {"W 460 x 68,0", 52.3},
    {"W 460 x 74,0", 53}, {"W 460 x 82,0", 70.6}, {"W 460 x 89,0", 92.5}, {"W 460 x 97,0", 115.1},
    {"W 460 x 106,0", 148.2}, {"W 530 x 66,0", 31.5}, {"W 530 x 72,0", 33.4}, {"W 530 x 74,0", 47.4},
    {"W 530 x 82,0", 51.2}, {"W 530 x 85,0", 72.9}, {"W 530 x 92,0", 75.5}, {"W 530 x 101,0", 106},
    {"W 530 x 109,0", 131.4}, {"W 530 x 123,0", 186.7}, {"W 530 x 138,0", 262.8}, {"W 610 x 82,0", 51.8},
    {"W 610 x 92,0", 74.7}, {"W 610 x 101,0", 81.7}, {"W 610 x 113,0", 116.5}, {"W 610 x 125,0", 159.5},
    {"W 610 x 140,0", 225}, {"W 610 x 153,0", 303.3}, {"W 610 x 155,0", 200.8}, {"W 610 x 174,0", 286.9},
    {"W 610 x 195,0", 405.3}, {"W 610 x 217,0", 570.2},
};

// Rows whose published It the outline of the published dimensions does not
// give: all below it, by 1.2 to 5 %, where the grid's solution has converged
// to four digits.
const std::set<std::string> kItNotReproduced = {"W 150 x 22,5", "W 200 x 15,0", "W 310 x 23,8", "W 360 x 32,9"};
}  // namespace

void CatalogueTest::torsionConstantOfEveryWAndHP_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<double>("published");
    for (const auto& [designation, it] : kPublishedIt)
        QTest::newRow(designation) << QString(designation) << it;
}

// The Saint-Venant constant of the filleted outline against the maker's:
// 0.5 % beside half the table's last digit.
void CatalogueTest::torsionConstantOfEveryWAndHP()
{
    QFETCH(QString, designation);
    QFETCH(double, published);
    const CatalogueEntry* e = findShape(designation.toStdString());
    QVERIFY2(e, "not in the catalogue");
    const double computed = e->properties.It;
    if (kItNotReproduced.count(designation.toStdString()))
        QEXPECT_FAIL("", "the published It is above the outline's", Continue);
    QVERIFY2(std::fabs(computed - published) <= 0.005 * published + 0.05,
             qPrintable(QString("computed %1, published %2").arg(computed, 0, 'f', 3).arg(published)));
}

void CatalogueTest::wholeCatalogueComputes()
{
    for (const CatalogueEntry& e : catalogue()) {
        const ShapeProperties& p = e.properties;
        const char* who = e.shape.designation.c_str();
        const bool tube = e.shape.series == Series::TC || e.shape.series == Series::TR;
        for (const double v : {p.mass, p.A, p.Ix, p.Iy, p.Wx, p.Wy, p.Zx, p.Zy, p.rx, p.ry, p.It, p.flangeSlenderness})
            QVERIFY2(std::isfinite(v) && v > 0, who);
        QVERIFY2(tube ? p.Cw == 0 : p.Cw > 0, who);
        QVERIFY2(p.Zx > p.Wx && p.Zy > p.Wy, who);
        QVERIFY2(p.Ix >= p.Iy * (1 - 1e-12) || e.shape.series == Series::L, who);
        if (e.shape.series != Series::L && !tube)
            QVERIFY2(p.rt > 0 && p.dPrime > 0 && p.webSlenderness > 0, who);
    }
}

// The properties compiled in at build time are, to the last bit, those the
// outline of each shape gives now (It comes from its own solver).
void CatalogueTest::builtTableIsWhatTheShapesGive()
{
    for (const CatalogueEntry& e : catalogue()) {
        const ShapeProperties& p = e.properties;
        const ShapeProperties q = shapeProperties(e.shape);
        const std::pair<double, double> pares[] = {
            {p.mass, q.mass}, {p.A, q.A}, {p.xc, q.xc}, {p.yc, q.yc}, {p.Ix, q.Ix}, {p.Iy, q.Iy},
            {p.Wx, q.Wx}, {p.Wy, q.Wy}, {p.Zx, q.Zx}, {p.Zy, q.Zy}, {p.rx, q.rx}, {p.ry, q.ry},
            {p.rt, q.rt}, {p.Cw, q.Cw}, {p.flangeSlenderness, q.flangeSlenderness}, {p.dPrime, q.dPrime},
            {p.webSlenderness, q.webSlenderness},
        };
        for (const auto& [tabela, calculado] : pares)
            QVERIFY2(tabela == calculado,
                     qPrintable(QString("%1: %2 in the table, %3 computed")
                                    .arg(QString::fromStdString(e.shape.designation))
                                    .arg(tabela, 0, 'g', 17)
                                    .arg(calculado, 0, 'g', 17)));
    }
}

void CatalogueTest::designationsAreUniqueAndNameTheirSeries()
{
    std::set<std::string> seen;
    std::set<Series> series;
    for (const CatalogueEntry& e : catalogue()) {
        const std::string& d = e.shape.designation;
        QVERIFY2(seen.insert(d).second, d.c_str());
        QVERIFY2(d.rfind(std::string(seriesName(e.shape.series)) + " ", 0) == 0, d.c_str());
        series.insert(e.shape.series);
    }
    QCOMPARE(series, (std::set<Series>{Series::W, Series::HP, Series::I, Series::U, Series::L, Series::TC, Series::TR}));
}

void CatalogueTest::findsByDesignation()
{
    const CatalogueEntry* e = findShape("W 310 x 52,0");
    QVERIFY(e);
    QCOMPARE(e->shape.series, Series::W);
    // The designation carries the nominal height 310, while the stored depth is 317 mm;
    // calculations must not take the height from the name.
    QCOMPARE(e->shape.d, 317.0);
    // The lookup is exact, so leaving out ",0" finds nothing, although the search below accepts
    // "w310x52" for the same shape.
    QVERIFY(!findShape("W 310 x 52"));
    QVERIFY(!findShape(""));
}

// Rows pair one designation with one typed text, including texts that must not match. Spaces,
// letter case and the choice of point or comma make no difference, even with a space inside a
// number as in "50, 8", and an empty text matches so that the list starts unfiltered.
void CatalogueTest::search_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("height") << "W 310 x 52,0" << "310" << true;
    QTest::newRow("HP of the same height") << "HP 310 x 79,0" << "310" << true;
    QTest::newRow("not inside another number") << "W 200 x 31,3" << "310" << false;
    QTest::newRow("typed without spaces, lower case") << "W 310 x 52,0" << "w310x52" << true;
    QTest::newRow("decimal point for comma") << "W 310 x 52,0" << "52.0" << true;
    QTest::newRow("decimal comma") << "I 76,2 x 8,48" << "76,2" << true;
    QTest::newRow("extra spaces") << "L 50,8 x 4,76" << "  L 50, 8 " << true;
    QTest::newRow("other height") << "W 310 x 52,0" << "410" << false;
    QTest::newRow("empty text shows all") << "U 152,4 x 12,2" << "" << true;
}

void CatalogueTest::search()
{
    QFETCH(QString, designation);
    QFETCH(QString, text);
    QFETCH(bool, found);
    // Tests the match on two strings alone, without going through the catalogue, so a failure here
    // points to the matching rule and not to the data.
    QCOMPARE(matchesSearch(designation.toStdString(), text.toStdString()), found);
}

// Angles of legs below 2" (root fillet R = t): A = t·(2b − t) + (1 − π/4)·R²;
// x̄ from the moments of the two legs and of the fillet's spandrel, whose
// centroid lies R·(10 − 3π)/(12 − 3π) from each leg face.
void CatalogueTest::smallAnglesByHand_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("x");
    QTest::newRow("1/2 x 1/8") << "L 12,7 x 3,18" << "L 1/2\" x 1/8\"" << 0.72728 << 0.42963;
    QTest::newRow("1 x 1/8") << "L 25,4 x 3,18" << "L 1\" x 1/8\"" << 1.53373 << 0.74630;
    QTest::newRow("1 3/4 x 1/4") << "L 44,45 x 6,35" << "L 1 3/4\" x 1/4\"" << 5.32846 << 1.33407;
}

void CatalogueTest::smallAnglesByHand()
{
    QFETCH(QString, designation);
    QFETCH(QString, inches);
    QFETCH(double, A);
    QFETCH(double, x);
    const CatalogueEntry* e = findShape(designation.toStdString());
    QVERIFY(e);
    QCOMPARE(QString::fromStdString(e->inchName), inches);
    QVERIFY(std::fabs(e->properties.A / A - 1) < 1e-4);
    QVERIFY(std::fabs(e->properties.xc / x - 1) < 1e-4);
    QVERIFY(std::fabs(e->properties.yc / x - 1) < 1e-4);
}

void CatalogueTest::inchNames_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("inches");
    QTest::newRow("I") << "I 76,2 x 8,48" << "I 3\" x 8,48";
    QTest::newRow("I, 12 inches") << "I 304,8 x 60,7" << "I 12\" x 60,7";
    QTest::newRow("U") << "U 152,4 x 12,2" << "U 6\" x 12,2";
    QTest::newRow("equal legs") << "L 50,8 x 4,76" << "L 2\" x 3/16\"";
    QTest::newRow("equal legs, thick") << "L 304,8 x 34,93" << "L 12\" x 1 3/8\"";
    QTest::newRow("unequal legs") << "L 76,2 x 50,8 x 4,76" << "L 3\" x 2\" x 3/16\"";
    QTest::newRow("W has none") << "W 310 x 52,0" << "";
}

void CatalogueTest::inchNames()
{
    QFETCH(QString, designation);
    QFETCH(QString, inches);
    const CatalogueEntry* e = findShape(designation.toStdString());
    QVERIFY(e);
    QCOMPARE(QString::fromStdString(e->inchName), inches);
}

// Every I, U and L has its inch name, and the search finds it by it, by its
// size alone ("L 2"") and with the mark typed as ″ or ''.
void CatalogueTest::everyInchNameFindsItsShape()
{
    const auto found = [](const std::string& text) {
        std::set<std::string> out;
        for (const CatalogueEntry& e : catalogue())
            if (matchesSearch(e, text))
                out.insert(e.shape.designation);
        return out;
    };
    for (const CatalogueEntry& e : catalogue()) {
        const char* who = e.shape.designation.c_str();
        if (e.shape.series != Series::I && e.shape.series != Series::U && e.shape.series != Series::L)
            continue;
        QVERIFY2(!e.inchName.empty(), who);
        QVERIFY2(found(e.inchName).count(e.shape.designation), who);
        const std::size_t size = e.inchName.find('"');
        QVERIFY2(found(e.inchName.substr(0, size + 1)).count(e.shape.designation), who);
    }
    QCOMPARE(found("I 3\" x 8,48"), (std::set<std::string>{"I 76,2 x 8,48"}));
    QCOMPARE(found("I 3\""), (std::set<std::string>{"I 76,2 x 8,48", "I 76,2 x 11,2"}));
    QCOMPARE(found("L 2\u2033 x 3/16\u2033"), (std::set<std::string>{"L 50,8 x 4,76"}));
    QCOMPARE(found("l 2'' x 3/16''"), (std::set<std::string>{"L 50,8 x 4,76"}));
    // "L 2"" is not "L 2 1/2"" nor "L 3" x 2"".
    for (const std::string& d : found("L 2\""))
        QVERIFY2(findShape(d)->shape.d == 50.8, d.c_str());
}

QTEST_GUILESS_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
