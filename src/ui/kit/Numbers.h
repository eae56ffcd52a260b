// Numbers as the user types and reads them: the decimal separator of the
// regional settings, no thousands separator.
#pragma once

#include <QString>
#include <optional>

// The text as a finite number, or nothing: empty, malformed, the other
// separator, a thousands separator, "nan", "inf" and out-of-range texts are
// all "not a number".
std::optional<double> readNumber(const QString& text);

// A text that is a number once its decimal separator is the user's one
// ("0.635" where the comma is the separator): the message that teaches it;
// nothing otherwise.
std::optional<QString> separatorHint(const QString& text);

// The decimal separator of the user's locale (QLocale()).
char userDecimalSeparator();

// "%2f" and "%1.3f" with the user's separator.
QString fmt2q(double value);
QString fmt3q(double value);
