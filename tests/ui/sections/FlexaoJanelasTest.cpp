/*
 * Drives the flexure section windows through scripted answers and compares the message boxes, the
 * edit texts and the fields of dc with expected values. A test opens a window, types into its
 * edits in the order readingOrder gives, queues the answers on driver in the order the boxes and
 * windows will appear, and then clicks or presses Enter. The queue has to be filled before the
 * click, because the click runs into those boxes. waitFinished comes next, and after it the checks
 * on driver.boxTexts, dc and the window. Some tests go through the main window instead, to check
 * which step the program moves on to.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "ui/app/Principal.h"
#include "ui/kit/Window.h"
#include "ui/app/Windows.h"

// The flexure section windows driven as a user would: typing, "Continuar!",
// the questions, the geometric-properties window, the slenderness step and
// the main window's "Perfil.".
class FlexaoJanelasTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once, and init and cleanup around every test function and every
    // data row, so a row finds nothing a previous row stored in dc or typed in a window.
    void initTestCase();
    void init();
    void cleanup();

    void entryLines_data();
    void entryLines();
    void invalidInput_data();
    void invalidInput();
    void noToConfirmation();
    void weldedITorsionFromDimensions();
    void boxTorsionFromDimensions();
    void solidAndTubeTorsionFromDimensions_data();
    void solidAndTubeTorsionFromDimensions();
    void computedSections_data();
    void computedSections();
    void typedSections_data();
    void typedSections();
    void zeroHeightRefusedKeepsWindowOpen();
    void betaXRefusedKeepsWindowOpen();
    void declinedSlendernessClosesWindow();
    void flexoTensionAboutY();
    void enterPressesContinuar();
    void notApplicableSection();
    void opensCircularTube();

private:
    Window* open(const QString& className);
    void typeAll(Window* w, const QStringList& texts);
    QString text(Window* w, const QString& edit) { return child<QLineEdit>(w, edit)->text(); }

};

namespace {
// These texts are compared whole with driver.boxTexts, so a change of wording or punctuation in
// the program has to be repeated here.
const QString invalid = QStringLiteral("Campos com números inválidos!");
const QString confirma = QStringLiteral("Confirma os dados?");
const QString mesa = QStringLiteral("Deseja considerar a mesa comprimida?");

// Edit boxes of each window in reading order.
QStringList edits(int count, const QStringList& extra = {})
{
    // edits(7, {"Edit14"}) gives Edit1 to Edit7 and then Edit14. The extra names go at the end
    // because d0, the last field in reading order, does not follow on in the numbering of some
    // windows.
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Edit%1").arg(i);
    return names + extra;
}

// typeAll, entryLines and the checks for cleared texts all pair their lists with this order by
// position, so a field added to a window needs its name here and a text in every row for that
// window.
QStringList readingOrder(const QString& className)
{
    if (className == QLatin1String("TPerfil_H_La_Flexao"))
        return edits(13, {"Edit18"});
    if (className == QLatin1String("TPerfil_H_Sol_Flexao"))
        return edits(7, {"Edit14"});
    if (className == QLatin1String("TPerfil_U_Lam_Flexao"))
        return edits(14, {"Edit18"});
    if (className == QLatin1String("TCantoneira_Dupla_Iguais_Flexao"))
        return edits(14);
    if (className == QLatin1String("TCantoneira_Dupla_Desiguais_Flexao"))
        return edits(15);
    if (className == QLatin1String("TPerfil_Caixao_Flexao"))
        return edits(7);
    // Reached by the solid rectangle and the circular tube, both with six fields. A class name not
    // listed above also ends here, so a new window with another number of fields needs its own
    // branch.
    return edits(6);
}

// The split keeps the spaces, so "H = |B = " gives "H = " and "B = ", trailing space included, as
// the labels show them.
QStringList labels(const QString& joined) { return joined.split(QLatin1Char('|')); }

// Clicks after the driver's step has returned, so that a window the click
// opens does not hold the driver inside the step.
void clickLater(QWidget* window, const QString& buttonName)
{
    QTimer::singleShot(0, window, [window, buttonName] { clickButton(window, buttonName); });
}

// Where Tab goes from a widget.
QWidget* nextTabStop(QWidget* from)
{
    // The focus chain is a ring that also holds labels and hidden edits, which Tab skips. The loop
    // passes over them and stops at the starting widget if nothing else takes the focus, so it
    // ends in either case.
    QWidget* w = from->nextInFocusChain();
    while (w != from && !(w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)))
        w = w->nextInFocusChain();
    return w;
}
}  // namespace

void FlexaoJanelasTest::initTestCase()
{
    // Typed texts such as "0,5" and expected ones such as "14,583" are written with a decimal
    // comma, and the refusal of "0.5" in invalidInput depends on it too.
    useCommaLocale();
}

void FlexaoJanelasTest::init()
{
    startProgram();
    // Plain bending is the starting point of every test here. Those on bending with compression or
    // tension overwrite it before they open a section window.
    dc->Tipo_Esforco = Esforco::Flexao;
}

void FlexaoJanelasTest::cleanup()
{
    // A text returned by stopProgram fails the test that has just run, even if its own checks
    // passed.
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// Shown without a modal run, so the test keeps control between clicks.
Window* FlexaoJanelasTest::open(const QString& className)
{
    // A name that finds no window and one that finds a dialog of another class both give null
    // here, and qFatal then ends the run before w is used.
    auto* w = qobject_cast<Window*>(reg->find(className));
    if (!w)
        qFatal("no window %s", qPrintable(className));
    w->setWindowModality(Qt::NonModal);
    w->show();
    // The focus checks of the tests are made on an active window. Failing to become active only
    // warns, so this warning is the first thing to look for when a focus check fails.
    if (!QTest::qWaitForWindowActive(w))
        qWarning("window %s not active", qPrintable(className));
    return w;
}

void FlexaoJanelasTest::typeAll(Window* w, const QStringList& texts)
{
    const QStringList names = readingOrder(w->objectName());
    // A wrong number of texts records a failure and returns from this helper alone: nothing is
    // typed, and the calling test goes on to its next line.
    QCOMPARE(texts.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        typeInto(w, names[i], texts[i]);
}

void FlexaoJanelasTest::entryLines_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("lines");  // label texts in reading order

    QTest::newRow("rolled I") << "TPerfil_H_La_Flexao" << "Dados do perfil: Perfil \"H\" ou \"I\" Laminado"
        << "H = |B = |D = |e = |Ag = |Ix = |Iy = |Wx = |Wy = |It = |rt = |Zx = |Zy = |d0 = ";
    QTest::newRow("welded I") << "TPerfil_H_Sol_Flexao" << "Dados do Perfil: Perfil \"H\" ou \"I\" soldado"
        << "d = |h = |tw = |bf = |tf = |It = |rt = |d0 = ";
    QTest::newRow("rolled U") << "TPerfil_U_Lam_Flexao" << "Dados do Perfil - Perfil \"U\" Laminado"
        << "H = |B = |D = |e = |Ag = |Ix = |Iy = |Wx = |Wy = |It = |rt = |Zx = |Zy = |Cw = |d0 = ";
    // The last two labels are Y0 and then x, so x is Edit14. The unequal angles below have them
    // the other way round, with x in Edit14 and Y0 in Edit15.
    QTest::newRow("double equal angles") << "TCantoneira_Dupla_Iguais_Flexao"
        << "Dados do Perfil - Cantoneira Dupla de Abas Iguais"
        << "A = |e = |t = |Ag = |Ix = |Iy = |Wx = |Wy = |It = |rt = |Zx = |Zy = |Y0 = |x = ";
    QTest::newRow("double unequal angles") << "TCantoneira_Dupla_Desiguais_Flexao"
        << "Dados do Perfil - Cantoneira Dupla de Abas Desiguais"
        << "A = |B = |e = |t = |Ag = |Ix = |Iy = |Wx = |Wy = |It = |rt = |Zx = |Zy = |x = |Y0 = ";
    QTest::newRow("box") << "TPerfil_Caixao_Flexao" << "Dados do Perfil - Perfil Caixão Soldado"
        << "A = |B = |tw = |tf = |e = |It = |rt = ";
    QTest::newRow("solid rectangle") << "TPerfil_Retangular_Cheio_Flexao"
        << "Dados do Perfil - Perfil de Seção Retangular Cheia" << "H = |B = |It = |rt = |Zx = |Zy = ";
    QTest::newRow("circular tube") << "TPerfil_Circular_Flexao" << "Dados do Perfil - Perfil Tubular Circular"
        << "R = |e = |It = |rt = |Zx = |Zy = ";
}

// Captions, the visible entry lines with their labels, the tab order from
// the first field to "Continuar!", and the drawing.
void FlexaoJanelasTest::entryLines()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QString, lines);
    Window* w = open(window);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(child<QLabel>(w, "Label1")->text(), QStringLiteral("Características geométricas do perfil em cm."));
    QCOMPARE(child<QPushButton>(w, "BitBtn1")->text(), QStringLiteral("Continuar!"));
    // Only the presence of a drawing is checked, not which one it is.
    QVERIFY(!child<QLabel>(w, "Image1")->pixmap().isNull());

    const QStringList names = readingOrder(window);
    const QStringList expected = labels(lines);
    QCOMPARE(names.size(), expected.size());
    // The number of visible edits, together with the visibility of each named one in the loop
    // below, proves that no other edit is on show. A field that a window has but should hide would
    // raise this count.
    int visible = 0;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        visible += e->isVisible();
    QCOMPARE(visible, names.size());
    QWidget* previous = nullptr;
    for (int i = 0; i < names.size(); ++i) {
        auto* edit = child<QLineEdit>(w, names[i]);
        QVERIFY2(edit && edit->isVisible(), qPrintable(names[i]));
        QLabel* label = nullptr;
        // The label is found by its buddy and not by its name, so this also checks that the label
        // is tied to the right edit.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->buddy() == edit)
                label = l;
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), expected[i]);
        // d0 starts at "0" and can be left alone by the user, while the other fields start empty.
        QCOMPARE(edit->text(), expected[i] == QLatin1String("d0 = ") ? QStringLiteral("0") : QString());
        // Labels stand clear of one another and show their whole text.
        QVERIFY(label->width() >= label->sizeHint().width());
        if (previous)
            QCOMPARE(nextTabStop(previous), static_cast<QWidget*>(edit));
        previous = edit;
    }
    // The loop leaves the last edit in previous, and Tab from there has to reach the button
    // without a stop in between.
    QCOMPARE(nextTabStop(previous), static_cast<QWidget*>(child<QPushButton>(w, "BitBtn1")));
}

void FlexaoJanelasTest::invalidInput_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("firstStored");  // the first field, read before the bad one
    QTest::addColumn<QString>("focus");        // the field that failed
    QTest::addColumn<QString>("message");
    const QString ponto = QStringLiteral("Use vírgula como separador decimal (ex.: 1,5).");

    // The letter is in the third field, so d = 32 and h = 30 come before it and the focus has to
    // end in Edit3.
    QTest::newRow("welded I, letter in tw") << "TPerfil_H_Sol_Flexao"
        << QStringList{"32", "30", "a", "20", "1", "10", "5", "0"} << 32.0 << "Edit3" << invalid;
    // "32,5" is accepted and stored as 32.5, while "0.5" gets the message about the comma instead
    // of the general one.
    QTest::newRow("welded I, decimal point") << "TPerfil_H_Sol_Flexao"
        << QStringList{"32,5", "30", "0.5", "20", "1", "10", "5", "0"} << 32.5 << "Edit3" << ponto;
    // The empty text is the fourteenth, and in this window the fourteenth field is Edit18, not
    // Edit14. The thirteen before it are valid, so this row covers a failure at the very end of
    // the reading.
    QTest::newRow("rolled I, empty d0") << "TPerfil_H_La_Flexao"
        << QStringList{"31", "16,5", "1,1", "0,6", "49,7", "8581", "727", "553,6", "88,1", "13,8", "4,3", "615,4", "134,7", ""}
        << 31.0 << "Edit18" << invalid;
    QTest::newRow("box, empty rt") << "TPerfil_Caixao_Flexao"
        << QStringList{"30", "40", "1", "2", "2", "100", ""} << 30.0 << "Edit7" << invalid;
    QTest::newRow("double equal angles, empty x") << "TCantoneira_Dupla_Iguais_Flexao"
        << QStringList{"5", "0,5", "1", "9,6", "22", "50", "6", "10", "0,8", "2", "11", "18", "1,4", ""} << 5.0
        << "Edit14" << invalid;
}

// The message, the focus in the field that failed, the window open, the
// fields read before the bad one stored.
void FlexaoJanelasTest::invalidInput()
{
    QFETCH(QString, window);
    QFETCH(QStringList, texts);
    QFETCH(double, firstStored);
    QFETCH(QString, focus);
    QFETCH(QString, message);
    Window* w = open(window);
    typeAll(w, texts);
    driver.ok();
    clickButton(w, "BitBtn1");
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList{message});
    QVERIFY(w->isVisible());
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(child<QLineEdit>(w, focus)));
    // Picks the first field of the structure that belongs to the window. The last branch stands
    // for the double equal angles, so a row for another window needs a branch of its own.
    const double first = window == QLatin1String("TPerfil_H_Sol_Flexao") ? dc->Perfil_H_Soldado_Flexao.d
        : window == QLatin1String("TPerfil_H_La_Flexao")                 ? dc->Perfil_H_Lam_Flexao.H
        : window == QLatin1String("TPerfil_Caixao_Flexao")               ? dc->Perfil_Caixa_Flexao.A
                                                                         : dc->Cant_Dupla_Iguais_Flexao.A;
    QCOMPARE(first, firstStored);
    // The curve is still at its starting zero, which shows that the click ended at the message.
    // The single text in boxTexts shows that the confirmation was not reached either.
    QCOMPARE(dc->alpha_x, 0.0);
    QCOMPARE(text(w, "Edit1"), texts[0]);
}

// The fields are stored before the question is asked, so after a No they are in dc although the
// section has not been accepted.
void FlexaoJanelasTest::noToConfirmation()
{
    Window* w = open("TPerfil_H_Sol_Flexao");
    typeAll(w, {"32", "30", "0,5", "20", "1", "10", "5", "0"});
    driver.no();
    clickButton(w, "BitBtn1");
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList{confirma});
    QVERIFY(w->isVisible());
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(child<QLineEdit>(w, "Edit1")));
    // Stored, nothing computed, the texts kept, the curves untouched.
    QCOMPARE(dc->Perfil_H_Soldado_Flexao.tf, 1.0);
    QCOMPARE(dc->Perfil_H_Soldado_Flexao.rt, 5.0);
    // With a Yes these dimensions would give Ag = 2·20·1 + 30·0,5 = 55, so the zero proves that
    // the calculation waits for the answer.
    QCOMPARE(dc->Ag, 0.0);
    QCOMPARE(dc->Perfil_H_Soldado_Flexao.Wx, 0.0);
    QCOMPARE(dc->alpha_x, 0.0);
    QCOMPARE(text(w, "Edit3"), QStringLiteral("0,5"));
}

// d = 32, h = 30, tw = 0,5, bf = 20, tf = 1 (cm):
//   It = (2·bf·tf³ + h·tw³)/3 = (40 + 3,75)/3 = 14,5833
//   rt: flange 20 × 1 plus h/6 = 5 of web, about the web's axis:
//       I = (1·20³ + 5·0,5³)/12 = 666,719, A = 20 + 2,5 = 22,5,
//       rt = √(666,719/22,5) = √29,6319 = 5,4435
//   bf = 22: It = (44 + 3,75)/3 = 15,9167,
//       rt = √((22³ + 0,625)/12/24,5) = √36,2198 = 6,0183
void FlexaoJanelasTest::weldedITorsionFromDimensions()
{
    Window* w = open("TPerfil_H_Sol_Flexao");
    const char* const dims[] = {"32", "30", "0,5", "20", "1"};
    // Typed in the order d, h, tw, bf, tf, with no click: It and rt have to appear from the typing
    // alone, rounded to three decimals.
    for (int i = 0; i < 5; ++i)
        typeInto(w, QStringLiteral("Edit%1").arg(i + 1), QLatin1String(dims[i]));
    QCOMPARE(text(w, "Edit6"), QStringLiteral("14,583"));
    QCOMPARE(text(w, "Edit7"), QStringLiteral("5,444"));
    QVERIFY(child<QLineEdit>(w, "Edit6")->isEnabled());
    QVERIFY(!child<QLineEdit>(w, "Edit6")->isReadOnly());
    // Computed values follow the dimensions; a typed one is kept.
    typeInto(w, "Edit6", "12");
    // It would become 15,917 with the new width, but Edit6 was typed over and keeps 12, while
    // Edit7 still follows the dimensions.
    typeInto(w, "Edit4", "22");
    QCOMPARE(text(w, "Edit6"), QStringLiteral("12"));
    QCOMPARE(text(w, "Edit7"), QStringLiteral("6,018"));
    // A web taller than the section: nothing computed is left shown.
    typeInto(w, "Edit2", "31");
    // With h = 31 the web and two flanges of 1 add up to 33, more than d = 32. The computed rt
    // goes away and the typed It stays.
    QCOMPARE(text(w, "Edit7"), QString());
    QCOMPARE(text(w, "Edit6"), QStringLiteral("12"));
    // Back to a height that fits, so that rt is computed again. Left empty, Edit7 would be refused
    // as an invalid number and the confirmation would not come.
    typeInto(w, "Edit2", "30");
    typeInto(w, "Edit14", "0");
    // No is enough here, since the fields are stored before the question and nothing after it is
    // needed.
    driver.no();
    clickButton(w, "BitBtn1");
    QVERIFY(driver.waitFinished());
    QCOMPARE(dc->Perfil_H_Soldado_Flexao.It, 12.0);
    // The stored value is the one read from the text, 6.018, and not the unrounded 6,0183.
    QCOMPARE(dc->Perfil_H_Soldado_Flexao.rt, 6.018);
}

// Box A = 20, B = 30, tw = 1, tf = 1,5, e = 2 (cm), Bredt on the cell
// between centre lines (bm = 15, hm = 28,5, Am = 427,5):
//   It = 4·427,5²/(2·15/1,5 + 2·28,5/1) = 731025/77 = 9493,831
//   rt: flange 20 × 1,5 plus 4,5 of each web at xw = 7,5:
//       √((1000 + 507)/39) = 6,2162
//   A = 22: bm = 17, Am = 484,5, It = 938961/79,6667 = 11786,121,
//       rt = √((1,5·22³/12 + 2·(0,375 + 4,5·8,5²))/42) = √(1982/42) = 6,8695
void FlexaoJanelasTest::boxTorsionFromDimensions()
{
    Window* w = open("TPerfil_Caixao_Flexao");
    const char* const dims[] = {"20", "30", "1", "1,5", "2"};
    for (int i = 0; i < 5; ++i)
        typeInto(w, QStringLiteral("Edit%1").arg(i + 1), QLatin1String(dims[i]));
    QCOMPARE(text(w, "Edit6"), QStringLiteral("9493,831"));
    QCOMPARE(text(w, "Edit7"), QStringLiteral("6,216"));
    QVERIFY(!child<QLineEdit>(w, "Edit7")->isReadOnly());
    // Computed values follow the dimensions; a typed one is kept.
    typeInto(w, "Edit7", "5");
    typeInto(w, "Edit1", "22");
    QCOMPARE(text(w, "Edit6"), QStringLiteral("11786,121"));
    QCOMPARE(text(w, "Edit7"), QStringLiteral("5"));
    // Flanges taller than the box: nothing computed is left shown.
    typeInto(w, "Edit4", "16");
    // Two flanges of 16 need 32, more than B = 30.
    QCOMPARE(text(w, "Edit6"), QString());
    typeInto(w, "Edit4", "1,5");
    driver.no();
    clickButton(w, "BitBtn1");
    QVERIFY(driver.waitFinished());
    // As in the welded I, this is the text with its three decimals read back.
    QCOMPARE(dc->Perfil_Caixa_Flexao.It, 11786.121);
    QCOMPARE(dc->Perfil_Caixa_Flexao.rt, 5.0);
}

// Solid rectangle H 20, B 10 (cm): It = 0,686625/3 · 20 · 10³ = 4577,5,
//   rt = 10/√12 = 2,887; H 20, B 5: t/b = 0,25,
//   It = (1 − 0,1575 + 0,052·0,25⁵)/3 · 20 · 5³ = 0,842551/3 · 2500 = 702,126
// Circular tube R 10, e 1: It = π·(10⁴ − 9⁴)/2 = 5401,969; R 12, e 1:
//   It = π·(12⁴ − 11⁴)/2 = π·6095/2 = 9574,004 (rt typed)
void FlexaoJanelasTest::solidAndTubeTorsionFromDimensions_data()
{
    // The columns hold a first pair of dimensions with its It and rt, then a second pair with the
    // It expected once rt has been typed over, and that same It as the number stored in dc.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("it");
    QTest::addColumn<QString>("rt");
    QTest::addColumn<QString>("a2");
    QTest::addColumn<QString>("b2");
    QTest::addColumn<QString>("it2");
    QTest::addColumn<double>("itGravado");
    QTest::newRow("solid rectangle") << "TPerfil_Retangular_Cheio_Flexao" << "20" << "10" << "4577,500" << "2,887"
                                     << "20" << "5" << "702,126" << 702.126;
    // rt is the radius of gyration of the ring: √((10² + 9²)/4) = √45,25 = 6,727.
    QTest::newRow("circular tube") << "TPerfil_Circular_Flexao" << "10" << "1" << "5401,969" << "6,727"
                                   << "12" << "1" << "9574,004" << 9574.004;
}

void FlexaoJanelasTest::solidAndTubeTorsionFromDimensions()
{
    QFETCH(QString, window);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, it);
    QFETCH(QString, rt);
    QFETCH(QString, a2);
    QFETCH(QString, b2);
    QFETCH(QString, it2);
    QFETCH(double, itGravado);
    Window* w = open(window);
    typeInto(w, "Edit1", a);
    typeInto(w, "Edit2", b);
    QCOMPARE(text(w, "Edit3"), it);
    QCOMPARE(text(w, "Edit4"), rt);
    QVERIFY(!child<QLineEdit>(w, "Edit3")->isReadOnly());
    // Computed values follow the dimensions; a typed one is kept.
    typeInto(w, "Edit4", "5");
    // Between these two lines the window holds one new and one old dimension. Only the result
    // after both is compared.
    typeInto(w, "Edit1", a2);
    typeInto(w, "Edit2", b2);
    QCOMPARE(text(w, "Edit3"), it2);
    QCOMPARE(text(w, "Edit4"), QStringLiteral("5"));
    // A dimension zero: nothing computed is left shown.
    typeInto(w, "Edit2", "0");
    QCOMPARE(text(w, "Edit3"), QString());
    typeInto(w, "Edit2", b2);
    // Zx and Zy are not computed from the dimensions and an empty field is refused, so any valid
    // number serves to get as far as the confirmation.
    typeInto(w, "Edit5", "1");
    typeInto(w, "Edit6", "1");
    driver.no();
    clickButton(w, "BitBtn1");
    QVERIFY(driver.waitFinished());
    // "Ret" is found in the name of the solid rectangle's window and not in the tube's, so it
    // tells the two rows apart.
    const double itSalvo = window.contains(QLatin1String("Ret")) ? dc->Perfil_Ret_Cheia_Flexao.It
                                                                  : dc->Perfil_Circ_Flexao.It;
    const double rtSalvo = window.contains(QLatin1String("Ret")) ? dc->Perfil_Ret_Cheia_Flexao.rt
                                                                  : dc->Perfil_Circ_Flexao.rt;
    QCOMPARE(itSalvo, itGravado);
    QCOMPARE(rtSalvo, 5.0);
}

void FlexaoJanelasTest::computedSections_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("shown");  // TAdicional Label1..Label5
    QTest::addColumn<double>("alphaX");
    QTest::addColumn<double>("alphaY");
    QTest::addColumn<QString>("zeroEdit");  // reset to "0" after the section; empty: none

    // Ag = 2·20·1 + 30·0,5 = 55. Ix = 2·(20·1³/12 + 20·15,5²) + 0,5·30³/12 = 9613,33 + 1125 =
    // 10738,33, and Wx = 10738,33/16 = 671,15.
    QTest::newRow("welded I") << "TPerfil_H_Sol_Flexao"
        << QStringList{"32", "30", "0,5", "20", "1", "10", "5", "1,5"}
        << "Ag = 55,00|Ix = 10738,33|Wx = 671,15 cm³|Iy = 1333,65|Wy = 133,36 cm³" << 0.281 << 0.384 << "Edit14";
    // The flanges are 5 thick instead of 1, and the expected curves move from 0.281 and 0.384 to
    // 0.384 and 0.572. Ag = 2·40·5 + 50·2 = 500.
    QTest::newRow("welded I, thick flanges") << "TPerfil_H_Sol_Flexao"
        << QStringList{"60", "50", "2", "40", "5", "10", "5", "0"}
        << "Ag = 500,00|Ix = 324166,67|Wx = 10805,56 cm³|Iy = 53366,67|Wy = 2668,33 cm³" << 0.384 << 0.572
        << "Edit14";
    // The overhang e = 2 puts the centre of each web at 15 − 2 − 0,5 = 12,5 from the axis, so Iy =
    // 2·2·30³/12 + 2·(36·1³/12 + 36·12,5²) = 9000 + 11256 = 20256. Zx = 2·(60·19 + 36·9) = 2928.
    QTest::newRow("box shows Zx and Zy") << "TPerfil_Caixao_Flexao"
        << QStringList{"30", "40", "1", "2", "2", "100", "5"}
        << "Ag = 192,00|Ix = 51136,00|Zx = 2928,00 cm³|Iy = 20256,00|Zy = 1800,00 cm³" << 0.281 << 0.281 << "";
    QTest::newRow("solid rectangle") << "TPerfil_Retangular_Cheio_Flexao"
        << QStringList{"20", "10", "4578", "2,9", "1000", "500"}
        << "Ag = 200,00|Ix = 6666,67|Wx = 666,67 cm³|Iy = 1666,67|Wy = 333,33 cm³" << 0.384 << 0.384 << "";
    // Ag = π·(10² − 9²) = 59,69 and Ix = π·(10⁴ − 9⁴)/4 = 2700,99, which divided by R gives Wx =
    // 270,10. The typed It, rt, Zx and Zy do not enter these figures.
    QTest::newRow("circular tube") << "TPerfil_Circular_Flexao"
        << QStringList{"10", "1", "5400", "7", "360", "360"}
        << "Ag = 59,69|Ix = 2700,99|Wx = 270,10 cm³|Iy = 2700,99|Wy = 270,10 cm³" << 0.158 << 0.158 << "";
}

// Yes: the properties in TAdicional with the window's pair of moduli, the
// curves after it, then the window closes empty.
void FlexaoJanelasTest::computedSections()
{
    QFETCH(QString, window);
    QFETCH(QStringList, texts);
    QFETCH(QString, shown);
    QFETCH(double, alphaX);
    QFETCH(double, alphaY);
    QFETCH(QString, zeroEdit);
    Window* w = open(window);
    typeAll(w, texts);
    QStringList captions;
    // Starts at a value no curve has, so that the comparison with 0.0 fails if the step below did
    // not run.
    double alphaWhileShown = -1;
    driver.yes();
    driver.expect("TAdicional", [&](QWidget* a) {
        for (int i = 1; i <= 5; ++i)
            captions << child<QLabel>(a, QStringLiteral("Label%1").arg(i))->text();
        // Read before the click on Button1, because the curve is set once this window has been
        // closed and would then no longer be zero.
        alphaWhileShown = dc->alpha_x;
        clickButton(a, "Button1");
    });
    clickButton(w, "BitBtn1");
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList{confirma});
    QCOMPARE(captions, labels(shown));
    QCOMPARE(alphaWhileShown, 0.0);  // the curve is set after the display
    QCOMPARE(dc->alpha_x, alphaX);
    QCOMPARE(dc->alpha_y, alphaY);
    QVERIFY(!w->isVisible());
    for (const QString& name : readingOrder(window))
        QCOMPARE(text(w, name), name == zeroEdit ? QStringLiteral("0") : QString());
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(child<QLineEdit>(w, "Edit1")));
    // The slenderness step ran on the new properties.
    QVERIFY(dc->rx > 0 && dc->ry > 0);
}

void FlexaoJanelasTest::typedSections_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("mesaComprimida");  // the answer, for the double angles
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<double>("alphaX");
    QTest::addColumn<double>("alphaY");
    QTest::addColumn<int>("mesa");
    QTest::addColumn<QStringList>("after");  // texts of the edit boxes once closed

    // H/B = 31/16,5 = 1,88, above the 1.2 in the row's name, with D = 1,1 well under 4.
    const QStringList rolled{"31", "16,5", "1,1", "0,6", "49,7", "8581", "727", "553,6", "88,1",
                             "13,8", "4,3", "615,4", "134,7", "1,2"};
    QStringList rolledAfter = QStringList(13, QString()) << "0";
    QTest::newRow("rolled I, H/B > 1.2") << "TPerfil_H_La_Flexao" << rolled << true << QStringList{confirma}
                                         << 0.158 << 0.281 << 0 << rolledAfter;
    QStringList rolledThick = rolled;
    // Index 2 is D, the third text typed. Nothing else changes, so the different curves of this
    // row come from D alone.
    rolledThick[2] = "4,1";
    QTest::newRow("rolled I, D > 4") << "TPerfil_H_La_Flexao" << rolledThick << true << QStringList{confirma}
                                     << 0.572 << 0.572 << 0 << rolledAfter;
    const QStringList u{"20,3", "5,7", "0,99", "0,56", "24,4", "1350", "54,9", "133", "13,5", "3,5",
                        "2,1", "157", "28,5", "4500", "0"};
    QTest::newRow("rolled U") << "TPerfil_U_Lam_Flexao" << u << true << QStringList{confirma} << 0.384 << 0.384
                              << 0 << (QStringList(14, QString()) << "0");
    const QStringList equal{"5", "0,5", "1", "9,6", "22", "50", "6", "10", "0,8", "2", "11", "18", "1,4", "1,42"};
    // The last text is x, which stays as typed after the window closes while the thirteen before
    // it are emptied. The unequal angles below empty all of theirs.
    QTest::newRow("double equal angles, compressed flange")
        << "TCantoneira_Dupla_Iguais_Flexao" << equal << true << QStringList{confirma, mesa} << 0.384 << 0.384
        << 1 << (QStringList(13, QString()) << "1,42");
    QTest::newRow("double equal angles, No") << "TCantoneira_Dupla_Iguais_Flexao" << equal << false
                                             << QStringList{confirma, mesa} << 0.384 << 0.384 << 2
                                             << (QStringList(13, QString()) << "1,42");
    // The last two texts are x = 1,6 and Y0 = 2,2, in the order of this window.
    const QStringList unequal{"7,5", "5", "0,6", "1", "14", "40", "80", "8", "10", "1", "2", "14", "17", "1,6", "2,2"};
    QTest::newRow("double unequal angles, No") << "TCantoneira_Dupla_Desiguais_Flexao" << unequal << false
                                               << QStringList{confirma, mesa} << 0.384 << 0.384 << 2
                                               << QStringList(15, QString());
}

// The typed sections: every field stored, the curves, the double angles'
// question, and the clearing on the way out.
void FlexaoJanelasTest::typedSections()
{
    QFETCH(QString, window);
    QFETCH(QStringList, texts);
    QFETCH(bool, mesaComprimida);
    QFETCH(QStringList, boxes);
    QFETCH(double, alphaX);
    QFETCH(double, alphaY);
    // Inside this function mesa is the expected number, hiding the question text of the same name:
    // 1 after Yes, 2 after No, and 0 in the windows that do not ask.
    QFETCH(int, mesa);
    QFETCH(QStringList, after);
    Window* w = open(window);
    typeAll(w, texts);
    driver.yes();
    // The second answer is queued only when a second box is expected. In the rows with one box
    // mesaComprimida has no effect, whatever its value.
    if (boxes.size() > 1)
        mesaComprimida ? driver.yes() : driver.no();
    clickButton(w, "BitBtn1");
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, boxes);
    QCOMPARE(dc->alpha_x, alphaX);
    QCOMPARE(dc->alpha_y, alphaY);
    QCOMPARE(dc->Mesa_Comprimida, mesa);
    QVERIFY(!w->isVisible());
    QStringList now;
    for (const QString& name : readingOrder(window))
        now << text(w, name);
    QCOMPARE(now, after);

    // Every typed value is in its field.
    if (window == QLatin1String("TPerfil_H_La_Flexao")) {
        const auto& g = dc->Perfil_H_Lam_Flexao;
        QCOMPARE(QList<double>({g.H, g.B, g.e, dc->Ag, dc->Ix, dc->Iy, g.Wx, g.Wy, g.It, g.rt, g.Zx, g.Zy, g.d0}),
                 QList<double>({31, 16.5, 0.6, 49.7, 8581, 727, 553.6, 88.1, 13.8, 4.3, 615.4, 134.7, 1.2}));
    } else if (window == QLatin1String("TPerfil_U_Lam_Flexao")) {
        const auto& g = dc->Perfil_U_Flexao;
        QCOMPARE(QList<double>({g.H, g.B, g.D, g.e, g.Wx, g.Wy, g.It, g.rt, g.Zx, g.Zy, dc->Cw, g.d0}),
                 QList<double>({20.3, 5.7, 0.99, 0.56, 133, 13.5, 3.5, 2.1, 157, 28.5, 4500, 0}));
    } else if (window == QLatin1String("TCantoneira_Dupla_Iguais_Flexao")) {
        const auto& g = dc->Cant_Dupla_Iguais_Flexao;
        QCOMPARE(QList<double>({g.A, g.e, g.t, g.Wx, g.Wy, g.It, g.rt, g.Zx, g.Zy, g.Y0, g.x}),
                 QList<double>({5, 0.5, 1, 6, 10, 0.8, 2, 11, 18, 1.4, 1.42}));
    } else {
        const auto& g = dc->Canto_Dupla_Desiguais_Flexao;
        // x comes before Y0 here, as it is typed. Swapped fields in the window would show as 2.2
        // and 1.6.
        QCOMPARE(QList<double>({g.A, g.B, g.e, g.t, g.Wx, g.Wy, g.It, g.rt, g.Zx, g.Zy, g.x, g.Y0}),
                 QList<double>({7.5, 5, 0.6, 1, 8, 10, 1, 2, 14, 17, 1.6, 2.2}));
    }
}

// A zero that would divide by zero (box with B = 0) is refused where it is
// typed, naming the field; the window stays open with its texts, A stored,
// nothing computed.
void FlexaoJanelasTest::zeroHeightRefusedKeepsWindowOpen()
{
    Window* w = open("TPerfil_Caixao_Flexao");
    typeAll(w, {"30", "0", "1", "2", "2", "100", "5"});
    driver.ok();
    clickButton(w, "BitBtn1");
    QVERIFY(driver.waitFinished());
    // One text alone means the refusal comes before the confirmation is asked.
    QCOMPARE(driver.boxTexts, QStringList({QStringLiteral("A altura B deve ser maior que 0.")}));
    QCOMPARE(driver.boxIcons.last(), QMessageBox::NoIcon);
    QVERIFY(w->isVisible());
    QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("Edit2"));
    QCOMPARE(dc->Perfil_Caixa_Flexao.A, 30.0);
    QCOMPARE(dc->Ag, 0.0);
    QCOMPARE(text(w, "Edit1"), QStringLiteral("30"));
    // Leaving by a refusal must not keep an override cursor, such as a wait cursor, set on the
    // whole application.
    QVERIFY(!QApplication::overrideCursor());
}

// A double angle whose compressed flange gives βx = 2·Y0 + S/Ix ≤ 0 (a
// negative critical moment) is refused as it is confirmed, with the values
// to correct; the window stays open for them.
void FlexaoJanelasTest::betaXRefusedKeepsWindowOpen()
{
    dc->Tipo_Esforco = Esforco::Flexao;
    dc->Tipo_Perfil = Perfil::Cantoneira_Dupla_Abas_Desiguais;
    Window* w = open("TCantoneira_Dupla_Desiguais_Flexao");
    // Ix = 300, x = 1,8 and Y0 = 3 are the values the message repeats. 2·Y0 gives 6, so the −2,06
    // it reports means S/Ix is about −8,06.
    typeAll(w, {"100", "7,5", "1", "1", "32", "300", "400", "49,3", "40", "12", "2,5", "88", "70", "1,8", "3"});
    driver.yes();
    driver.yes();  // the compressed flange
    driver.ok();
    clickButton(w, "BitBtn1");
    // On failure the boxes seen so far are printed, which shows which of the three queued answers
    // was not used.
    QVERIFY2(driver.waitFinished(), qPrintable(driver.boxTexts.join(QLatin1Char('|'))));
    QCOMPARE(driver.boxTexts,
             QStringList({confirma, mesa,
                          QStringLiteral("Com a mesa comprimida, βx = 2·Y0 + S/Ix = -2,06 cm não é positivo e daria um "
                                         "momento crítico negativo: confira Y0 = 3,00 cm, x = 1,80 cm e Ix = 300,00 "
                                         "cm⁴.")}));
    QVERIFY(w->isVisible());
    // The answer about the flange is already stored when the refusal comes, and it is not undone.
    QCOMPARE(dc->Mesa_Comprimida, 1);
    QVERIFY(!QApplication::overrideCursor());
    w->hide();
}

// Bending with compression from the main window: a declined slenderness
// closes the welded I window without clearing it, and "Perfil." still moves
// on to the steel.
void FlexaoJanelasTest::declinedSlendernessClosesWindow()
{
    TForm3* main = reg->Form3;
    main->prepareStart();
    main->setWindowModality(Qt::NonModal);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    dc->Tipo_Esforco = Esforco::Flexocompressao;
    dc->Kx = 1;
    // A length of 5000 with Kx = 1 is there to pass the limit of 200 about X.
    dc->Lx = 5000;
    // Goes straight to the choice of section, without the window for the effort's data that
    // notApplicableSection passes through. The values it would ask for are set in dc above.
    main->Proxima_Etapa();
    main->ComboBox1->setCurrentIndex(Perfil::H_Soldado);

    const QStringList texts{"32", "30", "0,5", "20", "1", "10", "5", "0"};
    driver.expect("TPerfil_H_Sol_Flexao", [&](QWidget* w) {
        for (int i = 0; i < texts.size(); ++i)
            typeInto(w, readingOrder("TPerfil_H_Sol_Flexao")[i], texts[i]);
        // The click must wait until this step has returned, since the boxes it opens are answered
        // by the driver's next steps.
        clickLater(w, "BitBtn1");
    });
    driver.yes();
    driver.expect("TAdicional", [](QWidget* a) { clickButton(a, "Button1"); });
    // These two answer the slenderness warning and then the question whether to continue. They
    // follow the properties window because the slenderness needs the computed Ix and Ag.
    driver.ok();
    driver.no();
    clickButton(main, "Button3");
    QVERIFY(driver.waitFinished());

    // Ix = 10738,33 and Ag = 55 give a radius of gyration of √195,24 = 13,973, and 5000/13,973 =
    // 357,84.
    const double lambda = 5000 / std::sqrt((10738.0 + 1.0 / 3) / 55);
    QCOMPARE(driver.boxTexts,
             QStringList({confirma,
                          QStringLiteral("Índice de Esbeltez em torno de X acima de 200! Índice de Esbeltez = ")
                              + QLocale().toString(lambda, 'f', 2),
                          QStringLiteral("Deseja continuar com este perfil?")}));
    // A fixed text beside the formula above, so that an error made in both the program and the
    // formula would still be noticed.
    QCOMPARE(driver.boxTexts[1].right(6), QStringLiteral("357,84"));
    auto* w = qobject_cast<Window*>(reg->find("TPerfil_H_Sol_Flexao"));
    QVERIFY(!w->isVisible());
    QCOMPARE(text(w, "Edit1"), QStringLiteral("32"));
    QCOMPARE(int(dc->Resposta_Esbeltez), 7);
    // Etapa is 2 in notApplicableSection too, where the section is turned down, so it is the two
    // buttons below that show the program has moved on.
    QCOMPARE(dc->Etapa, 2);
    QVERIFY(main->Button1->isEnabled());
    QVERIFY(!main->Button3->isEnabled());
}

// Bending with tension: the 240 limit about Y declined closes the double
// unequal angles' window uncleared; accepted, the window closes first and
// "Dados Adicionais" follows while Ct is 0.
void FlexaoJanelasTest::flexoTensionAboutY()
{
    dc->Tipo_Esforco = Esforco::Flexotracao;
    dc->Tipo_Perfil = Perfil::Cantoneira_Dupla_Abas_Desiguais;
    dc->Kx = dc->Ky = 2;  // not applied in tension
    dc->Lx = 100;
    dc->Ly = 1000;
    Window* w = open("TCantoneira_Dupla_Desiguais_Flexao");
    typeAll(w, {"7,5", "5", "0,6", "1", "14", "40", "80", "8", "10", "1", "2", "14", "17", "1,6", "2,2"});
    driver.yes();
    driver.yes();
    driver.ok();
    driver.no();
    clickButton(w, "BitBtn1");
    QVERIFY(driver.waitFinished());
    // √(80/14) = 2,39, so λ is about 418 without Ky, above 240.
    const double lambdaY = 1000 / std::sqrt(80.0 / 14);
    // The first two texts are the confirmation and the question about the flange, left out here.
    QCOMPARE(driver.boxTexts.mid(2),
             QStringList({QStringLiteral("Índice de Esbeltez em torno de Y acima de 240! Índice de Esbeltez = ")
                              + QLocale().toString(lambdaY, 'f', 2),
                          QStringLiteral("Deseja continuar com este perfil?")}));
    // 100/√(40/14) = 59,16. With Kx = 2 applied it would be twice that, so this also proves that
    // the factor is left out in tension.
    QCOMPARE(dc->lambda_x, 100 / std::sqrt(40.0 / 14));
    QCOMPARE(dc->Mesa_Comprimida, 1);
    QVERIFY(!w->isVisible());
    QCOMPARE(text(w, "Edit1"), QStringLiteral("7,5"));

    // Another try, kept: the window closes, then "Dados Adicionais".
    dc->Ly = 100;
    // The texts are still in the window after the declined try, so nothing is typed again. With Ly
    // = 100, λ about Y falls to 41,8 and no slenderness box is expected.
    w->show();
    bool sectionHidden = false;
    // The texts pile up over a test, so they are cleared for the comparison below to see this try
    // alone.
    driver.boxTexts.clear();
    driver.yes();
    driver.no();
    driver.expect("TTracao3", [&](QWidget* t) {
        // Taken as the first thing in the step, while the window for Ct and An is open, to prove
        // that the section window closed before it.
        sectionHidden = !w->isVisible();
        typeInto(t, "Edit1", "0,9");
        typeInto(t, "Edit2", "12");
        clickButton(t, "Button1");
    });
    clickButton(w, "BitBtn1");
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList({confirma, mesa}));
    QVERIFY(sectionHidden);
    QCOMPARE(dc->Ct, 0.9);
    // The second answer replaces the 1 left by the first try.
    QCOMPARE(dc->Mesa_Comprimida, 2);
    QCOMPARE(text(w, "Edit1"), QString());
}

// The keyboard alone: Enter in a field presses "Continuar!".
void FlexaoJanelasTest::enterPressesContinuar()
{
    Window* w = open("TPerfil_Retangular_Cheio_Flexao");
    // The last field is left empty so that Enter leads to one message. Zx, the field just before
    // it, is stored and proves that the reading ran.
    typeAll(w, {"20", "10", "4578", "2,9", "1000", ""});
    driver.ok();
    QTest::keyClick(child<QLineEdit>(w, "Edit6"), Qt::Key_Return);
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList{invalid});
    QCOMPARE(dc->Perfil_Ret_Cheia_Flexao.Zx, 1000.0);
    QVERIFY(w->isVisible());
}

void FlexaoJanelasTest::notApplicableSection()
{
    TForm3* main = reg->Form3;
    main->prepareStart();
    main->setWindowModality(Qt::NonModal);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    main->ComboBox2->setCurrentIndex(Esforco::Flexao);
    // The effort's own data window has to be confirmed first, since the section can be chosen only
    // after that step.
    driver.expect("TFlexao_01", [](QWidget* f) {
        typeInto(f, "Edit1", "1");
        typeInto(f, "Edit2", "300");
        typeInto(f, "Edit3", "300");
        clickLater(f, "BitBtn1");
    });
    driver.yes();
    clickButton(main, "Button2");
    QVERIFY(driver.waitFinished());
    QCOMPARE(dc->Tipo_Esforco, Esforco::Flexao);

    main->ComboBox1->setCurrentIndex(Perfil::Tubular_Retangular);
    driver.ok();
    clickButton(main, "Button3");
    QVERIFY(driver.waitFinished());
    // The earlier confirmation is also in boxTexts, hence the last one.
    QCOMPARE(driver.boxTexts.last(), QStringLiteral("Não aplicável este perfil ao esforço. Faça outra escolha."));
    QCOMPARE(main->focusWidget(), static_cast<QWidget*>(main->ComboBox1));
    // The button stays usable and the focus is back in the list, so another section can be chosen
    // at once.
    QVERIFY(main->Button3->isEnabled());
    QCOMPARE(dc->Etapa, 2);
}

void FlexaoJanelasTest::opensCircularTube()
{
    TForm3* main = reg->Form3;
    main->prepareStart();
    main->setWindowModality(Qt::NonModal);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    main->Proxima_Etapa();
    main->ComboBox1->setCurrentIndex(Perfil::Tubular_Circular);
    QString shownWx;
    // The edits are named directly here, as this window has Edit1 to Edit6 in reading order.
    driver.expect("TPerfil_Circular_Flexao", [](QWidget* w) {
        const QStringList texts{"10", "1", "5400", "7", "360", "360"};
        for (int i = 0; i < texts.size(); ++i)
            typeInto(w, QStringLiteral("Edit%1").arg(i + 1), texts[i]);
        clickLater(w, "BitBtn1");
    });
    driver.yes();
    driver.expect("TAdicional", [&](QWidget* a) {
        shownWx = child<QLabel>(a, "Label3")->text();
        clickButton(a, "Button1");
    });
    clickButton(main, "Button3");
    QVERIFY(driver.waitFinished());
    // 2700,99/10 = 270,10, computed from R and e. The 360 typed for Zx is stored apart from it, as
    // the next check shows.
    QCOMPARE(shownWx, QStringLiteral("Wx = 270,10 cm³"));
    QCOMPARE(dc->Perfil_Circ_Flexao.Zx, 360.0);
    QCOMPARE(dc->alpha_x, 0.158);
    QVERIFY(main->Button1->isEnabled());
}

// The class with Q_OBJECT is declared in this .cpp, so its moc file has to be included below for
// the test to link.
QTEST_MAIN(FlexaoJanelasTest)
#include "FlexaoJanelasTest.moc"
