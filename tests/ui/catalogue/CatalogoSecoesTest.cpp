/*
 * Drives the real windows of the program as a user would and compares the texts left in their
 * fields and labels. Each test first queues steps in the driver, one per window and in the order
 * in which the windows will come up, then starts the chain by opening a window or clicking a
 * button. The steps leave what they read in local variables, so waitFinished must succeed before
 * anything is compared. The data tables hold the expected texts, and runMember joins the same kind
 * of steps into a whole calculation from the main window.
 */
#include <QtTest>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "ui/app/Principal.h"
#include "ui/kit/Window.h"
#include "ui/app/Windows.h"
#include "ui/catalogue/Catalogo_Perfis.h"

// The "Catálogo..." button of the section windows: which windows have it,
// what a chosen shape writes into their fields and into the property window
// after them, and that a member checked with a picked shape gives the
// results of the same member with the properties typed by hand.
class CatalogoSecoesTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: initTestCase runs once, while init and cleanup run around
    // each row of each table, so no row inherits the windows or the design data of the row before.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table of the test with the same name; renaming one without
    // the other breaks the pair.
    void buttonInTheWindowsOfRolledShapes_data();
    void buttonInTheWindowsOfRolledShapes();
    void pickFillsTheFields_data();
    void pickFillsTheFields();
    void pairFollowsTheGap();
    void propertiesFollowIntoThePropertyWindow_data();
    void propertiesFollowIntoThePropertyWindow();
    void pickedMemberEqualsTypedMember_data();
    void pickedMemberEqualsTypedMember();

private:
    // When the picker is the active modal window: search, select the first
    // row listed and press OK.
    void pick(const QString& search);
    // Runs a member from the main window to its results: the effort and its
    // data, the section (picked from the catalogue or typed), MR-250,
    // "Calcular!", "Resultados"; returns every label of the results window.
    QStringList runMember(int esforco, const QString& length, int tipo, const QString& janela, const QString& search,
                          const QList<QPair<QString, QString>>& typed, const QString& propertyWindow,
                          const QList<QPair<QString, QString>>& propertiesTyped);
};

using Campos = QList<QPair<QString, QString>>;
// Needed for the lists to travel through addColumn and QFETCH. The alias matters too: the full
// type has a comma in it, which the macro would take as the start of a second argument.
Q_DECLARE_METATYPE(Campos)

namespace {
// Clicks after the driver's step has returned, so that the window the click
// opens does not hold the driver inside the step.
void clickLater(QWidget* window, const QString& buttonName)
{
    // A zero timer fires only when control is back in the event loop. With the window as its
    // context, the click is dropped if the window is destroyed first, and the name is captured by
    // value because the caller's string may be gone by then.
    QTimer::singleShot(0, window, [window, buttonName] { clickButton(window, buttonName); });
}

// Reads the edits named in the list, in the list's order, so that the result can be compared
// directly with the list of expected texts. Each name must belong to a line edit inside the
// window, as the found pointer is used unchecked.
Campos textsOf(QWidget* w, const Campos& fields)
{
    Campos seen;
    for (const auto& [edit, text] : fields)
        seen << qMakePair(edit, w->findChild<QLineEdit*>(edit)->text());
    return seen;
}

// Types in list order, which counts in windows where one field recalculates others.
void typeAll(QWidget* w, const Campos& fields)
{
    for (const auto& [edit, text] : fields)
        typeInto(w, edit, text);
}
}  // namespace

// The tables write every decimal with a comma, as in "31,7", both for typing and for comparing, so
// the locale has to be set before the first window is used.
void CatalogoSecoesTest::initTestCase() { useCommaLocale(); }
void CatalogoSecoesTest::init() { startProgram(); }

