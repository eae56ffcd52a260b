// The generators' last step: the table's text written beside its target and
// renamed over it only when whole, so that a failed build never leaves half
// a table for the core to compile.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

inline int gravaTabela(const std::string& output, const std::string& text)
{
    const std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write\n", temporary.c_str());
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot rename to %s\n", temporary.c_str(), output.c_str());
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
