/*
 * Drives the two windows that ask for the end restraints and buckling lengths about X and Y, and
 * checks what they leave in the design case: Kx, Ky, Lx, Ly and the slenderness values. A test
 * queues steps on the driver in the order in which windows and message boxes are to appear, then
 * opens the X window, whose button leads on to the Y window. Opening the X window blocks until it
 * closes, so the steps have to be queued first, and values seen midway are copied into locals and
 * compared afterwards. Wrong input is followed by a corrected pass so that both windows can close.
 */
#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include "MemberSteps.h"
#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"
#include "ui/member_data/TrComp2.h"

// Qt Test calls init before and cleanup after each data row, not just each test function, so every
// row gets its own startProgram and stopProgram pair. QObject has to stay the first base, as moc
// requires.
class BucklingLengthTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captionsAndMenu();
    void coefficients_data();
    void coefficients();
    void noOption_data();
    void noOption();
    void badLength_data();
    void badLength();
    void secondOpening();
    void newProblemAsksNothing_data();
    void newProblemAsksNothing();
    void slenderness_data();
    void slenderness();
    void noSectionSkipsTheCheck();

private:
    // A step that picks an option (and types the "Outro" coefficient), types
    // the length and presses "Próxima tela".
    ModalDriver::Action pass(const QString& option, const QString& outro, const QString& length);
    // Blocks until the X window closes. Queue the steps for both windows and for any message box
    // before calling it.
    void runX() { reg->find(QStringLiteral("TTraComp1"))->exec(); }

};

// Runs once, ahead of the first startProgram, so the program starts with the comma as decimal
// separator and "350,5" is read as 350.5.
void BucklingLengthTest::initTestCase()
{
    useCommaLocale();
}

void BucklingLengthTest::init()
{
    startProgram();
}

void BucklingLengthTest::cleanup()
{
    // Whatever stopProgram reports fails the row here, even when the row's own comparisons passed.
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

ModalDriver::Action BucklingLengthTest::pass(const QString& option, const QString& outro, const QString& length)
{
    // Captures by value: the step runs later, inside runX, when the strings passed to this method
    // may already be gone.
    return [=](QWidget* w) {
        clickButton(w, option);
        // Null and empty differ here: a null string leaves Edit1 untouched, while an empty one
        // would be typed into it.
        if (!outro.isNull())
            typeInto(w, QStringLiteral("Edit1"), outro);
        typeInto(w, QStringLiteral("Edit2"), length);
        // The press can bring up a message box or the Y window, which later steps must answer, so
        // it goes through clickLater instead of being made inside this step.
        clickLater(w, QStringLiteral("Button1"));
    };
}

void BucklingLengthTest::captionsAndMenu()
{
    TTraComp1* x = reg->TraComp1;
    TTraComp2* y = reg->TraComp2;
    QCOMPARE(x->windowTitle(), QStringLiteral("Dados do Perfil - Vínculos em relação ao eixo X"));
    QCOMPARE(y->windowTitle(), QStringLiteral("Dados do Perfil - Vínculos em relação ao eixo Y"));
    QCOMPARE(x->Label2->text(), QStringLiteral("Comprimento de flambagem no eixo X:"));
    QCOMPARE(y->Label2->text(), QStringLiteral("Comprimento de flambagem no eixo Y:"));
    // The Y window's group names its own axis.
    QCOMPARE(y->GroupBox1->title(), QStringLiteral(" Vínculo da peça em relação ao eixo Y "));
    // The Y window derives from the X window's class, so one loop can check the menu and the
    // initial state of both.
    for (TTraComp1* w : {x, static_cast<TTraComp1*>(y)}) {
        const QList<QAction*> menus = w->findChild<QMenuBar*>(QStringLiteral("MainMenu1"))->actions();
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus[0]->text(), QStringLiteral("&Ferramentas"));
        const QList<QAction*> items = menus[0]->menu()->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("Valores &internos"));
        QCOMPARE(items[1]->text(), QStringLiteral("S&obre..."));
        // Edit1 belongs to the seventh option and stays disabled until that option is chosen. On a
        // fresh start no option is selected, unlike a second opening, where the first one is.
        QVERIFY(!w->Edit1->isEnabled());
        for (int i = 1; i <= 7; ++i)
            QVERIFY(!child<QRadioButton>(w, QStringLiteral("RadioButton%1").arg(i))->isChecked());
        // The figure is drawn when the window is first shown.
        w->setWindowModality(Qt::NonModal);
        // Shown non-modally, because the test looks at the window directly here, without exec or
        // driver steps.
        w->show();
        QVERIFY(!w->Image1->pixmap().isNull());
        // Qt ignores a modality change on a visible window until it is hidden and shown again, so
        // hide comes before the modality is put back.
        w->hide();
        w->setWindowModality(Qt::ApplicationModal);
    }
}

