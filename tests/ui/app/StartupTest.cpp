/*
 * Walks through the introductory windows by pressing their buttons and checks the state of the
 * main window at the end of the chain. The steps for the later windows are armed first, then one
 * click on the splash sets off the whole sequence.
 */
#include <QtTest>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "ProgramFixture.h"
#include "ui/app/Abertura.h"
#include "ui/app/Principal.h"

// The introductory screens: splash, credits, notice, then the main window
// in stage 0 with only the effort list and "Esforço." usable.
class StartupTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase() { useCommaLocale(); }
    void init() { startProgram(); }
    void cleanup()
    {
        const QString problems = stopProgram();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }
    void splashCreditsNoticeMain();
};

void StartupTest::splashCreditsNoticeMain()
{
    TForm1* splash = reg->Form1;
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QCOMPARE(splash->windowTitle(), QStringLiteral("Estruturas Tarvena"));
    // A stage other than 0, so that the 0 found in the main window proves a reset.
    dc->Etapa = 3;

    bool mainSeen = false;
    driver.expect(QStringLiteral("TForm2"), [&](QWidget* credits) {
        // The splash has to be gone by the time the credits are up.
        QVERIFY(!splash->isVisible());
        // The notice shows without a modal run of its own; its "OK" opens
        // the main window modally.
        QTimer::singleShot(0, [this] { clickButton(reg->Form4, QStringLiteral("Button1")); });
        clickButton(credits, QStringLiteral("Button1"));
    });
    driver.expect(QStringLiteral("TForm3"), [&](QWidget* w) {
        auto* main = static_cast<TForm3*>(w);
        // Set inside the step, so the test fails if the main window never came up and its checks
        // never ran.
        mainSeen = true;
        QVERIFY(!reg->Form4->isVisible());
        QVERIFY(!reg->Form2->isVisible());
        QCOMPARE(dc->Etapa, 0);
        QVERIFY(main->ComboBox2->isEnabled());
        QVERIFY(main->Button2->isEnabled());
        QVERIFY(!main->ComboBox1->isEnabled());
        QVERIFY(!main->Button3->isEnabled());
        QVERIFY(!main->RadioGroup1->isEnabled());
        QVERIFY(!main->Button1->isEnabled());
        QCOMPARE(main->ComboBox2->currentText(), QStringLiteral("Tipo de esforço"));
        QCOMPARE(main->ComboBox1->currentText(), QStringLiteral("Tipo de perfil"));
        // Ends the modal run of the main window; without it the clicks that led here would not
        // return.
        main->finish();
    });
    clickButton(splash, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    QVERIFY(mainSeen);
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
