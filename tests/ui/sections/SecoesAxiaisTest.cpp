/*
 * Drives the entry windows for sections of axially loaded bars as a user would, then checks the
 * messages, the texts and focus left behind, and the values stored in the design state dc. A test
 * first queues its steps on driver, in the order in which windows and message boxes will appear,
 * and only then opens a window with exec() or a click, which blocks while the steps run. The
 * comparisons come after waitFinished(). What has to be seen while a window is still open is
 * copied by the steps into focusSeen, textsSeen and properties, since completed windows clear
 * their entries.
 */
#include <QtTest>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "ui/app/Principal.h"
#include "ui/kit/Window.h"
#include "ui/app/Windows.h"

namespace {
// Declared ahead because fill and readProperties call it above its definition.
void pressLater(QWidget* w, const QString& button);
}

// QObject has to be the first base for moc. ProgramFixture has no access word, so it is a private
// base and its members are reachable only from inside the class.
class SecoesAxiaisTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs a function ending in _data first, then calls the test of the same name once for
    // each row added there.
    void invalidNumber_data();
    void invalidNumber();
    void uCancelledWithNoKeepsCurveAndTexts();
    void weldedIShowsPropertiesAndCloses();
    void slendernessStep_data();
    void slendernessStep();
    void declinedInPropertyWindowReturnsToDimensions();
    void doubleEqualAnglesDeriveIyFromRy();
    void declinedInBucklingLengthWindowOpensDimensions();
    void enterPressesOk();
    void zeroAreaRefusedAndStaysOpen_data();
    void zeroAreaRefusedAndStaysOpen();
    void fullPassFromMainWindow_data();
    void fullPassFromMainWindow();

private:
    // The callers use the result straight away, so the name must be one that reg knows.
    QDialog* window(const QString& name) { return reg->find(name); }
    // When `name` is the active modal window: type the texts into the edits
    // and press "OK!".
    void fill(const QString& name, const QStringList& edits, const QStringList& texts,
              const QString& button = QStringLiteral("BitBtn1"));
    // When `name` is the active modal window: note its focus and texts and
    // close it from the program.
    void inspectAndClose(const QString& name);
    // TAdicional's five captions, then "Fechar".
    void readProperties();

    // Object name of the widget that had the focus when a step looked at the window;
    // inspectAndClose leaves it empty if there was none.
    QString focusSeen;
    // Texts of the entries at that same moment, in ascending order of their edit numbers.
    QStringList textsSeen;
    // Captions in label order: Ag, Ix, rx, Iy, ry.
    QStringList properties;
};

void SecoesAxiaisTest::initTestCase()
{
    // The tests type decimals such as "0,5" and compare captions such as "55,00", so the comma
    // must be the separator before the first window opens.
    useCommaLocale();
}

void SecoesAxiaisTest::init()
{
    // Qt Test calls init and cleanup around each data row as well, so what one row recorded cannot
    // satisfy the checks of the next.
    startProgram();
    focusSeen.clear();
    textsSeen.clear();
    properties.clear();
}

void SecoesAxiaisTest::cleanup()
{
    // The program is stopped before the check, because QVERIFY2 leaves the function on failure.
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void SecoesAxiaisTest::fill(const QString& name, const QStringList& edits, const QStringList& texts,
                            const QString& button)
{
    // The step runs long after fill has returned, so the lambda copies its lists and the button
    // name; references would dangle. Texts are matched to edits by position, so texts must be at
    // least as long as edits.
    driver.expect(name, [=](QWidget* w) {
        for (int i = 0; i < edits.size(); ++i)
            typeInto(w, edits[i], texts[i]);
        // The press is only scheduled here. It arrives after the last text has been typed and this
        // step has ended.
        pressLater(w, button);
    });
}

void SecoesAxiaisTest::inspectAndClose(const QString& name)
{
    driver.expect(name, [this](QWidget* w) {
        // focusWidget() is null when no child has taken the focus, hence the test before its name
        // is read.
        focusSeen = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        textsSeen.clear();
        for (int i = 1; i <= 15; ++i)
            if (auto* edit = w->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i)); edit && edit->isVisible())
                textsSeen << edit->text();
        // Ends the window's exec() without pressing a button, so no further validation or question
        // follows. The cast is unchecked, so the name must belong to a window derived from Window.
        static_cast<Window*>(w)->finish();
    });
}

