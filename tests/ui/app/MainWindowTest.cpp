/*
 * Drives the main window through its effort, section and calculation steps and compares the
 * enabled controls, the focus, the message boxes and the design state in dc with expected values.
 * A typical test prepares dc, moves the window with Proxima_Etapa() or entraNaEtapa(), queues on
 * driver what is to happen in the coming dialogs, clicks, and compares after waitFinished(). The
 * queueing has to come before the click, because a modal box runs its own event loop inside that
 * click. init() and cleanup() surround each data row, so rows share no program state through the
 * window pointer main.
 */
#include <QtTest>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "ui/app/Principal.h"
#include "ui/app/Valores_Internos.h"
#include "ui/app/Windows.h"

// Qt Test calls the private slots by name: initTestCase() once, init() and cleanup() around each
// row, and a slot ending in _data to fill the table of its namesake. QObject has to remain the
// first base, as moc requires.
class MainWindowTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyWindowCreatedAtStart();
    void startsInEffortView();
    void stages_data();
    void stages();
    void flexureWithSectionNotApplicable();
    void steelGrades_data();
    void steelGrades();
    void outro_data();
    void outro();
    void limparRestoresSixEfforts();
    void keyboard_data();
    void keyboard();
    void usualRange_data();
    void usualRange();
    void internalValuesAndAbout();

private:
    // The view can't be derived from dc->Etapa alone: with Etapa 2 the window is in Section after
    // "Esforço." but in Calculation after "Perfil.", as the rows of stages_data() show.
    enum View { Effort, Section, Calculation };
    // With checkFocus false only the enabled states are compared; steelGrades() uses this because
    // it has just clicked Button1, so the focus need not be on the steel buttons.
    void checkView(View view, bool checkFocus = true);
    QAction* action(const QString& name);

    // Set again by init() for each row; a pointer kept from an earlier row must not be used.
    TForm3* main = nullptr;
};

// The tables type decimal commas such as 950,5 and expect them back in the messages, so the locale
// is set before the first program starts.
void MainWindowTest::initTestCase() { useCommaLocale(); }

// Stresses are typed in MPa and stored divided by ten, so 400 is expected in dc as 40.0. An fu of
// 2.0 in a row means that the value set beforehand was left alone.
void MainWindowTest::usualRange_data()
{
    QTest::addColumn<QString>("fyText");
    QTest::addColumn<QString>("fuText");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<double>("fu");  // stored: the pair went through
    QTest::addColumn<QString>("focus");
    const QString fy3450 = QStringLiteral(
        "fy = 3450 MPa está fora da faixa usual dos aços estruturais (200 a 700 MPa). Confirma?");
    // Both stresses are above their ranges, but the first question must be the one about fy, and
    // No ends the step before fu is stored.
    QTest::newRow("fy 3450, No") << "3450" << "4500" << fy3450 << false << 2.0 << "Edit1";
    // 150 is below 200 while 400 lies within 300 to 900, so a single Yes lets the pair through.
    QTest::newRow("fy 150, Yes") << "150" << "400"
        << "fy = 150 MPa está fora da faixa usual dos aços estruturais (200 a 700 MPa). Confirma?" << true << 40.0
        << "";
    // Here fy passes without a question, so the box is about fu and No must lead to the second
    // field.
    QTest::newRow("fu 950,5, No") << "345" << "950,5"
        << "fu = 950,5 MPa está fora da faixa usual dos aços estruturais (300 a 900 MPa). Confirma?" << false
        << 2.0 << "Edit2";
    QTest::newRow("fy 150, No") << "150" << "400"
        << "fy = 150 MPa está fora da faixa usual dos aços estruturais (200 a 700 MPa). Confirma?" << false << 2.0
        << "Edit1";
}

