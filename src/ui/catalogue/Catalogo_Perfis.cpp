/*
 * Shows the catalogue of shapes in a table that the user narrows by series and by search text,
 * next to a drawing of the current row, and hands back the shape picked. The table model rebuilds
 * its columns and rows whenever the series or the text changes, and its rows are pointers into the
 * catalogue's own vector, which the selection, the drawing and the result also use. A sorting
 * proxy stands between model and view, so view rows must be mapped to model rows before an entry
 * is looked up. After a reset the dialog resizes the columns and selects a row again, and that
 * selection decides which buttons are enabled.
 */
#include "Catalogo_Perfis.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "DesenhoPerfil.h"
#include "TextosCatalogo.h"
#include "core/catalogue/Catalogue.h"
#include "ui/kit/FaultGuard.h"

namespace {
// The catalogue, or nothing when its computation stopped on a fault (the
// window has reported it already).
const std::vector<CatalogueEntry>* entries()
{
    // The address returned is that of the catalogue's own vector, not a copy, so pointers to its
    // elements can be kept in rows_ and compared later.
    try {
        return &catalogue();
    } catch (const FloatingPointFault&) {
        return nullptr;
    }
}

using Format = CatalogueTableModel::Format;

// The designation formats give an empty text here because they have no number to write; cell()
// handles them before it gets this far.
QString formatted(double v, const CatalogueTableModel::Column& c)
{
    switch (c.format) {
    case Format::Designation:
    case Format::InchName: return {};
    case Format::Fixed2: return textoDuasCasas(v);
    case Format::Millimetres: return textoMmCom(v, c.decimals);
    case Format::Significant4: return textoQuatroAlgarismos(v);
    }
    return {};
}

// Decimals a nominal dimension needs as the tables write it (at most two).
int decimalsOf(double mm)
{
    // Counts the characters after the separator in the written text: "6,35" has 4 characters with
    // the separator at 1, so 4 - 1 - 1 = 2; a text without a separator gives 0.
    const QString text = textoMm(mm);
    int at = -1;  // the decimal separator, whichever the locale writes
    for (int i = 0; i < text.size() && at < 0; ++i)
        if (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(','))
            at = i;
    return at < 0 ? 0 : static_cast<int>(text.size()) - at - 1;
}

// These columns are created with a null value function, so callers must make this test, or an
// equal one, before they call c.value.
bool isDesignation(Format f) { return f == Format::Designation || f == Format::InchName; }

// The exact comparison is what splits the angles in two lists: legs of 50 and 50 count as equal,
// 75 and 50 do not. The unequal filter negates this same test, so an angle falls in exactly one of
// them.
bool equalLegs(const CatalogueEntry& e) { return e.shape.series == Series::L && e.shape.d == e.shape.bf; }
}  // namespace

// Fixes the list of filters for the given use, then builds the table for the first time. filters_
// must be filled before rebuild(), which reads the current filter from it with at().
CatalogueTableModel::CatalogueTableModel(CatalogueUse use, QObject* parent) : QAbstractTableModel(parent)
{
    // The series is captured by value because the predicate is stored in the filter and runs long
    // after this call has returned.
    const auto series = [](Series s) { return [s](const CatalogueEntry& e) { return e.shape.series == s; }; };
    const Filter w{QStringLiteral("W (I de abas paralelas)"), series(Series::W), false};
    const Filter hp{QStringLiteral("HP (H de abas paralelas)"), series(Series::HP), false};
    const Filter i{QStringLiteral("I (padrão americano)"), series(Series::I), false};
    const Filter u{QStringLiteral("U (padrão americano)"), series(Series::U), false};
    // The third member marks the angle filters; rebuild() uses it to choose the leg columns and
    // the principal-axis properties.
    const Filter l{QStringLiteral("L (cantoneiras)"), series(Series::L), true};
    const Filter iguais{QStringLiteral("L (cantoneiras de abas iguais)"), equalLegs, true};
    const Filter desiguais{QStringLiteral("L (cantoneiras de abas desiguais)"),
                           [](const CatalogueEntry& e) { return e.shape.series == Series::L && !equalLegs(e); },
                           true};
    // The fourth member, given just for the two tube filters, is what rebuild() tests to choose
    // the tube columns; TC and TR need separate marks because their dimensions differ.
    const Filter tc{QStringLiteral("TC (tubos circulares)"), series(Series::TC), false, Series::TC};
    const Filter tr{QStringLiteral("TR (tubos retangulares e quadrados)"), series(Series::TR), false, Series::TR};
    switch (use) {
    case CatalogueUse::Browse: filters_ = {w, hp, i, u, l, tc, tr}; break;
    case CatalogueUse::CircularTube: filters_ = {tc}; break;
    case CatalogueUse::RectangularTube: filters_ = {tr}; break;
    case CatalogueUse::RolledI: filters_ = {w, hp, i}; break;
    case CatalogueUse::Channel: filters_ = {u}; break;
    case CatalogueUse::EqualAngle: filters_ = {iguais}; break;
    case CatalogueUse::UnequalAngle: filters_ = {desiguais}; break;
    }
    rebuild();
}