void SecoesAxiaisTest::readProperties()
{
    // The captions are read before the press, while the window is still showing this section's
    // results.
    driver.expect(QStringLiteral("TAdicional"), [this](QWidget* w) {
        for (int i = 1; i <= 5; ++i)
            properties << child<QLabel>(w, QStringLiteral("Label%1").arg(i))->text();
        pressLater(w, QStringLiteral("Button1"));
    });
}

namespace {
// Presses a button from a fresh event, so that the driver's step returns
// before the window the button opens blocks.
void pressLater(QWidget* w, const QString& button)
{
    // Passing w as the context drops the pending press if the window is destroyed first.
    QTimer::singleShot(0, w, [w, button] { clickButton(w, button); });
}

// The window's own group of fields, in the order of its entry lines.
QList<double> group(const DesignCase& dc, const QString& name)
{
    // The order here must match the order of the edits in the rows, since the result is compared
    // with the stored list position by position.
    if (name == "TPerfil_H_La")
        return {dc.Perfil_H_Lam.H, dc.Perfil_H_Lam.B, dc.Perfil_H_Lam.D, dc.Perfil_H_Lam.e};
    if (name == "TPerfil_H_Sol") {
        const auto& s = dc.Perfil_H_Soldado;
        return {s.d, s.h, s.bf, s.tf, s.tw};
    }
    if (name == "TPerfil_U_Lam") {
        const auto& s = dc.Perfil_U_Laminado;
        return {s.d, s.bf, s.tf, s.tw};
    }
    if (name == "TCant_Dup_Abas_Iguais") {
        const auto& s = dc.Cantoneira_Dupla_Abas_Iguais;
        return {s.A, s.e, s.c};
    }
    if (name == "TPerfil_Tubular")
        return {dc.Perfil_Tubu.R, dc.Perfil_Tubu.e};
    // The property window has no group of its own; its three entries go to the fields shared by
    // all section kinds.
    if (name == "TPerfil_H_La1")
        return {dc.Ix, dc.Iy, dc.Ag};
    // An unlisted name gives an empty list, so a row that expects stored values fails instead of
    // passing unnoticed.
    return {};
}

const QString invalido = QStringLiteral("Digite números para as dimensões do perfil!");
}  // namespace

void SecoesAxiaisTest::invalidNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("stored");
    QTest::addColumn<double>("alpha");  // pair after the press; 0 = untouched
    QTest::addColumn<QString>("focus");  // the field that failed
    QTest::addColumn<QString>("message");
    const QString ponto = QStringLiteral("Use vírgula como separador decimal (ex.: 1,5).");

    // The entries are read in order and stored until one fails: 32 and 30 arrive, "2x" stops the
    // reading at Edit3, and the valid "1" and "0,5" after it are not stored either.
    QTest::newRow("welded I, letter in bf")
        << "TPerfil_H_Sol" << QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}
        << QStringList{"32", "30", "2x", "1", "0,5"} << QList<double>{32, 30, 0, 0, 0} << 0.0 << "Edit3" << invalido;
    // An empty entry counts as not a number. It gets the same message as a letter, and D and e
    // stay 0.
    QTest::newRow("rolled I, empty D") << "TPerfil_H_La" << QStringList{"Edit1", "Edit2", "Edit3", "Edit4"}
                                       << QStringList{"30", "20", "", "1"} << QList<double>{30, 20, 0, 0} << 0.0
                                       << "Edit3" << invalido;
    // A point has a message of its own that tells the user to type a comma. The pair 0,384 is
    // expected although the second entry failed, so it is set whether or not the dimensions are
    // complete.
    QTest::newRow("double angles, point separator")
        << "TCant_Dup_Abas_Iguais" << QStringList{"Edit1", "Edit2", "Edit3"} << QStringList{"10", "1.5", "1"}
        << QList<double>{10, 0, 0} << 0.384 << "Edit2" << ponto;
    QTest::newRow("circular tube, empty e") << "TPerfil_Tubular" << QStringList{"Edit1", "Edit2"}
                                            << QStringList{"10,5", ""} << QList<double>{10.5, 0} << 0.158
                                            << "Edit2" << invalido;
    // The edits are numbered 1, 3 and 15 on this window, and the focus has to land on Edit3, the
    // second entry line.
    QTest::newRow("rolled I properties, empty Iy")
        << "TPerfil_H_La1" << QStringList{"Edit1", "Edit3", "Edit15"} << QStringList{"100", "", "50"}
        << QList<double>{100, 0, 0} << 0.0 << "Edit3" << invalido;
}