// fy or fu of "Outro" outside the usual range: the question; Yes keeps
// the value, No the focus in its field for retyping.
void MainWindowTest::usualRange()
{
    QFETCH(QString, fyText);
    QFETCH(QString, fuText);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    QFETCH(double, fu);
    QFETCH(QString, focus);
    // A marker that none of the typed values could produce (they would give 450, 40 or 95.05), so
    // finding 2.0 afterwards proves that fu was not stored.
    dc->fu = 2.0;
    dc->Tipo_Esforco = Esforco::Nenhum;  // no results window to open
    // Proxima_Etapa() goes on from the stage it finds in dc. Starting from 2 with no effort kind
    // it enters the calculation view, where the steel buttons are enabled.
    dc->Etapa = 2;
    main->Proxima_Etapa();
    // Id 4 is "Outro". It has to be chosen before typing, because Edit1 and Edit2 are disabled for
    // the grades 0 to 3.
    clickButton(main->steel->button(4));
    typeInto(main, QStringLiteral("Edit1"), fyText);
    typeInto(main, QStringLiteral("Edit2"), fuText);
    if (yes)
        driver.yes();
    else
        driver.no();
    clickButton(main, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts.value(0), question);
    // Confirmations carry the question icon, whereas the refusals checked in outro() have none.
    QCOMPARE(driver.boxIcons.value(0), QMessageBox::Question);
    if (yes) {
        QCOMPARE(dc->fu, fu);
        // A second box would mean that the value not in doubt was questioned too.
        QCOMPARE(driver.boxTexts.size(), 1);
    } else {
        QCOMPARE(dc->fu, fu);
        QCOMPARE(main->focusWidget()->objectName(), focus);
    }
}

void MainWindowTest::keyboard_data()
{
    // Key and modifiers travel through the table as plain int and are cast back to the Qt types in
    // keyboard().
    QTest::addColumn<int>("etapa");
    QTest::addColumn<QString>("list");  // the list the key is typed in, or none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("opens");  // the window the step opens
    // Qt has separate codes for the main Enter key (Key_Return) and the keypad one (Key_Enter), so
    // each needs its own row.
    QTest::newRow("Enter in the effort list") << 0 << "ComboBox2" << int(Qt::Key_Return) << 0 << "TTraComp1";
    QTest::newRow("keypad Enter in the effort list") << 0 << "ComboBox2" << int(Qt::Key_Enter) << 0 << "TTraComp1";
    QTest::newRow("Enter in the section list") << 2 << "ComboBox1" << int(Qt::Key_Return) << 0 << "TPerfil_H_La";
    QTest::newRow("Alt+E") << 0 << "" << int(Qt::Key_E) << int(Qt::AltModifier) << "TTraComp1";
    QTest::newRow("Alt+P") << 2 << "" << int(Qt::Key_P) << int(Qt::AltModifier) << "TPerfil_H_La";
    // "box" is not a window name: keyboard() takes it as the mark for a message box and sets up
    // the calculation step instead of a dialog.
    QTest::newRow("Alt+C") << 2 << "" << int(Qt::Key_C) << int(Qt::AltModifier) << "box";
}

