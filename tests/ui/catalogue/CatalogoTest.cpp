/*
 * Checks the catalogue dialog by comparing what its table shows with lists computed straight from
 * the core catalogue, or with literal designations and cell texts. The fixture supplies `dc`,
 * `reg` and `driver`; the program is started before a test or data row and stopped after it. Some
 * tests build `TCatalogo_Perfis` themselves and act on its widgets directly. Those that open it
 * through `pickShape` or the menu must queue their steps on `driver` first, because the call
 * returns only once the dialog is closed.
 */
#include <QtTest>

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

#include "ProgramFixture.h"
#include "core/catalogue/Catalogue.h"
#include "ui/app/Principal.h"
#include "ui/catalogue/Catalogo_Perfis.h"
#include "ui/catalogue/DesenhoPerfil.h"

// The picker of the shape catalogue driven as a user would: series, search,
// sorting by a column, choosing a shape, copying a row, and the main
// window's menu item that opens it.
class CatalogoTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seriesAndSearch_data();
    void seriesAndSearch();
    void sortByColumn();
    void noCellIsClipped();
    void oneFormatPerColumn_data();
    void oneFormatPerColumn();
    void inchNamesShownAndFound();
    void pickReturnsTheShape_data();
    void pickReturnsTheShape();
    void copiesTheRowWithCommaDecimals();
    void drawsTheSelectedShape();
    void menuOpensThePickerToBrowse();
};

namespace {
// Reads through the view's own model, so the result holds just the rows left by the filter, in the
// order now displayed. Column 0 is the designation in every series.
QStringList listed(TCatalogo_Perfis& picker)
{
    QStringList out;
    QAbstractItemModel* m = picker.StringGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 0).data().toString();
    return out;
}

// The designations the core finds for a filter, in the catalogue's order.
QStringList expected(const std::function<bool(const NominalShape&)>& accepts, const QString& search)
{
    // Keeps the catalogue's order and does not sort, so comparing it with `listed` checks the
    // order as well as the content. Matching is left to the core's `matchesSearch`; the literal
    // results in `inchNamesShownAndFound` do not depend on it.
    QStringList out;
    for (const CatalogueEntry& e : catalogue())
        if (accepts(e.shape) && matchesSearch(e.shape.designation, search.toStdString()))
            out << QString::fromStdString(e.shape.designation);
    return out;
}

bool isSeries(const NominalShape& s, Series series) { return s.series == series; }

// A check that fails inside a driver's step returns and leaves the picker
// open: close it then, or the test would wait for ever.
struct CloseWhenLeft {
    // Not owned; the dialog must outlive this guard.
    QDialog* dialog;
    ~CloseWhenLeft()
    {
        // A step that went well has already closed the dialog, and its result must not be replaced
        // by Rejected.
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }
};

// Clicks the row of a designation in the table.
void clickRow(TCatalogo_Perfis& picker, const QString& designation, bool twice = false)
{
    QAbstractItemModel* m = picker.StringGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == designation) {
            const QModelIndex index = m->index(r, 1);
            // `visualRect` gives viewport coordinates, so the row is brought into view first; the
            // centre of a row scrolled away would lie outside the viewport and the click would
            // miss it.
            picker.StringGrid1->scrollTo(index);
            const QPoint at = picker.StringGrid1->visualRect(index).center();
            QWidget* vp = picker.StringGrid1->viewport();
            if (twice) {
                // The plain click comes first, as with a real mouse, so the row is already
                // selected when the double click arrives.
                QTest::mouseClick(vp, Qt::LeftButton, {}, at);
                QTest::mouseDClick(vp, Qt::LeftButton, {}, at);
            } else {
                QTest::mouseClick(vp, Qt::LeftButton, {}, at);
            }
            return;
        }
    // By default this leaves only the helper: the test is marked as failed, but the caller goes on
    // with whatever row is selected.
    QFAIL(qPrintable("row not listed: " + designation));
}
}  // namespace