void SecoesAxiaisTest::invalidNumber()
{
    QFETCH(QString, name);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, stored);
    QFETCH(double, alpha);
    QFETCH(QString, focus);
    QFETCH(QString, message);

    // The window appears twice in the script: once to be filled, and again after the message box
    // is answered, when it must still be open.
    fill(name, edits, texts);
    driver.ok();
    inspectAndClose(name);
    window(name)->exec();
    QVERIFY(driver.waitFinished());

    // The whole list is compared, so a second box, such as the confirmation question, would fail
    // the row.
    QCOMPARE(driver.boxTexts, QStringList{message});
    QCOMPARE(driver.boxCaptions.last(), QStringLiteral("Tarvena"));
    QCOMPARE(group(*dc, name), stored);
    QCOMPARE(focusSeen, focus);
    QCOMPARE(textsSeen, texts);  // nothing cleared
    QCOMPARE(dc->alpha_x, alpha);
    QCOMPARE(dc->alpha_y, alpha);
}

void SecoesAxiaisTest::uCancelledWithNoKeepsCurveAndTexts()
{
    // A welded I with thin flanges left its pair.
    dc->alpha_x = 0.281;
    // The two values differ on purpose, so the check below can tell that both were overwritten
    // with the single value for this section.
    dc->alpha_y = 0.384;
    const QStringList texts{"20,32", "5,74", "0,99", "0,56"};
    fill("TPerfil_U_Lam", {"Edit1", "Edit2", "Edit3", "Edit4"}, texts);
    // Answers No to "Confirma os dados?".
    driver.no();
    inspectAndClose("TPerfil_U_Lam");
    window("TPerfil_U_Lam")->exec();
    QVERIFY(driver.waitFinished());

    QCOMPARE(driver.boxTexts, QStringList{"Confirma os dados?"});
    QCOMPARE(driver.boxIcons.last(), QMessageBox::Question);
    // The curve and the dimensions are stored before the question is asked, so a No does not take
    // them back.
    QCOMPARE(dc->alpha_x, 0.384);
    QCOMPARE(dc->alpha_y, 0.384);
    QCOMPARE(group(*dc, "TPerfil_U_Lam"), (QList<double>{20.32, 5.74, 0.99, 0.56}));
    QCOMPARE(textsSeen, texts);
    QCOMPARE(focusSeen, QStringLiteral("Edit1"));
    // The No stops the flow before the property window, where the area would be entered.
    QCOMPARE(dc->Ag, 0.0);
}