// Enter in a list presses its step's button; each main button has its
// mnemonic. Here compression and the rolled I: the step's window opens (and
// is abandoned); "Calcular!" with "Outro" and no stresses gives its message.
void MainWindowTest::keyboard()
{
    QFETCH(int, etapa);
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, opens);
    dc->Tipo_Esforco = Esforco::Compressao;
    // The step must be entered before the key is sent, since a disabled button does not react to
    // its mnemonic.
    main->entraNaEtapa(etapa);
    main->ComboBox2->setCurrentIndex(Esforco::Compressao);
    main->ComboBox1->setCurrentIndex(Perfil::H_Laminado);
    if (opens == QLatin1String("box")) {
        // Takes back the compression set above, so that moving on from stage 2 reaches the
        // calculation view without opening a window.
        dc->Tipo_Esforco = Esforco::Nenhum;
        main->Proxima_Etapa();
        clickButton(main->steel->button(4));
        driver.ok();
    } else {
        // Cancelling inside the opened window ends its modal run; otherwise the key press below
        // would not return.
        driver.expect(opens, [](QWidget* w) { clickButton(w, QStringLiteral("BotaoCancelar")); });
    }
    // The lists are editable, so the key goes to the inner line edit, where a user's typing would
    // land. The Alt combinations are sent to the main window itself.
    QWidget* target = list.isEmpty() ? static_cast<QWidget*>(main) : child<QComboBox>(main, list)->lineEdit();
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(driver.waitFinished());
    // Comparing the whole list also proves that just one box appeared, although both stress fields
    // are empty.
    if (opens == QLatin1String("box"))
        QCOMPARE(driver.boxTexts, QStringList{QStringLiteral("É necessário inserir um número.")});
    QCOMPARE(main->Button2->text(), QStringLiteral("&Esforço."));
    QCOMPARE(main->Button3->text(), QStringLiteral("&Perfil."));
    QCOMPARE(main->Button1->text(), QStringLiteral("&Calcular!"));
}

void MainWindowTest::init()
{
    startProgram();
    main = showMainWindow();
}

// Runs after a failed row too, so each started program is stopped. Any text returned by
// stopProgram() fails the row.
void MainWindowTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// Exactly one group of controls may be enabled: the other two must be off. A failing QCOMPARE
// returns only from this helper, so the calling test goes on, but it is still reported as failed.
void MainWindowTest::checkView(View view, bool checkFocus)
{
    QCOMPARE(main->ComboBox2->isEnabled(), view == Effort);
    QCOMPARE(main->Button2->isEnabled(), view == Effort);
    QCOMPARE(main->ComboBox1->isEnabled(), view == Section);
    QCOMPARE(main->Button3->isEnabled(), view == Section);
    QCOMPARE(main->RadioGroup1->isEnabled(), view == Calculation);
    QCOMPARE(main->Button1->isEnabled(), view == Calculation);
    if (!checkFocus)
        return;
    // Section puts the focus in its list and Calculation on the chosen steel button; for Effort no
    // focus is compared.
    if (view == Section)
        QCOMPARE(main->focusWidget(), main->ComboBox1);
    if (view == Calculation)
        QCOMPARE(main->focusWidget(), main->steel->checkedButton());
}

// A missing action stops the whole run with its name, so callers may use the result without a null
// check.
QAction* MainWindowTest::action(const QString& name)
{
    auto* a = main->findChild<QAction*>(name);
    if (!a)
        qFatal("no action %s", qPrintable(name));
    return a;
}

