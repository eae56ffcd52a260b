// Direct-check benchmark (not a test): one recomputation as a keystroke in
// "Verificação direta" runs it, for every effort (the example cases), with
// the memorial text, in the core and through the window (its results and
// notes redrawn and painted, then with the memorial tab in front); and a scan of the W family by "Perfis que atendem". Each
// beside its baseline in the same run: an empty recomputation (a form with
// a refused field, which reads the fields and stops) and, for the scan, a
// hundred empty recomputations. Medians of N runs, milliseconds.
//
//     build/bench/tarvena_direta_bench [--runs N]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/app/DesignCase.h"
#include "core/case_file/CasoArquivo.h"
#include "core/memorial/Memorial.h"
#include "core/results/Dimensionamento.h"
#include "core/results/VerificacaoDireta.h"
#include "ui/app/Windows.h"
#include "ui/direct/VerificacaoDireta.h"

namespace {
double mediana(int runs, const std::function<void()>& f)
{
    std::vector<double> t;
    f();  // warm
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        t.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

const char* const exemplos[] = {"tracao-cantoneira", "compressao-i-soldado", "flexao-i-laminado",
                                "cisalhamento-caixao", "flexotracao-tubo-circular",
                                "flexocompressao-retangular-cheio", "flexao-cantoneira-dupla"};
}  // namespace

int main(int argc, char* argv[])
{
    int runs = 51;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    DesignCase estado;
    Windows windows(estado);
    TVerificacaoDireta& janela = janelaDireta(windows);
    janela.show();

    std::printf("one recomputation, median of %d runs (ms), NBR 8800:1986 and 2008, both memorials:\n", runs);
    std::printf("%-34s %8s %8s %8s %10s %8s\n", "case", "core", "empty", "window", "+memorial", "empty");
    for (const char* nome : exemplos) {
        const std::string arquivo = std::string(TARVENA_EXAMPLES "/") + nome + ".tarvena";
        const LeituraCaso lido = leArquivoCaso(arquivo, nome, ',');
        if (!lido.ok) {
            std::fprintf(stderr, "%s\n", lido.erro.c_str());
            return 2;
        }
        DesignCase vazio = lido.caso;
        vazio.Kx = vazio.Lx = vazio.Cb = vazio.a = -1;  // refused at the first field
        const double nucleo = mediana(runs, [&] {
            const CasoDireto d = verificaDireto(lido.caso, ',');
            volatile std::size_t n = comoTexto(d.memorial).size() + comoTexto(d.e2008.memorial).size();
            (void)n;
        });
        const double nucleoVazio = mediana(runs, [&] { volatile bool r = verificaDireto(vazio, ',').recusa.has_value(); (void)r; });

        janela.abre(QString::fromStdString(arquivo));
        // A keystroke: one field's text changed, and the form checked again.
        QLineEdit* campo = nullptr;
        for (const char* c : {"Lx", "Lby", "a", "Kx"})
            if ((campo = janela.campo(QLatin1String(c))))
                break;
        const QString texto = campo->text();
        bool alterna = false;
        const double tela = mediana(runs, [&] {
            campo->setText(alterna ? texto : texto + QLatin1Char('0'));
            alterna = !alterna;
            janela.recalcula();
            janela.repaint();
        });
        // The same with the memorial tab in front, laid out and painted.
        janela.Abas->setCurrentWidget(janela.Memorial);
        const double memorial = mediana(runs, [&] {
            campo->setText(alterna ? texto : texto + QLatin1Char('0'));
            alterna = !alterna;
            janela.recalcula();
            janela.repaint();
        });
        janela.Abas->setCurrentIndex(0);
        campo->setText(texto + QLatin1Char('0'));
        janela.recalcula();
        const bool calculou = janela.atual();
        campo->setText(QStringLiteral("-"));
        const double telaVazia = mediana(runs, [&] {
            janela.recalcula();
            janela.repaint();
        });
        campo->setText(texto);
        std::printf("%-34s %8.3f %8.3f %8.3f %10.3f %8.3f%s\n", nome, nucleo, nucleoVazio, tela, memorial, telaVazia,
                    calculou ? "" : "  (not computed)");
    }

    // The W family for a column of the compression example.
    const LeituraCaso pilar = leArquivoCaso(TARVENA_EXAMPLES "/compressao-i-soldado.tarvena", "pilar", ',');
    DesignCase entrada = pilar.caso;
    entrada.Tipo_Perfil = Perfil::H_Laminado;
    entrada.Nd = 800;
    DesignCase vazio = entrada;
    vazio.Kx = -1;
    const int runsScan = std::max(5, runs / 5);
    const double scan = mediana(runsScan, [&] {
        volatile std::size_t n = dimensiona(entrada, Series::W, ',').size();
        (void)n;
    });
    const double scanAmbas = mediana(runsScan, [&] {
        volatile std::size_t n = dimensiona(entrada, Series::W, ',', Edicoes::Ambas).size();
        (void)n;
    });
    const double scanVazio = mediana(runsScan, [&] {
        for (int i = 0; i < 100; ++i) {
            volatile bool r = verificaDireto(vazio, ',', false, false).recusa.has_value();
            (void)r;
        }
    });
    std::printf("\nscan of the W family (100 shapes), median of %d runs: NBR 8800:1986 %.3f ms, both editions "
                "%.3f ms, beside %.3f ms for 100 empty recomputations\n",
                runsScan, scan, scanAmbas, scanVazio);
    return 0;
}