void CatalogueTableModel::setFilter(int index)
{
    // Besides the unchanged index, this turns away the -1 a combo box reports when it has no
    // current item, which would otherwise become a huge index in rebuild().
    if (index < 0 || index >= static_cast<int>(filters_.size()) || index == filter_)
        return;
    filter_ = index;
    rebuild();
}

void CatalogueTableModel::setSearch(const QString& text)
{
    if (text == search_)
        return;
    // The filter stays as it is, just as setFilter() keeps the search text: rebuild() applies
    // both, so a text typed for one series goes on narrowing the next one chosen.
    search_ = text;
    rebuild();
}

// Recreates columns, rows and the text cache for the current filter and search. The columns come
// first, because the row pass also settles how many decimals their millimetre columns need.
void CatalogueTableModel::rebuild()
{
    // Columns and rows both change, so views are told of a full reset. Between this call and
    // endResetModel() the members do not agree with one another and must not be read through the
    // model.
    beginResetModel();
    const Filter& f = filters_.at(static_cast<std::size_t>(filter_));
    // The channel filter is recognised by the first letter of its label, so rewording that label
    // also affects the x column and the flange slenderness heading below.
    const bool channel = !f.angles && f.label.startsWith(QLatin1Char('U'));
    using E = const CatalogueEntry&;
    const QString mm = QStringLiteral("mm"), cm = QStringLiteral("cm"), cm2 = QStringLiteral("cm²"),
                  cm3 = QStringLiteral("cm³"), cm4 = QStringLiteral("cm⁴"), cm6 = QStringLiteral("cm⁶");
    columns_.clear();
    columns_.push_back({QStringLiteral("Perfil"), {}, {}, Format::Designation, nullptr});
    // The inch column appears if at least one shape of the series has an inch name. The search
    // text is left out of the test, so the column does not come and go while the user types.
    bool inches = false;
    if (const auto* all = entries())
        for (const CatalogueEntry& e : *all)
            inches = inches || (f.accepts(e) && !e.inchName.empty());
    if (inches)
        columns_.push_back({QStringLiteral("Polegadas"), {}, QStringLiteral("Designação em polegadas"),
                            Format::InchName, nullptr});
    columns_.push_back({QStringLiteral("Massa"), QStringLiteral("kg/m"),
                        QStringLiteral("Massa por metro, da área e de 7850 kg/m³"), Format::Fixed2,
                        [](E e) { return e.properties.mass; }});
    const bool tube = f.tube == Series::TC || f.tube == Series::TR;
    // The shape's fields are shared by the series and change meaning with them: d is the diameter
    // of a circular tube, the height of a rectangular one and the longer leg of an angle, while tf
    // is the wall, leg or flange thickness. Each branch gives them the right headings.
    if (f.tube == Series::TC) {
        columns_.push_back({QStringLiteral("D"), mm, QStringLiteral("Diâmetro externo"), Format::Millimetres,
                            [](E e) { return e.shape.d; }});
        columns_.push_back({QStringLiteral("t"), mm, QStringLiteral("Espessura de cálculo da parede"),
                            Format::Millimetres, [](E e) { return e.shape.tf; }});
    } else if (f.tube == Series::TR) {
        columns_.push_back({QStringLiteral("H"), mm, QStringLiteral("Altura"), Format::Millimetres,
                            [](E e) { return e.shape.d; }});
        columns_.push_back({QStringLiteral("B"), mm, QStringLiteral("Largura"), Format::Millimetres,
                            [](E e) { return e.shape.bf; }});
        columns_.push_back({QStringLiteral("t"), mm, QStringLiteral("Espessura de cálculo da parede"),
                            Format::Millimetres, [](E e) { return e.shape.tf; }});
        columns_.push_back({QStringLiteral("R"), mm, QStringLiteral("Raio externo dos cantos"), Format::Millimetres,
                            [](E e) { return e.shape.R; }});
    } else if (f.angles) {
        columns_.push_back({QStringLiteral("A"), mm, QStringLiteral("Aba ao longo de Y (a maior)"),
                            Format::Millimetres, [](E e) { return e.shape.d; }});
        columns_.push_back({QStringLiteral("B"), mm, QStringLiteral("Aba ao longo de X"), Format::Millimetres,
                            [](E e) { return e.shape.bf; }});
        columns_.push_back({QStringLiteral("e"), mm, QStringLiteral("Espessura das abas"), Format::Millimetres,
                            [](E e) { return e.shape.tf; }});
    } else {
        columns_.push_back({QStringLiteral("d"), mm, QStringLiteral("Altura total"), Format::Millimetres,
                            [](E e) { return e.shape.d; }});
        columns_.push_back({QStringLiteral("bf"), mm, QStringLiteral("Largura da mesa"), Format::Millimetres,
                            [](E e) { return e.shape.bf; }});
        columns_.push_back({QStringLiteral("tw"), mm, QStringLiteral("Espessura da alma"), Format::Millimetres,
                            [](E e) { return e.shape.tw; }});
        columns_.push_back({QStringLiteral("tf"), mm, QStringLiteral("Espessura da mesa (média, nas mesas inclinadas)"),
                            Format::Millimetres, [](E e) { return e.shape.tf; }});
    }
    // Tubes are left out because the rectangular ones already have their outer corner radius under
    // the same heading, and the circular ones have no corners.
    if (!tube)
        columns_.push_back({QStringLiteral("R"), mm, QStringLiteral("Raio de concordância"), Format::Millimetres,
                            [](E e) { return e.shape.R; }});
    columns_.push_back({QStringLiteral("Ag"), cm2, QStringLiteral("Área bruta"), Format::Fixed2,
                        [](E e) { return e.properties.A; }});
    columns_.push_back({QStringLiteral("Ix"), cm4, {}, Format::Significant4, [](E e) { return e.properties.Ix; }});
    columns_.push_back({QStringLiteral("Iy"), cm4, {}, Format::Significant4, [](E e) { return e.properties.Iy; }});
    columns_.push_back({QStringLiteral("Wx"), cm3, QStringLiteral("Módulo resistente elástico, na fibra extrema"),
                        Format::Significant4, [](E e) { return e.properties.Wx; }});
    columns_.push_back({QStringLiteral("Wy"), cm3, QStringLiteral("Módulo resistente elástico, na fibra extrema"),
                        Format::Significant4, [](E e) { return e.properties.Wy; }});
    columns_.push_back({QStringLiteral("Zx"), cm3, QStringLiteral("Módulo resistente plástico"),
                        Format::Significant4, [](E e) { return e.properties.Zx; }});
    columns_.push_back({QStringLiteral("Zy"), cm3, QStringLiteral("Módulo resistente plástico"),
                        Format::Significant4, [](E e) { return e.properties.Zy; }});
    columns_.push_back({QStringLiteral("rx"), cm, {}, Format::Fixed2, [](E e) { return e.properties.rx; }});
    columns_.push_back({QStringLiteral("ry"), cm, {}, Format::Fixed2, [](E e) { return e.properties.ry; }});
    // An angle's principal axes are not parallel to its legs, so Ix and Iy do not describe its
    // weakest direction; hence the extra Iw, Iz, rz and α, along with both centroid distances.
    if (f.angles) {
        columns_.push_back({QStringLiteral("x"), cm, QStringLiteral("Distância do centro de gravidade à face externa da aba vertical"),
                            Format::Fixed2, [](E e) { return e.properties.xc; }});
        columns_.push_back({QStringLiteral("y"), cm, QStringLiteral("Distância do centro de gravidade à face externa da aba horizontal"),
                            Format::Fixed2, [](E e) { return e.properties.yc; }});
        columns_.push_back({QStringLiteral("Iw"), cm4, QStringLiteral("Momento de inércia em torno do eixo principal de maior inércia"),
                            Format::Significant4, [](E e) { return e.properties.Iw; }});
        columns_.push_back({QStringLiteral("Iz"), cm4, QStringLiteral("Momento de inércia em torno do eixo principal de menor inércia"),
                            Format::Significant4, [](E e) { return e.properties.Iz; }});
        columns_.push_back({QStringLiteral("rz"), cm, QStringLiteral("Raio de giração em torno do eixo principal de menor inércia"),
                            Format::Fixed2, [](E e) { return e.properties.rz; }});
        columns_.push_back({QStringLiteral("α"), QStringLiteral("°"),
                            QStringLiteral("Ângulo do eixo X (aba B) ao eixo principal de maior inércia, anti-horário"),
                            Format::Fixed2, [](E e) { return e.properties.alpha; }});
    } else if (!tube) {
        columns_.push_back({QStringLiteral("rt"), cm,
                            QStringLiteral("Raio de giração da mesa comprimida com 1/3 da alma comprimida"),
                            Format::Fixed2, [](E e) { return e.properties.rt; }});
        // Of the shapes that reach this branch, the channel is the one not symmetrical about its
        // vertical axis, so its centroid has to be located.
        if (channel)
            columns_.push_back({QStringLiteral("x"), cm, QStringLiteral("Distância do centro de gravidade às costas da alma"),
                                Format::Fixed2, [](E e) { return e.properties.xc; }});
    }
    columns_.push_back({QStringLiteral("It"), cm4, QStringLiteral("Constante de torção"), Format::Significant4,
                        [](E e) { return e.properties.It; }});
    if (tube) {
        // Both tube series read the same flangeSlenderness property; just the heading and the tip
        // differ. For a rectangular tube with B = 100 and t = 5, the b of the tip is 100 - 15 =
        // 85, and b/t is 17.
        columns_.push_back({f.tube == Series::TC ? QStringLiteral("D/t") : QStringLiteral("b/t"), {},
                            f.tube == Series::TC ? QStringLiteral("Esbeltez da parede")
                                                 : QStringLiteral("Esbeltez da parede mais larga (b = B − 3t)"),
                            Format::Fixed2, [](E e) { return e.properties.flangeSlenderness; }});
    } else {
        columns_.push_back({QStringLiteral("Cw"), cm6, QStringLiteral("Constante de empenamento"),
                            Format::Significant4, [](E e) { return e.properties.Cw; }});
    }
    if (!f.angles && !tube) {
        // The heading follows the series while the number comes from one property: a channel's
        // flange projects to one side of the web, so its whole width counts, and an I's flange
        // projects to both, so half does.
        columns_.push_back({channel ? QStringLiteral("bf/tf") : QStringLiteral("bf/2tf"), {},
                            QStringLiteral("Esbeltez da mesa"), Format::Fixed2,
                            [](E e) { return e.properties.flangeSlenderness; }});
        columns_.push_back({QStringLiteral("d'/tw"), {}, QStringLiteral("Esbeltez da alma (d': parte plana da alma)"),
                            Format::Fixed2, [](E e) { return e.properties.webSlenderness; }});
    }

    rows_.clear();
    if (const auto* all = entries())
        for (const CatalogueEntry& e : *all) {
            // Shapes of other series are dropped before the decimals are settled, so they cannot
            // influence how this table writes its dimensions.
            if (!f.accepts(e))
                continue;
            // The format follows the series, not the search: typing does not
            // change how a column writes its numbers.
            // W and HP to a tenth of a millimetre, as the makers' tables
            // (the ASTM sizes given from inches have more).
            const bool tenths = e.shape.series == Series::W || e.shape.series == Series::HP;
            // Each millimetre column takes the largest number of decimals one of its shapes needs:
            // with 8 and 7,1 in a column both get one decimal, and 8 is written to match. The cap
            // is two, or one for W and HP, where a value such as 4,32 counts as one decimal. Since
            // the columns were just recreated, nothing carries over from the previous series.
            for (Column& c : columns_)
                if (c.format == Format::Millimetres)
                    c.decimals = std::max(c.decimals, std::min(tenths ? 1 : 2, decimalsOf(c.value(e))));
            // The search must come after the decimals have been updated; testing it earlier would
            // let the typed text change the number format. The row stores the entry's address in
            // the catalogue.
            if (matchesSearch(e, search_.toStdString()))
                rows_.push_back(&e);
        }
    // One null string per cell, row after row; null means not written yet, and text() fills it on
    // demand. It needs the final row and column counts, and drops texts written for the previous
    // table.
    texts_.assign(rows_.size() * columns_.size(), QString());
    endResetModel();
}

