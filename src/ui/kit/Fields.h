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

// Reads one edit box of `window` into `field`: stored, not a number (the
// caller shows its own message) or refused by the field's range (message
// and focus already given); nothing is stored unless Stored.
inline Entry storeField(DesignCase& dc, const QWidget* window, QLineEdit* edit, double& field)
{
    const auto value = readNumber(edit->text());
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

// The confirm step of a data dialog: the fields stored in order; a text
// that is not a number shows `notANumber`, and it or a No to "Confirma os
// dados?" puts the focus back in the first field. True when every field is
// stored and the data confirmed.
inline bool storeAndConfirm(DesignCase& dc, const QWidget* window,
                            std::initializer_list<std::pair<QLineEdit*, double*>> fields, const QString& notANumber)
{
    QLineEdit* first = fields.begin()->first;
    const Entry entry = storeFields(dc, window, fields);
    if (entry == Entry::NotANumber) {
        showMessage(notANumber);
        first->setFocus();
    }
    if (entry != Entry::Stored)
        return false;
    if (!confirmed(QStringLiteral("Confirma os dados?"))) {
        first->setFocus();
        return false;
    }
    return true;
}
