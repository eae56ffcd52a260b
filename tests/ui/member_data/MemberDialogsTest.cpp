/*
 * Runs the data dialogs one at a time, each opened directly with exec() instead of through the
 * main window, and compares what they show with what they store in dc. Steps queued in driver type
 * the texts, press the closing button and answer the message box. Where the dialog stays open, a
 * second step for the same dialog records its state in local variables, which are compared after
 * exec() returns. Fields of dc are first set to -99 where a test must tell an unwritten value from
 * a stored one. Since exec() blocks, the whole queue has to be ready before it is called.
 */
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "MemberSteps.h"
#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"

// Each data row starts and stops the program through init() and cleanup(), so texts, options and
// stored values do not pass from one row to the next.
class MemberDialogsTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captions_data();
    void captions();
    void errorPaths_data();
    void errorPaths();
    void noThenYes_data();
    void noThenYes();
    void dadosAdicionaisWithoutQuestion();
    void forcaDeCalculoOptions();
    void forcaDeCalculoNoThenYes();

private:
    // Types the texts into the edits (in the dialog's reading order).
    static void typeAll(QWidget* w, const QStringList& edits, const QStringList& texts);

};

void MemberDialogsTest::initTestCase()
{
    useCommaLocale();
}

void MemberDialogsTest::init()
{
    startProgram();
}

void MemberDialogsTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void MemberDialogsTest::typeAll(QWidget* w, const QStringList& edits, const QStringList& texts)
{
    // value(i) gives an empty text when the list is shorter than edits, so a missing entry clears
    // the field instead of failing.
    for (int i = 0; i < edits.size(); ++i)
        typeInto(w, edits[i], texts.value(i));
}

// TTracao3 differs from the rest: its button is called Button1 and has no picture.
void MemberDialogsTest::captions_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<bool>("picture");
    QTest::newRow("TTracao3") << "TTracao3" << "Dados Adicionais" << "Button1" << "OK!" << false;
    QTest::newRow("TFlexao_01") << "TFlexao_01" << "Dados estruturais para flexão" << "BitBtn1" << "Continuar!" << true;
    QTest::newRow("TEnrijece") << "TEnrijece" << "Verificação ao Cisalhamento" << "BitBtn1" << "Continua." << true;
    QTest::newRow("TMomentos") << "TMomentos" << "Esforços solicitantes de cálculo." << "BitBtn1" << "OK!" << true;
    QTest::newRow("TValoresdeCm") << "TValoresdeCm" << "Valores de Cmx e Cmy." << "BitBtn1" << "OK!" << true;
    QTest::newRow("TForcadecalculo") << "TForcadecalculo" << "Escolha da força normal de cálculo" << "BitBtn1"
                                     << "OK!" << true;
}

void MemberDialogsTest::captions()
{
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QString, button);
    QFETCH(QString, buttonText);
    QFETCH(bool, picture);
    QWidget* w = reg->find(dialog);
    // Stops the row here if the dialog is not found, before the pointer is used.
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), caption);
    auto* b = child<QPushButton>(w, button);
    QCOMPARE(b->text(), buttonText);
    QCOMPARE(!b->icon().isNull(), picture);
    // The window must not ask for a close button in its title bar. The dialog is only inspected in
    // this test and not opened.
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
}

