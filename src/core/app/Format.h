// Numbers as the program shows them: a fixed count of decimals, the user's
// decimal separator, no thousands separator. The exact binary value is
// rounded half away from zero, so 0.125 shows as "0,13" with a comma.
#pragma once

#include <string>

// A result as shown: formatFixed with at most 15 significant digits, the
// digits beyond them written as zeros (a double holds no more).
std::string formatShown(double value, int decimals, char decimalSeparator);
// Two decimals ("%2f" in the program's texts).
std::string fmt2(double value, char decimalSeparator);
// Three decimals ("%1.3f").
std::string fmt3(double value, char decimalSeparator);
// Any count of decimals.
std::string formatFixed(double value, int decimals, char decimalSeparator);