// Writes a cell the first time it is asked for and keeps it for later repaints. The reference
// points into texts_, so it holds just until the next rebuild().
const QString& CatalogueTableModel::text(int row, int column) const
{
    // The cells lie row by row: with 20 columns, row 2 and column 3 are at 2 × 20 + 3 = 43. The
    // factors are widened before multiplying, and at() throws if the position is outside the
    // cache.
    QString& t = texts_.at(static_cast<std::size_t>(row) * columns_.size() + static_cast<std::size_t>(column));
    if (t.isNull())
        t = cell(*entry(row), columns_.at(static_cast<std::size_t>(column)));
    return t;
}

QString CatalogueTableModel::cell(const CatalogueEntry& e, const Column& c) const
{
    // The two name columns must be dealt with before formatted(), since their value function is
    // null and could not be called.
    if (c.format == Format::Designation)
        return QString::fromStdString(e.shape.designation);
    if (c.format == Format::InchName)
        return QString::fromStdString(e.inchName);
    return formatted(c.value(e), c);
}

// Gives the titles on one line separated by tabs, in the column order of rowLine(), so that a
// spreadsheet puts each title above its value. Units follow in parentheses, without the line break
// headerData() uses.
QString CatalogueTableModel::headerLine() const
{
    QStringList parts;
    for (const Column& c : columns_)
        parts << (c.unit.isEmpty() ? c.name : QStringLiteral("%1 (%2)").arg(c.name, c.unit));
    return parts.join(QLatin1Char('\t'));
}