// Lets the type travel through the QVariant columns of the data tables. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CatalogueUse)
using Accepts = std::function<bool(const NominalShape&)>;
Q_DECLARE_METATYPE(Accepts)

void CatalogoTest::initTestCase() { useCommaLocale(); }
void CatalogoTest::init() { startProgram(); }

// Runs after every test and every data row, even a failed one. The program is stopped before the
// check because `QVERIFY2` returns at once on failure.
void CatalogoTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void CatalogoTest::seriesAndSearch_data()
{
    QTest::addColumn<CatalogueUse>("use");
    QTest::addColumn<QStringList>("seriesItems");
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("search");
    QTest::addColumn<Accepts>("accepts");
    QTest::addColumn<QString>("heightHeader");

    // The order matters, since rows and other tests choose a series by position: 0 W, 1 HP, 2 I, 3
    // U, 4 L, 5 TC, 6 TR. `all.mid(0, 3)` below therefore gives W, HP and I.
    const QStringList all = {"W (I de abas paralelas)", "HP (H de abas paralelas)", "I (padrão americano)",
                             "U (padrão americano)", "L (cantoneiras)", "TC (tubos circulares)",
                             "TR (tubos retangulares e quadrados)"};
    // `s` is captured by value because the predicate is stored in the table and called after this
    // function has returned.
    const auto series = [](Series s) { return Accepts([s](const NominalShape& n) { return isSeries(n, s); }); };
    QTest::newRow("browse: every W 310") << CatalogueUse::Browse << all << 0 << "310" << series(Series::W)
                                         << "d\n(mm)";
    QTest::newRow("browse: HP, no search") << CatalogueUse::Browse << all << 1 << "" << series(Series::HP)
                                           << "d\n(mm)";
    QTest::newRow("browse: angles by leg") << CatalogueUse::Browse << all << 4 << "L 76,2" << series(Series::L)
                                           << "A\n(mm)";
    // The designations are written with a comma, so "76.2" has to find "I 76,2 x 11,2".
    QTest::newRow("rolled I window: I 76.2 typed with a point")
        << CatalogueUse::RolledI << all.mid(0, 3) << 2 << "76.2" << series(Series::I) << "d\n(mm)";
    QTest::newRow("U window: only channels") << CatalogueUse::Channel << QStringList{"U (padrão americano)"} << 0
                                             << "" << series(Series::U) << "d\n(mm)";
    // For angles `d` and `bf` hold the two legs, so comparing them separates equal from unequal.
    // The same series appears under a different item text in each of these two windows.
    QTest::newRow("equal-leg angle window: only equal legs")
        << CatalogueUse::EqualAngle << QStringList{"L (cantoneiras de abas iguais)"} << 0 << ""
        << Accepts([](const NominalShape& n) { return n.series == Series::L && n.d == n.bf; }) << "A\n(mm)";
    QTest::newRow("unequal-leg angle window: only unequal legs")
        << CatalogueUse::UnequalAngle << QStringList{"L (cantoneiras de abas desiguais)"} << 0 << "76,2"
        << Accepts([](const NominalShape& n) { return n.series == Series::L && n.d != n.bf; }) << "A\n(mm)";
    QTest::newRow("rectangular tube window: only TR") << CatalogueUse::RectangularTube
                                                      << QStringList{"TR (tubos retangulares e quadrados)"} << 0
                                                      << "203,2 x 101,6" << series(Series::TR) << "H\n(mm)";
    // Drives the empty case: no current shape, disabled buttons and the "Nenhum perfil
    // encontrado." text.
    QTest::newRow("nothing found") << CatalogueUse::Browse << all << 0 << "999" << series(Series::W) << "d\n(mm)";
}

