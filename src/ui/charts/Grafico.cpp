/*
 * Builds the chart window of a results window and saves or copies what it shows. abreGrafico finds
 * or creates the dialog and runs monta, which clears it, lets one method per kind of check compute
 * its data from the design case and add charts and notes, then arranges them to suit the screen.
 * The graficoXxx functions return a chart with its tooltip function, which adiciona's view
 * receives. graficos_ and notas_ number the widgets, and monta finds them again by those names.
 * Saving and copying both render the same content widget.
 */
#include "Grafico.h"

#include <QApplication>
#include <QBuffer>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QStackedBarSeries>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Eixos.h"
#include "Pecas.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/charts/Graficos.h"
#include "core/flexure/Anexo_D.h"
#include "ui/kit/Arquivos.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"
#include "ui/flexure/Result3.h"

namespace {

const QString kNcm = QStringLiteral(" kN.cm");
const QString kN = QStringLiteral(" kN");
const QString lambdabar = QStringLiteral("λ̄");

// Colours: one hue per column curve, one per range.
const QColor coresCurvas[] = {QColor(31, 119, 180), QColor(44, 160, 44), QColor(230, 120, 20),
                              QColor(214, 39, 40), QColor(148, 103, 189)};
const QColor corMembroX(20, 20, 20);
const QColor corMembroY(120, 30, 140);
const QColor corFLT(31, 78, 153);
const QColor corFLM(140, 86, 75);
const QColor corFLA(148, 103, 189);
const QColor corCalculo(30, 30, 30);

// The colour comes by value, so the shared constants keep their own opacity.
QColor clara(QColor c, int alfa)
{
    c.setAlpha(alfa);
    return c;
}

QString nomeTrecho(TrechoFLT t)
{
    switch (t) {
    case TrechoFLT::Plastico: return QStringLiteral("Plástica");
    case TrechoFLT::Inelastico: return QStringLiteral("Inelástica");
    case TrechoFLT::Elastico: return QStringLiteral("Elástica");
    // Leaves the switch for the return after it, which also answers for a value outside the
    // enumerators.
    case TrechoFLT::Mr: break;
    }
    return QStringLiteral("Mn = Mr");
}

// The low alpha values keep the bands pale enough for grid and curves to be read over them.
// corFaixa takes its colours from here, so shear and bending bands match.
QColor corTrecho(TrechoFLT t)
{
    switch (t) {
    case TrechoFLT::Plastico: return QColor(44, 160, 44, 38);
    case TrechoFLT::Inelastico: return QColor(255, 191, 0, 55);
    case TrechoFLT::Elastico: return QColor(214, 39, 40, 34);
    case TrechoFLT::Mr: break;
    }
    return QColor(31, 119, 180, 34);
}

QString nomeFaixa(Faixa f)
{
    switch (f) {
    case Faixa::Plastica: return QStringLiteral("Plástica");
    case Faixa::Inelastica: return QStringLiteral("Inelástica");
    case Faixa::Elastica: break;
    }
    return QStringLiteral("Elástica");
}

QColor corFaixa(Faixa f)
{
    switch (f) {
    case Faixa::Plastica: return corTrecho(TrechoFLT::Plastico);
    case Faixa::Inelastica: return corTrecho(TrechoFLT::Inelastico);
    case Faixa::Elastica: break;
    }
    return corTrecho(TrechoFLT::Elastico);
}

QString eixoMaiusculo(char eixo) { return eixo == 'x' ? QStringLiteral("X") : QStringLiteral("Y"); }

// The index of the sample nearest to x, of points ordered by x.
template <typename T, typename X>
size_t maisProximo(const std::vector<T>& pontos, double x, X xDe)
{
    // The search finds the first sample not below x, and the one before it is the other candidate.
    // With samples at 0, 10 and 20 and x = 14, the candidates are 20 and 10, and 10 wins with a
    // distance of 4 against 6; a tie goes to the lower sample. Outside the samples the nearest end
    // is returned. The result is an index only if there is at least one sample.
    const auto depois = std::lower_bound(pontos.begin(), pontos.end(), x,
                                         [&](const T& p, double v) { return xDe(p) < v; });
    if (depois == pontos.begin())
        return 0;
    if (depois == pontos.end())
        return pontos.size() - 1;
    const auto antes = depois - 1;
    return size_t((x - xDe(*antes) <= xDe(*depois) - x ? antes : depois) - pontos.begin());
}

std::vector<QPointF> pontosQt(const std::vector<Ponto>& pontos)
{
    std::vector<QPointF> q;
    q.reserve(pontos.size());
    for (const Ponto& p : pontos)
        q.emplace_back(p.x, p.y);
    return q;
}

QChart* novoGrafico(const QString& titulo)
{
    auto* chart = new QChart;
    preparaGrafico(chart, titulo);
    return chart;
}

// The chart's axes of values, added to it.
std::pair<QCategoryAxis*, QCategoryAxis*> eixos(QChart* chart, const Escala& ex, const QString& tx,
                                                const Escala& ey, const QString& ty)
{
    QCategoryAxis* x = eixoDeValores(ex, tx);
    QCategoryAxis* y = eixoDeValores(ey, ty);
    // The chart takes ownership of an axis added to it, and a series can be attached only to an
    // axis that is already in its chart, so this comes before the series are placed.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    return {x, y};
}

// "Faixa plástica", ...; "Faixa com Mn = Mr" for the double angles.
QString legendaDaFaixa(const QString& nome)
{
    // The name that begins with "Mn" is a formula and keeps its capitals; the others are words and
    // are lowered inside the phrase.
    if (nome.startsWith(QLatin1String("Mn")))
        return QStringLiteral("Faixa com ") + nome;
    return QStringLiteral("Faixa ") + nome.toLower();
}

// Range bands with their names at the foot of the plot, where the falling
// strength curves leave room.
template <typename Trechos, typename Nome, typename Cor, typename Inicio, typename Fim>
void sombreia(QChart* chart, QCategoryAxis* x, QCategoryAxis* y, const Trechos& trechos, Nome nome, Cor cor,
              Inicio inicio, Fim fim)
{
    for (const auto& t : trechos) {
        const double de = inicio(t);
        const double ate = fim(t);
        // Skips an empty or reversed range, and one with a NaN end, so neither a band nor a legend
        // entry is made for it.
        if (!(ate > de))
            continue;
        // The band takes its height from the axis limits, so the y axis must have its final range
        // before this runs.
        QAreaSeries* area = faixa(de, ate, y->min(), y->max(), legendaDaFaixa(nome(t)), cor(t));
        poe(chart, area, x, y);
        auto* rotulo = new Anotacao(chart, area, QPointF((de + ate) / 2, y->min()), nome(t), Anotacao::CentradoEmBaixo);
        // The label is told the limits of its band, since a short range may be narrower than its
        // name.
        rotulo->limitaLargura(de, ate);
    }
}

}  // namespace

