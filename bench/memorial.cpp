// Memorial benchmark (not a test): the time to build the memorial of the
// longest case and set it into the memorial window's view, and to write its
// PDF with the charts; medians of several runs. With `--pdf FILE` it keeps
// the PDF for a look; with `--png DIR CASE...` it saves instead a picture
// of the memorial window of each case file.
//
//     build/bench/tarvena_memorial_bench [--runs N] [--pdf FILE]
//     build/bench/tarvena_memorial_bench --png DIR CASE.tarvena...
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/app/Format.h"
#include "core/memorial/MemorialCaso.h"
#include "core/results/VerificaCaso.h"
#include "ui/memorial/DocumentoMemorial.h"
#include "ui/memorial/JanelaMemorial.h"

namespace {
// Bending with compression of a welded I with a slender web: the effective
// width iterates, all six limit states, both interactions — the longest
// memorial of the program.
const char* const caso = R"({"formato": "tarvena-caso", "versao": 1,
  "unidades": {"comprimento": "cm", "forca": "kN", "tensao": "kN/cm²", "momento": "kN.cm"},
  "Tipo_Esforco": 5, "Tipo_Perfil": 1, "aco": "MR-250", "fy": 25.0, "fu": 40.0,
  "Kx": 1.0, "Lx": 800.0, "Ky": 1.0, "Ly": 400.0, "Cb": 1.0, "Lbx": 400.0, "Lby": 400.0,
  "Nd": 300.0, "Mdx": 20000.0, "Mdy": 500.0, "Cmx": 0.85, "Cmy": 0.85, "Nd_E": 300.0,
  "Perfil_H_Soldado_Flexao": {"d": 62.5, "h": 60.0, "tw": 0.5, "bf": 20.0, "tf": 1.25, "It": 10.0, "rt": 5.0,
                              "d0": 0.0}})";

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    int runs = 15;
    QString guardar;
    if (argc > 3 && std::string(argv[1]) == "--png") {
        const QString pasta = QString::fromLocal8Bit(argv[2]);
        for (int i = 3; i < argc; ++i) {
            const CasoVerificado c = verificaArquivo(argv[i], argv[i], ',');
            if (!c.ok) {
                std::fprintf(stderr, "%s\n", c.erro.c_str());
                return 1;
            }
            TMemorial janela(nullptr);
            janela.mostra(Monta_Memorial(c.caso, c.resultado, ','), c.caso, QString());
            janela.show();
            QApplication::processEvents();
            janela.grab().save(pasta + QStringLiteral("/") + QFileInfo(QString::fromLocal8Bit(argv[i])).completeBaseName()
                               + QStringLiteral(".png"));
        }
        return 0;
    }
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--runs")
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::string(argv[i]) == "--pdf")
            guardar = QString::fromLocal8Bit(argv[++i]);
    }
    const CasoVerificado v = verificaTexto(caso, "bench.tarvena", ',');
    if (!v.ok) {
        std::fprintf(stderr, "%s\n", v.erro.c_str());
        return 1;
    }
    QTextBrowser vista;
    vista.resize(820, 600);
    std::vector<double> janela, pdf;
    QTemporaryDir pasta;
    const QString arquivo = guardar.isEmpty() ? pasta.filePath(QStringLiteral("m.pdf")) : guardar;
    std::size_t passos = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const Memorial m = Monta_Memorial(v.caso, v.resultado, ',');
        vista.setHtml(QString::fromStdString(comoHtml(m)));
        vista.document()->size();  // laid out
        janela.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        passos = 0;
        for (const SecaoMemorial& s : m.secoes)
            passos += s.passos.size();

        t.restart();
        escrevePdf(arquivo, m, graficosDoMemorial(v.caso), {QStringLiteral("bench.tarvena"), QDateTime::currentDateTime()});
        pdf.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::printf("memorial of %zu steps: window content %s ms, PDF with charts %s ms (medians of %d)\n", passos,
                fmt2(mediana(janela), ',').c_str(), fmt2(mediana(pdf), ',').c_str(), runs);
    return 0;
}
