/*
 * Converts between numbers and the user's text by the default QLocale. readNumber() parses,
 * separatorHint() explains a refused text by parsing it again with the separator swapped, and the
 * formatters write with the user's separator.
 */
#include "Numbers.h"

#include <QLocale>
#include <cmath>

#include "core/app/Format.h"

std::optional<double> readNumber(const QString& text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QString> separatorHint(const QString& text)
{
    const QString point = QLocale().decimalPoint();
    const QString other = point == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    // With a comma locale "2.5" goes on and is tried as "2,5", while "1.234,5" and "1.2.3" get no
    // hint.
    if (!text.contains(other) || text.count(other) != 1 || text.contains(point))
        return std::nullopt;
    QString swapped = text;
    swapped.replace(other, point);
    if (!readNumber(swapped))
        return std::nullopt;
    if (point == QLatin1String(","))
        return QStringLiteral("Use vírgula como separador decimal (ex.: 1,5).");
    return QStringLiteral("Use ponto como separador decimal (ex.: 1.5).");
}

char userDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // A separator that is not a single ASCII character does not fit the char result; the point
    // stands in.
    if (point.size() == 1 && point.at(0).unicode() < 128)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

QString fmt2q(double value) { return QString::fromStdString(fmt2(value, userDecimalSeparator())); }
QString fmt3q(double value) { return QString::fromStdString(fmt3(value, userDecimalSeparator())); }
