// Chart benchmark (not a test): the time to sample the curves of each kind of
// chart and show its window, median of several runs, beside an empty chart
// view shown the same way in the same run. With `--png DIR` it also saves the
// picture of each chart there.
//
//     build/tarvena_charts_bench [--runs N] [--png DIR]
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/charts/Graficos.h"
#include "ui/charts/Grafico.h"

namespace {

// Worked members of the checks (the same as the tests').
DesignCase iLaminado(int esforco, double Lby)
{
    // A DesignCase starts with its numbers at zero, so whatever is not set here, such as Nd, Mdx
    // and Mdy, stays zero unless the caller fills it in.
    DesignCase dc;
    dc.Tipo_Esforco = esforco;
    dc.Tipo_Perfil = Perfil::H_Laminado;
    dc.fy = 25;
    dc.fu = 40;
    dc.Cb = 1;
    dc.Ag = 49.7;
    dc.Ix = 8581;
    dc.Iy = 727;
    // Filled by position, in the member order H, B, D, e, Wx, Wy, It, rt, Zx, Zy, d0: Wx is 553.6
    // and Zx is 615.4. Reordering the members of the struct would move the numbers without a
    // compile error.
    dc.Perfil_H_Lam_Flexao = {31, 16.5, 0.97, 0.58, 553.6, 88.1, 13.2, 4.3, 615.4, 134.9, 0};
    dc.Lby = Lby;
    dc.Lbx = 150;
    return dc;
}

DesignCase caixao()
{
    DesignCase dc;
    dc.Tipo_Esforco = Esforco::Flexao;
    dc.Tipo_Perfil = Perfil::Caixao_Soldado;
    dc.fy = 25;
    dc.Cb = 1;
    dc.Ag = 150;
    dc.Ix = 36953.125;
    dc.Iy = 17350;
    // Also by position. The elastic moduli agree with the inertias above: Wx = 36953.125 / 20 =
    // 1847.65625 and Wy = 17350 / 15, with half of B = 40 and half of A = 30 as the distances.
    dc.Perfil_Caixa_Flexao = {30, 40, 1, 1.25, 2, 30000, 0, 1847.65625, 17350.0 / 15, 2156.25, 2000};
    dc.Lby = dc.Lbx = 500;
    return dc;
}

DesignCase retanguloComprimido()
{
    DesignCase dc;
    dc.Tipo_Esforco = Esforco::Compressao;
    dc.Tipo_Perfil = Perfil::Retangular_Cheia;
    dc.Ag = 20;
    dc.Ix = 500;
    dc.Iy = 80;
    dc.Kx = dc.Ky = 1;
    // With these lengths the slenderness comes out round: sqrt(500 / 20) = 5 gives 300 / 5 = 60
    // about x, and sqrt(80 / 20) = 2 gives 150 about y.
    dc.Lx = dc.Ly = 300;
    dc.fy = 25;
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
    return dc;
}

DesignCase almaCisalhada()
{
    DesignCase dc;
    dc.Tipo_Esforco = Esforco::Cisalhamento;
    dc.Tipo_Perfil = Perfil::H_Soldado;
    dc.fy = 25;
    // Equal to h below, so a/h = 1, while h/tw = 60 / 0.5 = 120; d is h plus two flanges, 60 + 2 ·
    // 1.25 = 62.5.
    dc.a = 60;
    dc.Perfil_H_Soldado_Flexao.d = 62.5;
    dc.Perfil_H_Soldado_Flexao.h = 60;
    dc.Perfil_H_Soldado_Flexao.tw = 0.5;
    dc.Perfil_H_Soldado_Flexao.bf = 20;
    dc.Perfil_H_Soldado_Flexao.tf = 1.25;
    return dc;
}

DesignCase flexotracao()
{
    DesignCase dc = iLaminado(Esforco::Flexotracao, 150);
    dc.Ct = 0.9;
    dc.An = 45;
    dc.Nd = 500;
    dc.Mdx = 5000;
    dc.Mdy = 500;
    return dc;
}

DesignCase tuboFlexocomprimido()
{
    DesignCase dc;
    dc.Tipo_Esforco = Esforco::Flexocompressao;
    dc.Tipo_Perfil = Perfil::Tubular_Circular;
    dc.Perfil_Circ_Flexao.R = 10;
    dc.Perfil_Circ_Flexao.e = 0.5;
    dc.Perfil_Circ_Flexao.Zx = 615.4;
    dc.Perfil_Circ_Flexao.Wx = 500;
    dc.Ag = 20;
    dc.Ix = 500;
    dc.Iy = 80;
    dc.Kx = dc.Ky = 1;
    dc.Lx = dc.Ly = 300;
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
    dc.fy = 25;
    dc.Nd = 50;
    dc.Mdx = 6800;
    dc.Mdy = 2500;
    dc.Cmx = 0.85;
    dc.Cmy = 1;
    return dc;
}

// The name serves twice: as the row label of the table and as the file name of the saved picture,
// so it must be unique and valid in a path.
struct Caso {
    const char* nome;
    TipoGrafico tipo;
    DesignCase dc;
};

double mediana(std::vector<double> v)
{
    // Sorts its own copy, so the caller's samples keep their order. The element at size / 2 is the
    // 8th smallest of 15, and the upper of the middle two for an even count; the list must not be
    // empty.
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds of one run of `trabalho`.
double mede(const std::function<void()>& trabalho)
{
    QElapsedTimer t;
    t.start();
    trabalho();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    int runs = 15;
    QString pasta;
    // Stops one short of the end, so that an option has a value after it; an option given last is
    // ignored. A count that is zero, negative or not a number becomes 1, which keeps the medians
    // from an empty list.
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--runs") == 0)
            runs = std::max(1, atoi(argv[i + 1]));
        if (qstrcmp(argv[i], "--png") == 0)
            pasta = QString::fromLocal8Bit(argv[i + 1]);
    }

    const std::vector<Caso> casos = {
        {"compressao", TipoGrafico::Compressao, retanguloComprimido()},
        {"flexao-I", TipoGrafico::Flexao, iLaminado(Esforco::Flexao, 300)},
        {"flexao-caixao", TipoGrafico::Flexao, caixao()},
        {"cisalhamento", TipoGrafico::Cisalhamento, almaCisalhada()},
        {"flexotracao", TipoGrafico::Flexotracao, flexotracao()},
        {"flexocompressao", TipoGrafico::Flexocompressao, tuboFlexocomprimido()},
    };

    // Parent of the chart windows, made once outside the timed work and alive until they are all
    // gone.
    QWidget dono;
    // Baseline: an empty chart shown and painted the same way.
    std::vector<double> base;
    for (int i = 0; i < runs; ++i) {
        // The sample covers making, showing, painting and destroying the view, which owns its
        // chart. The call to repaint paints at once, without waiting for an event loop, which this
        // program does not run.
        base.push_back(mede([] {
            QChartView vista(new QChart);
            vista.resize(600, 430);
            vista.show();
            vista.repaint();
        }));
    }
    auto ms = [](double v) { return formatFixed(v, 1, '.'); };
    std::printf("%-18s %10s %10s\n", "chart", "core ms", "window ms");
    std::printf("%-18s %10s %10s\n", "empty QChartView", "-", ms(mediana(base)).c_str());

    for (const Caso& c : casos) {
        std::vector<double> core, janela;
        // Core and window samples alternate, so a slow spell of the machine weighs on both
        // columns.
        for (int i = 0; i < runs; ++i) {
            core.push_back(mede([&] {
                switch (c.tipo) {
                case TipoGrafico::Compressao: Grafico_Compressao(c.dc); break;
                case TipoGrafico::Flexao: Grafico_Flexao(c.dc); break;
                case TipoGrafico::Cisalhamento: Grafico_Cisalhamento(c.dc); break;
                case TipoGrafico::Flexotracao: Grafico_Flexotracao(c.dc); break;
                case TipoGrafico::Flexocompressao: Grafico_Flexocompressao(c.dc); break;
                }
            }));
            janela.push_back(mede([&] {
                TGrafico g(&dono);
                g.monta(c.tipo, c.dc);
                // A desktop's size, whatever the offscreen screen's.
                g.resize(g.graficos() > 1 ? 1416 : 716, 560);
                g.show();
                g.repaint();
                // Only the first run saves, and inside the timed work. From three runs on, that
                // one slow sample cannot by itself become the median.
                if (!pasta.isEmpty() && i == 0) {
                    QDir().mkpath(pasta);
                    g.salvaImagem(pasta + QLatin1Char('/') + QLatin1String(c.nome) + QStringLiteral(".png"));
                }
            }));
        }
        std::printf("%-18s %10s %10s\n", c.nome, ms(mediana(core)).c_str(), ms(mediana(janela)).c_str());
    }
    return 0;
}
