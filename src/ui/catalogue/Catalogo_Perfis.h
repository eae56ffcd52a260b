// The shape catalogue's picker, "Catálogo de perfis": a series, a search
// box, a sortable table of the shapes with their computed properties and the
// selected shape drawn to scale. The main window's "Ferramentas" menu opens
// it to browse and copy rows; the section windows of the rolled shapes open
// it to fill their fields with the chosen shape.
#pragma once

#include <QAbstractTableModel>

#include "core/catalogue/Families.h"
#include <functional>
#include <vector>

#include "ui/kit/Window.h"

struct CatalogueEntry;
class DesenhoPerfil;
class QComboBox;
class QSortFilterProxyModel;
class QTableView;

// What the picker is opened for: browsing every series, or the shapes a
// section window takes.
enum class CatalogueUse { Browse, RolledI, Channel, EqualAngle, UnequalAngle, CircularTube, RectangularTube };

// The rows of one series (and, for angles, one kind of legs) that answer the
// search text, with the columns of that series. Sorting is left to a proxy:
// Qt::UserRole gives each cell's value as a number (the designation column:
// the catalogue's own order, by size).
class CatalogueTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Filter {
        QString label;
        std::function<bool(const CatalogueEntry&)> accepts;
        bool angles;
        Series tube = Series::W;  // TC or TR for the tubes' columns
    };

    explicit CatalogueTableModel(CatalogueUse use, QObject* parent = nullptr);

    const std::vector<Filter>& filters() const { return filters_; }
    void setFilter(int index);
    void setSearch(const QString& text);

    const CatalogueEntry* entry(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    // The header texts and the cells of a row as shown, on one line each.
    QString headerLine() const;
    QString rowLine(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // How a column writes its numbers. Millimetres: as many decimals as the
    // series' values of the column need, the same in every row ("8,0" beside
    // "6,6"; W and HP at most one).
    enum class Format { Designation, InchName, Fixed2, Millimetres, Significant4 };
    struct Column {
        QString name;  // the symbol as the windows write it
        QString unit;  // empty for ratios
        QString tip;
        Format format;
        std::function<double(const CatalogueEntry&)> value;
        int decimals = 0;  // Millimetres
    };

private:
    void rebuild();
    QString cell(const CatalogueEntry& e, const Column& c) const;
    // A cell's text as shown, formatted once for each listing.
    const QString& text(int row, int column) const;

    std::vector<Filter> filters_;
    std::vector<Column> columns_;
    std::vector<const CatalogueEntry*> rows_;
    mutable std::vector<QString> texts_;  // row by row; null until shown
    int filter_ = 0;
    QString search_;
};

class TCatalogo_Perfis : public Window {
    Q_OBJECT
public:
    TCatalogo_Perfis(DesignCase& state, Windows& windows, CatalogueUse use);
    ~TCatalogo_Perfis() override;

    // The shape of the selected row, or nullptr.
    const CatalogueEntry* current() const;
    // The shape chosen with "OK" (nullptr until then, and after "Cancelar").
    const CatalogueEntry* chosen() const { return chosen_; }

    QComboBox* ComboBox1 = nullptr;    // series
    QLineEdit* Edit1 = nullptr;        // search
    QTableView* StringGrid1 = nullptr; // the shapes
    DesenhoPerfil* PaintBox1 = nullptr;
    QLabel* Label3 = nullptr;          // how many shapes are listed
    QPushButton* BitBtn1 = nullptr;    // "OK"
    QPushButton* BitBtn2 = nullptr;    // "Cancelar" ("Fechar" when browsing)
    QPushButton* BitBtn3 = nullptr;    // "Copiar"

protected:
    // Up, Down, Page Up and Page Down typed in the search box move through
    // the table.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ComboBox1Change();
    void Edit1Change();
    void selectionChanged();
    void BitBtn1Click();
    void BitBtn3Click();
    void keepSelectionVisible();
    void sizeColumns();

    CatalogueUse use_;
    CatalogueTableModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
    const CatalogueEntry* chosen_ = nullptr;
};

// Opens the picker modally for a section window; the chosen shape, or
// nullptr when the user cancels.
const CatalogueEntry* pickShape(DesignCase& state, Windows& windows, CatalogueUse use);
// Opens it to browse and copy ("Ferramentas", "Catálogo de perfis").
void browseCatalogue(DesignCase& state, Windows& windows);
