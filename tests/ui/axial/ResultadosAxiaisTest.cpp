/*
 * Drives the tension and compression results windows through the real controls and compares their
 * captions, the stage in dc->Etapa and the lists of the main window. Most tests fill the state by
 * hand, arm the driver with the answers to the windows and boxes to come, in the order they will
 * appear, and then click. The driver has to be armed before the click, because a modal window
 * holds the clicking code until it is answered. The end-to-end test enters the same kind of data
 * through the input windows instead.
 */
#include <QtTest>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "core/app/UserDialogs.h"
#include "ui/app/Escolha.h"
#include "ui/app/Principal.h"
#include "ui/app/Windows.h"
#include "ui/axial/Result1.h"
#include "ui/axial/Result2.h"

// A window built on the compression results window, as the flexure and
// shear results windows are.
class Derivada : public TResultado2 {
public:
    Derivada(DesignCase& state, Windows& windows) : TResultado2(QStringLiteral("Derivada"), state, windows)
    {
        // Labels hidden one by one stay hidden when the window is shown, so the two this window
        // uses are shown again below, after they have been placed in the layout.
        hideLabels();
        auto* layout = new QVBoxLayout(this);
        Label3->setText(QStringLiteral("Outro título"));
        for (QLabel* l : {Label3, Label1})
            layout->addWidget(l);
        layout->addWidget(Button1);
        layout->addWidget(Button2);
        Label3->show();
        Label1->show();
    }
    int clicks = 0;

protected:
    // The button reaches this override through the base class, so a click is counted and the
    // calculation of the base does not run.
    void Button1Click() override { ++clicks; }
};

using Captions = QList<QPair<QString, QString>>;  // label name, caption
// Needed for a column of this type in a data table. The alias matters too: the comma inside QPair
// would split the argument of the macro.
Q_DECLARE_METATYPE(Captions)

namespace {
// Clicks that open further modal windows run from the window's own event
// loop, after the driver's step has returned, so that the driver can answer
// those windows.
void clickLater(QAbstractButton* button)
{
    // The button is also the context of the timer, so the click is dropped if the button is
    // destroyed before the timer fires.
    QTimer::singleShot(0, button, [button] { clickButton(button); });
}
}  // namespace

class ResultadosAxiaisTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tracaoCaptions_data();
    void tracaoCaptions();
    void tracaoResistenciaNula();
    void tracaoFecharOpensChooser();
    void compressaoWithDesignForce();
    void faultRestoresCursor_data();
    void faultRestoresCursor();
    void shortMemberYes();
    void shortMemberNoReopensSection();
    void compressaoFecharResets();
    void chooserPaths();
    void endToEnd_data();
    void endToEnd();
    void derivedWindowReusesControls();
    void declineInBendingWithCompressionOpensNothing();

private:
    // Looks the labels up by object name and compares whole texts, so units and decimals count. It
    // stops at the first difference.
    void checkCaptions(QWidget* window, const Captions& captions);
    void setUpTension();
    void setUpWeldedI();
    void setUpSolid(double Lx);
    // Arms the chooser: picks the item and presses OK.
    void answerChooser(int item);

    TForm3* main = nullptr;
    // The stage at the moment the chooser came up. It starts at -1, which none of the expected
    // stages equals, so a chooser that never opened is noticed.
    int etapaAtChooser = -1;
};

void ResultadosAxiaisTest::initTestCase()
{
    useCommaLocale();
}

void ResultadosAxiaisTest::init()
{
    startProgram();
    // The main window is brought up for each test and each row, because the chooser acts on its
    // lists and buttons.
    main = showMainWindow();
}

void ResultadosAxiaisTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void ResultadosAxiaisTest::checkCaptions(QWidget* window, const Captions& captions)
{
    for (const auto& [name, caption] : captions) {
        auto* label = window->findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), caption);
    }
}

