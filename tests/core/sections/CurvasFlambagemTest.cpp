#include <QtTest>

#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"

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
    void unknownWindowLeavesPair();
    void coefficients();
};

void CurvasFlambagemTest::rolled_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<double>("H");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("ax");
    QTest::addColumn<double>("ay");

    for (const char* janela : {"TPerfil_H_La", "TPerfil_H_La_Flexao"}) {
        const QString j = QLatin1String(janela);
        QTest::addRow("%s, H/B exactly 1.2", janela) << j << 24.0 << 20.0 << 1.0 << 0.281 << 0.384;
        QTest::addRow("%s, H/B 36/30 = 1.2", janela) << j << 36.0 << 30.0 << 1.0 << 0.281 << 0.384;
        QTest::addRow("%s, H/B 2.5, D exactly 4", janela) << j << 50.0 << 20.0 << 4.0 << 0.158 << 0.281;
        QTest::addRow("%s, H/B just over 1.2", janela) << j << 24.01 << 20.0 << 1.0 << 0.158 << 0.281;
        QTest::addRow("%s, D 4.1, tall", janela) << j << 50.0 << 20.0 << 4.1 << 0.572 << 0.572;
        QTest::addRow("%s, D 4.1, squat", janela) << j << 20.0 << 20.0 << 4.1 << 0.572 << 0.572;
        QTest::addRow("%s, H/B 1, D 4", janela) << j << 20.0 << 20.0 << 4.0 << 0.281 << 0.384;
    }
}

void CurvasFlambagemTest::rolled()
{
    QFETCH(QString, janela);
    QFETCH(double, H);
    QFETCH(double, B);
    QFETCH(double, D);
    QFETCH(double, ax);
    QFETCH(double, ay);

    DesignCase dc;
    if (janela == QLatin1String("TPerfil_H_La")) {
        dc.Perfil_H_Lam.H = H;
        dc.Perfil_H_Lam.B = B;
        dc.Perfil_H_Lam.D = D;
    } else {
        dc.Perfil_H_Lam_Flexao.H = H;
        dc.Perfil_H_Lam_Flexao.B = B;
        dc.Perfil_H_Lam_Flexao.D = D;
    }
    QVERIFY(Curva_Flambagem(dc, janela.toStdString()));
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
        const char* janela = flexao ? "TPerfil_H_Sol_Flexao" : "TPerfil_H_Sol";
        QTest::addRow("%s, tf 1", janela) << flexao << 1.0 << 0.281 << 0.384;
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
    dc.Perfil_H_Soldado_Flexao.tf = flexao ? tf : 10 - tf;
    QVERIFY(Curva_Flambagem(dc, flexao ? "TPerfil_H_Sol_Flexao" : "TPerfil_H_Sol"));
    QCOMPARE(dc.alpha_x, ax);
    QCOMPARE(dc.alpha_y, ay);
}

void CurvasFlambagemTest::fixedCurves_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<double>("alpha");
    const std::pair<const char*, double> rows[] = {
        {"TPerfil_U_Lam", 0.384},
        {"TPerfil_U_Lam_Flexao", 0.384},
        {"TCant_Abas_Iguais", 0.384},
        {"TCant_Abas_Desiguais", 0.384},
        {"TCant_Dup_Abas_Iguais", 0.384},
        {"TCant_Dup_Abas_Desiguais", 0.384},
        {"TCantoneira_Dupla_Iguais_Flexao", 0.384},
        {"TCantoneira_Dupla_Desiguais_Flexao", 0.384},
        {"TPerfil_Caixao", 0.281},
        {"TPerfil_Caixao_Flexao", 0.281},
        {"TPerfil_Retangular", 0.158},
        {"TPerfil_Retangular_Cheia", 0.384},
        {"TPerfil_Retangular_Cheio_Flexao", 0.384},
        {"TPerfil_Tubular", 0.158},
        {"TPerfil_Circular_Flexao", 0.158},
        {"TPerfil_Circular_Cheia", 0.384},
    };
    for (const auto& [janela, alpha] : rows)
        QTest::newRow(janela) << QString::fromLatin1(janela) << alpha;
}

void CurvasFlambagemTest::fixedCurves()
{
    QFETCH(QString, janela);
    QFETCH(double, alpha);
    // The pair left by a welded I with thin flanges is overwritten.
    DesignCase dc;
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
    QVERIFY(Curva_Flambagem(dc, janela.toStdString()));
    QCOMPARE(dc.alpha_x, alpha);
    QCOMPARE(dc.alpha_y, alpha);
}

void CurvasFlambagemTest::rolledZeroWidthFaults()
{
    DesignCase dc;
    dc.alpha_x = 1;
    dc.alpha_y = 2;
    dc.Perfil_H_Lam.H = 20;
    dc.Perfil_H_Lam.D = 5;
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, Curva_Flambagem(dc, "TPerfil_H_La"));
    QCOMPARE(dc.alpha_x, 1.0);
    QCOMPARE(dc.alpha_y, 2.0);
}

void CurvasFlambagemTest::unknownWindowLeavesPair()
{
    DesignCase dc;
    dc.alpha_x = 1;
    QVERIFY(!Curva_Flambagem(dc, "TPerfil_H_La1"));
    QCOMPARE(dc.alpha_x, 1.0);
}

void CurvasFlambagemTest::coefficients()
{
    QCOMPARE(Curva::a, 0.158);
    QCOMPARE(Curva::b, 0.281);
    QCOMPARE(Curva::c, 0.384);
    QCOMPARE(Curva::d, 0.572);
}

QTEST_GUILESS_MAIN(CurvasFlambagemTest)
#include "CurvasFlambagemTest.moc"