// All the program's windows exist from the start, each found by its class
// name, none of them shown but the main window.
void MainWindowTest::everyWindowCreatedAtStart()
{
    const QStringList names = {
        "TForm1", "TForm2", "TForm4", "TForm3", "TAboutBox", "TValoresInternos", "TTraComp1",
        "TTraComp2", "TPerfil_H_La", "TPerfil_H_Sol", "TPerfil_U_Lam", "TCant_Abas_Iguais",
        "TCant_Abas_Desiguais", "TCant_Dup_Abas_Iguais", "TCant_Dup_Abas_Desiguais", "TResultado1",
        "TTracao3", "TAdicional", "TPerfil_Caixao", "TPerfil_Retangular", "TPerfil_Retangular_Cheia",
        "TPerfil_Tubular", "TPerfil_Circular_Cheia", "TPerfil_H_La1", "TPerfil_U_Lam1",
        "TCant_Abas_Desiguais1", "TCant_Abas_Iguais1", "TCant_Dup_Abas_Iguais1",
        "TCant_Dup_Abas_Desiguais1", "TResultado2", "TEscolha1", "TPerfil_H_La_Flexao", "TFlexao_01",
        "TResultado3", "TPerfil_H_Sol_Flexao", "TPerfil_U_Lam_Flexao", "TCantoneira_Dupla_Iguais_Flexao",
        "TPerfil_Retangular_Cheio_Flexao", "TPerfil_Circular_Flexao", "TCantoneira_Dupla_Desiguais_Flexao",
        "TPerfil_Caixao_Flexao", "TEnrijece", "TResultado4", "TForcadecalculo", "TMomentos",
        "TResultado5", "TResultado6", "TValoresdeCm",
    };
    // Guards the list itself: a window added or dropped here has to be matched by a deliberate
    // change of this number.
    QCOMPARE(names.size(), 48);
    for (const QString& name : names) {
        QDialog* w = reg->find(name);
        QVERIFY2(w, qPrintable(name));
        // The name used for the lookup must equal the C++ class name, so renaming a class without
        // its lookup name fails here.
        QCOMPARE(w->metaObject()->className(), name.toLatin1());
        QCOMPARE(w->isVisible(), name == QLatin1String("TForm3"));
    }
    for (int tipo = 0; tipo < 12; ++tipo)
        QVERIFY(reg->axialSectionWindow(tipo));
    // Flexure has no window for this section; flexureWithSectionNotApplicable() checks the message
    // the user gets instead.
    QCOMPARE(reg->flexureSectionWindow(Perfil::Tubular_Retangular), nullptr);
    QVERIFY(reg->flexureSectionWindow(Perfil::Tubular_Circular));
    for (int esforco = 0; esforco < 6; ++esforco)
        QVERIFY(reg->resultsWindow(esforco));
    QCOMPARE(reg->resultsWindow(Esforco::Nenhum), nullptr);
}

void MainWindowTest::startsInEffortView()
{
    checkView(Effort);
    QCOMPARE(dc->Etapa, 0);
    QCOMPARE(main->ComboBox2->currentText(), QStringLiteral("Tipo de esforço"));
    // The prompt is only text in the edit part: no item is selected, and the counts of 6 and 12
    // below don't include it.
    QCOMPARE(main->ComboBox2->currentIndex(), -1);
    QCOMPARE(main->ComboBox1->currentText(), QStringLiteral("Tipo de perfil"));
    QCOMPARE(main->ComboBox2->count(), 6);
    QCOMPARE(main->ComboBox1->count(), 12);
    QCOMPARE(main->ComboBox1->itemText(0), QStringLiteral("Perfil \" I \" ou \" H \" Laminado"));
    QCOMPARE(main->steel->checkedId(), 0);
    QVERIFY(!main->Edit1->isEnabled());
    QVERIFY(!main->Edit2->isEnabled());
    QCOMPARE(main->windowTitle(), QStringLiteral("Estruturas Tarvena"));
}

// Stages through the buttons: "Esforço." with shear (its one dialog), and
// "Perfil." with a section but no effort kind that opens a window.
void MainWindowTest::stages_data()
{
    QTest::addColumn<int>("etapa");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("etapaAfter");
    QTest::addColumn<int>("view");
    QTest::newRow("Esforço. from 0") << 0 << "Button2" << 2 << int(Section);
    QTest::newRow("Esforço. from 1") << 1 << "Button2" << 2 << int(Section);
    // From stage 3 a new effort goes straight back to the calculation, since the section is
    // already chosen; from 0 or 1 it leads to the section list.
    QTest::newRow("Esforço. from 3 keeps the section") << 3 << "Button2" << 3 << int(Calculation);
    QTest::newRow("Perfil. in 2") << 2 << "Button3" << 2 << int(Calculation);
}

