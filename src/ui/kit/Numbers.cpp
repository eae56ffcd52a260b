/*
 * Converts between numbers and text by the user's locale, for edit boxes and results.
 */
#include "Numbers.h"

#include <QLocale>
#include <cmath>

#include "core/app/Format.h"

std::optional<double> readNumber(const QString& text)
{
    QLocale locale;
    // With a comma as decimal separator, "1.234" is refused instead of being read as 1234.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

char userDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // A separator outside ASCII, such as the Arabic U+066B, does not fit this char; a point
    // replaces it.
    if (point.size() == 1 && point.at(0).unicode() < 128)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

QString fmt2q(double value) { return QString::fromStdString(fmt2(value, userDecimalSeparator())); }
QString fmt3q(double value) { return QString::fromStdString(fmt3(value, userDecimalSeparator())); }
