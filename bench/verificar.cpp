// Checker benchmark (not a test): case checks per second in one process,
// the example cases of every effort in turn, each read, recomputed and
// calculated as tarvena-verificar does — from their texts in memory, then
// from their files. scripts/bench-verificar.sh runs it.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/results/VerificaCaso.h"

namespace {
template <typename Verifica>
double porSegundo(int voltas, int& falhas, Verifica verifica)
{
    const auto inicio = std::chrono::steady_clock::now();
    for (int v = 0; v < voltas; ++v)
        falhas += !verifica(v);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return voltas / segundos;
}
}  // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> caminhos, textos;
    for (int i = 1; i < argc; ++i) {
        std::ifstream f(argv[i], std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        caminhos.emplace_back(argv[i]);
        textos.push_back(s.str());
    }
    if (textos.empty())
        return 2;
    const int voltas = 20000;
    int falhas = 0;
    const double memoria = porSegundo(voltas, falhas, [&](int v) {
        return verificaTexto(textos[static_cast<std::size_t>(v) % textos.size()], "caso", ',').ok;
    });
    const double arquivos = porSegundo(voltas, falhas, [&](int v) {
        const std::string& caminho = caminhos[static_cast<std::size_t>(v) % caminhos.size()];
        return verificaArquivo(caminho, caminho, ',').ok;
    });
    std::printf("memoria %.0f arquivos %.0f checks/s (%d of %d failed)\n", memoria, arquivos, falhas, 2 * voltas);
    return falhas ? 1 : 0;
}
