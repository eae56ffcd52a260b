#include <QtTest>

#include "core/app/Checked.h"
#include "core/app/Format.h"

class FormatTest : public QObject {
    Q_OBJECT
private slots:
    void twoDecimals_data();
    void twoDecimals();
    void threeDecimals_data();
    void threeDecimals();
    void checkedArithmetic();
};

void FormatTest::twoDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("point");
    QTest::newRow("integer") << 55.0 << "55,00" << "55.00";
    QTest::newRow("exact tie rounds away from zero") << 0.125 << "0,13" << "0.13";
    QTest::newRow("negative tie") << -0.125 << "-0,13" << "-0.13";
    QTest::newRow("negative") << -5.0 << "-5,00" << "-5.00";
    QTest::newRow("binary value below the tie") << 1.005 << "1,00" << "1.00";   // 1.00499999...
    QTest::newRow("binary value above the tie") << 2.675 << "2,67" << "2.67";   // 2.67499999...
    QTest::newRow("carry into the integer") << 9.999 << "10,00" << "10.00";
    QTest::newRow("no thousands separator") << 1234567.891 << "1234567,89" << "1234567.89";
    QTest::newRow("slenderness just over 200") << 200.004 << "200,00" << "200.00";
    QTest::newRow("tiny negative shows no sign") << -0.001 << "0,00" << "0.00";
    QTest::newRow("zero") << 0.0 << "0,00" << "0.00";
    QTest::newRow("large") << 1e20 << "100000000000000000000,00" << "100000000000000000000.00";
}

void FormatTest::twoDecimals()
{
    QFETCH(double, value);
    QFETCH(QString, comma);
    QFETCH(QString, point);
    QCOMPARE(QString::fromStdString(fmt2(value, ',')), comma);
    QCOMPARE(QString::fromStdString(fmt2(value, '.')), point);
}

void FormatTest::threeDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("rho") << 0.78454 << "0,785";
    QTest::newRow("one") << 1.0 << "1,000";
    QTest::newRow("tie") << 0.0625 << "0,063";
    QTest::newRow("small") << 0.0004 << "0,000";
}

void FormatTest::threeDecimals()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(fmt3(value, ',')), text);
}

void FormatTest::checkedArithmetic()
{
    QCOMPARE(cdiv(1.0, 4.0), 0.25);
    QCOMPARE(csqrt(16.0), 4.0);
    try {
        cdiv(1.0, 0.0);
        QFAIL("no fault");
    } catch (const FloatingPointFault& f) {
        QCOMPARE(f.kind(), FaultKind::DivisionByZero);
    }
    try {
        cdiv(0.0, 0.0);
        QFAIL("no fault");
    } catch (const FloatingPointFault& f) {
        QCOMPARE(f.kind(), FaultKind::InvalidOperation);
    }
    try {
        csqrt(-1.0);
        QFAIL("no fault");
    } catch (const FloatingPointFault& f) {
        QCOMPARE(f.kind(), FaultKind::InvalidOperation);
    }
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, cdiv(1e308, 1e-308));
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, cpow(-8.0, 1.0 / 3.0));
}

QTEST_GUILESS_MAIN(FormatTest)
#include "FormatTest.moc"