// Round inputs for hand checks: 0,9·Ag·fy = 0,9·10·25 = 225, and Ae = Ct·An = 0,9·8 = 7,2 gives
// 0,75·7,2·40 = 216. The remaining values are just displayed, so they have more decimals than the
// captions show.
void ResultadosAxiaisTest::setUpTension()
{
    dc->Tipo_Esforco = Esforco::Tracao;
    dc->Ag = 10;
    dc->fy = 25;
    dc->fu = 40;
    dc->Ct = 0.9;
    dc->An = 8;
    dc->Ix = 1234.5;
    dc->Iy = 50;
    dc->rx = 11.111;
    dc->ry = 2.2361;
    dc->lambda_x = 27.006;
    dc->lambda_y = 134.16;
}

// Welded I, 20 × 1 flanges, slender 60 × 0.5 web, Ag 80, KL 300 about both
// axes, rx 5, ry 2.
void ResultadosAxiaisTest::setUpWeldedI()
{
    dc->Tipo_Esforco = Esforco::Compressao;
    dc->Tipo_Perfil = Perfil::H_Soldado;
    // Ag is set on its own below and is not the sum of these plates, so that the radii come out
    // round: √(2000/80) = 5 and √(320/80) = 2. With 300 for both lengths the slenderness is 60 and
    // 150.
    dc->Perfil_H_Soldado = {62, 60, 20, 1, 0.5};
    dc->Ag = 80;
    dc->Ix = 2000;
    dc->Iy = 320;
    dc->Kx = dc->Ky = 1;
    dc->Lx = dc->Ly = 300;
    dc->fy = 25;
    dc->alpha_x = 0.281;
    dc->alpha_y = 0.384;
}

// Solid rectangle (Q = 1), Ag 20, rx 5, ry 2.
void ResultadosAxiaisTest::setUpSolid(double Lx)
{
    // The radii are √(500/20) = 5 and √(80/20) = 2. Lx is the parameter because it decides whether
    // the member is short about x: 10 gives a slenderness of 2, 300 gives 60. About y it stays at
    // 150.
    dc->Tipo_Esforco = Esforco::Compressao;
    dc->Tipo_Perfil = Perfil::Retangular_Cheia;
    dc->Ag = 20;
    dc->Ix = 500;
    dc->Iy = 80;
    dc->Kx = dc->Ky = 1;
    dc->Lx = Lx;
    dc->Ly = 300;
    dc->fy = 25;
    dc->alpha_x = 0.281;
    dc->alpha_y = 0.384;
}

// This step has to be armed after the one that leads to the chooser, since the steps are answered
// in order.
void ResultadosAxiaisTest::answerChooser(int item)
{
    driver.expect(QStringLiteral("TEscolha1"), [this, item](QWidget* w) {
        // Read before OK is pressed, because accepting the chooser changes the stage.
        etapaAtChooser = dc->Etapa;
        auto* chooser = static_cast<TEscolha1*>(w);
        // Picking an item opens nothing and can be done at once. OK may bring up a message, so it
        // is pressed after this step has returned.
        clickButton(chooser->choice->button(item));
        clickLater(chooser->Button1);
    });
}

void ResultadosAxiaisTest::tracaoCaptions_data()
{
    QTest::addColumn<double>("Ct");
    QTest::addColumn<Captions>("captions");
    // These captions do not depend on Ct, so they can be shared by rows that vary it. The first
    // one is the 225 of the gross section.
    const Captions common = {
        {"Label1", "Nn = 225,00 kN"}, {"Label2", "Ag = 10,00"}, {"Label3", "Ix = 1234,50"},
        {"Label4", "rx = 11,11 cm"}, {"Label9", "x = 27,01"}, {"Label6", "Iy = 50,00"},
        {"Label7", "ry = 2,24 cm"}, {"Label10", "y = 134,16"},
    };
    QTest::newRow("worked: Ct 0.9, An 8")
        << 0.9 << common + Captions{{"Label19", "Nn = 216,00 kN"}, {"Label22", "Ae = 7,20"}};
    // (An = 0 is refused before anything is computed; Ct = 0, a zero
    // resistance, stops the check: tracaoResistenciaNula.)
}

