// Checker benchmark (not a test): case checks per second in one process,
// the example cases of every effort in turn, each read, recomputed and
// calculated as tarvena-verificar does. scripts/bench-verificar.sh runs it.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/results/VerificaCaso.h"

int main(int argc, char* argv[])
{
    std::vector<std::string> textos;
    for (int i = 1; i < argc; ++i) {
        std::ifstream f(argv[i], std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        textos.push_back(s.str());
    }
    if (textos.empty())
        return 2;
    const int voltas = 20000;
    int falhas = 0;
    const auto inicio = std::chrono::steady_clock::now();
    for (int v = 0; v < voltas; ++v)
        falhas += !verificaTexto(textos[v % textos.size()], "caso", ',').ok;
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("%d checks in %.3f s: %.0f checks/s (%d failed)\n", voltas, segundos, voltas / segundos, falhas);
    return falhas ? 1 : 0;
}