void SecoesAxiaisTest::weldedIShowsPropertiesAndCloses()
{
    // Enabled first, so that finding it disabled at the end proves that completing the section
    // switched it off.
    reg->Form3->ComboBox1->setEnabled(true);
    dc->Tipo_Esforco = Esforco::Compressao;
    dc->Kx = dc->Ky = 1;
    dc->Lx = dc->Ly = 300;
    // Total depth 32, web 30, flanges 20 x 1, web thickness 0,5.
    fill("TPerfil_H_Sol", {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}, {"32", "30", "20", "1", "0,5"});
    driver.yes();
    readProperties();
    auto* w = window("TPerfil_H_Sol");
    w->exec();
    QVERIFY(driver.waitFinished());

    // Ag = 2·20·1 + 30·0,5 = 55. Ix = (20·32³ − 19,5·30³)/12 = 10738,33. Iy = 2·20³/12 +
    // 30·0,5³/12 = 1333,65. The radii are the square roots of I/Ag, so ry = √(1333,65/55) = 4,92.
    QCOMPARE(properties, (QStringList{"Ag = 55,00", "Ix = 10738,33", "rx = 13,97 cm", "Iy = 1333,65",
                                      "ry = 4,92 cm"}));
    QVERIFY(!w->isVisible());
    QCOMPARE(dc->Ag, 55.0);
    QCOMPARE(dc->alpha_x, 0.281);
    QCOMPARE(dc->alpha_y, 0.384);
    // Uses the unrounded ry, since the 4,92 of the caption would miss the tolerance. The result is
    // about 60,9, well below 200, so no slenderness message was queued.
    QVERIFY(qAbs(dc->lambda_y - 300 / 4.924236596733149) < 1e-9);
    QVERIFY(!reg->Form3->ComboBox1->isEnabled());
    // A completed window is left empty with the focus on the first entry, ready for its next
    // opening.
    for (int i = 1; i <= 5; ++i)
        QVERIFY(child<QLineEdit>(w, QStringLiteral("Edit%1").arg(i))->text().isEmpty());
    QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("Edit1"));
}

void SecoesAxiaisTest::slendernessStep_data()
{
    QTest::addColumn<int>("esforco");
    QTest::addColumn<bool>("staysOpen");
    // ry = 4.9242…; Ly chosen for lambda_y = 210.00.
    QTest::newRow("compression, lambda_y 210 declined") << int(Esforco::Compressao) << true;
    // The same section and lengths as above. In tension 210 raises no message, so the window
    // closes by itself.
    QTest::newRow("tension, lambda_y 210 passes") << int(Esforco::Tracao) << false;
}

void SecoesAxiaisTest::slendernessStep()
{
    QFETCH(int, esforco);
    QFETCH(bool, staysOpen);
    dc->Tipo_Esforco = esforco;
    dc->Tipo_Perfil = Perfil::H_Soldado;
    // Without it the tension row could be asked for these data after the section, and no step is
    // queued for that window.
    dc->Ct = 0.9;  // net-area data already given
    dc->Kx = dc->Ky = 1;
    dc->Lx = 300;
    // With Ky = 1 and the ry of this section, Ly is about 1034,09 and lambda_y comes out at 210.
    // Lx = 300 gives only about 21,5 about X, so Y alone can be refused.
    dc->Ly = 210 * 4.924236596733149;
    const QStringList texts{"32", "30", "20", "1", "0,5"};
    fill("TPerfil_H_Sol", {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}, texts);
    driver.yes();
    readProperties();
    // Only the compression row sees the two extra boxes, the notice and the question, and then the
    // window again. Queued for tension, they would wait for boxes that do not come.
    if (staysOpen) {
        driver.ok();
        driver.no();
        inspectAndClose("TPerfil_H_Sol");
    }
    auto* w = window("TPerfil_H_Sol");
    w->exec();
    QVERIFY(driver.waitFinished());

    if (staysOpen) {
        // Skips the first box, which is the confirmation question.
        QCOMPARE(driver.boxTexts.mid(1),
                 (QStringList{"Índice de Esbeltez em torno de Y acima de 200! Índice de Esbeltez = 210,00",
                              "Deseja continuar com este perfil?"}));
        QCOMPARE(int(dc->Resposta_Esbeltez), 7);
        // Unlike a completed pass, a declined section keeps its typed texts so that it can be
        // corrected.
        QCOMPARE(textsSeen, texts);
        QCOMPARE(focusSeen, QStringLiteral("Edit1"));
    } else {
        QCOMPARE(driver.boxTexts, QStringList{"Confirma os dados?"});
        QVERIFY(child<QLineEdit>(w, "Edit1")->text().isEmpty());
    }
}

