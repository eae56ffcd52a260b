/*
 * Builds the common pieces of the data dialogs: rows of caption, edit box and unit, the confirm
 * button, and a centred row of widgets. The caller supplies the object names and receives the edit
 * boxes through the pointers in its rows.
 */
#include "Form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Drafting.h"

namespace {
QLabel* boldLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}
}  // namespace

void addValueRows(QGridLayout* grid, QWidget* parent, std::initializer_list<ValueRow> rows, int editWidth)
{
    int line = 0;
    for (const ValueRow& row : rows) {
        grid->addWidget(boldLabel(parent, row.captionName, row.caption), line, 0);
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QString::fromLatin1(row.editName));
        edit->setFixedWidth(editWidth);
        *row.edit = edit;
        grid->addWidget(edit, line, 1);
        // A null unitName leaves the third column of that row empty.
        if (row.unitName)
            grid->addWidget(boldLabel(parent, row.unitName, row.unit), line, 2);
        ++line;
    }
}

QPushButton* confirmButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setIcon(checkMarkIcon());
    // In a dialog, Enter presses the default button.
    button->setDefault(true);
    return button;
}

QHBoxLayout* centredRow(QWidget* widget, QWidget* beside)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    if (beside)
        row->addWidget(beside);
    row->addStretch();
    return row;
}