void BucklingLengthTest::coefficients_data()
{
    // Options C and D share K = 1.0, and E and F share 2.0, so those rows prove the stored value
    // but can't tell the two options of a pair apart.
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("outro");  // null: not typed
    QTest::addColumn<double>("K");
    QTest::newRow("A") << "RadioButton1" << QString() << 0.5;
    QTest::newRow("B") << "RadioButton2" << QString() << 0.7;
    QTest::newRow("C") << "RadioButton3" << QString() << 1.0;
    QTest::newRow("D") << "RadioButton4" << QString() << 1.0;
    QTest::newRow("E") << "RadioButton5" << QString() << 2.0;
    QTest::newRow("F") << "RadioButton6" << QString() << 2.0;
    QTest::newRow("Outro 1,2") << "RadioButton7" << "1,2" << 1.2;
    QTest::newRow("Outro below the options") << "RadioButton7" << "0,35" << 0.35;
}

// Both windows store the coefficient of the option and the length; the X
// window opens the Y window itself.
void BucklingLengthTest::coefficients()
{
    QFETCH(QString, option);
    QFETCH(QString, outro);
    QFETCH(double, K);
    bool editEnabled = false;
    // Clicks the option once before pass does it again, to read whether Edit1 is enabled between
    // the choice and the typing. The result is written by reference, which works because runX
    // returns before the local goes out of scope.
    driver.expect(QStringLiteral("TTraComp1"), [&, option, outro](QWidget* w) {
        clickButton(w, option);
        editEnabled = child<QLineEdit>(w, QStringLiteral("Edit1"))->isEnabled();
        pass(option, outro, QStringLiteral("350,5"))(w);
    });
    driver.expect(QStringLiteral("TTraComp2"), pass(option, outro, QStringLiteral("420")));
    runX();
    QVERIFY(driver.finished());
    QCOMPARE(editEnabled, option == QLatin1String("RadioButton7"));
    QCOMPARE(dc->Kx, K);
    QCOMPARE(dc->Ky, K);
    QCOMPARE(dc->Lx, 350.5);
    QCOMPARE(dc->Ly, 420.0);
    // With no box expected or seen, valid input has to go through both windows without a question.
    QVERIFY(driver.boxTexts.isEmpty());
    QVERIFY(!reg->TraComp1->isVisible());
    QVERIFY(!reg->TraComp2->isVisible());
}

void BucklingLengthTest::noOption_data()
{
    QTest::addColumn<bool>("outroSelected");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString k = QStringLiteral("Digite um número para o coeficiente K.");
    // An empty focus name means that the focus is not compared for this row.
    QTest::newRow("nothing selected") << false << "" << "Selecione uma das opções de vinculação!" << "";
    QTest::newRow("Outro with an empty field") << true << "" << k << "Edit1";
    QTest::newRow("Outro with letters") << true << "abc" << k << "Edit1";
    QTest::newRow("Outro with a decimal point") << true << "0.8"
        << "Use vírgula como separador decimal (ex.: 1,5)." << "Edit1";
}