void CatalogoTest::seriesAndSearch()
{
    QFETCH(CatalogueUse, use);
    QFETCH(QStringList, seriesItems);
    QFETCH(int, series);
    QFETCH(QString, search);
    QFETCH(Accepts, accepts);
    QFETCH(QString, heightHeader);

    TCatalogo_Perfis picker(*dc, *reg, use);
    picker.show();
    // The focus and `isVisible` checks below mean something only once the window is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QStringList items;
    for (int i = 0; i < picker.ComboBox1->count(); ++i)
        items << picker.ComboBox1->itemText(i);
    QCOMPARE(items, seriesItems);
    // With a single series there is nothing to choose, so the box is disabled.
    QCOMPARE(picker.ComboBox1->isEnabled(), seriesItems.size() > 1);
    QCOMPARE(picker.focusWidget(), picker.Edit1);

    picker.ComboBox1->setCurrentIndex(series);
    QTest::keyClicks(picker.Edit1, search);
    const QStringList want = expected(accepts, search);
    QCOMPARE(listed(picker), want);
    // The designation, its inch name where the series has one, the mass,
    // then the height.
    const QAbstractItemModel* m = picker.StringGrid1->model();
    // Headers have two lines, the name over the unit; this one has no unit and so ends in the line
    // break.
    const bool inches = m->headerData(1, Qt::Horizontal).toString() == QStringLiteral("Polegadas\n");
    // The first letter of the item decides: I, U and L have inch names, while W, H (HP) and T (TC,
    // TR) do not.
    QCOMPARE(inches, QStringLiteral("IUL").contains(seriesItems.value(series).at(0)));
    // The inch column pushes the height one place to the right, from 2 to 3.
    QCOMPARE(m->headerData(inches ? 3 : 2, Qt::Horizontal).toString(), heightHeader);
    QCOMPARE(picker.Label3->text(), want.isEmpty()        ? QStringLiteral("Nenhum perfil encontrado.")
                                    : want.size() == 1   ? QStringLiteral("1 perfil")
                                                         : QStringLiteral("%1 perfis").arg(want.size()));
    // The first row is selected, ready for OK; nothing to choose or copy when
    // nothing is listed.
    const CatalogueEntry* first = want.isEmpty() ? nullptr : findShape(want.first().toStdString());
    // Compares pointers: the picker must hand out the catalogue's own entry, and null when the
    // list is empty.
    QCOMPARE(picker.current(), first);
    QCOMPARE(picker.BitBtn1->isEnabled(), first != nullptr);
    QCOMPARE(picker.BitBtn3->isEnabled(), first != nullptr);
    QCOMPARE(picker.BitBtn1->isVisible(), use != CatalogueUse::Browse);
    QCOMPARE(picker.BitBtn2->text(), use == CatalogueUse::Browse ? QStringLiteral("Fechar")
                                                                 : QStringLiteral("Cancelar"));
}

// Every column is as wide as its header and every one of its cells need, in
// every series and after a search leaves only some rows.
void CatalogoTest::noCellIsClipped()
{
    TCatalogo_Perfis picker(*dc, *reg, CatalogueUse::Browse);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QTableView* view = picker.StringGrid1;
    QHeaderView* header = view->horizontalHeader();
    // A failed `QVERIFY2` leaves only this lambda, so the remaining series are still checked and
    // reported. `where` tells them apart in the message.
    const auto check = [&](const QString& where) {
        QAbstractItemModel* m = view->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            const int width = header->sectionSize(c);
            QVERIFY2(width >= header->sectionSizeHint(c), qPrintable(where + ": header " + QString::number(c)));
            for (int r = 0; r < m->rowCount(); ++r)
                QVERIFY2(width >= view->sizeHintForIndex(m->index(r, c)).width(),
                         qPrintable(where + ": " + m->index(r, c).data().toString()));
        }
    };
    for (int i = 0; i < picker.ComboBox1->count(); ++i) {
        picker.ComboBox1->setCurrentIndex(i);
        check(picker.ComboBox1->itemText(i));
    }
    picker.ComboBox1->setCurrentIndex(0);
    QTest::keyClicks(picker.Edit1, QStringLiteral("610"));
    // Without rows the width check that follows would pass without looking at a cell.
    QVERIFY(view->model()->rowCount() > 0);
    check(QStringLiteral("610"));
}