void ResultadosAxiaisTest::tracaoResistenciaNula()
{
    setUpTension();
    // Set after setUpTension, which would otherwise put 0,9 back.
    dc->Ct = 0;  // Ae = 0: φt·Nn of the rupture is 0
    TResultado1* w = reg->Resultado1;
    w->show();
    driver.ok();
    clickButton(w->Button1);
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts.size(), 1);
    QCOMPARE(driver.boxTexts[0],
             QStringLiteral("A verificação parou: a resistência de ruptura da seção líquida efetiva não é um número "
                            "positivo (φt·Nn = 0,00 kN). Confira os dados de que ela depende: An = 8; Ct = 0; fu = 40."));
    // Nothing is shown as a result, nothing is said to pass.
    checkCaptions(w, {{"Label1", "Nn = "}, {"Label19", "Nn = "}, {"Label22", "Ae = "}, {"LabelVeredito", ""}});
    // A check that stopped leaves no report to open, in contrast to a finished one.
    QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("BitBtnMemorial"))->isEnabled());
    w->hide();
}

void ResultadosAxiaisTest::tracaoCaptions()
{
    QFETCH(double, Ct);
    QFETCH(Captions, captions);
    setUpTension();
    dc->Ct = Ct;
    TResultado1* w = reg->Resultado1;
    QCOMPARE(w->windowTitle(), QStringLiteral("Barras tracionadas."));
    // The captions before any calculation: they have no numbers yet.
    checkCaptions(w, {{"Label1", "Nn = "}, {"Label19", "Nn = "}, {"Label3", "Ix ="}, {"Label9", "x = "}});
    w->show();
    QCOMPARE(w->focusWidget(), w->Button1);
    clickButton(w->Button1);
    checkCaptions(w, captions);
    // The calculation must leave no cursor override behind, or the whole program would keep
    // showing it.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // A second press gives the same captions.
    clickButton(w->Button1);
    checkCaptions(w, captions);
    w->hide();
}

void ResultadosAxiaisTest::tracaoFecharOpensChooser()
{
    setUpTension();
    TResultado1* w = reg->Resultado1;
    driver.expect(QStringLiteral("TResultado1"), [](QWidget* window) {
        auto* r = static_cast<TResultado1*>(window);
        // The calculation opens no window here and can be clicked directly, and it has to be done
        // before Button2 closes the window.
        clickButton(r->Button1);
        clickLater(r->Button2);  // the chooser is answered by the next step
    });
    answerChooser(0);
    w->exec();
    QVERIFY(driver.waitFinished());
    QVERIFY(!w->isVisible());
    // Closing resets the captions to "Rc = ", not to the "Nn = " a new window shows. A test that
    // expects "Nn = " therefore needs a window that has not been closed yet.
    checkCaptions(w, {{"Label1", "Rc = "}, {"Label19", "Rc = "}, {"Label2", "Ag = "}, {"Label3", "Ix = "},
                      {"Label4", "rx = "}, {"Label9", "x = "}, {"Label6", "Iy = "}, {"Label7", "ry = "},
                      {"Label10", "y = "}, {"Label22", "Ae = "}});
    QCOMPARE(w->focusWidget(), w->Button1);
    // Item 0 of the chooser leads to stage 1.
    QCOMPARE(dc->Etapa, 1);
    // The results stay in the state; reopened, the window still reads "Rc = ".
    QCOMPARE(dc->Nn_rup, 216.0);
    w->show();
    checkCaptions(w, {{"Label1", "Rc = "}, {"Label19", "Rc = "}});
    w->hide();
}

