// Reading the edit boxes of a window into the state: the number, then the
// range of its field (core/app/RegrasEntrada.h), then the store.
#pragma once

#include <QLineEdit>
#include <initializer_list>
#include <utility>

#include "core/app/DesignCase.h"
#include "core/app/RegrasEntrada.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"

enum class Entry { Stored, NotANumber, Refused };

// The value about to be stored into `field` (a field of dc) from `edit` of
// `window`: when its range refuses it, the message naming the field, the
// focus in the edit box with its text selected for retyping; true then.
inline bool refuseOutOfRange(const DesignCase& dc, const QWidget* window, QLineEdit* edit, const double* field,
                             double value)
{
    const auto recusa = verificaCampo(dc, window->objectName().toStdString(), nomeDoCampo(dc, field), value);
    if (!recusa)
        return false;
    showMessage(QString::fromStdString(recusa->mensagem));
    edit->setFocus();
    edit->selectAll();
    return true;
}

// A text in `edit` that is not a number: the decimal-separator hint when it
// is one with the other separator, else `message`; the focus in that field,
// its text selected for retyping.
inline void refuseNotANumber(QLineEdit* edit, const QString& message)
{
    showMessage(separatorHint(edit->text()).value_or(message));
    edit->setFocus();
    edit->selectAll();
}

// Reads one edit box of `window` into `field`: stored, not a number (the
// caller shows its own message) or refused by the field's range (message
// and focus already given); nothing is stored unless Stored. A number typed
// with the other decimal separator is refused here with the hint.
inline Entry storeField(DesignCase& dc, const QWidget* window, QLineEdit* edit, double& field)
{
    const auto value = readNumber(edit->text());
    if (!value && separatorHint(edit->text())) {
        refuseNotANumber(edit, QString());
        return Entry::Refused;
    }
    if (!value)
        return Entry::NotANumber;
    if (refuseOutOfRange(dc, window, edit, &field, *value))
        return Entry::Refused;
    field = *value;
    return Entry::Stored;
}

// The fields in reading order, each stored before the next is read, up to
// the first that is not Stored.
inline Entry storeFields(DesignCase& dc, const QWidget* window,
                         std::initializer_list<std::pair<QLineEdit*, double*>> fields)
{
    for (const auto& [edit, field] : fields) {
        const Entry e = storeField(dc, window, edit, *field);
        if (e != Entry::Stored)
            return e;
    }
    return Entry::Stored;
}

// The fields stored in order; a text that is not a number shows
// `notANumber` with the focus in its field. True when every field is stored.
inline bool storeFieldsOrRefuse(DesignCase& dc, const QWidget* window,
                                std::initializer_list<std::pair<QLineEdit*, double*>> fields,
                                const QString& notANumber)
{
    for (const auto& [edit, field] : fields) {
        const Entry e = storeField(dc, window, edit, *field);
        if (e == Entry::NotANumber)
            refuseNotANumber(edit, notANumber);
        if (e != Entry::Stored)
            return false;
    }
    return true;
}

// The confirm step of a data dialog: the fields stored in order; a text
// that is not a number shows `notANumber` with the focus in its field; a No
// to "Confirma os dados?" puts the focus back in the first field. True when
// every field is stored and the data confirmed.
inline bool storeAndConfirm(DesignCase& dc, const QWidget* window,
                            std::initializer_list<std::pair<QLineEdit*, double*>> fields, const QString& notANumber)
{
    QLineEdit* first = fields.begin()->first;
    if (!storeFieldsOrRefuse(dc, window, fields, notANumber))
        return false;
    if (!confirmed(QStringLiteral("Confirma os dados?"))) {
        first->setFocus();
        return false;
    }
    return true;
}