// The row is one of this model, not of the sorted view, so callers must map it through the proxy
// first.
QString CatalogueTableModel::rowLine(int row) const
{
    QStringList parts;
    for (const Column& c : columns_)
        parts << cell(*entry(row), c);
    return parts.join(QLatin1Char('\t'));
}

int CatalogueTableModel::rowCount(const QModelIndex& parent) const
{
    // Qt also asks for the children of a cell; a flat table must answer 0 for a valid parent, or
    // the model would look like a tree.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CatalogueTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant CatalogueTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const CatalogueEntry& e = *entry(index.row());
    const Column& c = columns_.at(static_cast<std::size_t>(index.column()));
    switch (role) {
    case Qt::DisplayRole: return text(index.row(), index.column());
    case Qt::UserRole:
        // The sort key of the name columns is the shape's position in the catalogue, so they sort
        // in catalogue order; as text, "W 1000" would come before "W 200". The subtraction needs
        // the entry to lie in the catalogue's vector, which rebuild() ensures, and a row exists
        // only if entries() gave a catalogue.
        if (isDesignation(c.format))
            return static_cast<qlonglong>(&e - entries()->data());
        // Numbers sort by their full value, not by the text shown: 12.341 and 12.344 keep their
        // order although both read 12,34.
        return c.value(e);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(isDesignation(c.format) ? Qt::AlignLeft | Qt::AlignVCenter
                                                                   : Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant CatalogueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns_.size()))
        return {};
    const Column& c = columns_.at(static_cast<std::size_t>(section));
    // A column without a unit still gets a line break, so its name stands on the first line, level
    // with the names of the others.
    if (role == Qt::DisplayRole)
        return c.unit.isEmpty() ? c.name + QStringLiteral("\n") : QStringLiteral("%1\n(%2)").arg(c.name, c.unit);
    if (role == Qt::ToolTipRole && !c.tip.isEmpty())
        return c.tip;
    return {};
}