void CatalogoTest::oneFormatPerColumn_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::newRow("W tf: 8,0 beside 6,6") << 0 << "tf\n(mm)" << "W 200 x 22,5" << "8,0" << 1;
    QTest::newRow("W d: a tenth, as W 100 needs") << 0 << "d\n(mm)" << "W 310 x 52,0" << "317,0" << 1;
    // 12,7 needs one decimal, but the column's other rows need two, so it is written "12,70".
    QTest::newRow("L e: two decimals") << 4 << "e\n(mm)" << "L 101,6 x 12,7" << "12,70" << 2;
    QTest::newRow("L e: 1/8\" as the designation writes it") << 4 << "e\n(mm)" << "L 25,4 x 3,18" << "3,18" << 2;
}

// A millimetre column writes every row with the same number of decimals.
void CatalogoTest::oneFormatPerColumn()
{
    QFETCH(int, series);
    QFETCH(QString, header);
    QFETCH(QString, designation);
    QFETCH(QString, text);
    QFETCH(int, decimals);
    TCatalogo_Perfis picker(*dc, *reg, CatalogueUse::Browse);
    picker.ComboBox1->setCurrentIndex(series);
    const QAbstractItemModel* m = picker.StringGrid1->model();
    // Found by header text, because the inch column shifts the positions in some series.
    int column = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == header)
            column = c;
    QVERIFY(column >= 0);
    QVERIFY(m->rowCount() > 10);
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString cell = m->index(r, column).data().toString();
        QCOMPARE(cell.contains(','), decimals > 0);
        // Counts the digits after the comma: "12,70" has 5 characters with the comma at 2, so 5 -
        // 2 - 1 = 2. The cast gives `QCOMPARE` the same type on both sides.
        QCOMPARE(decimals > 0 ? cell.size() - cell.indexOf(',') - 1 : 0, qsizetype(decimals));
        if (m->index(r, 0).data().toString() == designation)
            QCOMPARE(cell, text);
    }
}

// The I, U and L series show their inch names beside the designations, and
// the search box finds them by either.
void CatalogoTest::inchNamesShownAndFound()
{
    TCatalogo_Perfis picker(*dc, *reg, CatalogueUse::Browse);
    picker.ComboBox1->setCurrentIndex(4);
    // Typed without the closing inch mark: part of the name is enough to find it.
    QTest::keyClicks(picker.Edit1, QStringLiteral("L 2\" x 3/16"));
    QCOMPARE(listed(picker), QStringList{QStringLiteral("L 50,8 x 4,76")});
    QCOMPARE(picker.StringGrid1->model()->index(0, 1).data().toString(), QStringLiteral("L 2\" x 3/16\""));
    // Its principal axes: α 45° for equal legs.
    const QAbstractItemModel* m = picker.StringGrid1->model();
    QString alpha;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == QStringLiteral("α\n(°)"))
            alpha = m->index(0, c).data().toString();
    QCOMPARE(alpha, QStringLiteral("45,00"));
    // `keyClicks` adds to the text already in the box, so the old search has to go first.
    picker.Edit1->clear();
    picker.ComboBox1->setCurrentIndex(2);
    QTest::keyClicks(picker.Edit1, QStringLiteral("I 3\""));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(listed(picker), (QStringList{QStringLiteral("I 76,2 x 11,2"), QStringLiteral("I 76,2 x 8,48")}));
}