void ResultadosAxiaisTest::compressaoWithDesignForce()
{
    setUpWeldedI();
    TResultado2* w = reg->Resultado2;
    QCOMPARE(w->windowTitle(), QStringLiteral("Barras comprimidas."));
    w->show();
    driver.expect(QStringLiteral("TForcadecalculo"), [](QWidget* f) {
        // The first option needs no typed force; what it stores is checked below.
        clickButton(f, QStringLiteral("RadioButton1"));
        clickLater(f->findChild<QAbstractButton*>(QStringLiteral("BitBtn1")));
    });
    driver.yes();  // "Confirma os dados?"
    clickButton(w->Button1);
    QVERIFY(driver.waitFinished());
    // The first option takes 0,9·Ag·fy = 0,9·80·25 = 1800.
    QCOMPARE(dc->Nd_E, 1800.0);
    // Q = Aef / Ag = 60,79 / 80 = 0,760, all of it from Qa, as Qs is 1. Both resistances are then
    // 1800·Q·ρ: with ρ = 0,825 about 1128 and with 0,339 about 464, the rest being rounding.
    checkCaptions(w, {
        {"Label1", "Nn = 1127,97 kN"}, {"Label2", "Nn = 463,82 kN"}, {"Label7", "Ag = 80,00"},
        {"Label8", "Aef = 60,79"}, {"Label9", "Ix = 2000,00"}, {"Label10", "rx = 5,00 cm"},
        {"Label11", "Iy = 320,00"}, {"Label12", "ry = 2,00 cm"}, {"Label13", " = 60,00"},
        {"Label14", " = 150,00"}, {"Label33", " = 0,825"}, {"Label35", " = 0,339"},
        {"Label29", "Qs = 1,000"}, {"Label30", "Qa = 0,760"}, {"Label31", "Q = 0,760"},
        // The Greek letters are shown as such.
        {"Label36", "φ"}, {"Label23", "λ"}, {"Label27", "ρ"},
    });
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(w->isVisible());
    w->hide();
}

void ResultadosAxiaisTest::faultRestoresCursor_data()
{
    QTest::addColumn<int>("esforco");
    QTest::newRow("tension") << int(Esforco::Tracao);
    QTest::newRow("compression") << int(Esforco::Compressao);
}

void ResultadosAxiaisTest::faultRestoresCursor()
{
    QFETCH(int, esforco);
    QPushButton* button = nullptr;
    QLabel* label = nullptr;
    if (esforco == Esforco::Tracao) {
        // A product too large for a double.
        setUpTension();
        // Multiplied by fy = 25 this passes the largest double, about 1,8·10³⁰⁸, so the
        // calculation overflows.
        dc->Ag = 1e308;
        button = reg->Resultado1->Button1;
        label = reg->Resultado1->Label1;
        reg->Resultado1->show();
    } else {
        setUpSolid(300);
        dc->Ag = 0;  // rx = √(Ix/0)
        button = reg->Resultado2->Button1;
        label = reg->Resultado2->Label1;
        reg->Resultado2->show();
    }
    driver.ok();
    clickButton(button);
    QVERIFY(driver.waitFinished());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(driver.boxTexts, QStringList{esforco == Esforco::Tracao ? QStringLiteral("Estouro de ponto flutuante.")
                                                                     : QStringLiteral("Divisão por zero.")});
    // value(0) gives a default when no box was recorded, so a missing box fails the comparison
    // instead of reading past the end of the list.
    QCOMPARE(driver.boxIcons.value(0), QMessageBox::Critical);
    QCOMPARE(label->text(), QStringLiteral("Nn = "));  // captions keep their texts
    // The label belongs to whichever window the row used, so its top-level window is the one to
    // hide.
    label->window()->hide();
}