TGrafico::TGrafico(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TGrafico"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    conteudo_ = new QWidget(this);
    conteudo_->setObjectName(QStringLiteral("Conteudo"));
    // The palette's white shows only with the background filled automatically. The content widget
    // carries its own white because it is rendered by itself into the saved images, and the SVG
    // path has no fill of its own.
    conteudo_->setAutoFillBackground(true);
    QPalette p = conteudo_->palette();
    p.setColor(QPalette::Window, Qt::white);
    conteudo_->setPalette(p);
    grade_ = new QGridLayout(conteudo_);
    grade_->setContentsMargins(0, 0, 0, 0);
    grade_->setSpacing(6);
    // Inside a scroll area: on a small or scaled screen the charts keep a
    // legible size and the window stays within the screen.
    rolagem_ = new QScrollArea(this);
    rolagem_->setObjectName(QStringLiteral("Rolagem"));
    // The content grows with the window, while the minimum sizes of the charts stop it from
    // shrinking; below them the scroll bars take over.
    rolagem_->setWidgetResizable(true);
    rolagem_->setFrameShape(QFrame::NoFrame);
    rolagem_->setWidget(conteudo_);
    layout->addWidget(rolagem_, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        // Buttons in a QDialog are auto-default, so the one with the focus would take Enter. With
        // that off, Enter stays with "Fechar", the default set below.
        b->setAutoDefault(false);
        b->setMinimumSize(110, 27);
        botoes->addWidget(b);
        return b;
    };
    BitBtnSalvar = botao("BitBtnSalvar", QStringLiteral("Salvar imagem..."));
    BitBtnCopiar = botao("BitBtnCopiar", QStringLiteral("Copiar"));
    BitBtnFechar = botao("BitBtnFechar", QStringLiteral("Fechar"));
    layout->addLayout(botoes);
    BitBtnFechar->setDefault(true);

    connect(BitBtnSalvar, &QPushButton::clicked, this, &TGrafico::salvarClick);
    connect(BitBtnCopiar, &QPushButton::clicked, this, &TGrafico::copiarClick);
    connect(BitBtnFechar, &QPushButton::clicked, this, &QDialog::accept);
}