void CatalogoSecoesTest::cleanup()
{
    // The problems gathered while the program ran are reported here, so a row can fail even when
    // its own comparisons passed.
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// Only queues the step, so it has to be called after the step that opens the picker and before the
// one that expects the section window again. The search text is captured by value because the step
// runs after this method has returned.
void CatalogoSecoesTest::pick(const QString& search)
{
    driver.expect("TCatalogo_Perfis", [search](QWidget* w) {
        auto* picker = static_cast<TCatalogo_Perfis*>(w);
        // Typing the search is all that is done to choose a shape, so each search text in the
        // tables must bring the wanted one to the selection, as "310 x 52" does for W 310 x 52,0.
        QTest::keyClicks(picker->Edit1, search);
        clickLater(picker, "BitBtn1");
    });
}

void CatalogoSecoesTest::buttonInTheWindowsOfRolledShapes_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<bool>("has");
    for (const char* w : {"TPerfil_H_La", "TPerfil_U_Lam", "TCant_Abas_Iguais", "TCant_Abas_Desiguais",
                          "TCant_Dup_Abas_Iguais", "TCant_Dup_Abas_Desiguais", "TPerfil_H_La_Flexao",
                          "TPerfil_U_Lam_Flexao", "TCantoneira_Dupla_Iguais_Flexao",
                          "TCantoneira_Dupla_Desiguais_Flexao", "TPerfil_Tubular", "TPerfil_Retangular",
                          "TPerfil_Circular_Flexao"})
        QTest::newRow(w) << QString(w) << true;
    // Among the windows without the button are property windows such as TPerfil_H_La1, which come
    // after a dimension window and receive their values from the pick made there.
    for (const char* w : {"TPerfil_H_Sol", "TPerfil_Caixao", "TPerfil_H_La1", "TPerfil_U_Lam1",
                          "TCant_Abas_Iguais1", "TCant_Dup_Abas_Desiguais1", "TPerfil_H_Sol_Flexao",
                          "TPerfil_Caixao_Flexao"})
        QTest::newRow(w) << QString(w) << false;
}

void CatalogoSecoesTest::buttonInTheWindowsOfRolledShapes()
{
    QFETCH(QString, janela);
    QFETCH(bool, has);
    bool seen = false;
    QString text;
    driver.expect(janela, [&](QWidget* w) {
        auto* button = w->findChild<QPushButton*>("BitBtn2");
        // A button that is missing and one that exists but is hidden both count as absent.
        seen = button && button->isVisible();
        text = button ? button->text() : QString();
        static_cast<Window*>(w)->finish();
    });
    execWindow(reg->find(janela));
    QVERIFY(driver.waitFinished());
    QCOMPARE(seen, has);
    // The caption is compared only where the button is expected, since a hidden one may still
    // carry a text.
    if (has)
        QCOMPARE(text, QStringLiteral("&Catálogo..."));
}

