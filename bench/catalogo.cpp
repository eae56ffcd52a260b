// Catalogue benchmark (not a test): the first opening in a process and the
// later ones of the catalogue picker ("catalogo") or of a window holding an
// empty table ("vazia"), each created, shown, laid out, painted and closed.
// With a third argument "aquecido" both first show a window with one line of
// text, untimed, as the program has shown its splash before any catalogue:
// the fonts are loaded then. scripts/bench-catalogo.sh runs one process of
// each in turn. A second
// argument gives the number of later openings (15).
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"
#include "ui/catalogue/Catalogo_Perfis.h"

namespace {
double ms(const std::function<void()>& f)
{
    const auto inicio = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
}

void abre(QDialog& janela)
{
    janela.show();
    janela.repaint();
    QApplication::processEvents();
    janela.hide();
}

void tabelaVazia()
{
    QDialog janela;
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(new QTableView(&janela));
    janela.resize(1180, 620);
    abre(janela);
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool catalogo = argc > 1 && std::strcmp(argv[1], "catalogo") == 0;
    if (argc > 3 && std::strcmp(argv[3], "aquecido") == 0) {
        QDialog aquecimento;
        auto* layout = new QVBoxLayout(&aquecimento);
        layout->addWidget(new QLabel(QStringLiteral("Estruturas Tarvena"), &aquecimento));
        abre(aquecimento);
    }
    DesignCase state;
    Windows windows(state);
    const std::function<void()> abreUma = catalogo ? std::function<void()>([&] {
        TCatalogo_Perfis picker(state, windows, CatalogueUse::Browse);
        abre(picker);
    })
                                                   : std::function<void()>(tabelaVazia);
    const double primeira = ms(abreUma);
    std::vector<double> depois;
    const int vezes = argc > 2 ? std::atoi(argv[2]) : 15;
    for (int i = 0; i < vezes; ++i)
        depois.push_back(ms(abreUma));
    std::printf("first %.3f later %.3f ms\n", primeira, depois.empty() ? 0.0 : mediana(depois));
    return 0;
}