void CatalogoTest::sortByColumn()
{
    TCatalogo_Perfis picker(*dc, *reg, CatalogueUse::Browse);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QTest::keyClicks(picker.Edit1, "W 2");
    QHeaderView* header = picker.StringGrid1->horizontalHeader();
    // Clicks the middle of the section, away from the borders where a press would resize the
    // column instead of sorting it.
    const auto clickHeader = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                                 header->height() / 2));
    };
    // Takes the number behind each cell from `Qt::UserRole`, not the formatted text, which has a
    // comma.
    const auto column = [&](int c) {
        QList<double> values;
        QAbstractItemModel* m = picker.StringGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            values << m->index(r, c).data(Qt::UserRole).toDouble();
        return values;
    };
    // Taken before any header is clicked, as the order to come back to at the end.
    const QStringList byDesignation = listed(picker);

    clickHeader(7);  // Ag
    QList<double> ag = column(7);
    QVERIFY(ag.size() > 10);
    QVERIFY(std::is_sorted(ag.begin(), ag.end()));
    QCOMPARE(picker.StringGrid1->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Ag\n(cm²)"));
    clickHeader(7);
    ag = column(7);
    // Sorted when read backwards means descending, so the second click must have reversed the
    // order.
    QVERIFY(std::is_sorted(ag.rbegin(), ag.rend()));
    // Numbers sort as numbers: "1305" after "634,9", not before.
    QVERIFY(ag.first() > 100 && ag.last() < 20);

    clickHeader(0);
    QStringList again = listed(picker);
    // One click may leave the designations ascending or descending, depending on the header's
    // state; a second click turns them round. Either way the catalogue's original order must be
    // reachable.
    if (again != byDesignation)
        clickHeader(0);
    QCOMPARE(listed(picker), byDesignation);
}

void CatalogoTest::pickReturnsTheShape_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("result");
    QTest::newRow("OK") << "OK" << "W 310 x 52,0";
    QTest::newRow("double click on the row") << "double click" << "W 310 x 52,0";
    QTest::newRow("Enter in the search box") << "Enter" << "W 310 x 21,0";
    // Starts from the first row, the one plain Enter returns, and moves two rows down.
    QTest::newRow("Down twice in the search box, Enter") << "Down" << "W 310 x 28,3";
    QTest::newRow("Cancelar") << "Cancelar" << "";
    QTest::newRow("Escape") << "Escape" << "";
}

void CatalogoTest::pickReturnsTheShape()
{
    QFETCH(QString, how);
    QFETCH(QString, result);
    // Queued before `pickShape`, which blocks until the dialog closes; these steps run while it is
    // open.
    driver.expect("TCatalogo_Perfis", [how](QWidget* w) {
        auto* picker = static_cast<TCatalogo_Perfis*>(w);
        const CloseWhenLeft closer{picker};
        QTest::keyClicks(picker->Edit1, "W 310");
        if (how == "OK") {
            clickRow(*picker, "W 310 x 52,0");
            QCOMPARE(picker->current()->shape.designation, std::string("W 310 x 52,0"));
            clickButton(picker->BitBtn1);
        } else if (how == "double click") {
            clickRow(*picker, "W 310 x 52,0", true);
        } else if (how == "Enter") {
            QTest::keyClick(picker->Edit1, Qt::Key_Return);
        } else if (how == "Down") {
            QTest::keyClick(picker->Edit1, Qt::Key_Down);
            QTest::keyClick(picker->Edit1, Qt::Key_Down);
            // Down moves the selection while the focus stays in the search box, so the Enter that
            // follows is still typed there.
            QCOMPARE(picker->focusWidget(), picker->Edit1);
            QTest::keyClick(picker->Edit1, Qt::Key_Return);
        } else if (how == "Cancelar") {
            // A row is chosen on purpose: cancelling must return nothing even then.
            clickRow(*picker, "W 310 x 52,0");
            clickButton(picker->BitBtn2);
        } else {
            QTest::keyClick(picker->Edit1, Qt::Key_Escape);
        }
    });
    const CatalogueEntry* chosen = pickShape(*dc, *reg, CatalogueUse::RolledI);
    QVERIFY(driver.waitFinished());
    // A null result becomes an empty string, which is what the Cancelar and Escape rows expect.
    QCOMPARE(chosen ? QString::fromStdString(chosen->shape.designation) : QString(), result);
}