void SecoesAxiaisTest::declinedInPropertyWindowReturnsToDimensions()
{
    dc->Tipo_Esforco = Esforco::Compressao;
    dc->Tipo_Perfil = Perfil::H_Laminado;
    dc->Kx = dc->Ky = 1;
    dc->Lx = dc->Ly = 300;
    const QStringList dims{"Edit1", "Edit2", "Edit3", "Edit4"};
    const QStringList props{"Edit1", "Edit3", "Edit15"};
    // First pass through the dimension window; the property window follows once the question is
    // answered Yes.
    fill("TPerfil_H_La", dims, {"30", "20", "1", "0,5"});
    driver.yes();
    // ry = sqrt(100/50): lambda_y = 212,13, declined.
    fill("TPerfil_H_La1", props, {"10000", "100", "50"});
    driver.yes();
    driver.ok();
    driver.no();
    // Back in the dimension window, empty, focus in Edit1, the property window gone.
    bool propertyWindowHidden = false;
    // Captures by reference, which works because exec() below runs the step while this function's
    // locals still exist. The state is recorded before the dimensions are typed again.
    driver.expect("TPerfil_H_La", [&](QWidget* w) {
        focusSeen = w->focusWidget()->objectName();
        textsSeen.clear();
        for (const QString& e : dims)
            textsSeen << child<QLineEdit>(w, e)->text();
        propertyWindowHidden = !window("TPerfil_H_La1")->isVisible();
        typeInto(w, "Edit1", "30");
        typeInto(w, "Edit2", "20");
        typeInto(w, "Edit3", "1");
        typeInto(w, "Edit4", "0,5");
        pressLater(w, "BitBtn1");
    });
    driver.yes();
    // Only Iy is typed again: Edit1 and Edit15 still hold 10000 and 50 from the first pass. Now ry
    // = √(1000/50) = 4,47 and lambda_y is about 67, so the section is accepted.
    fill("TPerfil_H_La1", {"Edit3"}, {"1000"});
    driver.yes();
    auto* w = window("TPerfil_H_La");
    w->exec();
    QVERIFY(driver.waitFinished());

    // Boxes 0 and 1 are the confirmations of the two windows; the slenderness notice is the third.
    QCOMPARE(driver.boxTexts[2], QStringLiteral("Índice de Esbeltez em torno de Y acima de 200! Índice de Esbeltez = 212,13"));
    QVERIFY(propertyWindowHidden);
    QCOMPARE(textsSeen, (QStringList{"", "", "", ""}));
    QCOMPARE(focusSeen, QStringLiteral("Edit1"));
    // Completed the second time: both windows closed, the rolled rule applied.
    QVERIFY(!w->isVisible());
    QVERIFY(!window("TPerfil_H_La1")->isVisible());
    QCOMPARE(dc->Iy, 1000.0);
    QCOMPARE(dc->alpha_x, 0.158);
    QCOMPARE(dc->alpha_y, 0.281);
    // After a completed pass the property window is cleared too, including the entries it had kept
    // after the refusal.
    for (const QString& e : props)
        QVERIFY(child<QLineEdit>(window("TPerfil_H_La1"), e)->text().isEmpty());
}

void SecoesAxiaisTest::doubleEqualAnglesDeriveIyFromRy()
{
    dc->Tipo_Esforco = Esforco::Compressao;
    dc->Kx = dc->Ky = 1;
    dc->Lx = dc->Ly = 100;
    fill("TCant_Dup_Abas_Iguais", {"Edit1", "Edit2", "Edit3"}, {"7,62", "0,635", "0,8"});
    driver.yes();
    // Ix = 200, then ry = 3 and Ag = 20: the second entry of this window is a radius, not an
    // inertia.
    fill("TCant_Dup_Abas_Iguais1", {"Edit1", "Edit2", "Edit3"}, {"200", "3", "20"});
    driver.yes();
    window("TCant_Dup_Abas_Iguais")->exec();
    QVERIFY(driver.waitFinished());

    // Iy = Ag·ry² = 20·3² = 180, while rx is still derived from Ix as √(200/20) = √10.
    QCOMPARE(dc->Iy, 180.0);
    QCOMPARE(dc->ry, 3.0);
    QVERIFY(qAbs(dc->rx - std::sqrt(10.0)) < 1e-12);
    QVERIFY(qAbs(dc->lambda_y - 100 / 3.0) < 1e-12);
    QCOMPARE(dc->Cantoneira_Dupla_Abas_Iguais.c, 0.8);
    QCOMPARE(dc->alpha_x, 0.384);
}

