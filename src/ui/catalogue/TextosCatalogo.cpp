/*
 * Turns the catalogue's numbers into text with the user's decimal separator. The functions differ
 * only in how many decimals they ask for and whether trailing zeros are then cut.
 */
#include "TextosCatalogo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/app/Format.h"
#include "ui/kit/Numbers.h"

namespace {
// Zeros are cut only after a separator, so "300" stays whole while "4,50" gives "4,5" and "317,00"
// gives "317".
QString semZerosFinais(std::string text)
{
    if (text.find_first_of(".,") != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && (text.back() == ',' || text.back() == '.'))
            text.pop_back();
    }
    return QString::fromStdString(text);
}
}  // namespace

QString textoMm(double mm) { return semZerosFinais(formatFixed(mm, 2, userDecimalSeparator())); }

QString textoMmCom(double mm, int decimals)
{
    // A half written from inches (3,175) rounds up, as the designation does
    // ("3,18"): its double lies a hair below it.
    return QString::fromStdString(formatFixed(mm + std::copysign(1e-9, mm), decimals, userDecimalSeparator()));
}

QString textoCmDeMm(double mm) { return semZerosFinais(formatFixed(mm / 10, 5, userDecimalSeparator())); }

QString textoDuasCasas(double value) { return QString::fromStdString(formatShown(value, 2, userDecimalSeparator())); }

QString textoQuatroAlgarismos(double value)
{
    // The power of ten sets the decimals: 634.9 has magnitude 2 and gets one, 11909 has 4 and gets
    // none, 0.0356 has -2 and is held to four. Zero and negative values count as magnitude 0.
    const int magnitude = value > 0 ? static_cast<int>(std::floor(std::log10(value))) : 0;
    return QString::fromStdString(formatFixed(value, std::clamp(3 - magnitude, 0, 4), userDecimalSeparator()));
}