void CatalogoTest::copiesTheRowWithCommaDecimals()
{
    TCatalogo_Perfis picker(*dc, *reg, CatalogueUse::Browse);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QTest::keyClicks(picker.Edit1, "310 x 52");
    // Emptied so that text left from before cannot make the check pass.
    QGuiApplication::clipboard()->clear();
    clickButton(picker.BitBtn3);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    // Header, row, and the empty piece after the final line break.
    QCOMPARE(lines.size(), 3);
    // The line break inside each header becomes a space, "d\n(mm)" turning into "d (mm)";
    // otherwise one header would spread over several lines.
    QVERIFY2(lines[0].startsWith("Perfil\tMassa (kg/m)\td (mm)\tbf (mm)\ttw (mm)\ttf (mm)\tR (mm)\tAg (cm²)\tIx (cm⁴)"),
             qPrintable(lines[0]));
    // W 310 x 52,0: A = 67,03 cm², 52,62 kg/m, Ix = 11909 cm⁴.
    QVERIFY2(lines[1].startsWith("W 310 x 52,0\t52,62\t317,0\t167,0\t7,6\t13,2\t10,0\t67,03\t11909\t"),
             qPrintable(lines[1]));
    QVERIFY2(!lines[1].contains('.'), qPrintable(lines[1]));
    // Equal numbers of tabs keep each value under its header when pasted into a spreadsheet.
    QCOMPARE(lines[0].count('\t'), lines[1].count('\t'));
    QCOMPARE(lines[2], QString());

    // Ctrl+C in the table does the same.
    QGuiApplication::clipboard()->clear();
    picker.StringGrid1->setFocus();
    QTest::keySequence(picker.StringGrid1, QKeySequence::Copy);
    // `value(1)` gives an empty string if nothing was copied, so the comparison fails instead of
    // indexing out of range.
    QCOMPARE(QGuiApplication::clipboard()->text().split('\n').value(1), lines[1]);
}

void CatalogoTest::drawsTheSelectedShape()
{
    TCatalogo_Perfis picker(*dc, *reg, CatalogueUse::Browse);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    for (int s = 0; s < picker.ComboBox1->count(); ++s) {
        picker.ComboBox1->setCurrentIndex(s);
        QAbstractItemModel* m = picker.StringGrid1->model();
        // The last row, since the first is selected already and clicking it would prove nothing
        // where a series has several rows.
        const QString last = m->index(m->rowCount() - 1, 0).data().toString();
        clickRow(picker, last);
        QCOMPARE(QString::fromStdString(picker.current()->shape.designation), last);
        QCOMPARE(picker.PaintBox1->shape(), picker.current());
        // Grabbing renders the widget, so the drawing code runs for a shape of each series; the
        // pixels themselves are not compared.
        QVERIFY(!picker.PaintBox1->grab().isNull());
    }
}

void CatalogoTest::menuOpensThePickerToBrowse()
{
    TForm3* main = showMainWindow();
    // Has to be queued before `trigger`, which does not return while the picker is open.
    driver.expect("TCatalogo_Perfis", [](QWidget* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Catálogo de perfis"));
        auto* picker = static_cast<TCatalogo_Perfis*>(w);
        QVERIFY(!picker->BitBtn1->isVisible());
        QCOMPARE(picker->focusWidget(), picker->Edit1);
        clickButton(picker->BitBtn2);
    });
    QAction* item = main->findChild<QAction*>("Catalogodeperfis1");
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("&Catálogo de perfis"));
    item->trigger();
    QVERIFY(driver.waitFinished());
    // Browsing must leave the state as it was.
    QCOMPARE(dc->Etapa, 0);
}

// Supplies `main` with the application object. The moc output is included after it because the
// `Q_OBJECT` class is defined in this source and not in a header.
QTEST_MAIN(CatalogoTest)
#include "CatalogoTest.moc"