void MainWindowTest::stages()
{
    QFETCH(int, etapa);
    QFETCH(QString, button);
    QFETCH(int, etapaAfter);
    QFETCH(int, view);
    // The stage is written directly without entering it, so the window still shows the effort view
    // and both buttons are enabled by hand to make them clickable.
    dc->Etapa = etapa;
    main->Button2->setEnabled(true);
    main->Button3->setEnabled(true);
    const bool esforco = button == "Button2";
    if (esforco) {
        main->ComboBox2->setCurrentIndex(Esforco::Cisalhamento);
        // The dialog is filled in from within its own modal run, while the click on "Esforço."
        // further down is still waiting for it.
        driver.expect(QStringLiteral("TEnrijece"), [](QWidget* w) {
            typeInto(w, QStringLiteral("Edit1"), QStringLiteral("150"));
            clickButton(w, QStringLiteral("BitBtn1"));
        });
        driver.yes();
    } else {
        dc->Tipo_Esforco = Esforco::Nenhum;
        main->ComboBox1->setCurrentIndex(Perfil::H_Laminado);
    }
    clickButton(main, button);
    QVERIFY(driver.waitFinished());
    QCOMPARE(dc->Etapa, etapaAfter);
    checkView(View(view));
    // Each button writes its own field, so the comparison picks the effort for Button2 and the
    // section for Button3.
    QCOMPARE(esforco ? dc->Tipo_Esforco : dc->Tipo_Perfil, esforco ? Esforco::Cisalhamento : Perfil::H_Laminado);
}

void MainWindowTest::flexureWithSectionNotApplicable()
{
    dc->Tipo_Esforco = Esforco::Flexao;
    main->Proxima_Etapa();
    main->ComboBox1->setCurrentIndex(Perfil::Tubular_Retangular);
    driver.ok();
    clickButton(main, QStringLiteral("Button3"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList{QStringLiteral("Não aplicável este perfil ao esforço. Faça outra escolha.")});
    // The refused section is stored all the same; what holds the user back is that the stage stays
    // 2 and the section view stays open for another choice.
    QCOMPARE(dc->Tipo_Perfil, Perfil::Tubular_Retangular);
    QCOMPARE(dc->Etapa, 2);
    checkView(Section);
}

// The grade column is the id of the steel button. The last two grades share fy = 34.5, so only fu
// (45.0 against 48.5) tells them apart.
void MainWindowTest::steelGrades_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<double>("fy");
    QTest::addColumn<double>("fu");
    QTest::newRow("MR-250") << 0 << 25.0 << 40.0;
    QTest::newRow("AR-290") << 1 << 29.0 << 41.5;
    QTest::newRow("AR-345") << 2 << 34.5 << 45.0;
    QTest::newRow("AR-COR-345-A ou B") << 3 << 34.5 << 48.5;
}

void MainWindowTest::steelGrades()
{
    QFETCH(int, grade);
    QFETCH(double, fy);
    QFETCH(double, fu);
    dc->Tipo_Esforco = Esforco::Nenhum;  // no results window to open
    dc->Etapa = 2;
    main->Proxima_Etapa();
    clickButton(main->steel->button(grade));
    // A listed grade brings its own stresses, so the fields for typing them must stay closed.
    QVERIFY(!main->Edit1->isEnabled());
    clickButton(main, QStringLiteral("Button1"));
    QCOMPARE(dc->fy, fy);
    QCOMPARE(dc->fu, fu);
    QCOMPARE(dc->Etapa, 2);
    checkView(Calculation, false);
}

