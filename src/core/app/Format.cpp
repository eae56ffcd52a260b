#include "Format.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <cstdint>

namespace {
// The exact decimal expansion of a finite double, always with a '.' and at
// least `least` decimals. A double m·2^-k (m odd) has exactly k decimals, so
// writing that many is exact: no rounding of the digits that decide ours
// (1074 cover the smallest subnormal). to_chars ignores the C library's
// locale, which the toolkit sets from the environment (a comma on pt_BR).
std::string exactDigits(double magnitude, int least)
{
    int expoente = 0;
    const double mantissa = std::frexp(magnitude, &expoente);
    auto inteira = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    int casas = 53 - expoente;
    while (inteira != 0 && (inteira & 1u) == 0 && casas > 0) {
        inteira >>= 1;
        --casas;
    }
    const int decimals = std::min(1074, std::max({casas, least, 1}));
    char buf[309 + 2 + 1074];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0.") + std::string(1074, '0');
}

// The first `least` decimals exactly as the expansion has them, written from
// two digits more: rounding there reaches ours only through a carry that
// leaves those two digits zero, and only then is the exact expansion needed.
std::string leadingDigits(double magnitude, int least)
{
    char buf[309 + 2 + 64];
    if (least + 2 <= 60) {
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, least + 2);
        if (ec == std::errc{} && (end[-1] != '0' || end[-2] != '0'))
            return std::string(buf, end);
    }
    return exactDigits(magnitude, least);
}
}  // namespace

std::string formatFixed(double value, int decimals, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const std::string exact = leadingDigits(std::fabs(value), decimals + 1);
    const size_t point = exact.find('.');
    const auto casas = static_cast<size_t>(decimals);
    const bool roundUp = exact[point + 1 + casas] >= '5';

    // The digits kept, with a '0' in front that takes a carry out of them.
    char curtos[64];
    std::string longos;
    const size_t tamanho = point + casas + 1;
    char* digits = curtos;
    if (tamanho > sizeof curtos) {
        longos.resize(tamanho);
        digits = longos.data();
    }
    digits[0] = '0';
    exact.copy(digits + 1, point, 0);
    exact.copy(digits + 1 + point, casas, point + 1);
    if (roundUp) {
        size_t i = tamanho - 1;
        for (; digits[i] == '9'; --i)
            digits[i] = '0';
        ++digits[i];
    }
    const size_t inicio = digits[0] == '0' ? 1 : 0;
    // A value that rounds to zero shows no sign.
    bool allZero = true;
    for (size_t i = inicio; i < tamanho && allZero; ++i)
        allZero = digits[i] == '0';
    const size_t intLen = tamanho - casas - inicio;
    std::string out;
    out.reserve(tamanho + 2);
    if (value < 0 && !allZero)
        out += '-';
    out.append(digits + inicio, intLen);
    if (decimals > 0) {
        out += decimalSeparator;
        out.append(digits + inicio + intLen, casas);
    }
    return out;
}

std::string formatShown(double value, int decimals, char decimalSeparator)
{
    constexpr int significativos = 15;
    if (!std::isfinite(value) || decimals < 0)
        return formatFixed(value, decimals, decimalSeparator);
    // The magnitude's first 15 digits, rounded, and where the point falls.
    char buf[64];
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significativos - 1);
    if (ec != std::errc{})
        return formatFixed(value, decimals, decimalSeparator);
    const std::string sci(buf, end);
    const size_t e = sci.find('e');
    int expoente = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), expoente);
    const int inteiros = std::max(expoente + 1, 1);
    if (inteiros + decimals <= significativos)
        return formatFixed(value, decimals, decimalSeparator);
    std::string out;
    if (inteiros < significativos) {
        // Fewer decimals written exactly, the rest as zeros.
        const int casas = significativos - inteiros;
        out = formatFixed(value, casas, decimalSeparator);
        out.append(static_cast<size_t>(decimals - casas), '0');
        return out;
    }
    if (value < 0)
        out += '-';
    std::string digitos = sci.substr(0, 1) + sci.substr(2, e - 2);
    digitos.resize(static_cast<size_t>(inteiros), '0');
    out += digitos;
    if (decimals > 0) {
        out += decimalSeparator;
        out.append(static_cast<size_t>(decimals), '0');
    }
    return out;
}

std::string fmt2(double value, char decimalSeparator) { return formatShown(value, 2, decimalSeparator); }
std::string fmt3(double value, char decimalSeparator) { return formatShown(value, 3, decimalSeparator); }