void BucklingLengthTest::noOption()
{
    QFETCH(bool, outroSelected);
    QFETCH(QString, coefficient);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // Fills the fields with -99, a value no row enters, so a coefficient or length stored in spite
    // of the error would show up.
    markFields(*dc, -99);
    bool stillOpen = false;
    double kSeen = 0, lSeen = 0;
    QString focusSeen;
    driver.expect(QStringLiteral("TTraComp1"), [&](QWidget* w) {
        if (outroSelected) {
            clickButton(w, QStringLiteral("RadioButton7"));
            typeInto(w, QStringLiteral("Edit1"), coefficient);
        }
        typeInto(w, QStringLiteral("Edit2"), QStringLiteral("300"));
        clickLater(w, QStringLiteral("Button1"));
    });
    driver.ok();
    // Second step for the same X window, after its message was closed. It records the state before
    // correcting anything; the valid pass that follows would overwrite Kx and Lx.
    driver.expect(QStringLiteral("TTraComp1"), [&](QWidget* w) {
        focusSeen = focusName(w);
        stillOpen = w->isVisible();
        kSeen = dc->Kx;
        lSeen = dc->Lx;
        pass(QStringLiteral("RadioButton2"), QString(), QStringLiteral("300"))(w);
    });
    driver.expect(QStringLiteral("TTraComp2"), pass(QStringLiteral("RadioButton2"), QString(), QStringLiteral("300")));
    runX();
    QVERIFY(driver.finished());
    QVERIFY(stillOpen);
    QCOMPARE(kSeen, -99.0);
    QCOMPARE(lSeen, -99.0);
    QCOMPARE(driver.boxTexts, QStringList{message});
    QCOMPARE(driver.boxCaptions, QStringList{QStringLiteral("Tarvena")});
    if (!focus.isEmpty())
        QCOMPARE(focusSeen, focus);
    QCOMPARE(dc->Kx, 0.7);
}

void BucklingLengthTest::badLength_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("yWindow");
    QTest::addColumn<QString>("message");
    const QString comprimento = QStringLiteral("Inserir o comprimento de flambagem da peça para o referido eixo!");
    QTest::newRow("empty, X") << "" << false << comprimento;
    QTest::newRow("decimal point, X") << "3.5" << false << "Use vírgula como separador decimal (ex.: 1,5).";
    QTest::newRow("letters, Y") << "abc" << true << comprimento;
}

// The length message leaves the coefficient stored and the focus in the
// length field.
void BucklingLengthTest::badLength()
{
    QFETCH(QString, length);
    QFETCH(bool, yWindow);
    QFETCH(QString, message);
    markFields(*dc, -99);
    const QString name = yWindow ? QStringLiteral("TTraComp2") : QStringLiteral("TTraComp1");
    double kAfterError = 0;
    double lAfterError = 0;
    QString focus;
    // The Y window is reached only through a valid X pass, so the Y row needs that step ahead of
    // the faulty one.
    if (yWindow)
        driver.expect(QStringLiteral("TTraComp1"), pass(QStringLiteral("RadioButton1"), QString(), QStringLiteral("100")));
    driver.expect(name, pass(QStringLiteral("RadioButton3"), QString(), length));
    driver.ok();
    // Only the length is typed again; the option chosen before the error is still selected.
    driver.expect(name, [&](QWidget* w) {
        kAfterError = yWindow ? dc->Ky : dc->Kx;
        lAfterError = yWindow ? dc->Ly : dc->Lx;
        focus = focusName(w);
        typeInto(w, QStringLiteral("Edit2"), QStringLiteral("250"));
        clickLater(w, QStringLiteral("Button1"));
    });
    if (!yWindow)
        driver.expect(QStringLiteral("TTraComp2"), pass(QStringLiteral("RadioButton1"), QString(), QStringLiteral("100")));
    runX();
    QVERIFY(driver.finished());
    QCOMPARE(driver.boxTexts, QStringList{message});
    // The coefficient is stored before the length is checked: option C has already given 1.0,
    // while the length still holds the -99 mark.
    QCOMPARE(kAfterError, 1.0);
    QCOMPARE(lAfterError, -99.0);
    QCOMPARE(focus, QStringLiteral("Edit2"));
    QCOMPARE(yWindow ? dc->Ly : dc->Lx, 250.0);
}