TCatalogo_Perfis::TCatalogo_Perfis(DesignCase& state, Windows& windows, CatalogueUse use)
    : Window(QStringLiteral("TCatalogo_Perfis"), state, windows), use_(use)
{
    setWindowTitle(QStringLiteral("Catálogo de perfis"));
    setClosable(true);
    {
        // The catalogue is requested here, ahead of the model, so that a fault passes through
        // guarded(); entries(), which the model uses, would just turn it into an empty table. The
        // braces end the life of busy as soon as the call is over.
        BusyCursor busy;
        guarded([] { catalogue(); });
    }

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* serie = makeLabel(QStringLiteral("Label1"), QStringLiteral("&Série:"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    serie->setBuddy(ComboBox1);
    auto* procura = makeLabel(QStringLiteral("Label2"), QStringLiteral("&Procurar:"));
    Edit1 = makeEdit(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("designação, por exemplo 310 ou L 2\""));
    Edit1->setClearButtonEnabled(true);
    Edit1->setToolTip(QStringLiteral("Parte da designação do perfil procurado na série escolhida"));
    procura->setBuddy(Edit1);
    top->addWidget(serie);
    top->addWidget(ComboBox1);
    top->addSpacing(16);
    top->addWidget(procura);
    top->addWidget(Edit1, 1);
    layout->addLayout(top);

    model_ = new CatalogueTableModel(use, this);
    // The items are added in the order of the model's filters, so the combo box index is the
    // filter index, as ComboBox1Change() assumes. The signal is connected further down, so filling
    // the box does not rebuild the model.
    for (const auto& f : model_->filters())
        ComboBox1->addItem(f.label);
    // With a single series, as for channels or tubes, there is nothing to choose; the box then
    // just tells which series is listed.
    ComboBox1->setEnabled(ComboBox1->count() > 1);
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    // Sorting must use the raw values data() gives for this role; the default display role would
    // compare the formatted texts.
    proxy_->setSortRole(Qt::UserRole);

    auto* split = new QSplitter(Qt::Horizontal, this);
    StringGrid1 = new QTableView(split);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setModel(proxy_);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSortingEnabled(true);
    StringGrid1->sortByColumn(0, Qt::AscendingOrder);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 8);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(36);
    // Sized by sizeColumns() when the rows change, not by Qt to every row
    // on every layout.
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->setAlternatingRowColors(true);
    // Tab then moves on to the buttons, following the tab order set below, instead of walking from
    // cell to cell.
    StringGrid1->setTabKeyNavigation(false);
    PaintBox1 = new DesenhoPerfil(split);
    split->addWidget(StringGrid1);
    split->addWidget(PaintBox1);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setChildrenCollapsible(false);
    layout->addWidget(split, 1);

    auto* bottom = new QHBoxLayout;
    Label3 = makeLabel(QStringLiteral("Label3"), QString());
    auto* note = makeLabel(QStringLiteral("Label4"),
                           QStringLiteral("Propriedades calculadas a partir das dimensões nominais."));
    note->setEnabled(false);
    BitBtn3 = makeButton(QStringLiteral("BitBtn3"), QStringLiteral("&Copiar"));
    BitBtn3->setToolTip(QStringLiteral("Copia a linha selecionada, com os títulos, para a área de transferência"));
    BitBtn1 = makeButton(QStringLiteral("BitBtn1"), QStringLiteral("OK"));
    BitBtn2 = makeButton(QStringLiteral("BitBtn2"),
                         use == CatalogueUse::Browse ? QStringLiteral("Fechar") : QStringLiteral("Cancelar"));
    bottom->addWidget(Label3);
    bottom->addSpacing(12);
    bottom->addWidget(note, 1);
    bottom->addWidget(BitBtn3);
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);
    layout->addLayout(bottom);
    // While browsing there is nothing to confirm, so OK is hidden and the closing button takes
    // over as default. In the other uses Enter, even from the search field, presses OK and takes
    // the selected row.
    BitBtn1->setVisible(use != CatalogueUse::Browse);
    (use == CatalogueUse::Browse ? BitBtn2 : BitBtn1)->setDefault(true);

    setTabOrder(ComboBox1, Edit1);
    setTabOrder(Edit1, StringGrid1);
    setTabOrder(StringGrid1, BitBtn3);
    setTabOrder(BitBtn3, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TCatalogo_Perfis::ComboBox1Change);
    connect(Edit1, &QLineEdit::textChanged, this, &TCatalogo_Perfis::Edit1Change);
    // A click makes the row current before it selects it: follow both.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TCatalogo_Perfis::selectionChanged);
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TCatalogo_Perfis::selectionChanged);
    // Slots run in the order they were connected: the view, attached to the proxy by setModel(),
    // has handled the reset by the time these two run, and the columns get their widths before the
    // selection is scrolled into view.
    connect(proxy_, &QAbstractItemModel::modelReset, this, &TCatalogo_Perfis::sizeColumns);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &TCatalogo_Perfis::keepSelectionVisible);
    connect(StringGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (use_ != CatalogueUse::Browse)
            BitBtn1Click();
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TCatalogo_Perfis::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TCatalogo_Perfis::BitBtn3Click);
    // The shortcut works only while the table has the focus, so the usual copy key in the search
    // field still copies the text selected there.
    auto* copy = new QShortcut(QKeySequence::Copy, StringGrid1, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &TCatalogo_Perfis::BitBtn3Click);

    Edit1->installEventFilter(this);
    // The model was filled before the signals were connected, so the work done after a reset has
    // to be started by hand this once; it also selects the first row.
    sizeColumns();
    keepSelectionVisible();
    Edit1->setFocus();
    sizeOnFirstShow(QSize(1180, 620));
}

