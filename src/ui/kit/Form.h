// The value rows of the data dialogs: a bold caption, an edit box and,
// where the value has one, a bold unit, each control named by the program's
// names.
#pragma once

#include <initializer_list>

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

struct ValueRow {
    const char* captionName;
    const char* caption;
    const char* editName;
    QLineEdit** edit;
    const char* unitName = nullptr;  // no unit label when null
    const char* unit = "";
};

// Adds the rows to `grid` from its first row, in columns caption, edit box,
// unit; the edit boxes are `editWidth` pixels wide.
void addValueRows(QGridLayout* grid, QWidget* parent, std::initializer_list<ValueRow> rows, int editWidth);

// The confirm button of a data dialog ("OK!", "Continuar!"): named, with
// the green check mark, pressed by Enter in any field.
QPushButton* confirmButton(QWidget* parent, const char* name, const QString& text);

// A row holding the widget in its middle.
QHBoxLayout* centredRow(QWidget* widget, QWidget* beside = nullptr);