// After a pass: option A selected, the length empty, "Outro" disabled with
// its old text.
void BucklingLengthTest::secondOpening()
{
    driver.expect(QStringLiteral("TTraComp1"), pass(QStringLiteral("RadioButton7"), QStringLiteral("1,2"), QStringLiteral("300")));
    driver.expect(QStringLiteral("TTraComp2"), pass(QStringLiteral("RadioButton7"), QStringLiteral("0,9"), QStringLiteral("300")));
    runX();
    QVERIFY(driver.finished());
    QCOMPARE(dc->Kx, 1.2);
    QCOMPARE(dc->Ky, 0.9);

    // The flags start at the opposite of what is expected, so a step that never ran can't pass the
    // checks.
    struct Seen {
        bool aChecked = false, outroChecked = true, editEnabled = true;
        QString outroText, length, focus;
    } seen[2];
    // Makes the step for window i. The index is copied because it is a parameter that ends with
    // this call, while seen is shared by reference and outlives runX.
    auto look = [&](int i) {
        return [&, i](QWidget* w) {
            seen[i].aChecked = child<QRadioButton>(w, QStringLiteral("RadioButton1"))->isChecked();
            seen[i].outroChecked = child<QRadioButton>(w, QStringLiteral("RadioButton7"))->isChecked();
            seen[i].editEnabled = child<QLineEdit>(w, QStringLiteral("Edit1"))->isEnabled();
            seen[i].outroText = editText(w, QStringLiteral("Edit1"));
            seen[i].length = editText(w, QStringLiteral("Edit2"));
            seen[i].focus = focusName(w);
            // A as preselected.
            typeInto(w, QStringLiteral("Edit2"), QStringLiteral("500"));
            clickLater(w, QStringLiteral("Button1"));
        };
    };
    driver.expect(QStringLiteral("TTraComp1"), look(0));
    driver.expect(QStringLiteral("TTraComp2"), look(1));
    runX();
    QVERIFY(driver.finished());
    const QString oldText[] = {QStringLiteral("1,2"), QStringLiteral("0,9")};
    for (int i = 0; i < 2; ++i) {
        QVERIFY(seen[i].aChecked);
        QVERIFY(!seen[i].outroChecked);
        QVERIFY(!seen[i].editEnabled);
        QCOMPARE(seen[i].outroText, oldText[i]);
        QCOMPARE(seen[i].length, QString());
        QCOMPARE(seen[i].focus, QStringLiteral("RadioButton1"));
    }
    // No option was clicked on the second opening, so 0.5 comes from the preselected option A and
    // replaces the earlier 1.2 and 0.9.
    QCOMPARE(dc->Kx, 0.5);
    QCOMPARE(dc->Ky, 0.5);
}

void BucklingLengthTest::slenderness_data()
{
    QTest::addColumn<bool>("keep");
    // The stored answer is 6 for Yes and 7 for No.
    QTest::addColumn<int>("resposta");
    QTest::newRow("Yes") << true << 6;
    QTest::newRow("No, the Y window still follows") << false << 7;
}

// With the section kept from the previous problem, the X window runs the
// check: compression, rx = 5 cm, K·L = 1200 cm gives 240 > 200.
void BucklingLengthTest::slenderness()
{
    QFETCH(bool, keep);
    QFETCH(int, resposta);
    // Stage 3 lets the windows check slenderness; with stages 0 to 2 newProblemAsksNothing expects
    // no question.
    dc->Etapa = 3;
    dc->Tipo_Esforco = Esforco::Compressao;
    dc->Tipo_Perfil = Perfil::Nenhum;
    dc->Ag = 4;
    dc->Ix = 100;
    dc->Iy = 100;
    driver.expect(QStringLiteral("TTraComp1"), pass(QStringLiteral("RadioButton4"), QString(), QStringLiteral("1200")));
    // Two boxes follow in this order: the message with the index, then the question whether to
    // continue.
    driver.ok();
    if (keep)
        driver.yes();
    else
        driver.no();
    driver.expect(QStringLiteral("TTraComp2"), pass(QStringLiteral("RadioButton4"), QString(), QStringLiteral("400")));
    runX();
    QVERIFY(driver.finished());
    QCOMPARE(driver.boxTexts,
             (QStringList{QStringLiteral("Índice de Esbeltez em torno de X acima de 200! Índice de Esbeltez = 240,00"),
                          QStringLiteral("Deseja continuar com este perfil?")}));
    QCOMPARE(int(dc->Resposta_Esbeltez), resposta);
    // rx = √(Ix/Ag) = √(100/4) = 5, and λx = 1.0·1200/5 = 240. About Y, 1.0·400/5 = 80 stays under
    // 200, so no further box appears.
    QCOMPARE(dc->rx, 5.0);
    QCOMPARE(dc->lambda_x, 240.0);
    QCOMPARE(dc->ry, 5.0);
    QCOMPARE(dc->lambda_y, 80.0);
}