TCatalogo_Perfis::~TCatalogo_Perfis() = default;

// Lets the user move through the table while typing: vertical movement keys pressed in the search
// field are sent to the table, and the focus stays where it is. Returning true keeps the field
// from handling them as well.
bool TCatalogo_Perfis::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QApplication::sendEvent(StringGrid1, event);
            return true;
        default: break;
        }
    }
    return Window::eventFilter(watched, event);
}

// Gives the shape of the selected row, or null. A current index is not enough, because a row can
// be current without being selected; both are required, so that the buttons and the drawing agree
// with what the table highlights.
const CatalogueEntry* TCatalogo_Perfis::current() const
{
    const QModelIndex index = StringGrid1->selectionModel()->currentIndex();
    if (!index.isValid() || !StringGrid1->selectionModel()->isRowSelected(index.row(), {}))
        return nullptr;
    // The index belongs to the sorted view; without the mapping, a different shape would be
    // returned as soon as the sort order differs from the model's.
    return model_->entry(proxy_->mapToSource(index).row());
}

void TCatalogo_Perfis::ComboBox1Change()
{
    model_->setFilter(ComboBox1->currentIndex());
}

void TCatalogo_Perfis::Edit1Change()
{
    model_->setSearch(Edit1->text());
}

// Each column as wide as its header and its widest cell, as sizing to the
// contents makes it, without laying out every cell: the cells' widths are
// estimated from their characters' advances, and only the few widest are
// measured as the table draws them.
void TCatalogo_Perfis::sizeColumns()
{
    constexpr std::size_t medidas = 3;  // cells measured per column
    QHeaderView* header = StringGrid1->horizontalHeader();
    const QFontMetrics metricas(StringGrid1->font());
    // Advances are measured once per character and reused; the cells are mostly digits and
    // separators, so few measurements serve the whole table.
    QHash<QChar, int> avancos;
    const auto estimativa = [&](const QString& texto) {
        int largura = 0;
        for (const QChar ch : texto) {
            auto it = avancos.find(ch);
            if (it == avancos.end())
                it = avancos.insert(ch, metricas.horizontalAdvance(ch));
            largura += *it;
        }
        return largura;
    };
    const int linhas = proxy_->rowCount();
    const int grade = StringGrid1->showGrid() ? 1 : 0;
    std::vector<std::pair<int, int>> estimadas;  // (estimated width, row)
    for (int c = 0; c < proxy_->columnCount(); ++c) {
        estimadas.clear();
        // Reading the display text of every cell also fills the model's text cache, so the
        // painting that follows finds the texts ready.
        for (int r = 0; r < linhas; ++r)
            estimadas.emplace_back(estimativa(proxy_->index(r, c).data().toString()), r);
        // With fewer rows than cells to measure, all of them are measured; with none, n is 0 and
        // the header alone sets the width.
        const std::size_t n = std::min(medidas, estimadas.size());
        // Only the first n places need ordering. Estimates of 40, 52, 47 and 51 leave 52, 51 and
        // 47 in front, and those three rows are measured. Several are taken because adding up
        // single advances is not exactly the drawn width.
        std::partial_sort(estimadas.begin(), estimadas.begin() + static_cast<std::ptrdiff_t>(n), estimadas.end(),
                          [](const auto& x, const auto& y) { return x.first > y.first; });
        int largura = header->sectionSizeHint(c);
        // The table draws its grid line inside the section, so that pixel is added to the cell's
        // own width.
        for (std::size_t i = 0; i < n; ++i)
            largura = std::max(largura, StringGrid1->sizeHintForIndex(proxy_->index(estimadas[i].second, c)).width()
                                            + grade);
        header->resizeSection(c, std::clamp(largura, header->minimumSectionSize(), header->maximumSectionSize()));
    }
}

