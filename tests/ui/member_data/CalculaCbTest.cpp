// "Calcular Cb..." of the bending data window, driven as a user would with a
// comma locale: the 2008 formula fills Cb with the comma; a bad moment is
// refused naming it, with the focus on it; Cancelar and Escape leave Cb.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProgramFixture.h"
#include "ui/member_data/CalculaCb.h"

// Every data row gets its own program start and stop through init() and cleanup(), so no row sees
// a Cb left by another. The tests share one path: cb() prepares the bending window, a step is
// queued in driver for the calculation window, and only then is the button that opens it clicked.
class CalculaCbTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase() { useCommaLocale(); }
    void init() { startProgram(); }
    void cleanup()
    {
        // cb() leaves this window shown, so it is hidden before the program is stopped. The test
        // for null covers a window that is not found.
        if (QDialog* w = reg->find(QStringLiteral("TFlexao_01")))
            w->hide();
        const QString problems = stopProgram();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }
    void calcula_data();
    void calcula();
    void momentoRuim_data();
    void momentoRuim();
    void semMudanca_data();
    void semMudanca();

private:
    QLineEdit* cb(QWidget*& janela);
};

// Returns the Cb edit and hands the window back through janela. An unexposed window only gives a
// warning, so the test goes on.
QLineEdit* CalculaCbTest::cb(QWidget*& janela)
{
    janela = reg->find(QStringLiteral("TFlexao_01"));
    janela->show();
    if (!QTest::qWaitForWindowExposed(janela))
        qWarning("not shown");
    auto* edit = janela->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    // The known "1" lets the refusal and cancel tests prove that Cb was left alone. No row of
    // calcula() expects this text, so there it also shows that a new value arrived.
    edit->setText(QStringLiteral("1"));
    return edit;
}

void CalculaCbTest::calcula_data()
{
    QTest::addColumn<QStringList>("momentos");  // Mmax, MA, MB, MC
    QTest::addColumn<QString>("Cb");
    // The rows fit Cb = 12.5·Mmax / (2.5·Mmax + 3·MA + 4·MB + 3·MC). Here that is 12.5 / (2.5 +
    // 2.25 + 4 + 2.25) = 12.5 / 11 = 1.136.
    QTest::newRow("uniform load, braced at the ends") << QStringList{"1", "0,75", "1", "0,75"} << "1,136";
    // 6250 / 6250 = 1: equal moments give 1 whatever their size, and the three decimals are still
    // written.
    QTest::newRow("uniform moment") << QStringList{"500", "500", "500", "500"} << "1,000";
    // Without the cap this would be 1250 / 250 = 5.
    QTest::newRow("capped at 3.0") << QStringList{"100", "0", "0", "0"} << "3,000";
}

void CalculaCbTest::calcula()
{
    QFETCH(QStringList, momentos);
    QFETCH(QString, Cb);
    QWidget* janela = nullptr;
    QLineEdit* edit = cb(janela);
    // The button is whole inside its window.
    auto* botao = janela->findChild<QPushButton*>(QStringLiteral("BitBtnCb"));
    QVERIFY(botao->width() >= botao->sizeHint().width());
    // geometry() is in the coordinates of the button's parent, so this comparison holds for a
    // button placed directly in the window.
    QVERIFY(janela->rect().contains(botao->geometry()));
    // Queued before the click that opens the window. The captures by reference stay valid because
    // waitFinished() is reached in this same function.
    driver.expect(QStringLiteral("TCalculaCb"), [&](QWidget* d) {
        const char* nomes[] = {"EditMmax", "EditMA", "EditMB", "EditMC"};
        for (int k = 0; k < 4; ++k)
            typeInto(d, QLatin1String(nomes[k]), momentos[k]);
        clickButton(d, QStringLiteral("BitBtnCalcular"));
        // A failed QCOMPARE returns from the lambda only, so the OK click below is then skipped.
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("LabelCb"))->text(), QStringLiteral("Cb = ") + Cb);
        clickButton(d, QStringLiteral("BitBtnOk"));
    });
    clickButton(janela, QStringLiteral("BitBtnCb"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(edit->text(), Cb);
}

void CalculaCbTest::momentoRuim_data()
{
    QTest::addColumn<QStringList>("momentos");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("mensagem");
    // Only MA has a point; MC holds the same number with a comma and is not the field named.
    QTest::newRow("a point") << QStringList{"1", "0.75", "1", "0,75"} << "EditMA"
                             << "MA: informe o momento em valor absoluto (um número maior ou igual a zero).";
    QTest::newRow("negative") << QStringList{"1", "0,5", "-1", "0,5"} << "EditMB"
                              << "MB: informe o momento em valor absoluto (um número maior ou igual a zero).";
    // Zero is allowed for MA, MB and MC but not for Mmax, so the first field is the one refused.
    QTest::newRow("no maximum") << QStringList{"0", "0", "0", "0"} << "EditMmax"
                                << "Mmax: o momento máximo deve ser maior que zero.";
    // MB equals Mmax and passes; MC is 2 against a maximum of 1.
    QTest::newRow("above the maximum") << QStringList{"1", "0,5", "1", "2"} << "EditMC"
                                       << "MC: não pode ser maior que Mmax.";
}

void CalculaCbTest::momentoRuim()
{
    QFETCH(QStringList, momentos);
    QFETCH(QString, campo);
    QFETCH(QString, mensagem);
    QWidget* janela = nullptr;
    QLineEdit* edit = cb(janela);
    driver.expect(QStringLiteral("TCalculaCb"), [&](QWidget* d) {
        const char* nomes[] = {"EditMmax", "EditMA", "EditMB", "EditMC"};
        for (int k = 0; k < 4; ++k)
            typeInto(d, QLatin1String(nomes[k]), momentos[k]);
        // The answer to the message box is queued from inside the step, just before the click that
        // brings the box up.
        driver.ok();
        clickButton(d, QStringLiteral("BitBtnOk"));
        QVERIFY(driver.waitFinished());
        // value(0) gives an empty string when no box appeared, so the comparison fails instead of
        // reading past the end of the list.
        QCOMPARE(driver.boxTexts.value(0), mensagem);
        QCOMPARE(d->focusWidget()->objectName(), campo);
        // The refusal leaves the window open, so the step has to close it itself.
        clickButton(d, QStringLiteral("BitBtnCancelar"));
    });
    clickButton(janela, QStringLiteral("BitBtnCb"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(edit->text(), QStringLiteral("1"));
}

void CalculaCbTest::semMudanca_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancelar") << false;
    QTest::newRow("Escape") << true;
}

void CalculaCbTest::semMudanca()
{
    QFETCH(bool, escape);
    QWidget* janela = nullptr;
    QLineEdit* edit = cb(janela);
    driver.expect(QStringLiteral("TCalculaCb"), [&](QWidget* d) {
        // Something is typed first, so that leaving the window has input to discard.
        typeInto(d, QStringLiteral("EditMmax"), QStringLiteral("2"));
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            clickButton(d, QStringLiteral("BitBtnCancelar"));
    });
    clickButton(janela, QStringLiteral("BitBtnCb"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(edit->text(), QStringLiteral("1"));
}

QTEST_MAIN(CalculaCbTest)
#include "CalculaCbTest.moc"