// Empties the grid so the same dialog can be filled again. takeAt hands over the layout item but
// not its widget, so both are deleted. The deletion is immediate: a view left alive would still
// answer to "ChartView1" when monta looks the new ones up by name.
void TGrafico::limpa()
{
    while (QLayoutItem* item = grade_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    graficos_ = 0;
    notas_ = 0;
}

// Places the chart in a view and returns the view so the caller can set its tooltip. The name
// counts from 1 and the column from 0, both from graficos_; monta rebuilds the same names to find
// the views, so the two must change together.
VistaGrafico* TGrafico::adiciona(QChart* chart)
{
    auto* vista = new VistaGrafico(chart, conteudo_);
    vista->setObjectName(QStringLiteral("ChartView%1").arg(graficos_ + 1));
    // Wide enough for the legend beside the plot without eliding it.
    vista->setMinimumSize(700, 420);
    // Side by side, two at most in a row; notes go below all of them.
    grade_->addWidget(vista, 0, graficos_);
    ++graficos_;
    return vista;
}

// Adds a text below the charts. The row and span used here are provisional, since charts may still
// be added after a note; monta places the notes again once the counts are final.
void TGrafico::nota(const QString& texto)
{
    auto* label = new QLabel(texto, conteudo_);
    label->setObjectName(QStringLiteral("Nota%1").arg(notas_ + 1));
    label->setWordWrap(true);
    label->setContentsMargins(8, 4, 8, 4);
    QFont f = label->font();
    f.setPixelSize(13);
    label->setFont(f);
    grade_->addWidget(label, 1 + notas_, 0, 1, std::max(1, graficos_));
    ++notas_;
}

// Refills the dialog for one kind of check. The methods called in the switch only create charts
// and notes; the final grid positions and the window size are worked out afterwards, because they
// depend on how many of each there are.
void TGrafico::monta(TipoGrafico tipo, const DesignCase& dc)
{
    limpa();
    switch (tipo) {
    case TipoGrafico::Compressao:
        setWindowTitle(QStringLiteral("Gráfico - Barras comprimidas"));
        compressao(dc);
        break;
    case TipoGrafico::Flexao:
        setWindowTitle(QStringLiteral("Gráficos - Momento fletor"));
        flexao(dc);
        break;
    case TipoGrafico::Cisalhamento:
        setWindowTitle(QStringLiteral("Gráficos - Força cortante"));
        cisalhamento(dc);
        break;
    case TipoGrafico::Flexotracao:
        setWindowTitle(QStringLiteral("Gráfico - Flexo-tração"));
        flexotracao(dc);
        break;
    case TipoGrafico::Flexocompressao:
        setWindowTitle(QStringLiteral("Gráficos - Flexo-compressão"));
        flexocompressao(dc);
        break;
    }
    // Side by side where the screen holds them at a legible width, else
    // one under the other; the notes below them all, across every column.
    const QScreen* tela = parentWidget() ? parentWidget()->screen() : screen();
    const QSize disponivel = tela ? tela->availableGeometry().size() * 0.95 : QSize(1280, 720);
    constexpr int largura = 700, altura = 470;
    const int n = std::max(1, graficos_);
    // Two charts need 2 × 700 + 16 = 1416 pixels. A screen with 1366 available offers about 1298
    // after the 0.95 and stacks them; one with 1920 offers 1824 and keeps them side by side. A
    // single chart is not affected.
    const bool empilha = graficos_ > 1 && n * largura + 16 > disponivel.width();
    std::vector<QWidget*> vistas, notas;
    for (int i = 0; i < graficos_; ++i)
        vistas.push_back(conteudo_->findChild<QWidget*>(QStringLiteral("ChartView%1").arg(i + 1)));
    for (int i = 0; i < notas_; ++i)
        notas.push_back(conteudo_->findChild<QWidget*>(QStringLiteral("Nota%1").arg(i + 1)));
    for (QWidget* w : vistas)
        grade_->removeWidget(w);
    for (QWidget* w : notas)
        grade_->removeWidget(w);
    for (int i = 0; i < graficos_; ++i)
        grade_->addWidget(vistas[size_t(i)], empilha ? i : 0, empilha ? 0 : i);
    // Without charts this still gives one row and one column, so the notes begin at row 1 and the
    // window keeps the width of one chart.
    const int linhas = empilha ? graficos_ : 1;
    const int colunas = empilha ? 1 : n;
    for (int i = 0; i < notas_; ++i)
        grade_->addWidget(notas[size_t(i)], linhas + i, 0, 1, colunas);
    // Each chart wide enough for its legend beside the plot, within the
    // screen; the window can be resized and maximised, the rest scrolls.
    const int barra = rolagem_->verticalScrollBar()->sizeHint().width();
    QSize tamanho(colunas * largura + 16 + barra, linhas * altura + 40 * notas_ + 50);
    // Width and height are cut separately, so a stack too tall for the screen keeps its full width
    // and scrolls vertically.
    tamanho = tamanho.boundedTo(disponivel);
    resize(tamanho);
}

// Draws the buckling curves, marks the member on them and sets a tooltip that lists the curves'
// values at the pointer. curvaX and curvaY are positions in g.curvas, so the same index links a
// curve with the member's axis in the drawing and in the tooltip.
void TGrafico::compressao(const DesignCase& dc)
{
    const GraficoCompressao g = Grafico_Compressao(dc);
    QChart* chart = novoGrafico(QStringLiteral("Curvas de flambagem: ρ em função de ") + lambdabar);
    const auto [x, y] = eixos(chart, escala(0, g.lambdabarMax), QStringLiteral("Esbeltez reduzida ") + lambdabar,
                              escala(0, 1, 5), QStringLiteral("Fator de redução ρ"));

    // The curves in their order (a, b, c, d), as the legend lists them; the
    // member's curves stand out by their width and colour.
    for (size_t i = 0; i < g.curvas.size(); ++i) {
        const CurvaFlambagem& c = g.curvas[i];
        const bool deX = int(i) == g.curvaX;
        const bool deY = int(i) == g.curvaY;
        const bool doMembro = deX || deY;
        // A curve without a letter has a zero character here and is named by its imperfection
        // factor α instead.
        QString nome = c.curva ? QStringLiteral("Curva %1").arg(QLatin1Char(c.curva))
                               : QStringLiteral("α = ") + numero(c.alpha, 3);
        if (deX && deY)
            nome += QStringLiteral(" (eixos X e Y)");
        else if (deX || deY)
            nome += deX ? QStringLiteral(" (eixo X)") : QStringLiteral(" (eixo Y)");
        // There are five colours, so a fifth curve and those after it share the last one.
        const QColor cor = coresCurvas[std::min<size_t>(i, 4)];
        poe(chart, linha(pontosQt(c.pontos), nome, doMembro ? cor : clara(cor, 90), doMembro ? 3 : 1.5), x, y);
    }

    // The axes come from a structured binding, which a lambda cannot capture by name before C++20;
    // the copies x = x and y = y get round that, and only pointers are copied.
    auto marca = [&, x = x, y = y](Ponto p, const QString& eixo, const QColor& cor, Anotacao::Lugar lugar) {
        QScatterSeries* s = ponto(QPointF(p.x, p.y), QStringLiteral("Barra em torno de ") + eixo, cor);
        poe(chart, s, x, y);
        new Anotacao(chart, s, QPointF(p.x, p.y),
                     eixo + QStringLiteral(": ") + lambdabar + QStringLiteral(" = ") + numero(p.x, 3)
                         + QStringLiteral("; ρ = ") + fmt3q(p.y),
                     lugar);
    };
    // Exact equality is enough, as only points that coincide would hide one another. Otherwise the
    // X label goes above its point and the Y label below, which keeps close points legible.
    const bool mesmoPonto = g.membroX.x == g.membroY.x && g.membroX.y == g.membroY.y;
    if (mesmoPonto) {
        marca(g.membroX, QStringLiteral("X e Y"), corMembroX, Anotacao::AcimaDoPonto);
    } else {
        marca(g.membroX, QStringLiteral("X"), corMembroX, Anotacao::AcimaDoPonto);
        marca(g.membroY, QStringLiteral("Y"), corMembroY, Anotacao::AbaixoDoPonto);
    }

    // The tooltip runs long after this method has returned, so it keeps its own copy of the data.
    // It is given the pointer's position and a tolerance, both in axis units.
    adiciona(chart)->dica = [g](QPointF v, QPointF folga) {
        QString texto;
        for (size_t i = 0; i < g.curvas.size(); ++i) {
            const CurvaFlambagem& c = g.curvas[i];
            // On the member's point, the member's values.
            double alvo = v.x();
            // Within the tolerance the pointer snaps to the member's slenderness, but only on the
            // curve that belongs to that axis. If X and Y share a curve and both are within reach,
            // Y wins because it comes last.
            for (const auto& [curva, p] : {std::pair{g.curvaX, g.membroX}, std::pair{g.curvaY, g.membroY}}) {
                if (int(i) == curva && std::abs(v.x() - p.x) <= folga.x())
                    alvo = p.x;
            }
            const Ponto& p = c.pontos[maisProximo(c.pontos, alvo, [](const Ponto& q) { return q.x; })];
            if (!texto.isEmpty())
                texto += QStringLiteral("\n");
            texto += (c.curva ? QStringLiteral("Curva %1").arg(QLatin1Char(c.curva))
                              : QStringLiteral("α = ") + numero(c.alpha, 3))
                   + QStringLiteral(": ") + lambdabar + QStringLiteral(" = ") + numero(p.x, 3)
                   + QStringLiteral("; ρ = ") + fmt3q(p.y);
        }
        return texto;
    };
}

namespace {

// A chart ready for a view, and what its tooltip tells.
struct Montado {
    QChart* chart;
    std::function<QString(QPointF, QPointF)> dica;
};

// The length belongs to the other axis: bending about X is plotted against Lby, and bending about
// Y against Lbx.
QString nomeLb(char eixo) { return eixo == 'x' ? QStringLiteral("Lby") : QStringLiteral("Lbx"); }

// Mn against the unbraced length about one axis.
Montado graficoFLT(const GraficoFLT& e, const bool aplica[3])
{
    const QString Lb = nomeLb(e.eixo);
    QChart* chart = novoGrafico(QStringLiteral("Momento fletor em relação ao eixo ") + eixoMaiusculo(e.eixo)
                                + QStringLiteral(": Mn em função de ") + Lb);
    // The axis must hold the tallest curve that is drawn. aplica is indexed FLT, FLM, FLA, and a
    // limit state that does not apply is left out so its value cannot stretch the scale.
    double topo = 0;
    for (const MomentosLb& m : e.curva) {
        topo = std::max({topo, m.FLT, m.phiMn});
        if (aplica[1])
            topo = std::max(topo, m.FLM);
        if (aplica[2])
            topo = std::max(topo, m.FLA);
    }
    // The horizontal axis ends exactly at LbMax instead of at the next tick, so the plot has no
    // empty strip after the curves. The vertical one is rounded up: a top of 10000 becomes 11200
    // and then 12000, with ticks 2000 apart.
    const Escala ex = escala(0, e.LbMax, 6, false);
    const auto [x, y] = eixos(chart, ex, QStringLiteral("Comprimento sem contenção lateral ") + Lb + QStringLiteral(" (cm)"),
                              escala(0, 1.12 * topo), QStringLiteral("Momento fletor (kN.cm)"));
    sombreia(
        chart, x, y, e.trechos, [](const Trecho& t) { return nomeTrecho(t.trecho); },
        [](const Trecho& t) { return corTrecho(t.trecho); }, [](const Trecho& t) { return t.inicio; },
        [&, fimUltimo = e.trechos.back().fim, maximo = ex.max](const Trecho& t) {
            // The last range is drawn up to the end of the axis whatever its own end is. This
            // reads the last element of e.trechos, which must therefore not be empty.
            return t.fim == fimUltimo ? maximo : t.fim;
        });

    std::vector<QPointF> flt, flm, fla, calculo;
    for (const MomentosLb& m : e.curva) {
        flt.emplace_back(m.Lb, m.FLT);
        flm.emplace_back(m.Lb, m.FLM);
        fla.emplace_back(m.Lb, m.FLA);
        calculo.emplace_back(m.Lb, m.phiMn);
    }
    if (aplica[1])
        poe(chart, linha(flm, QStringLiteral("Mn (FLM)"), corFLM, 2, Qt::DashLine), x, y);
    if (aplica[2])
        poe(chart, linha(fla, QStringLiteral("Mn (FLA)"), corFLA, 2, Qt::DashDotLine), x, y);
    poe(chart, linha(calculo, QStringLiteral("φb·Mn (de cálculo)"), corCalculo, 2, Qt::DotLine), x, y);
    poe(chart, linha(flt, QStringLiteral("Mn (FLT)"), corFLT, 3), x, y);

    const MomentosLb& b = e.membro;
    QScatterSeries* calculoDaBarra = ponto(QPointF(b.Lb, b.phiMn), QStringLiteral("φb·Mn da barra"), corCalculo, 8);
    poe(chart, calculoDaBarra, x, y);
    // The legend has a marker only once the series is in the chart, so this follows poe. The
    // design point is hidden there because its curve is already listed and "Barra" stands for the
    // member.
    chart->legend()->markers(calculoDaBarra).value(0)->setVisible(false);
    QScatterSeries* barra = ponto(QPointF(b.Lb, b.FLT), QStringLiteral("Barra"), corMembroX);
    poe(chart, barra, x, y);
    new Anotacao(chart, barra, QPointF(b.Lb, b.FLT),
                 Lb + QStringLiteral(" = ") + fmt2q(b.Lb) + QStringLiteral(" cm\nMn (FLT) = ") + fmt2q(b.FLT) + kNcm
                     + QStringLiteral("\nφb·Mn = ") + fmt2q(b.phiMn) + kNcm,
                 Anotacao::AcimaDoPonto);

    // aplica is a pointer to an array of the caller, which is gone when the tooltip runs, so the
    // two flags are copied out; e is captured by value for the same reason.
    const bool FLM = aplica[1];
    const bool FLA = aplica[2];
    auto dica = [e, Lb, FLM, FLA](QPointF v, QPointF folga) {
        // Close to the member's point the tooltip looks up the member's own length, so it agrees
        // with the label beside it; elsewhere it follows the pointer.
        const double alvo = std::abs(v.x() - e.membro.Lb) <= folga.x() ? e.membro.Lb : v.x();
        const MomentosLb& m = e.curva[maisProximo(e.curva, alvo, [](const MomentosLb& p) { return p.Lb; })];
        QString texto = Lb + QStringLiteral(" = ") + fmt2q(m.Lb) + QStringLiteral(" cm");
        for (const Trecho& t : e.trechos) {
            // Each range holds its start but not its end, so a length on a border is named once,
            // by the range that begins there. The last range has no upper limit, which gives the
            // final sample a name as well.
            if (m.Lb >= t.inicio && (m.Lb < t.fim || &t == &e.trechos.back())) {
                const QString legenda = legendaDaFaixa(nomeTrecho(t.trecho));
                // Only the first letter is lowered: "Faixa com Mn = Mr" becomes "faixa com Mn =
                // Mr", where lowering it all would spoil the symbols.
                texto += QStringLiteral(" (") + legenda.left(1).toLower() + legenda.mid(1) + QStringLiteral(")");
            }
        }
        texto += QStringLiteral("\nMn (FLT) = ") + fmt2q(m.FLT) + kNcm;
        if (FLM)
            texto += QStringLiteral("\nMn (FLM) = ") + fmt2q(m.FLM) + kNcm;
        if (FLA)
            texto += QStringLiteral("\nMn (FLA) = ") + fmt2q(m.FLA) + kNcm;
        return texto + QStringLiteral("\nφb·Mn = ") + fmt2q(m.phiMn) + kNcm;
    };
    return {chart, dica};
}

// The limit-state values of an axis without a lateral-torsional curve.
Montado graficoValores(const QString& eixos, const MomentosLb& m, const bool aplica[3])
{
    QChart* chart = novoGrafico(QStringLiteral("Momentos nominais em relação ") + eixos);
    const QString siglas[3] = {QStringLiteral("FLT"), QStringLiteral("FLM"), QStringLiteral("FLA")};
    const double valores[3] = {m.FLT, m.FLM, m.FLA};
    auto* conjunto = new QBarSet(QStringLiteral("Mn nominal"));
    conjunto->setColor(corFLT.lighter(150));
    conjunto->setBorderColor(corFLT);
    QStringList categorias;
    std::vector<QString> linhas;
    // Starts from the design moment, so its line stays inside the plot whatever the bars are.
    double topo = m.phiMn;
    for (int k = 0; k < 3; ++k) {
        // States that do not apply are skipped in the names, the tooltip lines and the bar values
        // together, so one index means the same state in all three.
        if (!aplica[k])
            continue;
        categorias << siglas[k];
        linhas.push_back(siglas[k] + QStringLiteral(": Mn = ") + fmt2q(valores[k]) + kNcm);
        conjunto->append(valores[k]);
        topo = std::max(topo, valores[k]);
    }
    auto* barras = new QBarSeries;
    barras->append(conjunto);
    barras->setBarWidth(0.5);
    chart->addSeries(barras);
    auto* x = new QBarCategoryAxis;
    x->append(categorias);
    x->setTitleText(QStringLiteral("Estado limite"));
    chart->addAxis(x, Qt::AlignBottom);
    QCategoryAxis* y = eixoDeValores(escala(0, 1.15 * topo), QStringLiteral("Momento fletor (kN.cm)"));
    chart->addAxis(y, Qt::AlignLeft);
    barras->attachAxis(x);
    barras->attachAxis(y);
    // Each bar's value over it.
    for (int i = 0; i < conjunto->count(); ++i)
        new Anotacao(chart, barras, QPointF(i, conjunto->at(i)), fmt2q(conjunto->at(i)) + kNcm,
                     Anotacao::CentradoAcima);
    // A category axis puts category i at x = i with half a unit on each side. With two categories
    // the line runs from -0.5 to 1.5, the full width of the plot.
    const auto n = static_cast<double>(categorias.size());
    poe(chart,
        linha({QPointF(-0.5, m.phiMn), QPointF(n - 0.5, m.phiMn)},
              QStringLiteral("φb·Mn = ") + fmt2q(m.phiMn) + kNcm, corCalculo, 2, Qt::DotLine),
        x, y);
    const double phiMn = m.phiMn;
    auto dica = [linhas, phiMn](QPointF v, QPointF) {
        // Rounding gives the category under the pointer: 0.7 falls in the second one, index 1.
        // Outside the categories the text is empty.
        const long i = std::lround(v.x());
        if (i < 0 || i >= long(linhas.size()))
            return QString();
        return linhas[size_t(i)] + QStringLiteral("\nφb·Mn = ") + fmt2q(phiMn) + kNcm;
    };
    return {chart, dica};
}

// Vn against h/tw along one direction.
Montado graficoCisalhamento(const GraficoCisalhamentoDirecao& d)
{
    const QString D = eixoMaiusculo(d.direcao);
    QChart* chart = novoGrafico(QStringLiteral("Força cortante na direção ") + D
                                + QStringLiteral(": Vn em função de h/tw"));
    // The axis is kept at lambdaMax without rounding, since the bands and the grey area below are
    // measured against its end.
    const Escala ex = escala(0, d.lambdaMax, 6, false);
    const auto [x, y] = eixos(chart, ex, QStringLiteral("Esbeltez da alma h/tw"), escala(0, 1.12 * d.Vpl),
                              QStringLiteral("Força cortante (kN)"));
    struct Banda {
        Faixa faixa;
        double de, ate;
    };
    // The curve may stop before the axis does. Then the bands stop with it and the remainder is
    // shaded apart below; otherwise they run to the end of the axis.
    const double fim = d.fimCurva < d.lambdaMax ? d.fimCurva : ex.max;
    std::vector<Banda> bandas;
    for (const Banda& b : {Banda{Faixa::Plastica, 0, d.lambda_p}, Banda{Faixa::Inelastica, d.lambda_p, d.lambda_r},
                           Banda{Faixa::Elastica, d.lambda_r, fim}}) {
        // Both ends are cut at the end of the curve. With limits 60 and 75 and a curve that ends
        // at 70, the bands are 0 to 60 and 60 to 70, and the elastic one shrinks to nothing and is
        // dropped.
        const Banda cortada{b.faixa, std::min(b.de, fim), std::min(b.ate, fim)};
        if (cortada.ate > cortada.de)
            bandas.push_back(cortada);
    }
    sombreia(
        chart, x, y, bandas, [](const Banda& b) { return nomeFaixa(b.faixa); },
        [](const Banda& b) { return corFaixa(b.faixa); }, [](const Banda& b) { return b.de; },
        [](const Banda& b) { return b.ate; });
    // Marks the slenderness values beyond the end of the curve, where there is no strength to
    // plot; the tooltip is empty there too.
    if (fim < ex.max) {
        QAreaSeries* alta = faixa(fim, ex.max, y->min(), y->max(), QStringLiteral("a/h alta para a alma"),
                                  QColor(120, 120, 120, 60));
        poe(chart, alta, x, y);
        (new Anotacao(chart, alta, QPointF((fim + ex.max) / 2, y->min()), QStringLiteral("a/h alta"),
                      Anotacao::CentradoEmBaixo))
            ->limitaLargura(fim, ex.max);
    }

    std::vector<QPointF> nominal, calculo;
    for (const Ponto& p : d.curva) {
        nominal.emplace_back(p.x, p.y);
        calculo.emplace_back(p.x, Const::deCalculo(p.y));
    }
    poe(chart, linha(calculo, QStringLiteral("φv·Vn (de cálculo)"), corCalculo, 2, Qt::DotLine), x, y);
    poe(chart, linha(nominal, QStringLiteral("Vn"), corFLT, 3), x, y);
    // The same conversion serves the curve above, this point and the tooltip, so the point and its
    // label agree with the dotted line.
    const double phiVn = Const::deCalculo(d.Vn);
    QScatterSeries* calculoDaBarra = ponto(QPointF(d.lambda, phiVn), QStringLiteral("φv·Vn da barra"), corCalculo, 8);
    poe(chart, calculoDaBarra, x, y);
    chart->legend()->markers(calculoDaBarra).value(0)->setVisible(false);
    QScatterSeries* barra = ponto(QPointF(d.lambda, d.Vn), QStringLiteral("Barra"), corMembroX);
    poe(chart, barra, x, y);
    new Anotacao(chart, barra, QPointF(d.lambda, d.Vn),
                 QStringLiteral("h/tw = ") + fmt2q(d.lambda) + QStringLiteral("\nVn = ") + fmt2q(d.Vn) + kN
                     + QStringLiteral("\nφv·Vn = ") + fmt2q(phiVn) + kN,
                 Anotacao::AcimaDoPonto);

    auto dica = [d](QPointF v, QPointF folga) {
        // Past the end of the curve the nearest sample would be its last one, and its strength
        // would be shown where none holds. The empty test also keeps the lookup below from
        // indexing into nothing.
        if (d.curva.empty() || v.x() > d.fimCurva)
            return QString();
        const double alvo = std::abs(v.x() - d.lambda) <= folga.x() ? d.lambda : v.x();
        const Ponto& p = d.curva[maisProximo(d.curva, alvo, [](const Ponto& q) { return q.x; })];
        // Two functions named faixa are in use: this one, with three arguments, classifies the
        // slenderness into a Faixa, while the one with six makes a shaded area.
        return QStringLiteral("h/tw = ") + fmt2q(p.x) + QStringLiteral(" (faixa ")
             + nomeFaixa(faixa(p.x, d.lambda_p, d.lambda_r)).toLower() + QStringLiteral(")\nVn = ") + fmt2q(p.y)
             + kN + QStringLiteral("\nφv·Vn = ") + fmt2q(Const::deCalculo(p.y)) + kN;
    };
    return {chart, dica};
}

// One interaction expression as a bar of its terms.
struct Expressao {
    QString nome;
    TermosInteracao termos;
    // The words that go before the axial term in the tooltip; the two moment terms have fixed
    // texts.
    QString termoN;
    QString semValor;  // said instead of the value when there is none
};

// An expression that was not calculated counts as not satisfied, whatever its value holds, and a
// value of exactly 1 passes.
bool satisfeita(const TermosInteracao& t) { return t.calculada && t.valor <= 1.0; }

Montado graficoInteracao(const QString& titulo, const std::vector<Expressao>& expressoes)
{
    QChart* chart = novoGrafico(titulo);
    const QString termos[3] = {QStringLiteral("Nd"), QStringLiteral("Mdx"), QStringLiteral("Mdy")};
    const QColor verdes[3] = {QColor(27, 120, 55), QColor(90, 174, 97), QColor(166, 219, 160)};
    const QColor vermelhos[3] = {QColor(178, 24, 43), QColor(214, 96, 77), QColor(244, 165, 130)};
    // Three sets per expression, named by it when there are several ("Tensões:
    // parcela de Nd"), green where it is satisfied, red where not; each holds
    // its bar in its own category only.
    const bool variasExpressoes = expressoes.size() > 1;
    auto* barras = new QStackedBarSeries;
    barras->setBarWidth(0.45);
    QStringList categorias;
    std::vector<QString> dicas;
    std::vector<std::pair<double, QString>> sobreAsBarras;
    std::vector<bool> usados;
    // Starts at 1 so that the limit line is in view even when the expressions are far below it.
    double topo = 1;
    for (size_t i = 0; i < expressoes.size(); ++i) {
        const Expressao& e = expressoes[i];
        const TermosInteracao& t = e.termos;
        const bool ok = satisfeita(t);
        const double valores[3] = {t.N, t.Mx, t.My};
        for (int k = 0; k < 3; ++k) {
            auto* conjunto = new QBarSet(variasExpressoes ? e.nome + QStringLiteral(": parcela de ") + termos[k]
                                                          : QStringLiteral("Parcela de ") + termos[k]);
            conjunto->setColor(ok ? verdes[k] : vermelhos[k]);
            conjunto->setBorderColor(Qt::white);
            // A bar set holds one value per category, so the other categories are filled with
            // zeros, which add nothing to their stacks. With two expressions, the Nd set of the
            // second holds 0 and then its N term.
            for (size_t j = 0; j < expressoes.size(); ++j)
                conjunto->append(j == i && t.calculada ? valores[k] : 0);
            barras->append(conjunto);
        }
        usados.push_back(t.calculada);
        categorias << e.nome;
        if (t.calculada) {
            topo = std::max(topo, t.valor);
            // The comparison sign comes with the terms instead of being chosen here, so the label
            // over the bar and the tooltip repeat the one the calculation gave.
            const QString comparacao = fmt2q(t.valor) + QString::fromStdString(t.sinal) + QStringLiteral("1");
            sobreAsBarras.emplace_back(t.valor, comparacao + (ok ? QStringLiteral("\nsatisfeita")
                                                                 : QStringLiteral("\nnão satisfeita")));
            dicas.push_back(e.nome + QStringLiteral("\n") + e.termoN + QStringLiteral(" = ") + fmt3q(t.N)
                            + QStringLiteral("\nParcela de Mdx = ") + fmt3q(t.Mx)
                            + QStringLiteral("\nParcela de Mdy = ") + fmt3q(t.My) + QStringLiteral("\nTotal: ")
                            + comparacao
                            + (ok ? QStringLiteral(" (satisfeita)") : QStringLiteral(" (não satisfeita)")));
        } else {
            // Without a value the bar has no height, so its text stands at the foot of the
            // category. A tooltip is still added, which keeps the list in step with the
            // categories.
            sobreAsBarras.emplace_back(0, e.semValor);
            dicas.push_back(e.nome + QStringLiteral(": ") + e.semValor);
        }
    }
    chart->addSeries(barras);
    auto* x = new QBarCategoryAxis;
    x->append(categorias);
    chart->addAxis(x, Qt::AlignBottom);
    QCategoryAxis* y =
        eixoDeValores(escala(0, 1.12 * topo, 6), QStringLiteral("Valor da expressão de interação"));
    chart->addAxis(y, Qt::AlignLeft);
    barras->attachAxis(x);
    barras->attachAxis(y);
    // Only the sets that hold a bar in the legend.
    const QList<QLegendMarker*> marcadores = chart->legend()->markers(barras);
    for (int i = 0; i < marcadores.size(); ++i)
        marcadores[i]->setVisible(usados[size_t(i / 3)]);
    // Each expression's value, compared with 1, over its bar.
    for (size_t i = 0; i < sobreAsBarras.size(); ++i)
        new Anotacao(chart, barras, QPointF(double(i), sobreAsBarras[i].first), sobreAsBarras[i].second,
                     Anotacao::CentradoAcima);
    const auto n = static_cast<double>(categorias.size());
    poe(chart, linha({QPointF(-0.5, 1.0), QPointF(n - 0.5, 1.0)}, QStringLiteral("Limite 1"), corCalculo, 2,
                     Qt::DashLine),
        x, y);
    auto dica = [dicas](QPointF v, QPointF) {
        // Each bar is centred on a whole number, so rounding finds its expression, and a position
        // outside the list gives no text.
        const long i = std::lround(v.x());
        if (i < 0 || i >= long(dicas.size()))
            return QString();
        return dicas[size_t(i)];
    };
    return {chart, dica};
}

// The moment amplification against Nd/Ne.
Montado graficoReducao(const GraficoFlexocompressao& g)
{
    const QString limite = numero(g.inicioInstavel, 2);
    const QString reducao = QStringLiteral("1 − Nd/(") + limite + QStringLiteral("·Ne)");
    QChart* chart = novoGrafico(QStringLiteral("Redução ") + reducao);
    // Starting from zero keeps the zero line in the plot when the reduction stays positive, and a
    // negative value extends the axis below it.
    double baixo = 0;
    for (const Ponto& p : g.reducao)
        baixo = std::min(baixo, p.y);
    // This axis is rounded out to a tick, so it may end after razaoMax. The unstable band and the
    // zero line therefore run to ex.max and not to the end of the data.
    const Escala ex = escala(0, g.razaoMax, 5);
    const auto [x, y] = eixos(chart, ex, QStringLiteral("Nd/Ne"), escala(baixo, 1, 6), reducao);
    // By the formula in the title, the reduction reaches zero when Nd/Ne equals this limit; from
    // there on it is zero or negative, and that is the part shaded as unstable.
    QAreaSeries* instavel = faixa(g.inicioInstavel, ex.max, y->min(), y->max(),
                                  QStringLiteral("Instável (Nd ≥ ") + limite + QStringLiteral("·Ne)"),
                                  corTrecho(TrechoFLT::Elastico));
    poe(chart, instavel, x, y);
    (new Anotacao(chart, instavel, QPointF((g.inicioInstavel + ex.max) / 2, y->max()), QStringLiteral("Instável"),
                  Anotacao::CentradoNoTopo))
        ->limitaLargura(g.inicioInstavel, ex.max);
    poe(chart, linha({QPointF(0, 0), QPointF(ex.max, 0)}, QString(), QColor(90, 90, 90), 1), x, y);
    poe(chart, linha(pontosQt(g.reducao), reducao, corFLT, 3), x, y);
    // The zero line was given no name, and its empty label is how its entry is recognised here and
    // hidden. The loop must come after that line has been added.
    for (QLegendMarker* m : chart->legend()->markers()) {
        if (m->label().isEmpty())
            m->setVisible(false);
    }

    auto marca = [&, x = x, y = y](Ponto p, const QString& eixo, const QColor& cor, Anotacao::Lugar lugar) {
        QScatterSeries* s = ponto(QPointF(p.x, p.y), QStringLiteral("Barra em torno de ") + eixo, cor);
        poe(chart, s, x, y);
        new Anotacao(chart, s, QPointF(p.x, p.y),
                     QStringLiteral("Eixo ") + eixo + QStringLiteral(": Nd/Ne") + eixo.toLower()
                         + QStringLiteral(" = ") + numero(p.x, 3) + QStringLiteral("\nredução = ") + fmt2q(p.y),
                     lugar);
    };
    marca(g.membroX, QStringLiteral("X"), corMembroX, Anotacao::AcimaDoPonto);
    marca(g.membroY, QStringLiteral("Y"), corMembroY, Anotacao::AbaixoDoPonto);

    auto dica = [g, reducao](QPointF v, QPointF folga) {
        double alvo = v.x();
        // The member's points are tried with X last, so when both are within the tolerance the
        // tooltip shows X.
        for (const Ponto& membro : {g.membroY, g.membroX}) {
            if (std::abs(v.x() - membro.x) <= folga.x())
                alvo = membro.x;
        }
        const Ponto& p = g.reducao[maisProximo(g.reducao, alvo, [](const Ponto& q) { return q.x; })];
        // The warning follows the sample shown, not the pointer, and begins exactly at the limit,
        // as the band does.
        return QStringLiteral("Nd/Ne = ") + numero(p.x, 3) + QStringLiteral("\n") + reducao + QStringLiteral(" = ")
             + fmt2q(p.y) + (p.x >= g.inicioInstavel ? QStringLiteral("\nInstável") : QString());
    };
    return {chart, dica};
}

}  // namespace

// Adds one chart for each axis with a lateral-torsional curve, then bar charts for the other axes.
// The flags of estadosAvaliados say, for each axis, which of FLT, FLM and FLA apply to this type
// of shape; they choose the curves and the bars.
void TGrafico::flexao(const DesignCase& dc)
{
    const GraficoFlexao g = Grafico_Flexao(dc);
    const EstadosAvaliados av = estadosAvaliados(dc.Tipo_Perfil);
    for (const GraficoFLT& e : g.curvas) {
        const Montado m = graficoFLT(e, e.eixo == 'x' ? av.x : av.y);
        adiciona(m.chart)->dica = m.dica;
    }
    // The axes without a lateral-torsional curve; one chart when both give
    // the same values (the circular tube).
    std::vector<const ValoresMomento*> valores;
    // An axis with no applicable limit state would give a chart without bars, so it is left out.
    // The list points into g, which lives until the method ends.
    for (const ValoresMomento& v : g.valores) {
        const bool* aplica = v.eixo == 'x' ? av.x : av.y;
        if (aplica[0] || aplica[1] || aplica[2])
            valores.push_back(&v);
    }
    // The two charts are merged only when the same limit states apply and the four moments are
    // exactly equal, so the common chart is true for both axes.
    if (valores.size() == 2 && std::equal(av.x, av.x + 3, av.y) && valores[0]->membro.FLT == valores[1]->membro.FLT
        && valores[0]->membro.FLM == valores[1]->membro.FLM && valores[0]->membro.FLA == valores[1]->membro.FLA
        && valores[0]->membro.phiMn == valores[1]->membro.phiMn) {
        const Montado m = graficoValores(QStringLiteral("aos eixos X e Y"), valores[0]->membro, av.x);
        adiciona(m.chart)->dica = m.dica;
        return;
    }
    for (const ValoresMomento* v : valores) {
        const Montado m = graficoValores(QStringLiteral("ao eixo ") + eixoMaiusculo(v->eixo), v->membro,
                                         v->eixo == 'x' ? av.x : av.y);
        adiciona(m.chart)->dica = m.dica;
    }
}

// Treats X and then Y, each ending in a chart or a note. A web with a curve to plot gets the
// chart; a direction without one gets a sentence, which tells a panel ratio too high for the web
// from a section where web buckling is not involved.
void TGrafico::cisalhamento(const DesignCase& dc)
{
    const GraficoCisalhamento g = Grafico_Cisalhamento(dc);
    for (const GraficoCisalhamentoDirecao* d : {&g.x, &g.y}) {
        const QString D = QStringLiteral("Direção ") + eixoMaiusculo(d->direcao) + QStringLiteral(": ");
        if (d->alma) {
            const Montado m = graficoCisalhamento(*d);
            adiciona(m.chart)->dica = m.dica;
        } else if (d->aHAlta) {
            nota(D + QStringLiteral("relação a/h alta para esta alma; a resistência é nula até que os "
                                    "enrijecedores se aproximem."));
        } else {
            nota(D + QStringLiteral("resistência plástica da área de cisalhamento, sem flambagem da alma: "
                                    "φv·Vn = ")
                 + fmt2q(Const::deCalculo(d->Vn)) + kN + QStringLiteral("."));
        }
    }
}

void TGrafico::flexotracao(const DesignCase& dc)
{
    const GraficoFlexotracao g = Grafico_Flexotracao(dc);
    // With a single expression the legend needs no prefix, so graficoInteracao names the sets just
    // by their terms.
    const Montado m = graficoInteracao(QStringLiteral("Equação de interação da flexo-tração"),
                                       {{QStringLiteral("Interação"), g.interacao, QStringLiteral("Parcela de Nd"),
                                         QStringLiteral("sem valor")}});
    adiciona(m.chart)->dica = m.dica;
}

void TGrafico::flexocompressao(const DesignCase& dc)
{
    const GraficoFlexocompressao g = Grafico_Flexocompressao(dc);
    // There is nothing to plot for an abandoned shape. The note alone is enough, as monta also
    // lays out a window without charts.
    if (g.abandonado) {
        nota(QStringLiteral("O perfil foi abandonado: não há verificação a mostrar."));
        return;
    }
    // As the results window says it.
    const QString instavel = QStringLiteral("não satisfeita:\nbarra instável em torno de ")
                           + (g.instavelX && g.instavelY ? QStringLiteral("X e de Y")
                              : g.instavelX             ? QStringLiteral("X")
                                                        : QStringLiteral("Y"));
    const Montado m = graficoInteracao(
        QStringLiteral("Interações de tensões e de estabilidade"),
        {{QStringLiteral("Tensões"), g.tensoes, QStringLiteral("Parcela de Nd"), QStringLiteral("sem valor")},
         {QStringLiteral("Estabilidade"), g.estabilidade, QStringLiteral("Parcela de Nd"),
          g.instavelX || g.instavelY ? instavel : QStringLiteral("sem valor")}});
    adiciona(m.chart)->dica = m.dica;
    // The interaction chart comes first and the reduction second; that order gives their names and
    // their places from left to right or from top to bottom.
    const Montado r = graficoReducao(g);
    adiciona(r.chart)->dica = r.dica;
}

// Writes the charts and notes to a file, as SVG if the name ends so and as PNG otherwise. The
// image is finished in memory first, so a drawing that fails returns its reason before the
// destination is touched.
Gravacao::Resultado TGrafico::salvaImagem(const QString& arquivo) const
{
    // Drawn in memory, then written as every file is.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QString sufixo = QFileInfo(arquivo).suffix().toLower();
    if (sufixo == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        // Size and view box are the same, so one SVG unit is one pixel of the widget and the
        // drawing keeps its proportions.
        svg.setSize(conteudo_->size());
        svg.setViewBox(QRect(QPoint(0, 0), conteudo_->size()));
        svg.setTitle(windowTitle());
        svg.setDescription(QStringLiteral("Tarvena"));
        QPainter painter;
        if (!painter.begin(&svg))
            return {false, "a imagem não pôde ser desenhada"};
        conteudo_->render(&painter);
        // The painter is ended by hand because the generator completes the document only then; the
        // buffer read below would otherwise be incomplete. It also lets a failure at that point be
        // reported.
        if (!painter.end())
            return {false, "a imagem não pôde ser desenhada"};
    } else if (!imagem().save(&buffer, "PNG")) {
        return {false, "a imagem não pôde ser desenhada"};
    }
    return gravaBytes(arquivo, buffer.data());
}

// Renders the whole content widget, including what is scrolled out of view. At a screen scale of
// 1.5, content of 1400 by 500 gives an image of 2100 by 750 pixels; the device pixel ratio set on
// it lets the painter go on working in widget units, so the text is as sharp as on screen.
QImage TGrafico::imagem() const
{
    const qreal escalaTela = devicePixelRatioF();
    QImage img(conteudo_->size() * escalaTela, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(escalaTela);
    img.fill(Qt::white);
    QPainter painter(&img);
    conteudo_->render(&painter);
    // The painter must let go of the image before it is returned.
    painter.end();
    return img;
}

// Asks for a name and saves there. The suffix typed by the user wins over the chosen filter,
// because salvaImagem decides the format from the name alone.
void TGrafico::salvarClick()
{
    const QString png = QStringLiteral("Imagem PNG (*.png)");
    const QString svg = QStringLiteral("Imagem SVG (*.svg)");
    QFileDialog dialogo(this, QStringLiteral("Salvar imagem"),
                        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                        png + QStringLiteral(";;") + svg);
    dialogo.setObjectName(QStringLiteral("SalvarImagem"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.selectFile(QStringLiteral("grafico.png"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    QString arquivo = dialogo.selectedFiles().constFirst();
    // A name typed without its suffix takes the chosen format's.
    const QString sufixo = QFileInfo(arquivo).suffix().toLower();
    // Any other suffix is kept as part of the name: "ponte.v2" with the PNG filter becomes
    // "ponte.v2.png".
    if (sufixo != QLatin1String("png") && sufixo != QLatin1String("svg"))
        arquivo += dialogo.selectedNameFilter() == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    const Gravacao::Resultado salvo = salvaImagem(arquivo);
    if (!salvo.ok)
        showMessage(QStringLiteral("Não foi possível salvar a imagem em %1: %2.")
                        .arg(nomeLegivel(QDir::toNativeSeparators(arquivo)), QString::fromStdString(salvo.motivo)));
}

void TGrafico::copiarClick()
{
    QApplication::clipboard()->setImage(imagem());
}

namespace {
// The object name of the results window decides the kind of chart. A name that is not listed falls
// to the compression chart, so a new results window needs its own line here.
TipoGrafico tipoDe(const QString& janela)
{
    if (janela == QLatin1String("TResultado3"))
        return TipoGrafico::Flexao;
    if (janela == QLatin1String("TResultado4"))
        return TipoGrafico::Cisalhamento;
    if (janela == QLatin1String("TResultado5"))
        return TipoGrafico::Flexotracao;
    if (janela == QLatin1String("TResultado6"))
        return TipoGrafico::Flexocompressao;
    return TipoGrafico::Compressao;
}
}  // namespace

// Opens the charts of a results window and returns when they are closed. The dialog is a direct
// child of that window, which makes it possible to find it again the next time and deletes it with
// its parent. Its content is rebuilt at each opening, so it follows the current state of the
// design case.
void abreGrafico(QWidget* resultados, const DesignCase& dc)
{
    auto* grafico = resultados->findChild<TGrafico*>(QString(), Qt::FindDirectChildrenOnly);
    if (!grafico)
        grafico = new TGrafico(resultados);
    bool pronto = false;
    {
        // The inner block ends the busy cursor before the dialog starts its own event loop;
        // otherwise it would last as long as the dialog is open.
        BusyCursor busy;
        pronto = guarded([&] { grafico->monta(tipoDe(resultados->objectName()), dc); });
    }
    // The dialog is shown only if guarded reports success, so charts left half built by a failure
    // are not displayed.
    if (pronto)
        grafico->exec();
}