// After the rows change, the shape shown stays selected when it is still
// listed; otherwise the first row is.
void TCatalogo_Perfis::keepSelectionVisible()
{
    // The reset has cleared the view's selection without emitting its signals, so the drawing
    // still holds the shape shown before and serves as the memory of it.
    const CatalogueEntry* shown = PaintBox1->shape();
    int row = proxy_->rowCount() > 0 ? 0 : -1;
    // Comparing addresses is enough, because the rows before and after a rebuild point into the
    // same catalogue. If nothing matches, or no shape was shown, row keeps its starting value.
    for (int r = 0; r < proxy_->rowCount(); ++r)
        if (model_->entry(proxy_->mapToSource(proxy_->index(r, 0)).row()) == shown)
            row = r;
    if (row >= 0) {
        const QModelIndex index = proxy_->index(row, 0);
        StringGrid1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                  QItemSelectionModel::Rows);
        StringGrid1->scrollTo(index);
    }
    // Called directly because an empty table sets no index and so emits no signal; the drawing and
    // the buttons would otherwise keep the shape that has left the list.
    selectionChanged();
    const int n = proxy_->rowCount();
    Label3->setText(n == 0   ? QStringLiteral("Nenhum perfil encontrado.")
                    : n == 1 ? QStringLiteral("1 perfil")
                             : QStringLiteral("%1 perfis").arg(n));
}

