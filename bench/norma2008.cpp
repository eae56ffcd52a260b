// The 2008 check beside the 1986 check of the same member (not a test): for
// each example case, read once, the calculation of its results window by
// the 1986 rules and the whole 2008 check, interleaved in one process, in
// rounds; the median time per check of each edition and their ratio. The
// 1986 figure includes the lines of its results window; the third figure is
// the 2008 check with the lines of the comparison, its printer.
// scripts/bench-norma2008.sh runs it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/case_file/Respostas.h"
#include "core/nbr2008/Adaptador2008.h"
#include "core/nbr2008/Comparacao.h"
#include "core/results/Resultados.h"
#include "core/results/VerificaCaso.h"

namespace {
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

volatile double sumidouro = 0;  // keeps the results alive
}  // namespace

int main(int argc, char* argv[])
{
    const int rodadas = 31, voltas = 2000;
    std::vector<double> todos86, todos08, todosCmp;
    for (int i = 1; i < argc; ++i) {
        std::ifstream f(argv[i], std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        const CasoVerificado v = verificaTexto(s.str(), "caso", ',');
        if (!v.ok)
            return 2;
        std::vector<double> t86, t08, tCmp;
        for (int r = 0; r < rodadas; ++r) {
            const auto a = std::chrono::steady_clock::now();
            for (int k = 0; k < voltas; ++k) {
                DesignCase c = v.caso;
                RespostasDoCaso respostas(c, ',');
                sumidouro = sumidouro + static_cast<double>(Calcula_Resultados(c, respostas).linhas.size());
            }
            const auto b = std::chrono::steady_clock::now();
            for (int k = 0; k < voltas; ++k) {
                const DesignCase c = v.caso;
                const Resultado2008 r08 = verifica2008(c);
                sumidouro = sumidouro + (r08.momento ? r08.momento->MRdx : 0.0);
            }
            const auto e = std::chrono::steady_clock::now();
            for (int k = 0; k < voltas; ++k) {
                const DesignCase c = v.caso;
                const Comparacao cmp = montaComparacao(c, v.resultado, verifica2008(c), ',');
                sumidouro = sumidouro + static_cast<double>(cmp.linhas.size());
            }
            const auto g = std::chrono::steady_clock::now();
            tCmp.push_back(std::chrono::duration<double, std::micro>(g - e).count() / voltas);
            t86.push_back(std::chrono::duration<double, std::micro>(b - a).count() / voltas);
            t08.push_back(std::chrono::duration<double, std::micro>(e - b).count() / voltas);
        }
        const double m86 = mediana(t86), m08 = mediana(t08), mCmp = mediana(tCmp);
        todos86.push_back(m86);
        todos08.push_back(m08);
        todosCmp.push_back(mCmp);
        std::printf("%-50s 1986 %6.2f us  2008 %6.2f us (%.2f)  2008 + comparison %6.2f us (%.2f)\n", argv[i], m86,
                    m08, m08 / m86, mCmp, mCmp / m86);
    }
    if (todos86.empty())
        return 2;
    std::printf("median over the cases: 1986 %.2f us  2008 %.2f us (%.2f)  2008 + comparison %.2f us (%.2f)\n",
                mediana(todos86), mediana(todos08), mediana(todos08) / mediana(todos86), mediana(todosCmp),
                mediana(todosCmp) / mediana(todos86));
    return 0;
}