void ResultadosAxiaisTest::shortMemberYes()
{
    setUpSolid(10);  // lambda_x 2
    TResultado2* w = reg->Resultado2;
    w->show();
    // The order matters: the warning is answered first, the question about going on with the same
    // profile second.
    driver.ok();   // the x warning
    driver.yes();  // "Deseja continuar com o mesmo perfil?"
    clickButton(w->Button1);
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts.size(), 2);
    QCOMPARE(driver.boxTexts[0], QStringLiteral("Peça curta em torno de X: índice de esbeltez reduzido\nλ̄ = 0,022, "
                                                "abaixo de 0,2 (λ = 2,00).\nSem redução por flambagem: adota-se ρ = 1."));
    QCOMPARE(driver.boxTexts[1], QStringLiteral("Deseja continuar com o mesmo perfil?"));
    QCOMPARE(driver.boxIcons[1], QMessageBox::Question);
    // With ρ = 1 about x the result is 0,9·20·25 = 450. The length about y is still 300, so that
    // resistance keeps its reduction.
    checkCaptions(w, {{"Label33", " = 1,000"}, {"Label1", "Nn = 450,00 kN"}, {"Label2", "Nn = 123,11 kN"},
                      {"Label13", " = 2,00"}});
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    w->hide();
}

void ResultadosAxiaisTest::shortMemberNoReopensSection()
{
    QDialog* section = reg->axialSectionWindow(Perfil::Retangular_Cheia);
    QVERIFY(section);
    setUpSolid(10);
    // A value this run could not produce by itself. It is still there at the end because answering
    // no stops the run before the resistance about y is stored.
    dc->Nn_y = 99.5;  // from the previous run
    dc->Etapa = 3;
    TResultado2* w = reg->Resultado2;
    bool resultsHiddenUnderSection = false;
    // Stands for no override at all, so a missing cursor can be told from the arrow expected while
    // the section window is open.
    Qt::CursorShape cursorInSection = Qt::BlankCursor;
    driver.expect(QStringLiteral("TResultado2"), [](QWidget* r) {
        // The calculation opens boxes and a section window, so it must not run inside this step,
        // which would then block the answers that follow.
        clickLater(static_cast<TResultado2*>(r)->Button1);
    });
    driver.ok();
    driver.no();
    driver.expect(section->objectName(), [&](QWidget* s) {
        // Sampled while the section window is open, since both windows are closed by the time the
        // checks below run.
        resultsHiddenUnderSection = !w->isVisible();
        cursorInSection = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::BlankCursor;
        static_cast<QDialog*>(s)->done(QDialog::Accepted);  // another section would be entered here
    });
    // Run modally, as in the program. The call returns when the answer no has closed the results
    // window and the section window has been accepted.
    w->exec();
    QVERIFY(driver.waitFinished());
    QVERIFY(resultsHiddenUnderSection);
    QCOMPARE(cursorInSection, Qt::ArrowCursor);
    QVERIFY(!w->isVisible());
    QCOMPARE(dc->Etapa, 1);
    // Untouched, and shown as such: the caption below is 99,50, while the slenderness beside it is
    // the new one.
    QCOMPARE(dc->Nn_y, 99.5);
    // The labels are filled all the same.
    checkCaptions(w, {{"Label2", "Nn = 99,50 kN"}, {"Label13", " = 2,00"}});
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void ResultadosAxiaisTest::compressaoFecharResets()
{
    setUpSolid(300);
    dc->Tipo_Esforco = Esforco::Compressao;
    TResultado2* w = reg->Resultado2;
    driver.expect(QStringLiteral("TResultado2"), [](QWidget* r) {
        auto* results = static_cast<TResultado2*>(r);
        clickButton(results->Button1);
        clickLater(results->Button2);
    });
    // Item 1 keeps the effort and asks for another profile, which the lists of the main window
    // show below.
    answerChooser(1);
    w->exec();
    QVERIFY(driver.waitFinished());
    checkCaptions(w, {{"Label1", "Rc = "}, {"Label2", "Rc = "}, {"Label7", "Ag = "}, {"Label8", "Aef = "},
                      {"Label9", "Ix = "}, {"Label10", "rx = "}, {"Label11", "Iy = "}, {"Label12", "ry = "},
                      {"Label13", " = "}, {"Label14", " = "}, {"Label33", " = "}, {"Label35", " = "},
                      {"Label29", "Qs = "}, {"Label30", "Qa = "}, {"Label31", "Q = "}});
    QCOMPARE(w->focusWidget(), w->Button1);
    // "Fechar" sets 0, the chooser's item 1 then 2.
    QCOMPARE(etapaAtChooser, 0);
    QCOMPARE(dc->Etapa, 2);
    // In stage 2 the effort list and its button are locked, and the profile list and its button
    // are open.
    QVERIFY(!main->ComboBox2->isEnabled());
    QVERIFY(main->ComboBox1->isEnabled());
    QVERIFY(main->Button3->isEnabled());
    QVERIFY(!main->Button2->isEnabled());
    QCOMPARE(main->ComboBox1->currentText(), QStringLiteral("Tipo de perfil"));
}

void ResultadosAxiaisTest::chooserPaths()
{
    setUpTension();
    TResultado1* w = reg->Resultado1;
    // Closes the results window without calculating, since the paths depend on the effort in the
    // state and not on results. Pass message = true when a box follows the chooser, or the driver
    // would have no answer for it.
    auto runAndClose = [&](int item, bool message = false) {
        driver.expect(QStringLiteral("TResultado1"), [](QWidget* r) {
            clickLater(static_cast<TResultado1*>(r)->Button2);
        });
        answerChooser(item);
        if (message)
            driver.ok();
        w->exec();
        QVERIFY(driver.waitFinished());
    };

    // Item 2 after a tension problem: message, and only the axial efforts.
    runAndClose(2, true);
    QCOMPARE(driver.boxTexts.value(0),
             QStringLiteral("Somente poderá ser efetuado cálculos para esforços de tração e compressão"));
    QCOMPARE(dc->Etapa, 3);
    // The effort list is cut to two entries, so an index above 1 cannot be selected until the list
    // is restored.
    QCOMPARE(main->ComboBox2->count(), 2);
    QCOMPARE(main->ComboBox2->currentText(), QStringLiteral("Tipo de esforço"));
    QVERIFY(main->ComboBox2->isEnabled());
    QVERIFY(!main->ComboBox1->isEnabled());
    QCOMPARE(main->steel->checkedId(), 0);
    QVERIFY(!main->RadioGroup1->isEnabled());
    QVERIFY(!main->Button1->isEnabled());
    // The chooser opens again with its first item.
    QVERIFY(reg->Escolha1->choice->button(0)->isChecked());

    // Item 0 keeps the cut list; "Limpar" restores the six.
    driver.boxTexts.clear();
    // The recorded boxes pile up over the runs of one test. They were cleared just before, so the
    // empty list below speaks for this run alone.
    runAndClose(0);
    QVERIFY(driver.boxTexts.isEmpty());
    QCOMPARE(dc->Etapa, 1);
    QCOMPARE(main->ComboBox2->count(), 2);
    QCOMPARE(main->ComboBox2->currentText(), QStringLiteral("Tipo de esforço"));
    QCOMPARE(main->ComboBox1->currentText(), QStringLiteral("Tipo de perfil"));
    QVERIFY(!main->ComboBox1->isEnabled());
    QVERIFY(main->Button2->isEnabled());
    QVERIFY(!main->Button3->isEnabled());
    main->findChild<QAction*>(QStringLiteral("Limpar1"))->trigger();
    QCOMPARE(main->ComboBox2->count(), 6);

    // Item 2 after a flexure problem: no message, all six efforts.
    dc->Tipo_Esforco = Esforco::Flexao;
    // The same item as in the first run, but the effort is now flexure, so the message and the cut
    // of the list do not apply.
    runAndClose(2);
    QVERIFY(driver.boxTexts.isEmpty());
    QCOMPARE(main->ComboBox2->count(), 6);

    // Item 1: the effort list stays disabled with the finished problem's text.
    dc->Tipo_Esforco = Esforco::Tracao;
    // Selected by hand, because the earlier runs left the list at its prompt and the text "Tração"
    // has to be there to be kept.
    main->ComboBox2->setCurrentIndex(0);
    runAndClose(1);
    QCOMPARE(dc->Etapa, 2);
    QVERIFY(!main->ComboBox2->isEnabled());
    QCOMPARE(main->ComboBox2->currentText(), QStringLiteral("Tração"));
}

void ResultadosAxiaisTest::endToEnd_data()
{
    QTest::addColumn<int>("esforco");
    QTest::addColumn<QString>("results");
    QTest::addColumn<Captions>("captions");
    QTest::addColumn<int>("chooserItem");
    QTest::addColumn<int>("etapa");
    // Solid rectangle 10 × 20: Ag 200, Ix 6666.67, Iy 1666.67; K 1, L 150
    // about both axes; MR-250; curve c about both axes.
    QTest::newRow("tension, Ct 0.9, An 12")
        << int(Esforco::Tracao) << "TResultado1"
        << Captions{{"Label1", "Nn = 4500,00 kN"}, {"Label19", "Nn = 324,00 kN"}, {"Label22", "Ae = 10,80"},
                    {"Label2", "Ag = 200,00"}, {"Label3", "Ix = 6666,67"}, {"Label4", "rx = 5,77 cm"},
                    {"Label6", "Iy = 1666,67"}, {"Label7", "ry = 2,89 cm"}, {"Label9", "x = 25,98"},
                    {"Label10", "y = 51,96"}}
        << 2 << 3;
    // With Ag = 200 and fy = 25, 0,9·200·25 = 4500 in both rows. Here it is multiplied by ρ: 0,920
    // gives about 4140 and 0,780 about 3510, matching the captions within rounding. Item 1 of the
    // chooser ends in stage 2; item 2, used by the row above, in stage 3.
    QTest::newRow("compression")
        << int(Esforco::Compressao) << "TResultado2"
        << Captions{{"Label1", "Nn = 4141,16 kN"}, {"Label2", "Nn = 3511,99 kN"}, {"Label7", "Ag = 200,00"},
                    {"Label8", "Aef = 200,00"}, {"Label9", "Ix = 6666,67"}, {"Label10", "rx = 5,77 cm"},
                    {"Label11", "Iy = 1666,67"}, {"Label12", "ry = 2,89 cm"}, {"Label13", " = 25,98"},
                    {"Label14", " = 51,96"}, {"Label33", " = 0,920"}, {"Label35", " = 0,780"},
                    {"Label29", "Qs = 1,000"}, {"Label30", "Qa = 1,000"}, {"Label31", "Q = 1,000"}}
        << 1 << 2;
}

void ResultadosAxiaisTest::endToEnd()
{
    QFETCH(int, esforco);
    QFETCH(QString, results);
    QFETCH(Captions, captions);
    QFETCH(int, chooserItem);
    QFETCH(int, etapa);

    // "Esforço.": support case D (K = 1), 150 cm about both axes.
    main->ComboBox2->setCurrentIndex(esforco);
    // Both windows get the same data, one after the other. All steps are armed before Button2 is
    // pressed, as that one press runs through the whole series.
    for (const char* janela : {"TTraComp1", "TTraComp2"})
        driver.expect(QLatin1String(janela), [](QWidget* w) {
            clickButton(w, QStringLiteral("RadioButton4"));
            typeInto(w, QStringLiteral("Edit2"), QStringLiteral("150"));
            clickLater(child<QAbstractButton>(w, QStringLiteral("Button1")));
        });
    // Tension asks for two more values, 0,9 and 12, which give Ae = 10,8. For compression no such
    // step may be armed, or the driver would wait for a window that does not come.
    if (esforco == Esforco::Tracao)
        driver.expect(QStringLiteral("TTracao3"), [](QWidget* w) {
            typeInto(w, QStringLiteral("Edit1"), QStringLiteral("0,9"));
            typeInto(w, QStringLiteral("Edit2"), QStringLiteral("12"));
            clickLater(child<QAbstractButton>(w, QStringLiteral("Button1")));
        });
    clickButton(main->Button2);
    QVERIFY(driver.waitFinished());

    // "Perfil.": the solid rectangle, confirmed, its properties shown.
    main->ComboBox1->setCurrentIndex(Perfil::Retangular_Cheia);
    driver.expect(QStringLiteral("TPerfil_Retangular_Cheia"), [](QWidget* w) {
        typeInto(w, QStringLiteral("Edit1"), QStringLiteral("10"));
        typeInto(w, QStringLiteral("Edit2"), QStringLiteral("20"));
        clickLater(child<QAbstractButton>(w, QStringLiteral("BitBtn1")));
    });
    // The confirmation comes between the section window and the one with the properties, so it is
    // armed between them.
    driver.yes();
    driver.expect(QStringLiteral("TAdicional"), [](QWidget* w) {
        clickLater(child<QAbstractButton>(w, QStringLiteral("Button1")));
    });
    clickButton(main->Button3);
    QVERIFY(driver.waitFinished());
    // Calculating becomes possible once both the effort and the profile have been entered.
    QVERIFY(main->Button1->isEnabled());

    // "Calcular!" with MR-250: the results window, its results, "Fechar"
    // and the chooser.
    QStringList seen;
    // Differences are collected and checked after the run. A failing check inside the step would
    // leave it before "Fechar" is clicked, and the modal window would stay open.
    driver.expect(results, [&seen, captions](QWidget* w) {
        clickButton(w, QStringLiteral("Button1"));
        for (const auto& [name, caption] : captions)
            if (child<QLabel>(w, name)->text() != caption)
                seen << name + QStringLiteral(": ") + child<QLabel>(w, name)->text();
        clickLater(child<QAbstractButton>(w, QStringLiteral("Button2")));
    });
    answerChooser(chooserItem);
    // Item 2 is used by the tension row, where it brings up the message about the axial efforts;
    // that box needs its own answer.
    if (chooserItem == 2)
        driver.ok();
    clickButton(main->Button1);
    QVERIFY(driver.waitFinished());
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
    QCOMPARE(dc->fy, 25.0);
    QCOMPARE(dc->Etapa, etapa);
    QVERIFY(!reg->find(results)->isVisible());
    // The count shows the cut of the effort list once more: two entries after item 2, the full six
    // after item 1.
    QCOMPARE(main->ComboBox2->count(), chooserItem == 2 ? 2 : 6);
}

void ResultadosAxiaisTest::derivedWindowReusesControls()
{
    // Built on the state and registry of the fixture but owned by this test, so it is gone before
    // cleanup stops the program.
    Derivada w(*dc, *reg);
    w.show();
    QCOMPARE(w.objectName(), QStringLiteral("Derivada"));
    QVERIFY(w.Label3->isVisible());
    QVERIFY(w.Label1->isVisible());
    // These two were hidden in the constructor and not shown again, so showing the window must not
    // bring them back.
    QVERIFY(!w.Label2->isVisible());
    QVERIFY(!w.Label36->isVisible());
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Outro título"));
    clickButton(w.Button1);
    QCOMPARE(w.clicks, 1);
    QCOMPARE(w.Label1->text(), QStringLiteral("Nn = "));  // the base handler did not run
}

void ResultadosAxiaisTest::declineInBendingWithCompressionOpensNothing()
{
    // The compression results window is not on screen then, and nothing
    // opens; a flexure section window still showing is closed.
    dc->Tipo_Esforco = Esforco::Flexocompressao;
    dc->Tipo_Perfil = Perfil::Retangular_Cheia;
    QDialog* section = reg->flexureSectionWindow(Perfil::Retangular_Cheia);
    QVERIFY(section);
    // Made non-modal so that the check for an active modal window below can only be failed by
    // something that declineSection opened.
    section->setWindowModality(Qt::NonModal);
    section->show();
    // Called directly, without a results window, to test the branch for this effort alone. No
    // answer is armed, since no window or box is expected.
    reg->dialogs().declineSection();
    QVERIFY(!section->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!reg->Resultado2->isVisible());
}

QTEST_MAIN(ResultadosAxiaisTest)
#include "ResultadosAxiaisTest.moc"