// Only the edits listed in "filled" are compared; a field left out of a row is not checked there.
// The shape names are in millimetres and the dimension fields in centimetres.
void CatalogoSecoesTest::pickFillsTheFields_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<Campos>("before");  // typed first, and not touched by the pick
    QTest::addColumn<QString>("search");
    QTest::addColumn<Campos>("filled");

    // W 310 x 52,0: d 317, bf 167, tw 7,6, tf 13,2 mm; its properties as
    // the picker shows them.
    const Campos w310{{"Edit1", "31,7"}, {"Edit2", "16,7"}, {"Edit3", "1,32"}, {"Edit4", "0,76"}};
    QTest::newRow("rolled I: H, B, D, e") << "TPerfil_H_La" << Campos{} << "310 x 52" << w310;
    QTest::newRow("U: d, bf, tf, tw")
        << "TPerfil_U_Lam" << Campos{} << "152,4 x 12,2"
        << Campos{{"Edit1", "15,24"}, {"Edit2", "4,88"}, {"Edit3", "0,871"}, {"Edit4", "0,508"}};
    // The thickness goes in as 0,47625, not as the 0,476 that the name of the shape would give, so
    // the field must keep more digits than the name shows.
    QTest::newRow("equal angle: A, e") << "TCant_Abas_Iguais" << Campos{} << "50,8 x 4,76"
                                       << Campos{{"Edit1", "5,08"}, {"Edit2", "0,47625"}};
    QTest::newRow("unequal angle: long leg A, short leg B, e")
        << "TCant_Abas_Desiguais" << Campos{} << "127 x 76,2 x 12,7"
        << Campos{{"Edit1", "12,7"}, {"Edit2", "7,62"}, {"Edit3", "1,27"}};
    // The gap is not part of the catalogue shape. Listing it in "before" and leaving it out of
    // "filled" makes the test check that 0,8 is still there after the pick.
    QTest::newRow("double equal angles: the gap stays")
        << "TCant_Dup_Abas_Iguais" << Campos{{"Edit3", "0,8"}} << "50,8 x 4,76"
        << Campos{{"Edit1", "5,08"}, {"Edit2", "0,47625"}};
    QTest::newRow("double unequal angles: long legs back to back, the gap stays")
        << "TCant_Dup_Abas_Desiguais" << Campos{{"Edit4", "0,8"}} << "127 x 76,2 x 12,7"
        << Campos{{"Edit1", "12,7"}, {"Edit2", "7,62"}, {"Edit3", "1,27"}};
    QTest::newRow("flexure, rolled I: every property, d0 stays")
        << "TPerfil_H_La_Flexao" << Campos{{"Edit18", "0"}} << "310 x 52"
        << (w310 + Campos{{"Edit5", "67,03"}, {"Edit6", "11909"}, {"Edit7", "1026"}, {"Edit8", "751,4"},
                          {"Edit9", "122,9"}, {"Edit10", "31,87"}, {"Edit11", "4,46"}, {"Edit12", "842,4"},
                          {"Edit13", "188,8"}});
    // The comparison is between texts, so trailing zeros count: "3,28" in place of "3,280" would
    // fail the row.
    QTest::newRow("flexure, U: with Cw")
        << "TPerfil_U_Lam_Flexao" << Campos{{"Edit18", "0"}} << "152,4 x 12,2"
        << Campos{{"Edit1", "15,24"}, {"Edit2", "4,88"}, {"Edit3", "0,871"}, {"Edit4", "0,508"},
                  {"Edit5", "15,57"}, {"Edit6", "548,2"}, {"Edit7", "28,34"}, {"Edit8", "71,94"},
                  {"Edit9", "7,886"}, {"Edit10", "3,280"}, {"Edit11", "1,54"}, {"Edit12", "85,28"},
                  {"Edit13", "16,04"}, {"Edit14", "1258"}};
    // The window takes a radius, so 114,3 mm becomes 11,43/2 = 5,715 cm. The wall expected is
    // 0,561, less than the 0,602 of the name.
    QTest::newRow("circular tube: outer radius, design wall")
        << "TPerfil_Tubular" << Campos{} << "TC 114,3 x 6,02" << Campos{{"Edit1", "5,715"}, {"Edit2", "0,561"}};
    QTest::newRow("circular tube in bending: the same")
        << "TPerfil_Circular_Flexao" << Campos{} << "TC 114,3 x 6,02" << Campos{{"Edit1", "5,715"}, {"Edit2", "0,561"}};
    // The name gives the larger side first and the window wants it second: 203,2 x 101,6 puts
    // 10,16 in Edit1 and 20,32 in Edit2.
    QTest::newRow("rectangular tube: A width, B height, e")
        << "TPerfil_Retangular" << Campos{} << "TR 203,2 x 101,6 x 6,4"
        << Campos{{"Edit1", "10,16"}, {"Edit2", "20,32"}, {"Edit3", "0,592"}};
    QTest::newRow("flexure, double equal angles: A, e; the gap stays")
        << "TCantoneira_Dupla_Iguais_Flexao" << Campos{{"Edit3", "1"}} << "50,8 x 4,76"
        << Campos{{"Edit1", "5,08"}, {"Edit2", "0,47625"}};
    // The pair 1 cm apart: Ag and Ix twice the angle's (9,39 and 22,79, as the
    // pair of the axial window), Iy ≈ 2·(11,39 + 4,70·(1,43 + 0,5)²) = 57,8,
    // Wx = 22,79/(5,08 − 1,43) = 6,24, Wy = 57,81/(5,08 + 0,5) = 10,36, x the
    // angle's centroid from the heel 1,43, Y0 = x − e/2 = 1,43 − 0,238 = 1,19.
    // Unequal, 0,8 apart: Wx = 791,4/(12,7 − 4,41) = 95,5,
    // Wy = 473,7/(7,62 + 0,4) = 59,06, Y0 = 4,41 − 0,635 = 3,78.
    QTest::newRow("flexure, double equal angles: the pair's properties with the gap typed")
        << "TCantoneira_Dupla_Iguais_Flexao" << Campos{{"Edit3", "1"}} << "50,8 x 4,76"
        << Campos{{"Edit4", "9,39"}, {"Edit5", "22,79"}, {"Edit6", "57,81"}, {"Edit7", "6,246"},
                  {"Edit8", "10,36"}, {"Edit9", "0,7663"}, {"Edit10", "3,24"}, {"Edit11", "11,27"},
                  {"Edit12", "18,14"}, {"Edit13", "1,19"}, {"Edit14", "1,43"}};
    // The dimensions of the angle don't depend on the gap and are still filled, but those of the
    // pair do. An empty gap must therefore leave the property fields blank and must not be
    // replaced by a default or counted as zero.
    QTest::newRow("flexure, double equal angles: no gap typed, no properties")
        << "TCantoneira_Dupla_Iguais_Flexao" << Campos{{"Edit3", ""}} << "50,8 x 4,76"
        << Campos{{"Edit1", "5,08"}, {"Edit4", ""}, {"Edit9", ""}, {"Edit14", ""}};
    QTest::newRow("flexure, double unequal angles: the pair's properties")
        << "TCantoneira_Dupla_Desiguais_Flexao" << Campos{{"Edit4", "0,8"}} << "127 x 76,2 x 12,7"
        << Campos{{"Edit5", "48,92"}, {"Edit6", "791,4"}, {"Edit7", "473,7"}, {"Edit8", "95,51"},
                  {"Edit9", "59,06"}, {"Edit10", "27,25"}, {"Edit11", "4,43"}, {"Edit12", "169,8"},
                  {"Edit13", "112,5"}, {"Edit14", "4,41"}, {"Edit15", "3,78"}};
    // The order is the reverse of the axial window's: the same shape puts 12,7 in Edit1 of
    // TCant_Dup_Abas_Desiguais and 7,62 here.
    QTest::newRow("flexure, double unequal angles: A horizontal short, B vertical long")
        << "TCantoneira_Dupla_Desiguais_Flexao" << Campos{{"Edit4", "1"}} << "127 x 76,2 x 12,7"
        << Campos{{"Edit1", "7,62"}, {"Edit2", "12,7"}, {"Edit3", "1,27"}};
}