// Before a section exists the check is skipped without a word; an axis with
// a moment of inertia is still checked.
void BucklingLengthTest::noSectionSkipsTheCheck()
{
    dc->Etapa = 3;
    dc->Tipo_Esforco = Esforco::Compressao;
    dc->Tipo_Perfil = Perfil::Nenhum;
    dc->Ag = 4;
    // Zero inertia marks the X axis as having no section. The rx and lambda_x set below are
    // markers that must survive, although K·L is 2·10000 = 20000.
    dc->Ix = 0;
    dc->Iy = 100;
    dc->rx = 3;
    dc->lambda_x = 7;
    dc->Resposta_Esbeltez = 6;
    driver.expect(QStringLiteral("TTraComp1"), pass(QStringLiteral("RadioButton5"), QString(), QStringLiteral("10000")));
    // About Y the radius is √(100/4) = 5 and λ = 1000.02/5 = 200.004. That is above 200 although
    // the message shows 200,00, so the limit is compared with the unrounded value.
    driver.expect(QStringLiteral("TTraComp2"), pass(QStringLiteral("RadioButton4"), QString(), QStringLiteral("1000,02")));
    driver.ok();
    driver.no();
    runX();
    QVERIFY(driver.finished());
    QCOMPARE(dc->rx, 3.0);
    QCOMPARE(dc->lambda_x, 7.0);
    QCOMPARE(driver.boxTexts.value(0),
             QStringLiteral("Índice de Esbeltez em torno de Y acima de 200! Índice de Esbeltez = 200,00"));
    // The answer began as 6, so 7 shows that the No given for the Y axis was stored.
    QCOMPARE(int(dc->Resposta_Esbeltez), 7);
    QCOMPARE(dc->Kx, 2.0);
    QCOMPARE(dc->Lx, 10000.0);
}

void BucklingLengthTest::newProblemAsksNothing_data()
{
    QTest::addColumn<int>("etapa");
    QTest::newRow("first problem") << 0;
    QTest::newRow("back to the start") << 1;
    QTest::newRow("another section") << 2;
}

// A new problem has no section yet: the properties of the previous one
// (here ry = 2 cm, K·L = 1000 cm, λ = 500) raise no question; the section
// window checks once a section is entered.
void BucklingLengthTest::newProblemAsksNothing()
{
    QFETCH(int, etapa);
    dc->Etapa = etapa;
    dc->Tipo_Esforco = Esforco::Compressao;
    dc->Ag = 4;
    dc->Ix = 16;
    dc->Iy = 16;
    driver.expect(QStringLiteral("TTraComp1"), pass(QStringLiteral("RadioButton3"), QString(), QStringLiteral("1000")));
    driver.expect(QStringLiteral("TTraComp2"), pass(QStringLiteral("RadioButton3"), QString(), QStringLiteral("1000")));
    // No box step is queued: the two windows must follow each other directly, although both axes
    // would exceed the limit of 200.
    runX();
    QVERIFY(driver.finished());
    QVERIFY(driver.boxTexts.isEmpty());
    QCOMPARE(dc->Ly, 1000.0);
}

QTEST_MAIN(BucklingLengthTest)
#include "BucklingLengthTest.moc"
