// Reading the member-data dialogs' edit boxes into the state.
#pragma once

#include <QLineEdit>

#include "ui/app/Numbers.h"

// Stores the number typed in the edit box into the field; false, with the
// field untouched, when the text is not a number. Chained with ||/&& it keeps
// the dialogs' rule: fields stored one after the other until the first bad
// one.
inline bool storeNumber(const QLineEdit* edit, double& field)
{
    const auto value = readNumber(edit->text());
    if (value)
        field = *value;
    return value.has_value();
}