// The rows rest on one rule: fields are read in order and reading stops at the first bad one.
// Fields before it are stored, while the bad one and those after it keep -99, even if they hold a
// good number.
void MemberDialogsTest::errorPaths_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("option");  // radio button clicked first, if any
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("fields");  // in reading order
    QTest::addColumn<QList<double>>("stored");  // -99: not written

    // The plural text belongs to dialogs with several fields and the singular one to those with a
    // single field; TTracao3 has its own wording.
    const QString campos = QStringLiteral("Campos com números inválidos!");
    const QString campo = QStringLiteral("Campo com número inválido!");
    const QString ctAn = QStringLiteral("Digite valores para Ct e An!");
    const QString zero = QStringLiteral("A força normal de cálculo deve ser maior que zero!");
    const QString ponto = QStringLiteral("Use vírgula como separador decimal (ex.: 1,5).");
    const QStringList e12 = {"Edit1", "Edit2"};
    QTest::newRow("Dados Adicionais, An not a number")
        << "TTracao3" << QString() << e12 << QStringList{"0,85", "x"} << ctAn << "Edit2"
        << QStringList{"Ct", "An"} << QList<double>{0.85, -99};
    // An is a valid 12 and still not stored, because the empty Ct comes first.
    QTest::newRow("Dados Adicionais, Ct empty")
        << "TTracao3" << QString() << e12 << QStringList{"", "12"} << ctAn << "Edit1"
        << QStringList{"Ct", "An"} << QList<double>{-99, -99};
    QTest::newRow("flexão, Lby with a decimal point")
        << "TFlexao_01" << QString() << QStringList{"Edit1", "Edit2", "Edit3"} << QStringList{"1,3", "250", "2.5"}
        << ponto << "Edit3" << QStringList{"Cb", "Lbx", "Lby"} << QList<double>{1.3, 250, -99};
    // Same field as in the first row, but a decimal point gets the message about the comma instead
    // of the dialog's own.
    QTest::newRow("Dados Adicionais, An with a decimal point")
        << "TTracao3" << QString() << e12 << QStringList{"0,85", "12.5"} << ponto << "Edit2"
        << QStringList{"Ct", "An"} << QList<double>{0.85, -99};
    // Edit3 holds Nd and is read first, so 100 is stored before 2500.5 is refused in Edit1.
    QTest::newRow("momentos, Mdx with a decimal point")
        << "TMomentos" << QString() << QStringList{"Edit3", "Edit1", "Edit2"} << QStringList{"100", "2500.5", "10"}
        << ponto << "Edit1" << QStringList{"Nd", "Mdx", "Mdy"} << QList<double>{100, -99, -99};
    QTest::newRow("Cm, Cmx with a decimal point")
        << "TValoresdeCm" << QString() << e12 << QStringList{"0.85", "1"} << ponto << "Edit1"
        << QStringList{"Cmx", "Cmy"} << QList<double>{-99, -99};
    QTest::newRow("enrijecedores, empty")
        << "TEnrijece" << QString() << QStringList{"Edit1"} << QStringList{""} << campo << "Edit1"
        << QStringList{"a"} << QList<double>{-99};
    QTest::newRow("momentos, a letter in Mdy")
        << "TMomentos" << QString() << QStringList{"Edit3", "Edit1", "Edit2"} << QStringList{"100", "2500", "a"}
        << campos << "Edit2" << QStringList{"Nd", "Mdx", "Mdy"} << QList<double>{100, 2500, -99};
    QTest::newRow("momentos, Nd empty")
        << "TMomentos" << QString() << QStringList{"Edit3", "Edit1", "Edit2"} << QStringList{"", "2500", "10"}
        << campos << "Edit3" << QStringList{"Nd", "Mdx", "Mdy"} << QList<double>{-99, -99, -99};
    QTest::newRow("Cm, Cmy empty")
        << "TValoresdeCm" << QString() << e12 << QStringList{"0,85", ""} << campos << "Edit2"
        << QStringList{"Cmx", "Cmy"} << QList<double>{0.85, -99};
    QTest::newRow("Nd_E typed, not a number")
        << "TForcadecalculo" << "RadioButton2" << QStringList{"Edit1"} << QStringList{"abc"} << campo << "Edit1"
        << QStringList{"Nd_E"} << QList<double>{-99};
    // With no option there is no field to return to, so the focus is expected to stay on the
    // button.
    QTest::newRow("Nd_E, no option chosen")
        << "TForcadecalculo" << QString() << QStringList{} << QStringList{} << campo << "BitBtn1"
        << QStringList{"Nd_E"} << QList<double>{-99};
    QTest::newRow("Nd_E typed zero")
        << "TForcadecalculo" << "RadioButton2" << QStringList{"Edit1"} << QStringList{"0"} << zero << "Edit1"
        << QStringList{"Nd_E"} << QList<double>{-99};
    // -50,5 is a well-formed number, so it gets the message about the range, not the one about an
    // invalid number.
    QTest::newRow("Nd_E typed negative")
        << "TForcadecalculo" << "RadioButton2" << QStringList{"Edit1"} << QStringList{"-50,5"} << zero << "Edit1"
        << QStringList{"Nd_E"} << QList<double>{-99};
}

