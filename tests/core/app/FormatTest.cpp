/*
 * Pins the text that fmt2, fmt3 and formatFixed write for a number, and the faults that the
 * checked arithmetic raises. Rows from the _data functions feed the test of the same name, where
 * the result is compared as a QString. The decimal separator is an argument of the formatter, so
 * the locale test can demand the same text under several C locales. That test changes state shared
 * by the whole process and has to put it back before it reports.
 */
#include <QtTest>

#include <clocale>
#include <string>

#include "core/app/Checked.h"
#include "core/app/Format.h"

class FormatTest : public QObject {
    Q_OBJECT
private slots:
    void twoDecimals_data();
    void twoDecimals();
    void threeDecimals_data();
    void threeDecimals();
    void independentOfTheCLocale_data();
    void independentOfTheCLocale();
    void checkedArithmetic();
};

void FormatTest::twoDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("point");
    QTest::newRow("integer") << 55.0 << "55,00" << "55.00";
    // 0.125 is exact in binary, so this is a true tie: rounding half to even would give 0,12, and
    // the expected text is 0,13.
    QTest::newRow("exact tie rounds away from zero") << 0.125 << "0,13" << "0.13";
    QTest::newRow("negative tie") << -0.125 << "-0,13" << "-0.13";
    QTest::newRow("negative") << -5.0 << "-5,00" << "-5.00";
    QTest::newRow("binary value below the tie") << 1.005 << "1,00" << "1.00";   // 1.00499999...
    QTest::newRow("binary value above the tie") << 2.675 << "2,67" << "2.67";   // 2.67499999...
    QTest::newRow("carry into the integer") << 9.999 << "10,00" << "10.00";
    QTest::newRow("no thousands separator") << 1234567.891 << "1234567,89" << "1234567.89";
    QTest::newRow("slenderness just over 200") << 200.004 << "200,00" << "200.00";
    // Once rounded, the value is zero, and a zero is written without its minus sign: "-0,00" would
    // fail here.
    QTest::newRow("tiny negative shows no sign") << -0.001 << "0,00" << "0.00";
    QTest::newRow("zero") << 0.0 << "0,00" << "0.00";
    QTest::newRow("large") << 1e20 << "100000000000000000000,00" << "100000000000000000000.00";
    // A double holds 15 significant digits: what lies beyond shows as zeros.
    QTest::newRow("huge") << 1.2345678901234567e20 << "123456789012346000000,00" << "123456789012346000000.00";
    QTest::newRow("huge negative") << -9.87654321098765432e30 << "-9876543210987650000000000000000,00"
                                   << "-9876543210987650000000000000000.00";
    // Fourteen digits stand before the separator, so one decimal is left of the fifteen: .567
    // becomes .6 and is then padded to .60.
    QTest::newRow("fifteen digits with a decimal") << 12345678901234.567 << "12345678901234,60" << "12345678901234.60";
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
    // 0.0625 is one sixteenth, exact in binary, so the tie at the third decimal is real and goes
    // up to 0,063.
    QTest::newRow("tie") << 0.0625 << "0,063";
    QTest::newRow("small") << 0.0004 << "0,000";
    QTest::newRow("fifteen digits") << 1234567890123.4567 << "1234567890123,460";
}

void FormatTest::threeDecimals()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(fmt3(value, ',')), text);
}

// The toolkit sets the C library's locale from the environment; a comma
// locale must change nothing in the digits written.
void FormatTest::independentOfTheCLocale_data()
{
    QTest::addColumn<QByteArray>("cLocale");
    QTest::newRow("C") << QByteArray("C");
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8");
    QTest::newRow("pt_BR.UTF-8") << QByteArray("pt_BR.UTF-8");
}

void FormatTest::independentOfTheCLocale()
{
    QFETCH(QByteArray, cLocale);
    // setlocale returns a pointer to storage that a later call may overwrite, hence the copy into
    // a string before the locale changes.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // A null result means that the locale was not changed, so leaving here needs no restore.
    if (!std::setlocale(LC_ALL, cLocale.constData()))
        QFAIL(qPrintable("locale not available: " + cLocale));
    struct Cases {
        double value;
        int decimals;
        const char* text;
    };
    // The last row expects the largest finite double digit for digit, 309 of them, not zeros after
    // the fifteenth as in the fmt2 rows. 4.9e-324, the smallest positive double, has to come out
    // as plain zero.
    const Cases cases[] = {
        {50.26559999999999917, 2, "50,27"}, {209.17076074987693, 2, "209,17"},
        {0.125, 2, "0,13"},  {-0.125, 2, "-0,13"},  {2.675, 2, "2,67"},
        {0.0625, 3, "0,063"}, {1234567.891, 2, "1234567,89"}, {4.9e-324, 2, "0,00"},
        {1.7976931348623157e308, 0, "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368"},
    };
    // Mismatches are collected instead of compared one by one: a failing QCOMPARE would return at
    // once and leave the test's locale set for what runs next.
    QStringList wrong;
    for (const Cases& c : cases) {
        const std::string got = formatFixed(c.value, c.decimals, ',');
        if (got != c.text)
            wrong << QString::fromStdString(got) + " instead of " + c.text;
    }
    std::setlocale(LC_ALL, before.c_str());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void FormatTest::checkedArithmetic()
{
    QCOMPARE(cdiv(1.0, 4.0), 0.25);
    QCOMPARE(csqrt(16.0), 4.0);
    // QFAIL returns from the test when cdiv does not throw, so reaching the next block proves that
    // the fault came.
    try {
        cdiv(1.0, 0.0);
        QFAIL("no fault");
    } catch (const FloatingPointFault& f) {
        QCOMPARE(f.kind(), FaultKind::DivisionByZero);
    }
    // Zero over zero has no limit to tend to and is an invalid operation, a different kind from
    // 1/0.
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
    // The quotient would be 1e316, beyond the largest double of about 1.8e308, so both operands
    // are ordinary and the result overflows.
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, cdiv(1e308, 1e-308));
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, cpow(-8.0, 1.0 / 3.0));
}

QTEST_GUILESS_MAIN(FormatTest)
#include "FormatTest.moc"