// A section kept from an earlier problem fails the new buckling length: the
// dimension window of the type opens from inside the buckling-length window,
// which goes on once the new section is complete.
void SecoesAxiaisTest::declinedInBucklingLengthWindowOpensDimensions()
{
    dc->Etapa = 3;
    dc->Tipo_Esforco = Esforco::Compressao;
    dc->Tipo_Perfil = Perfil::U_Laminado;
    // With area and inertia both 10, each radius is 1, so the length of 300 typed below gives a
    // slenderness of exactly 300.
    dc->Ag = dc->Ix = dc->Iy = 10;
    driver.expect("TTraComp1", [](QWidget* w) {
        clickButton(w, "RadioButton4");
        typeInto(w, "Edit2", "300");
        pressLater(w, "Button1");
    });
    driver.ok();
    driver.no();
    // Written out instead of using fill because the focus must be noted before typing moves it.
    driver.expect("TPerfil_U_Lam", [this](QWidget* w) {
        focusSeen = w->focusWidget()->objectName();
        const char* const u[] = {"20", "6", "1", "0,6"};
        for (int i = 1; i <= 4; ++i)
            typeInto(w, QStringLiteral("Edit%1").arg(i), QLatin1String(u[i - 1]));
        pressLater(w, "BitBtn1");
    });
    driver.yes();
    // rx = √(2000/40) = 7,07, so lambda_x falls to about 42 and the flow can go on to the Y axis.
    fill("TPerfil_U_Lam1", {"Edit1", "Edit3", "Edit6"}, {"2000", "500", "40"});
    driver.yes();
    // Opens only after the new section is complete, so its step has to come after those of both
    // section windows.
    driver.expect("TTraComp2", [](QWidget* w) {
        clickButton(w, "RadioButton4");
        typeInto(w, "Edit2", "100");
        pressLater(w, "Button1");
    });
    window("TTraComp1")->exec();
    QVERIFY(driver.waitFinished());

    QCOMPARE(driver.boxTexts[0], QStringLiteral("Índice de Esbeltez em torno de X acima de 200! Índice de Esbeltez = 300,00"));
    QCOMPARE(focusSeen, QStringLiteral("Edit1"));
    QCOMPARE(dc->Ag, 40.0);
    QCOMPARE(dc->Ly, 100.0);
    QVERIFY(!window("TPerfil_U_Lam")->isVisible());
    QVERIFY(!window("TTraComp1")->isVisible());
}

void SecoesAxiaisTest::enterPressesOk()
{
    driver.expect("TPerfil_Circular_Cheia", [](QWidget* w) {
        typeInto(w, "Edit1", "x");
        // The key is sent from a fresh event for the same reason as in pressLater: the message box
        // it brings up blocks.
        QTimer::singleShot(0, w, [w] { QTest::keyClick(child<QLineEdit>(w, "Edit1"), Qt::Key_Return); });
    });
    driver.ok();
    inspectAndClose("TPerfil_Circular_Cheia");
    window("TPerfil_Circular_Cheia")->exec();
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList{invalido});
}

// A zero that would end in the floating-point error box is refused where it
// is typed, naming the field; the window stays open with the texts typed.
void SecoesAxiaisTest::zeroAreaRefusedAndStaysOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("focus");
    // Both entries are zero, but only the first is reported: the checks run in entry order and
    // stop at the first failure.
    QTest::newRow("circular tube R = e = 0") << "TPerfil_Tubular" << QStringList{"Edit1", "Edit2"}
                                             << QStringList{"0", "0"} << "O raio externo R deve ser maior que 0."
                                             << "Edit1";
    QTest::newRow("solid rectangle A = 0") << "TPerfil_Retangular_Cheia" << QStringList{"Edit1", "Edit2"}
                                           << QStringList{"0", "20"} << "A largura A deve ser maior que 0." << "Edit1";
    QTest::newRow("angle properties, Ag = 0") << "TCant_Abas_Iguais1" << QStringList{"Edit1", "Edit4", "Edit5"}
                                              << QStringList{"50", "50", "0"} << "A área Ag deve ser maior que 0."
                                              << "Edit5";
}