// The message, the focus, the dialog still open and the fields before the
// bad one already stored.
void MemberDialogsTest::errorPaths()
{
    QFETCH(QString, dialog);
    QFETCH(QString, option);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QStringList, fields);
    QFETCH(QList<double>, stored);

    // -99 is typed in no row, so finding it later means the dialog did not write the field.
    markFields(*dc, -99);
    QWidget* w = reg->find(dialog);
    const QString button = dialog == QLatin1String("TTracao3") ? QStringLiteral("Button1") : QStringLiteral("BitBtn1");
    bool stillOpen = false;
    QString focusSeen;
    QStringList textsSeen;
    driver.expect(dialog, [&](QWidget* d) {
        if (!option.isEmpty())
            clickButton(d, option);
        typeAll(d, edits, texts);
        // Where nothing was typed the focus would stay on the button itself.
        child<QPushButton>(d, button)->setFocus();
        clickLater(d, button);
    });
    // The queue order is dialog, message box, dialog again: the second step must look at the
    // dialog only after the message has been dismissed.
    driver.ok();
    driver.expect(dialog, [&](QWidget* d) {
        stillOpen = d->isVisible();
        focusSeen = focusName(d);
        for (const QString& e : edits)
            textsSeen << editText(d, e);
        // The refusal leaves the dialog open, and exec() below returns only once it is closed.
        static_cast<QDialog*>(d)->done(0);
    });
    static_cast<QDialog*>(w)->exec();
    QVERIFY(driver.finished());
    // Comparing with a list of one also proves that a single message appeared, even when a later
    // field could have been refused too.
    QCOMPARE(driver.boxTexts, QStringList{message});
    QCOMPARE(driver.boxCaptions, QStringList{QStringLiteral("Tarvena")});
    QCOMPARE(driver.boxIcons, QList<QMessageBox::Icon>{QMessageBox::NoIcon});
    QVERIFY(stillOpen);
    QCOMPARE(focusSeen, focus);
    // The typed texts stay as they were, the bad one included, so the user can correct them.
    QCOMPARE(textsSeen, texts);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(field(*dc, fields[i]), stored[i]);
}

void MemberDialogsTest::noThenYes_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("edits");  // reading order; the first is the first field
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<double>>("values");
    // The 0 for Lby is accepted here, unlike the zero force refused in errorPaths().
    QTest::newRow("flexão") << "TFlexao_01" << QStringList{"Edit1", "Edit2", "Edit3"}
                            << QStringList{"1,75", "300", "0"} << QStringList{"Cb", "Lbx", "Lby"}
                            << QList<double>{1.75, 300, 0};
    QTest::newRow("enrijecedores") << "TEnrijece" << QStringList{"Edit1"} << QStringList{"0,5"}
                                   << QStringList{"a"} << QList<double>{0.5};
    // The order follows the reading order, so the first entry, Edit3, is also where the focus must
    // return.
    QTest::newRow("momentos") << "TMomentos" << QStringList{"Edit3", "Edit1", "Edit2"}
                              << QStringList{"120,5", "3000", "1500,25"} << QStringList{"Nd", "Mdx", "Mdy"}
                              << QList<double>{120.5, 3000, 1500.25};
    QTest::newRow("Cm") << "TValoresdeCm" << QStringList{"Edit1", "Edit2"} << QStringList{"0,85", "1"}
                        << QStringList{"Cmx", "Cmy"} << QList<double>{0.85, 1};
}