// The fields are handled in order, fy first. An expected 1.0 or 2.0 is the value set before the
// click and means not stored: in "second bad keeps the first" fy becomes 25.0 while fu remains
// 2.0.
void MainWindowTest::outro_data()
{
    QTest::addColumn<QString>("fyText");
    QTest::addColumn<QString>("fuText");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<double>("fy");
    QTest::addColumn<double>("fu");
    QTest::addColumn<QString>("focus");  // the field that failed
    const QString notNumber = QStringLiteral("É necessário inserir um número.");
    const QString ponto = QStringLiteral("Use vírgula como separador decimal (ex.: 1,5).");
    QTest::newRow("250/400") << "250" << "400" << QString() << 25.0 << 40.0 << "";
    // Only fy greater than fu counts as inverted, so 345 with 345 is accepted.
    QTest::newRow("equal is not inverted") << "345" << "345" << QString() << 34.5 << 34.5 << "";
    QTest::newRow("decimal comma") << "250,5" << "400" << QString() << 25.05 << 40.0 << "";
    // Both values are stored before the refusal, as 30.0 and 25.0. An fu of 250 is also below the
    // usual 300, yet only this message may appear, so the inversion is tested before the range
    // question.
    QTest::newRow("inverted") << "300" << "250" << QStringLiteral("Os valores de tensão estão invertidos!") << 30.0 << 25.0 << "Edit1";
    QTest::newRow("decimal point is not a number") << "1.5" << "400" << ponto << 1.0 << 2.0 << "Edit1";
    // A point is refused even where it could group thousands; 1.200 must be read neither as 1200
    // nor as 1.2.
    QTest::newRow("thousands separator") << "1.200" << "400" << ponto << 1.0 << 2.0 << "Edit1";
    QTest::newRow("decimal point in fu") << "250" << "400.5" << ponto << 25.0 << 2.0 << "Edit2";
    QTest::newRow("empty") << "" << "400" << notNumber << 1.0 << 2.0 << "Edit1";
    QTest::newRow("second bad keeps the first") << "250" << "abc" << notNumber << 25.0 << 2.0 << "Edit2";
    // Number parsers commonly accept nan and inf as doubles, so these rows make sure that they are
    // refused as input.
    QTest::newRow("nan") << "nan" << "400" << notNumber << 1.0 << 2.0 << "Edit1";
    QTest::newRow("inf") << "250" << "inf" << notNumber << 25.0 << 2.0 << "Edit2";
    // Well-formed, but beyond the largest double (about 1.8e308), so it counts as no number.
    QTest::newRow("out of range") << "1e999" << "400" << notNumber << 1.0 << 2.0 << "Edit1";
}