void SecoesAxiaisTest::zeroAreaRefusedAndStaysOpen()
{
    QFETCH(QString, name);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, texts);
    QFETCH(QString, error);
    QFETCH(QString, focus);
    dc->Tipo_Esforco = Esforco::Compressao;
    fill(name, edits, texts);
    driver.ok();
    inspectAndClose(name);
    window(name)->exec();
    QVERIFY(driver.waitFinished());

    // The only box is the refusal, so the confirmation question was not reached.
    QCOMPARE(driver.boxTexts, QStringList{error});
    QCOMPARE(driver.boxIcons.last(), QMessageBox::NoIcon);
    QCOMPARE(focusSeen, focus);
    QCOMPARE(textsSeen, texts);
    QCOMPARE(dc->Ag, 0.0);
    // A wait cursor must not remain after the refusal.
    QVERIFY(!QApplication::overrideCursor());
}

void SecoesAxiaisTest::fullPassFromMainWindow_data()
{
    QTest::addColumn<int>("esforco");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("dimensions");
    QTest::addColumn<QStringList>("dimensionTexts");
    QTest::addColumn<QString>("propertyWindow");  // empty: computed, TAdicional shown
    QTest::addColumn<QStringList>("propertyEdits");

    const QStringList ixIyAg{"Edit1", "Edit3", "Edit15"};
    // Both loads go through the twelve kinds, 24 rows in all. The number after esforco is used as
    // an index into ComboBox1 and compared with the stored kind, so it must follow the order of
    // that list.
    for (int esforco : {int(Esforco::Tracao), int(Esforco::Compressao)}) {
        const char* k = esforco == Esforco::Tracao ? "tension" : "compression";
        QTest::addRow("%s, rolled I", k) << esforco << 0 << "TPerfil_H_La" << QStringList{"30", "20", "1", "0,5"}
                                         << "TPerfil_H_La1" << ixIyAg;
        QTest::addRow("%s, welded I", k) << esforco << 1 << "TPerfil_H_Sol"
                                         << QStringList{"32", "30", "20", "1", "0,5"} << "" << QStringList{};
        QTest::addRow("%s, rolled U", k) << esforco << 2 << "TPerfil_U_Lam" << QStringList{"20", "6", "1", "0,6"}
                                         << "TPerfil_U_Lam1" << QStringList{"Edit1", "Edit3", "Edit6"};
        QTest::addRow("%s, equal angle", k) << esforco << 3 << "TCant_Abas_Iguais" << QStringList{"10", "1"}
                                            << "TCant_Abas_Iguais1" << QStringList{"Edit1", "Edit4", "Edit5"};
        QTest::addRow("%s, unequal angle", k) << esforco << 4 << "TCant_Abas_Desiguais"
                                              << QStringList{"10", "7", "1"} << "TCant_Abas_Desiguais1"
                                              << QStringList{"Edit1", "Edit3", "Edit5"};
        QTest::addRow("%s, double equal angles", k)
            << esforco << 5 << "TCant_Dup_Abas_Iguais" << QStringList{"10", "1", "0,8"} << "TCant_Dup_Abas_Iguais1"
            << QStringList{"Edit1", "Edit2", "Edit3"};
        QTest::addRow("%s, double unequal angles", k)
            << esforco << 6 << "TCant_Dup_Abas_Desiguais" << QStringList{"10", "7", "1", "0,8"}
            << "TCant_Dup_Abas_Desiguais1" << QStringList{"Edit1", "Edit2", "Edit3"};
        QTest::addRow("%s, box", k) << esforco << 7 << "TPerfil_Caixao" << QStringList{"30", "40", "1", "2", "2"}
                                    << "" << QStringList{};
        QTest::addRow("%s, rectangular tube", k) << esforco << 8 << "TPerfil_Retangular"
                                                 << QStringList{"10", "20", "1"} << "" << QStringList{};
        QTest::addRow("%s, solid rectangle", k) << esforco << 9 << "TPerfil_Retangular_Cheia"
                                                << QStringList{"10", "20"} << "" << QStringList{};
        QTest::addRow("%s, circular tube", k) << esforco << 10 << "TPerfil_Tubular" << QStringList{"10", "1"}
                                              << "" << QStringList{};
        QTest::addRow("%s, solid circle", k) << esforco << 11 << "TPerfil_Circular_Cheia" << QStringList{"10"}
                                             << "" << QStringList{};
    }
}

