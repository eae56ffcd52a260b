#include <QtTest>

#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"

// Needed for GrupoSecao to be a column of test data and to be fetched from it.
Q_DECLARE_METATYPE(GrupoSecao)

class CurvasFlambagemTest : public QObject {
    Q_OBJECT
private slots:
    void rolled_data();
    void rolled();
    void welded_data();
    void welded();
    void fixedCurves_data();
    void fixedCurves();
    void rolledZeroWidthFaults();
    void noWindowLeavesPair();
    void coefficients();
};

void CurvasFlambagemTest::rolled_data()
{
    QTest::addColumn<GrupoSecao>("grupo");
    QTest::addColumn<double>("H");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("ax");
    QTest::addColumn<double>("ay");

    // The same rows run for both groups, since each reads its own copy of the dimensions and must
    // reach the same pair.
    for (GrupoSecao j : {GrupoSecao::Axial, GrupoSecao::Flexao}) {
        const char* janela = j == GrupoSecao::Axial ? "axial" : "flexure";
        // 24 / 20 = 1.2 is on the limit and still takes the lower-ratio pair.
        QTest::addRow("%s, H/B exactly 1.2", janela) << j << 24.0 << 20.0 << 1.0 << 0.281 << 0.384;
        // 36 / 30 rounds to the same double as 24 / 20, so the limit holds for another size
        // without a tolerance.
        QTest::addRow("%s, H/B 36/30 = 1.2", janela) << j << 36.0 << 30.0 << 1.0 << 0.281 << 0.384;
        // D = 4 still counts as thin; 4.1 below changes the pair.
        QTest::addRow("%s, H/B 2.5, D exactly 4", janela) << j << 50.0 << 20.0 << 4.0 << 0.158 << 0.281;
        QTest::addRow("%s, H/B just over 1.2", janela) << j << 24.01 << 20.0 << 1.0 << 0.158 << 0.281;
        // Over 4 the ratio no longer matters: H/B = 2.5 here and 1 in the next row give 0.572 on
        // both axes.
        QTest::addRow("%s, D 4.1, tall", janela) << j << 50.0 << 20.0 << 4.1 << 0.572 << 0.572;
        QTest::addRow("%s, D 4.1, squat", janela) << j << 20.0 << 20.0 << 4.1 << 0.572 << 0.572;
        QTest::addRow("%s, H/B 1, D 4", janela) << j << 20.0 << 20.0 << 4.0 << 0.281 << 0.384;
    }
}

void CurvasFlambagemTest::rolled()
{
    QFETCH(GrupoSecao, grupo);
    QFETCH(double, H);
    QFETCH(double, B);
    QFETCH(double, D);
    QFETCH(double, ax);
    QFETCH(double, ay);

    DesignCase dc;
    // Just the group under test is filled; reading the other one would not find these dimensions.
    if (grupo == GrupoSecao::Axial) {
        dc.Perfil_H_Lam.H = H;
        dc.Perfil_H_Lam.B = B;
        dc.Perfil_H_Lam.D = D;
    } else {
        dc.Perfil_H_Lam_Flexao.H = H;
        dc.Perfil_H_Lam_Flexao.B = B;
        dc.Perfil_H_Lam_Flexao.D = D;
    }
    QVERIFY(Curva_Flambagem(dc, Perfil::H_Laminado, grupo));
    QCOMPARE(dc.alpha_x, ax);
    QCOMPARE(dc.alpha_y, ay);
}

void CurvasFlambagemTest::welded_data()
{
    QTest::addColumn<bool>("flexao");
    QTest::addColumn<double>("tf");
    QTest::addColumn<double>("ax");
    QTest::addColumn<double>("ay");
    for (bool flexao : {false, true}) {
        const char* janela = flexao ? "flexure" : "axial";
        QTest::addRow("%s, tf 1", janela) << flexao << 1.0 << 0.281 << 0.384;
        // The limit is inclusive here too: 4 keeps the thin pair.
        QTest::addRow("%s, tf exactly 4", janela) << flexao << 4.0 << 0.281 << 0.384;
        QTest::addRow("%s, tf 4.5", janela) << flexao << 4.5 << 0.384 << 0.572;
    }
}

void CurvasFlambagemTest::welded()
{
    QFETCH(bool, flexao);
    QFETCH(double, tf);
    QFETCH(double, ax);
    QFETCH(double, ay);

    DesignCase dc;
    // The other group holds the opposite thickness: only the window's own counts.
    dc.Perfil_H_Soldado.tf = flexao ? 10 - tf : tf;
    // With tf 1 the other group gets 9, and with tf 4 it gets 6; both are over the limit, so
    // reading the wrong group would give 0.384 and 0.572 instead.
    dc.Perfil_H_Soldado_Flexao.tf = flexao ? tf : 10 - tf;
    QVERIFY(Curva_Flambagem(dc, Perfil::H_Soldado, flexao ? GrupoSecao::Flexao : GrupoSecao::Axial));
    QCOMPARE(dc.alpha_x, ax);
    QCOMPARE(dc.alpha_y, ay);
}