// The section window is expected twice, with the picker between: the first step types what comes
// before the pick and opens the catalogue, the second reads the fields once the picker has closed.
void CatalogoSecoesTest::pickFillsTheFields()
{
    QFETCH(QString, janela);
    QFETCH(Campos, before);
    QFETCH(QString, search);
    QFETCH(Campos, filled);

    Campos seen, kept;
    QString focus;
    driver.expect(janela, [before](QWidget* w) {
        typeAll(w, before);
        clickLater(w, "BitBtn2");
    });
    pick(search);
    driver.expect(janela, [&](QWidget* w) {
        seen = textsOf(w, filled);
        kept = textsOf(w, before);
        // With no focused widget the name stays empty, and the last comparison fails instead of
        // the step crashing.
        focus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        static_cast<Window*>(w)->finish();
    });
    execWindow(reg->find(janela));
    QVERIFY(driver.waitFinished());
    QCOMPARE(seen, filled);
    // Compares the fields typed before the pick with what was typed, which shows that the pick
    // left them alone.
    QCOMPARE(kept, before);
    // The user goes on as after typing: "OK!" (or "Continuar!") is next.
    QCOMPARE(focus, QStringLiteral("BitBtn1"));
}

// L 50,8 x 4,76 picked 1 cm apart, then the gap retyped 0,8: Ix stays
// 22,79; Iy = 2·[Iy1 + A1·(x1 + c/2)²] drops by 2·4,70·0,1·(2·1,43 + 0,9)
// = 3,53, from 57,81 to about 54,28; a value typed over (Wx) stays.
void CatalogoSecoesTest::pairFollowsTheGap()
{
    QString Ix, Iy, Wx, x;
    driver.expect("TCantoneira_Dupla_Iguais_Flexao", [](QWidget* w) {
        typeInto(w, "Edit3", "1");
        clickLater(w, "BitBtn2");
    });
    pick(QStringLiteral("50,8 x 4,76"));
    driver.expect("TCantoneira_Dupla_Iguais_Flexao", [&](QWidget* w) {
        // Wx has to be typed over before the gap changes. In the other order the recalculation
        // would already be over, and the 6 would prove nothing about hand-typed values being kept.
        typeInto(w, "Edit7", "6");
        typeInto(w, "Edit3", "0,8");
        Ix = child<QLineEdit>(w, "Edit5")->text();
        Iy = child<QLineEdit>(w, "Edit6")->text();
        Wx = child<QLineEdit>(w, "Edit7")->text();
        x = child<QLineEdit>(w, "Edit14")->text();
        static_cast<Window*>(w)->finish();
    });
    execWindow(reg->find("TCantoneira_Dupla_Iguais_Flexao"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(Ix, QStringLiteral("22,79"));
    QCOMPARE(Iy, QStringLiteral("54,28"));
    QCOMPARE(Wx, QStringLiteral("6"));
    // The centroid is measured from the heel of one angle, so moving the two apart doesn't change
    // it.
    QCOMPARE(x, QStringLiteral("1,43"));
}

void CatalogoSecoesTest::propertiesFollowIntoThePropertyWindow_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<Campos>("before");
    QTest::addColumn<QString>("search");
    QTest::addColumn<Campos>("edited");  // typed over the filled fields before "OK!"
    QTest::addColumn<QString>("propriedades");
    QTest::addColumn<Campos>("expected");

    QTest::newRow("rolled I") << "TPerfil_H_La" << Campos{} << "310 x 52" << Campos{} << "TPerfil_H_La1"
                              << Campos{{"Edit1", "11909"}, {"Edit3", "1026"}, {"Edit15", "67,03"}};
    // One changed dimension is enough: with B at 17 instead of 16,7 the catalogue properties no
    // longer describe the section, so all of the fields checked must be empty.
    QTest::newRow("rolled I, B retyped after the pick: nothing brought along")
        << "TPerfil_H_La" << Campos{} << "310 x 52" << Campos{{"Edit2", "17"}} << "TPerfil_H_La1"
        << Campos{{"Edit1", ""}, {"Edit3", ""}, {"Edit15", ""}};
    QTest::newRow("U") << "TPerfil_U_Lam" << Campos{} << "152,4 x 12,2" << Campos{} << "TPerfil_U_Lam1"
                       << Campos{{"Edit1", "548,2"}, {"Edit3", "28,34"}, {"Edit6", "15,57"}};
    // A single angle brings its principal axes: Ix = Iw, Iy = Iz.
    QTest::newRow("equal angle") << "TCant_Abas_Iguais" << Campos{} << "50,8 x 4,76" << Campos{}
                                 << "TCant_Abas_Iguais1"
                                 << Campos{{"Edit1", "18,07"}, {"Edit4", "4,729"}, {"Edit5", "4,70"}};
    // The pair's Ix of 791,4 is twice the angle's 395,7 about the axis parallel to its leg. The
    // 437,1 expected here is larger because it refers to the principal axis. The area agrees with
    // the pair's: 2·24,46 = 48,92.
    QTest::newRow("unequal angle") << "TCant_Abas_Desiguais" << Campos{} << "127 x 76,2 x 12,7" << Campos{}
                                   << "TCant_Abas_Desiguais1"
                                   << Campos{{"Edit1", "437,1"}, {"Edit3", "66,00"}, {"Edit5", "24,46"}};
    // The pair with the gap typed: Ag and Ix twice the angle's, ry from
    // Iy = 2·[Iy1 + A1·(x1 + c/2)²].
    QTest::newRow("double equal angles, c 0,8")
        << "TCant_Dup_Abas_Iguais" << Campos{{"Edit3", "0,8"}} << "50,8 x 4,76" << Campos{}
        << "TCant_Dup_Abas_Iguais1" << Campos{{"Edit1", "22,79"}, {"Edit2", "2,40"}, {"Edit3", "9,39"}};
    // Edit2 holds Iy itself in this window, not ry as in the one for equal legs.
    QTest::newRow("double unequal angles, c 0,8")
        << "TCant_Dup_Abas_Desiguais" << Campos{{"Edit4", "0,8"}} << "127 x 76,2 x 12,7" << Campos{}
        << "TCant_Dup_Abas_Desiguais1" << Campos{{"Edit1", "791,4"}, {"Edit2", "473,7"}, {"Edit3", "48,92"}};
}

void CatalogoSecoesTest::propertiesFollowIntoThePropertyWindow()
{
    QFETCH(QString, janela);
    QFETCH(Campos, before);
    QFETCH(QString, search);
    QFETCH(Campos, edited);
    QFETCH(QString, propriedades);
    QFETCH(Campos, expected);

    // The window is opened directly, without the main window where the effort is normally chosen,
    // so the effort is set here before anything opens.
    dc->Tipo_Esforco = Esforco::Compressao;
    driver.expect(janela, [before](QWidget* w) {
        typeAll(w, before);
        clickLater(w, "BitBtn2");
    });
    pick(search);
    // The retyping happens after the pick and before "OK!", the only moment at which a filled
    // field can stop matching the chosen shape. In rows with an empty list nothing is typed.
    driver.expect(janela, [edited](QWidget* w) {
        typeAll(w, edited);
        clickLater(w, "BitBtn1");
    });
    // Answers the question that comes between "OK!" and the property window; its place in the
    // queue must match.
    driver.yes();
    Campos seen;
    driver.expect(propriedades, [&](QWidget* w) {
        seen = textsOf(w, expected);
        static_cast<Window*>(w)->finish();
    });
    // Left without completing the section, the dimension window waits.
    driver.expect(janela, [](QWidget* w) { static_cast<Window*>(w)->finish(); });
    execWindow(reg->find(janela));
    QVERIFY(driver.waitFinished());
    QCOMPARE(seen, expected);
}

// Runs in three stages, member data, section and results, each with its own queue that must be
// finished before the next click on the main window. A stage that fails returns a single text
// naming it, so the caller can tell it from a real list of labels.
QStringList CatalogoSecoesTest::runMember(int esforco, const QString& length, int tipo, const QString& janela,
                                          const QString& search,
                                          const Campos& typed, const QString& propertyWindow,
                                          const Campos& propertiesTyped)
{
    TForm3* main = showMainWindow();
    // The effort constant serves directly as the row of the combo box, and the shape constant does
    // the same further down, so the order of the entries must follow the constants.
    main->ComboBox2->setCurrentIndex(esforco);
    if (esforco == Esforco::Flexao) {
        // Cb 1, Lbx 150, Lby 300.
        driver.expect("TFlexao_01", [](QWidget* w) {
            typeAll(w, {{"Edit1", "1"}, {"Edit2", "150"}, {"Edit3", "300"}});
            clickLater(w, "BitBtn1");
        });
        driver.yes();
    } else {
        // Pinned ends, the same length about both axes.
        for (const char* janelaDeK : {"TTraComp1", "TTraComp2"})
            driver.expect(janelaDeK, [length](QWidget* w) {
                clickButton(w, "RadioButton4");
                typeInto(w, "Edit2", length);
                clickLater(w, "Button1");
            });
    }
    clickButton(main, "Button2");
    if (!driver.waitFinished())
        return {"member data not taken"};

    main->ComboBox1->setCurrentIndex(tipo);
    const bool picked = !search.isEmpty();
    // In a picked run the fields are left as they are and the typed values ignored, so whatever
    // reaches the calculation can only have come from the catalogue.
    driver.expect(janela, [picked, typed](QWidget* w) {
        if (!picked)
            typeAll(w, typed);
        clickLater(w, picked ? "BitBtn2" : "BitBtn1");
    });
    if (picked) {
        pick(search);
        driver.expect(janela, [](QWidget* w) { clickLater(w, "BitBtn1"); });
    }
    driver.yes();
    // An empty name means that no property window follows, as in flexure, where the properties are
    // fields of the section window itself. Queuing a step for it would leave the driver waiting
    // for a window that never opens.
    if (!propertyWindow.isEmpty()) {
        // After a pick the property window is accepted untouched, so the values brought along must
        // be enough for it to be confirmed.
        driver.expect(propertyWindow, [picked, propertiesTyped](QWidget* w) {
            if (!picked)
                typeAll(w, propertiesTyped);
            clickLater(w, "BitBtn1");
        });
        driver.yes();
    }
    clickButton(main, "Button3");
    if (!driver.waitFinished())
        return {"section not taken"};

    clickButton(main->steel->button(0));
    // Each effort has its own results window, so the name is asked of the registry rather than
    // fixed here.
    const QString resultado = reg->resultsWindow(esforco)->objectName();
    QStringList shown;
    // The results window is expected twice: Button1 is pressed in the first step, and the labels
    // are read only in the second.
    driver.expect(resultado, [](QWidget* w) { clickLater(w, "Button1"); });
    driver.expect(resultado, [&shown](QWidget* w) {
        // Each text is stored with the name of its label, so two values that trade places make the
        // lists differ. Sorting then removes any dependence on the order in which the labels are
        // found.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                shown << l->objectName() + "=" + l->text();
        shown.sort();
        clickLater(w, "Button2");
    });
    driver.expect("TEscolha1", [](QWidget* w) { clickButton(w, "Button1"); });
    clickButton(main, "Button1");
    if (!driver.waitFinished())
        return {"results not shown"};
    main->hide();
    return shown;
}

// The typed lists must repeat the digits that the picker puts in the fields; one digit more or
// less would make the two runs calculate different sections.
void CatalogoSecoesTest::pickedMemberEqualsTypedMember_data()
{
    QTest::addColumn<int>("esforco");
    QTest::addColumn<QString>("length");  // of the compression member, cm
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("search");
    QTest::addColumn<Campos>("typed");  // what a student types from the picker's table
    QTest::addColumn<QString>("propriedades");
    QTest::addColumn<Campos>("propertiesTyped");

    const Campos w310{{"Edit1", "31,7"}, {"Edit2", "16,7"}, {"Edit3", "1,32"}, {"Edit4", "0,76"}};
    // The length is empty because the flexure branch of runMember types its own unbraced lengths
    // and never reads it.
    QTest::newRow("Flexão, W 310 x 52,0")
        << int(Esforco::Flexao) << "" << int(Perfil::H_Laminado) << "TPerfil_H_La_Flexao" << "310 x 52"
        << (w310 + Campos{{"Edit5", "67,03"}, {"Edit6", "11909"}, {"Edit7", "1026"}, {"Edit8", "751,4"},
                          {"Edit9", "122,9"}, {"Edit10", "31,87"}, {"Edit11", "4,46"}, {"Edit12", "842,4"},
                          {"Edit13", "188,8"}})
        << "" << Campos{};
    QTest::newRow("Compressão, W 310 x 52,0")
        << int(Esforco::Compressao) << "600" << int(Perfil::H_Laminado) << "TPerfil_H_La" << "310 x 52" << w310
        << "TPerfil_H_La1" << Campos{{"Edit1", "11909"}, {"Edit3", "1026"}, {"Edit15", "67,03"}};
    QTest::newRow("Compressão, L 76,2 x 50,8 x 4,76")
        << int(Esforco::Compressao) << "150" << int(Perfil::Cantoneira_Abas_Desiguais) << "TCant_Abas_Desiguais"
        << "76,2 x 50,8 x 4,76" << Campos{{"Edit1", "7,62"}, {"Edit2", "5,08"}, {"Edit3", "0,47625"}}
        << "TCant_Abas_Desiguais1" << Campos{{"Edit1", "40,84"}, {"Edit3", "7,429"}, {"Edit5", "5,96"}};
}

void CatalogoSecoesTest::pickedMemberEqualsTypedMember()
{
    QFETCH(int, esforco);
    QFETCH(QString, length);
    QFETCH(int, tipo);
    QFETCH(QString, janela);
    QFETCH(QString, search);
    QFETCH(Campos, typed);
    QFETCH(QString, propriedades);
    QFETCH(Campos, propertiesTyped);

    const QStringList picked = runMember(esforco, length, tipo, janela, search, {}, propriedades, {});
    // Kept in local variables because the program is restarted and the second run fills the design
    // data again.
    const double Ag = dc->Ag, Ix = dc->Ix, Iy = dc->Iy;
    // The first run is closed and checked here, since cleanup sees only the program that is
    // running when the test ends.
    QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    startProgram();
    const QStringList byHand =
        runMember(esforco, length, tipo, janela, QString(), typed, propriedades, propertiesTyped);

    // Two runs that fail at the same stage return equal lists of one text, which would pass the
    // comparison below. Asking for more than four labels rules that out and prints the stage that
    // failed.
    QVERIFY2(picked.size() > 4, qPrintable(picked.join('\n')));
    QCOMPARE(picked, byHand);
    // The labels show rounded numbers, so the stored values are compared as well. The tolerance
    // for doubles is tiny: a pick that stored 67,031 where the field shows 67,03 would fail.
    QCOMPARE(dc->Ag, Ag);
    QCOMPARE(dc->Ix, Ix);
    QCOMPARE(dc->Iy, Iy);
}

// Supplies the main function with a QApplication, which widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(CatalogoSecoesTest)
#include "CatalogoSecoesTest.moc"