// Brings the drawing and the buttons into line with current(). It can run twice for one click,
// once for each connected signal, which does no harm because it just sets the state again.
void TCatalogo_Perfis::selectionChanged()
{
    const CatalogueEntry* e = current();
    PaintBox1->setShape(e);
    BitBtn1->setEnabled(e != nullptr);
    BitBtn3->setEnabled(e != nullptr);
}

void TCatalogo_Perfis::BitBtn1Click()
{
    // The choice is stored before the dialog closes, as pickShape() reads it once exec() returns.
    // Without a selected row the dialog stays open.
    chosen_ = current();
    if (chosen_)
        accept();
}

void TCatalogo_Perfis::BitBtn3Click()
{
    const QModelIndex index = StringGrid1->selectionModel()->currentIndex();
    // The check is needed although the button is disabled without a selection, since the keyboard
    // shortcut also comes here; it also ensures that index is valid before it is mapped.
    if (!current())
        return;
    const int row = proxy_->mapToSource(index).row();
    // Two lines, titles and values, with the same number of tabs, so that they paste as two
    // aligned spreadsheet rows.
    QApplication::clipboard()->setText(model_->headerLine() + QLatin1Char('\n') + model_->rowLine(row) +
                                       QLatin1Char('\n'));
}

const CatalogueEntry* pickShape(DesignCase& state, Windows& windows, CatalogueUse use)
{
    TCatalogo_Perfis picker(state, windows, use);
    picker.exec();
    // The pointer leads into the catalogue, not into the dialog, so it stays usable after picker
    // is destroyed on return.
    return picker.chosen();
}

void browseCatalogue(DesignCase& state, Windows& windows)
{
    // In this use OK is hidden and a double click does nothing, so there is no choice to return.
    TCatalogo_Perfis picker(state, windows, CatalogueUse::Browse);
    picker.exec();
}