void SecoesAxiaisTest::fullPassFromMainWindow()
{
    QFETCH(int, esforco);
    QFETCH(int, tipo);
    QFETCH(QString, dimensions);
    QFETCH(QStringList, dimensionTexts);
    QFETCH(QString, propertyWindow);
    QFETCH(QStringList, propertyEdits);

    TForm3* main = reg->Form3;
    main->prepareStart();
    // When nonmodal, the main window does not itself count as Qt's active modal widget.
    main->setWindowModality(Qt::NonModal);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));

    // "Esforço.": pinned ends, 150 cm about both axes; for tension the
    // first "Dados Adicionais" of the run (0 for Ct is refused where typed,
    // so it does not come again after the section).
    main->ComboBox2->setCurrentIndex(esforco);
    for (const char* janela : {"TTraComp1", "TTraComp2"})
        driver.expect(janela, [](QWidget* w) {
            clickButton(w, "RadioButton4");
            typeInto(w, "Edit2", "150");
            pressLater(w, "Button1");
        });
    // Only tension asks for these data. The 0,85 is checked as Ct at the end.
    if (esforco == Esforco::Tracao)
        fill("TTracao3", {"Edit1", "Edit2"}, {"0,85", "30"}, "Button1");
    // The click does not return until the windows it opens have closed, so their steps are queued
    // beforehand.
    QTest::mouseClick(main->Button2, Qt::LeftButton);
    QVERIFY(driver.waitFinished());
    QVERIFY(driver.errors.isEmpty());

    // "Perfil.".
    main->ComboBox1->setCurrentIndex(tipo);
    QStringList edits;
    // The dimension windows number their entries from 1 without gaps, so the names follow from the
    // number of texts.
    for (int i = 1; i <= dimensionTexts.size(); ++i)
        edits << QStringLiteral("Edit%1").arg(i);
    fill(dimensions, edits, dimensionTexts);
    driver.yes();
    if (propertyWindow.isEmpty()) {
        readProperties();
    } else {
        // Usually Ix, Iy and Ag, giving slenderness values of about 21 and 42 for 150 cm. For the
        // double equal angles the 500 is read as ry, which still gives a positive lambda_y of 0,3.
        fill(propertyWindow, propertyEdits, {"2000", "500", "40"});
        driver.yes();
    }
    // The script holds no slenderness boxes, so the sections must stay below 200. The solid
    // circle, with radius of gyration 10/4 = 2,5, gives 150/2,5 = 60.
    QTest::mouseClick(main->Button3, Qt::LeftButton);
    QVERIFY(driver.waitFinished());

    QCOMPARE(dc->Tipo_Perfil, tipo);
    QVERIFY(dc->Ag > 0);
    QVERIFY(dc->lambda_x > 0 && dc->lambda_y > 0);
    QVERIFY(dc->alpha_x > 0 && dc->alpha_y > 0);
    if (esforco == Esforco::Tracao)
        QCOMPARE(dc->Ct, 0.85);
    QVERIFY(!window(dimensions)->isVisible());
    // The Calculation view.
    QVERIFY(!main->ComboBox1->isEnabled());
    QVERIFY(!main->Button3->isEnabled());
    QVERIFY(main->Button1->isEnabled());
    QVERIFY(main->RadioGroup1->isEnabled());
    main->hide();
}

// Supplies main() with a QApplication. The moc output is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(SecoesAxiaisTest)
#include "SecoesAxiaisTest.moc"