void MainWindowTest::outro()
{
    QFETCH(QString, fyText);
    QFETCH(QString, fuText);
    QFETCH(QString, message);
    QFETCH(double, fy);
    QFETCH(double, fu);
    QFETCH(QString, focus);
    dc->fy = 1.0;
    dc->fu = 2.0;
    dc->Tipo_Esforco = Esforco::Nenhum;  // no results window to open
    dc->Etapa = 2;
    main->Proxima_Etapa();
    clickButton(main->steel->button(4));
    QVERIFY(main->Edit1->isEnabled());
    QVERIFY(main->Edit2->isEnabled());
    typeInto(main, QStringLiteral("Edit1"), fyText);
    typeInto(main, QStringLiteral("Edit2"), fuText);
    if (!message.isEmpty())
        driver.ok();
    clickButton(main, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(dc->fy, fy);
    QCOMPARE(dc->fu, fu);
    // An accepted pair empties and closes the fields although "Outro" remains checked; the
    // stresses now live only in dc.
    if (message.isEmpty()) {
        QVERIFY(driver.boxTexts.isEmpty());
        QVERIFY(!main->Edit1->isEnabled());
        QVERIFY(!main->Edit2->isEnabled());
        QVERIFY(main->Edit1->text().isEmpty());
        QVERIFY(main->Edit2->text().isEmpty());
        QCOMPARE(main->steel->checkedId(), 4);
    } else {
        QCOMPARE(driver.boxTexts, QStringList{message});
        QCOMPARE(driver.boxCaptions, QStringList{QStringLiteral("Tarvena")});
        QCOMPARE(driver.boxIcons.value(0), QMessageBox::NoIcon);
        QCOMPARE(main->focusWidget()->objectName(), focus);
        // After a refusal both texts stay in place, so the user corrects only the field that has
        // the focus.
        QVERIFY(main->Edit1->isEnabled());
        QCOMPARE(main->Edit1->text(), fyText);
        QCOMPARE(main->Edit2->text(), fuText);
    }
    // Selecting MR-250 again disables the fields.
    main->selectSteel(0);
    QVERIFY(!main->Edit1->isEnabled());
}

void MainWindowTest::limparRestoresSixEfforts()
{
    dc->Tipo_Esforco = 1;
    dc->fy = 25;
    dc->Ct = 0.9;
    // Shortens the effort list to two entries, so that the six expected after the reset show that
    // it was really refilled.
    main->fillEffortList(true);
    QCOMPARE(main->ComboBox2->count(), 2);
    dc->Etapa = 3;
    main->Proxima_Etapa();
    // "Outro" and stage 3 give the reset something to undo: the steel choice, the open fields and
    // the view.
    clickButton(main->steel->button(4));
    QTest::keyClick(main, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(dc->Etapa, 0);
    checkView(Effort);
    QCOMPARE(main->ComboBox2->count(), 6);
    QCOMPARE(main->ComboBox2->itemText(5), QStringLiteral("Flexo-compressão"));
    QCOMPARE(main->ComboBox2->currentIndex(), -1);
    QCOMPARE(main->ComboBox2->currentText(), QStringLiteral("Tipo de esforço"));
    QCOMPARE(main->ComboBox1->currentText(), QStringLiteral("Tipo de perfil"));
    QCOMPARE(main->steel->checkedId(), 0);
    QVERIFY(!main->Edit1->isEnabled());
    // Nothing else of the state changes.
    QCOMPARE(dc->Tipo_Esforco, 1);
    // The reset concerns the window and the stage only; effort kind, stresses and coefficients in
    // dc survive it.
    QCOMPARE(dc->fy, 25.0);
    QCOMPARE(dc->Ct, 0.9);
}

void MainWindowTest::internalValuesAndAbout()
{
    // It opens centred on the main window, wherever that one stands.
    main->move(300, 180);
    // Filled in by the lambda while the window is still open, and therefore declared out here,
    // where it outlives the wait.
    QPoint centro;
    driver.expect(QStringLiteral("TValoresInternos"), [&centro](QWidget* w) {
        centro = w->frameGeometry().center();
        auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        QVERIFY(memo->isEnabled());  // normal contrast, not greyed
        QVERIFY(memo->isReadOnly());
        // value() gives an empty string for a missing line, so a shorter text fails the comparison
        // instead of stopping the program on a bad index.
        QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')).value(2),
                 QStringLiteral("    Valores utilizados nos cálculos internos e não acessíveis aos usuários:"));
        QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')).value(5),
                 QStringLiteral("G = 7.892,5 kN/cm²    (Módulo de Elasticidade Transversal do Aço)"));
        QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')).size(), 10);
        w->close();
    });
    action(QStringLiteral("Valoresinternos1"))->trigger();
    QVERIFY(driver.waitFinished());
    // Centres are whole pixels, so odd and even sizes can differ by one in each direction; the sum
    // of both offsets may reach 2.
    QVERIFY((centro - main->frameGeometry().center()).manhattanLength() <= 2);

    driver.expect(QStringLiteral("TAboutBox"), [](QWidget* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Sobre"));
        clickButton(w, QStringLiteral("OKButton"));
    });
    action(QStringLiteral("Sobre1"))->trigger();
    QVERIFY(driver.waitFinished());

    // It has a close box, so Escape closes it too.
    driver.expect(QStringLiteral("TAboutBox"), [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    action(QStringLiteral("Sobre1"))->trigger();
    QVERIFY(driver.waitFinished());
    // Closing only hides the window: it must still be found by name afterwards, ready to be opened
    // again.
    QVERIFY(!reg->find(QStringLiteral("TAboutBox"))->isVisible());
}

// Supplies main() with the application object. The moc output is included below because the
// Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
