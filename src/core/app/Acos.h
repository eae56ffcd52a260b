// The steel grades of the main window's steel group, by item index. The four
// named grades fix fy and fu; "Outro" takes them typed in MPa (divided by 10).
#pragma once

#include <string_view>

struct Aco {
    const char* nome;
    double fy, fu;  // kN/cm²
};

namespace Acos {
constexpr Aco tabela[] = {
    {"MR-250", 25.0, 40.0},
    {"AR-290", 29.0, 41.5},
    {"AR-345", 34.5, 45.0},
    {"AR-COR-345-A ou B", 34.5, 48.5},
};
constexpr int nomeados = 4;
constexpr int Outro = 4;
constexpr const char* nomeOutro = "Outro";

// The strengths typed under "Outro" are in MPa; the state keeps kN/cm².
constexpr double MPaPorKNcm2 = 10.0;
constexpr double deMPa(double MPa) { return MPa / MPaPorKNcm2; }

// Item index of a grade name; -1 for a name that is none of the five.
inline int indice(std::string_view nome)
{
    for (int i = 0; i < nomeados; ++i)
        if (nome == tabela[i].nome)
            return i;
    return nome == nomeOutro ? Outro : -1;
}

// The named grade whose fy and fu are exactly these; "Outro" otherwise.
inline int indiceDe(double fy, double fu)
{
    for (int i = 0; i < nomeados; ++i)
        if (fy == tabela[i].fy && fu == tabela[i].fu)
            return i;
    return Outro;
}

inline const char* nome(int indice) { return indice >= 0 && indice < nomeados ? tabela[indice].nome : nomeOutro; }
}  // namespace Acos