// "Confirma os dados?" No: open, values visible and stored, focus in the
// first field. Yes: closed, fields emptied, values kept.
void MemberDialogsTest::noThenYes()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, fields);
    QFETCH(QList<double>, values);

    markFields(*dc, -99);
    bool stillOpen = false;
    QString focusSeen;
    QStringList textsSeen;
    QList<double> storedSeen;
    // Types the values and presses the button, which brings up the first question.
    driver.expect(dialog, [&](QWidget* d) {
        typeAll(d, edits, texts);
        clickLater(d, QStringLiteral("BitBtn1"));
    });
    driver.no();
    driver.expect(dialog, [&](QWidget* d) {
        stillOpen = d->isVisible();
        focusSeen = focusName(d);
        for (const QString& e : edits)
            textsSeen << editText(d, e);
        // Read between the two answers, so this shows that the values are written before the
        // question and that No does not undo them.
        for (const QString& f : fields)
            storedSeen << field(*dc, f);
        // Nothing is typed again: the second pass confirms the texts that were left in the fields.
        clickLater(d, QStringLiteral("BitBtn1"));
    });
    driver.yes();
    QWidget* w = reg->find(dialog);
    static_cast<QDialog*>(w)->exec();
    QVERIFY(driver.finished());
    // One question for each press of the button, and no other message in between.
    QCOMPARE(driver.boxTexts, (QStringList{QStringLiteral("Confirma os dados?"), QStringLiteral("Confirma os dados?")}));
    QCOMPARE(driver.boxIcons.value(0), QMessageBox::Question);
    QVERIFY(stillOpen);
    QCOMPARE(focusSeen, edits[0]);
    QCOMPARE(textsSeen, texts);
    QCOMPARE(storedSeen, values);
    QVERIFY(!w->isVisible());
    for (int i = 0; i < fields.size(); ++i) {
        // The fields of dc must keep their numbers although the edits they came from are now
        // empty.
        QCOMPARE(field(*dc, fields[i]), values[i]);
        QCOMPARE(editText(w, edits[i]), QString());
    }
    // The closed dialog is already prepared for its next use, with the focus in the first field.
    QCOMPARE(focusName(w), edits[0]);
}

void MemberDialogsTest::dadosAdicionaisWithoutQuestion()
{
    // No answer is queued after this step, because this dialog closes without asking; the empty
    // boxTexts below confirms it.
    driver.expect(QStringLiteral("TTracao3"), [](QWidget* d) {
        typeAll(d, {QStringLiteral("Edit1"), QStringLiteral("Edit2")}, {QStringLiteral("0,9"), QStringLiteral("12,5")});
        clickLater(d, QStringLiteral("Button1"));
    });
    QWidget* w = reg->find(QStringLiteral("TTracao3"));
    static_cast<QDialog*>(w)->exec();
    QVERIFY(driver.finished());
    QVERIFY(driver.boxTexts.isEmpty());
    QCOMPARE(dc->Ct, 0.9);
    QCOMPARE(dc->An, 12.5);
    // It empties its fields and returns the focus to the first one, as the dialogs with a question
    // do.
    QCOMPARE(editText(w, QStringLiteral("Edit1")), QString());
    QCOMPARE(editText(w, QStringLiteral("Edit2")), QString());
    QCOMPARE(focusName(w), QStringLiteral("Edit1"));
}