void CurvasFlambagemTest::fixedCurves_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<GrupoSecao>("grupo");
    QTest::addColumn<double>("alpha");
    const GrupoSecao A = GrupoSecao::Axial;
    const GrupoSecao F = GrupoSecao::Flexao;
    QTest::newRow("U, axial") << Perfil::U_Laminado << A << 0.384;
    QTest::newRow("U, flexure") << Perfil::U_Laminado << F << 0.384;
    QTest::newRow("angle") << Perfil::Cantoneira_Abas_Iguais << A << 0.384;
    QTest::newRow("unequal angle") << Perfil::Cantoneira_Abas_Desiguais << A << 0.384;
    QTest::newRow("double angle, axial") << Perfil::Cantoneira_Dupla_Abas_Iguais << A << 0.384;
    QTest::newRow("double unequal angle, axial") << Perfil::Cantoneira_Dupla_Abas_Desiguais << A << 0.384;
    QTest::newRow("double angle, flexure") << Perfil::Cantoneira_Dupla_Abas_Iguais << F << 0.384;
    QTest::newRow("double unequal angle, flexure") << Perfil::Cantoneira_Dupla_Abas_Desiguais << F << 0.384;
    QTest::newRow("box, axial") << Perfil::Caixao_Soldado << A << 0.281;
    QTest::newRow("box, flexure") << Perfil::Caixao_Soldado << F << 0.281;
    QTest::newRow("rectangular tube") << Perfil::Tubular_Retangular << A << 0.158;
    QTest::newRow("solid rectangle, axial") << Perfil::Retangular_Cheia << A << 0.384;
    QTest::newRow("solid rectangle, flexure") << Perfil::Retangular_Cheia << F << 0.384;
    QTest::newRow("circular tube, axial") << Perfil::Tubular_Circular << A << 0.158;
    QTest::newRow("circular tube, flexure") << Perfil::Tubular_Circular << F << 0.158;
    QTest::newRow("solid circle") << Perfil::Circular_Cheia << A << 0.384;
}

void CurvasFlambagemTest::fixedCurves()
{
    QFETCH(int, tipo);
    QFETCH(GrupoSecao, grupo);
    QFETCH(double, alpha);
    // The pair left by a welded I with thin flanges is overwritten.
    DesignCase dc;
    // The two starting values differ while the expected one is the same for both axes, so an axis
    // left unwritten shows up in at least one of the comparisons.
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
    QVERIFY(Curva_Flambagem(dc, tipo, grupo));
    QCOMPARE(dc.alpha_x, alpha);
    QCOMPARE(dc.alpha_y, alpha);
}

void CurvasFlambagemTest::rolledZeroWidthFaults()
{
    // B is left unset, so H/B divides by zero. D = 5 would settle the curve by itself, yet the
    // fault is still expected: the ratio is taken whatever D is.
    DesignCase dc;
    dc.alpha_x = 1;
    dc.alpha_y = 2;
    dc.Perfil_H_Lam.H = 20;
    dc.Perfil_H_Lam.D = 5;
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, Curva_Flambagem(dc, Perfil::H_Laminado, GrupoSecao::Axial));
    // The fault comes before the pair is written, so no half-changed pair is left behind.
    QCOMPARE(dc.alpha_x, 1.0);
    QCOMPARE(dc.alpha_y, 2.0);
}

// A type its group has no window for, or no type at all.
void CurvasFlambagemTest::noWindowLeavesPair()
{
    DesignCase dc;
    dc.alpha_x = 1;
    // The equal angle has a curve in the axial group, as the rows above show, but none in flexure;
    // the false result is how a caller learns that the pair is an old one.
    QVERIFY(!Curva_Flambagem(dc, Perfil::Cantoneira_Abas_Iguais, GrupoSecao::Flexao));
    QVERIFY(!Curva_Flambagem(dc, Perfil::Nenhum, GrupoSecao::Axial));
    QCOMPARE(dc.alpha_x, 1.0);
}

void CurvasFlambagemTest::coefficients()
{
    // Ties the named constants to the numbers that the rows above write out as literals.
    QCOMPARE(Curva::a, 0.158);
    QCOMPARE(Curva::b, 0.281);
    QCOMPARE(Curva::c, 0.384);
    QCOMPARE(Curva::d, 0.572);
}

QTEST_GUILESS_MAIN(CurvasFlambagemTest)
#include "CurvasFlambagemTest.moc"
