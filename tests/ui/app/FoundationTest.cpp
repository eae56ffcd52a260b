/*
 * Checks the helpers that turn text into numbers and back, the yes/no question box and the guard
 * that turns a failed calculation into an error message. Number cases come from a data table and
 * run under the locale named in the row. For the boxes, a shared driver is told beforehand what to
 * do, because the call under test returns only once its box is closed. After each test the cleanup
 * fails it if a planned step was left over, an error was recorded or a modal window is still open.
 */
#include <QtTest>

#include <QAbstractButton>
#include <QMessageBox>

#include "ModalDriver.h"
#include "core/app/DesignCase.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"

// Number reading and writing with the user's locale, the message boxes and
// the floating-point guard.
class FoundationTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void readNumbers_data();
    void readNumbers();
    void writeNumbers();
    void confirmation_data();
    void confirmation();
    void faultGuard();

private:
    ModalDriver driver;
};

void FoundationTest::cleanup()
{
    // Taken before the reset below, which discards the state this verdict is based on.
    const bool clean = driver.finished() && driver.errors.isEmpty() && !QApplication::activeModalWidget();
    const QStringList errors = driver.errors;
    driver.reset();
    driver.errors.clear();
    // Comes last because a failing QVERIFY2 returns at once; the driver is already cleared by
    // then, so one failure does not spill into the next test.
    QVERIFY2(clean, qPrintable(errors.join(QLatin1Char('\n'))));
}

void FoundationTest::readNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    // Where ok is false the value column is not compared, so its 0.0 is only a filler.
    QTest::newRow("comma decimal") << "pt_BR" << "1,2" << true << 1.2;
    QTest::newRow("integer") << "pt_BR" << "250" << true << 250.0;
    QTest::newRow("negative") << "pt_BR" << "-5,5" << true << -5.5;
    QTest::newRow("surrounding spaces") << "pt_BR" << " 12,5 " << true << 12.5;
    QTest::newRow("point on a comma locale") << "pt_BR" << "1.5" << false << 0.0;
    // Group separators are refused, not skipped: "1.200" must give neither 1200 nor 1.2.
    QTest::newRow("thousands separator") << "pt_BR" << "1.200" << false << 0.0;
    QTest::newRow("thousands and decimal") << "pt_BR" << "1.200,5" << false << 0.0;
    QTest::newRow("empty") << "pt_BR" << "" << false << 0.0;
    QTest::newRow("blank") << "pt_BR" << "   " << false << 0.0;
    QTest::newRow("letters") << "pt_BR" << "abc" << false << 0.0;
    QTest::newRow("trailing garbage") << "pt_BR" << "12x" << false << 0.0;
    QTest::newRow("nan") << "pt_BR" << "nan" << false << 0.0;
    QTest::newRow("inf") << "pt_BR" << "inf" << false << 0.0;
    QTest::newRow("-inf") << "pt_BR" << "-inf" << false << 0.0;
    // A double ends near 1.8e308, so 1e400 has no finite value and must be refused like "inf".
    QTest::newRow("out of range") << "pt_BR" << "1e400" << false << 0.0;
    QTest::newRow("point decimal") << "en_US" << "1.5" << true << 1.5;
    QTest::newRow("comma on a point locale") << "en_US" << "1,5" << false << 0.0;
    QTest::newRow("comma thousands") << "en_US" << "1,200" << false << 0.0;
}

void FoundationTest::readNumbers()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // The default locale is process-wide and outlives the test, so it is set again for each row
    // before reading.
    QLocale::setDefault(QLocale(locale));
    const auto n = readNumber(text);
    QCOMPARE(n.has_value(), ok);
    // The comparison above returns on a mismatch, so with ok true the optional holds a value and
    // may be dereferenced.
    if (ok)
        QCOMPARE(*n, value);
}

void FoundationTest::writeNumbers()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QCOMPARE(fmt2q(1234.5), QStringLiteral("1234,50"));
    // 0.125 is exact in binary, a true tie: it must round away from zero to 0,13, where rounding
    // half to even would give 0,12.
    QCOMPARE(fmt2q(0.125), QStringLiteral("0,13"));
    QCOMPARE(fmt2q(-5), QStringLiteral("-5,00"));
    QCOMPARE(fmt3q(0.78454), QStringLiteral("0,785"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(fmt2q(1234.5), QStringLiteral("1234.50"));
}

void FoundationTest::confirmation_data()
{
    QTest::addColumn<int>("how");  // 0 Sim, 1 Não, 2 Escape, 3 the close box
    QTest::addColumn<int>("answer");
    // Only an explicit Sim yields 6; the three other ways out of the box yield 7.
    QTest::newRow("Sim") << 0 << 6;
    QTest::newRow("Não") << 1 << 7;
    QTest::newRow("Escape counts as No") << 2 << 7;
    QTest::newRow("the close box counts as No") << 3 << 7;
}

void FoundationTest::confirmation()
{
    QFETCH(int, how);
    QFETCH(int, answer);
    // Armed before the question is asked, since askConfirmation blocks until this step closes the
    // box.
    driver.expect(QStringLiteral("box"), [how](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QCOMPARE(box->windowTitle(), QStringLiteral("Tarvena"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->text(), QStringLiteral("Confirma os dados?"));
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("Sim"));
        QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("Não"));
        if (how == 0)
            box->button(QMessageBox::Yes)->click();
        else if (how == 1)
            box->button(QMessageBox::No)->click();
        else if (how == 2)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    QCOMPARE(askConfirmation(QStringLiteral("Confirma os dados?")), answer);
}

// A division by zero inside a handler: the error box, the default cursor
// back, the program going on and the field written before the fault kept.
void FoundationTest::faultGuard()
{
    DesignCase dc;
    driver.answerBox(QMessageBox::Ok);
    const bool ok = guarded([&] {
        BusyCursor busy;
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        dc.Ag = 10;
        dc.Ix = 5;
        // The divisor is 10 - 10 = 0, so the fault strikes before the assignment: rx keeps its 0
        // while Ag keeps the 10 stored earlier.
        dc.rx = cdiv(dc.Ix, dc.Ag - 10);
    });
    QVERIFY(!ok);
    QCOMPARE(driver.boxTexts, QStringList{QStringLiteral("Divisão por zero.")});
    QCOMPARE(driver.boxCaptions, QStringList{QStringLiteral("Tarvena")});
    QCOMPARE(driver.boxIcons.value(0), QMessageBox::Critical);
    // The busy cursor is bound to the lambda's scope, so leaving through the fault must restore
    // the cursor too.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(dc.Ag, 10.0);
    QCOMPARE(dc.rx, 0.0);

    // Starts a fresh record: the comparison below expects the second message alone, without the
    // division text.
    driver.reset();
    driver.answerBox(QMessageBox::Ok);
    QVERIFY(!guarded([&] { dc.rx = csqrt(-1.0); }));
    QCOMPARE(driver.boxTexts, QStringList{QStringLiteral("Operação de ponto flutuante inválida.")});
    // No answer is armed here: after two faults a valid calculation must pass with no box and
    // store its result, the root of 4.
    QVERIFY(guarded([&] { dc.rx = csqrt(4.0); }));
    QCOMPARE(dc.rx, 2.0);
}

QTEST_MAIN(FoundationTest)
#include "FoundationTest.moc"