// Option 1 computes 0,9·Ag·fy; option 2 takes the typed force; after a use
// option 1 is preselected and the field empty and disabled.
void MemberDialogsTest::forcaDeCalculoOptions()
{
    // These two give the force expected from option 1: 0.9 · 50 · 25 = 1125.
    dc->Ag = 50;
    dc->fy = 25;
    QWidget* w = reg->find(QStringLiteral("TForcadecalculo"));
    auto* r1 = child<QRadioButton>(w, QStringLiteral("RadioButton1"));
    auto* r2 = child<QRadioButton>(w, QStringLiteral("RadioButton2"));
    auto* edit = child<QLineEdit>(w, QStringLiteral("Edit1"));
    // Before the first use neither option is chosen and the field is disabled; the preselection of
    // option 1 appears only after the dialog has been used once.
    QVERIFY(!r1->isChecked());
    QVERIFY(!r2->isChecked());
    QVERIFY(!edit->isEnabled());

    bool enabledBy2 = false, disabledBy1 = false;
    // Goes to option 2 and back, so that both directions of enabling the field are seen before
    // option 1 is confirmed.
    driver.expect(QStringLiteral("TForcadecalculo"), [&](QWidget* d) {
        clickButton(d, QStringLiteral("RadioButton2"));
        enabledBy2 = edit->isEnabled();
        clickButton(d, QStringLiteral("RadioButton1"));
        disabledBy1 = !edit->isEnabled();
        clickLater(d, QStringLiteral("BitBtn1"));
    });
    driver.yes();
    static_cast<QDialog*>(w)->exec();
    QVERIFY(driver.finished());
    QVERIFY(enabledBy2);
    QVERIFY(disabledBy1);
    QCOMPARE(dc->Nd_E, 1125.0);

    // The same dialog object is opened a second time, because the preselection is something the
    // first use leaves behind.
    bool preselected = false;
    driver.expect(QStringLiteral("TForcadecalculo"), [&](QWidget* d) {
        // Recorded before any click in this use, since the next line changes both the option and
        // the field.
        preselected = r1->isChecked() && !edit->isEnabled();
        clickButton(d, QStringLiteral("RadioButton2"));
        typeInto(d, QStringLiteral("Edit1"), QStringLiteral("850,5"));
        clickLater(d, QStringLiteral("BitBtn1"));
    });
    driver.yes();
    static_cast<QDialog*>(w)->exec();
    QVERIFY(driver.finished());
    QVERIFY(preselected);
    // The typed 850,5 replaces the 1125 computed in the first use.
    QCOMPARE(dc->Nd_E, 850.5);
    // Option 2 was the last one used, yet the dialog returns to option 1 with an empty field, so
    // the choice is not remembered.
    QVERIFY(r1->isChecked());
    QVERIFY(!edit->isEnabled());
    QCOMPARE(edit->text(), QString());
    QCOMPARE(focusName(w), QStringLiteral("RadioButton1"));
}

// No keeps the typed force stored and moves to option 1, so that Yes then
// stores 0,9·Ag·fy.
void MemberDialogsTest::forcaDeCalculoNoThenYes()
{
    dc->Ag = 50;
    dc->fy = 25;
    QWidget* w = reg->find(QStringLiteral("TForcadecalculo"));
    // Written by the second step and compared only after exec() has returned.
    double storedAfterNo = 0;
    bool option1AfterNo = false;
    QString textAfterNo;
    driver.expect(QStringLiteral("TForcadecalculo"), [&](QWidget* d) {
        clickButton(d, QStringLiteral("RadioButton2"));
        typeInto(d, QStringLiteral("Edit1"), QStringLiteral("700"));
        clickLater(d, QStringLiteral("BitBtn1"));
    });
    driver.no();
    driver.expect(QStringLiteral("TForcadecalculo"), [&](QWidget* d) {
        // Read before the second press of the button, which will overwrite the force.
        storedAfterNo = dc->Nd_E;
        option1AfterNo = child<QRadioButton>(d, QStringLiteral("RadioButton1"))->isChecked()
            && !child<QLineEdit>(d, QStringLiteral("Edit1"))->isEnabled() && focusName(d) == QLatin1String("RadioButton1");
        // The 700 stays visible in the field although it is now disabled.
        textAfterNo = editText(d, QStringLiteral("Edit1"));
        clickLater(d, QStringLiteral("BitBtn1"));
    });
    driver.yes();
    static_cast<QDialog*>(w)->exec();
    QVERIFY(driver.finished());
    QCOMPARE(storedAfterNo, 700.0);
    QVERIFY(option1AfterNo);
    QCOMPARE(textAfterNo, QStringLiteral("700"));
    // The text left in the field is ignored: with option 1 selected, Yes confirms 0.9 · 50 · 25 =
    // 1125 instead of 700.
    QCOMPARE(dc->Nd_E, 1125.0);
}

// The moc file is included after this line because the Q_OBJECT class is declared in a source file
// and not in a header.
QTEST_MAIN(MemberDialogsTest)
#include "MemberDialogsTest.moc"
