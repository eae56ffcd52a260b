/*
 * Turns the bytes of a file name into printable text in one pass: caractere measures the character
 * at the current position, then nomeLegivel copies it whole or replaces it by an escape, with hexa
 * spelling a single byte as \x and two hexadecimal digits.
 */
#include "NomeArquivo.h"

namespace {
// The length of the valid UTF-8 character at `i`, or 0.
std::size_t caractere(std::string_view s, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n;
    unsigned long cp;
    if (c < 0x80)
        return 1;
    // C0 and C1 could only begin overlong two-byte forms, so they reach the last branch and give
    // 0.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    return n;
}

void hexa(std::string& saida, unsigned char c)
{
    static const char digitos[] = "0123456789ABCDEF";
    saida += "\\x";
    saida += digitos[c >> 4];
    saida += digitos[c & 0xF];
}
}  // namespace

std::string nomeLegivel(std::string_view bytes)
{
    std::string saida;
    saida.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        const std::size_t n = caractere(bytes, i);
        // Only one byte is consumed, so what follows a broken lead byte is tried again as a start:
        // C3 41 becomes \xC3 and then A.
        if (n == 0) {
            hexa(saida, c);
            ++i;
        } else if (c == '\n') {
            saida += "\\n";
            ++i;
        } else if (c == '\t') {
            saida += "\\t";
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            hexa(saida, c);
            ++i;
        } else {
            saida.append(bytes.substr(i, n));
            i += n;
        }
    }
    return saida;
}
