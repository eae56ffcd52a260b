// The charts of the results windows, driven as a user would with a comma
// locale: the "Gráfico" button in each window's row of buttons, usable once
// there are results; the member's points equal what the results window
// shows; opening the charts changes neither the state nor the window; the
// tooltip and the axes write numbers with a comma; the picture is saved as
// PNG and SVG and copied; a fault while sampling goes to the error box.
#include <QtTest>

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolTip>
#include <cstring>
#include <functional>

#include "DiscoDeTeste.h"
#include "ProgramFixture.h"
#include "Secoes.h"
#include "core/app/DesignCase.h"
#include "ui/kit/Numbers.h"
#include "ui/kit/Window.h"
#include "ui/charts/Grafico.h"
#include "ui/charts/Pecas.h"

namespace {

using Preparo = std::function<void(DesignCase&)>;

// The members, as their effort's dialogs and section window leave them.

void compressao(DesignCase& dc, double Lx)
{
    // Solid rectangle: Ag 20, Ix/Ag 25, Iy/Ag 4, curves b and c; with 300 cm
    // the worked example (ρx 0.78454, ρy 0.27358).
    dc.Tipo_Esforco = Esforco::Compressao;
    dc.Tipo_Perfil = Perfil::Retangular_Cheia;
    dc.Ag = 20;
    dc.Ix = 500;
    dc.Iy = 80;
    dc.Kx = dc.Ky = 1;
    dc.Lx = Lx;
    dc.Ly = 300;
    dc.fy = 25;
    dc.fu = 40;
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
}

void iLaminado(DesignCase& dc, double Lby)
{
    Secoes::iLaminado(dc);
    dc.Perfil_H_Lam_Flexao.rt = 4.3;
    dc.fu = 40;
    dc.Lbx = 150;
    dc.Lby = Lby;
}

void caixao(DesignCase& dc)
{
    Secoes::caixao(dc);
    dc.fu = 40;
    dc.Lby = dc.Lbx = 500;
}

void tubo(DesignCase& dc)
{
    // R 10, e 0.5 (λ 40 ≤ λp 71.34): Mpl = Zx·fy.
    dc.Tipo_Esforco = Esforco::Flexao;
    dc.Tipo_Perfil = Perfil::Tubular_Circular;
    dc.fy = 25;
    dc.fu = 40;
    dc.Perfil_Circ_Flexao.R = 10;
    dc.Perfil_Circ_Flexao.e = 0.5;
    dc.Perfil_Circ_Flexao.Zx = 150;
    dc.Perfil_Circ_Flexao.Wx = 115;
}

void cisalhamento(DesignCase& dc)
{
    // Welded web h 60, tw 0.5, a 60: the worked example (Vn 354.434).
    dc.Tipo_Esforco = Esforco::Cisalhamento;
    dc.Tipo_Perfil = Perfil::H_Soldado;
    dc.fy = 25;
    dc.fu = 40;
    dc.a = 60;
    auto& p = dc.Perfil_H_Soldado_Flexao;
    p.d = 62.5;
    p.h = 60;
    p.tw = 0.5;
    p.bf = 20;
    p.tf = 1.25;
}

void flexotracao(DesignCase& dc)
{
    // Worked: 0.97296.
    iLaminado(dc, 150);
    dc.Tipo_Esforco = Esforco::Flexotracao;
    dc.Ct = 0.9;
    dc.An = 45;
    dc.Nd = 500;
    dc.Mdx = 5000;
    dc.Mdy = 500;
}

void flexocompressao(DesignCase& dc)
{
    // The tube of the combined tests: 0.78276 and 1.14227.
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
}

const QString mesaCantoneira =
    QStringLiteral("A flambagem local da mesa somente se aplica quando da compressão da mesa.");

QString texto(QWidget* w, const QString& nome)
{
    auto* label = w->findChild<QLabel*>(nome);
    return label ? label->text() : QStringLiteral("<no %1>").arg(nome);
}

// Every label of a window, by name.
QMap<QString, QString> rotulos(QWidget* w)
{
    QMap<QString, QString> todos;
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->window() == w)
            todos[l->objectName()] = l->text();
    }
    return todos;
}

// Everything of the state: its bytes (numbers, and where and how long every
// text is) and its texts.
struct Retrato {
    explicit Retrato(const DesignCase& dc) : bytes(sizeof(DesignCase))
    {
        std::memcpy(bytes.data(), static_cast<const void*>(&dc), sizeof(DesignCase));
        for (const std::string* t : {&dc.Intervalo_FLT_x, &dc.Intervalo_FLM_x, &dc.Intervalo_FLA_x,
                                     &dc.Intervalo_FLT_y, &dc.Intervalo_FLM_y, &dc.Intervalo_FLA_y,
                                     &dc.Intervalo_Vx, &dc.Intervalo_Vy, &dc.Sinal_Interacao,
                                     &dc.Estado_Limite_Tracao, &dc.Sinal_Tensoes, &dc.Sinal_Estabilidade})
            textos.push_back(*t);
    }
    bool operator==(const Retrato& o) const { return bytes == o.bytes && textos == o.textos; }
    std::vector<unsigned char> bytes;
    std::vector<std::string> textos;
};

QChart* grafico(QWidget* janela, int n)
{
    auto* vista = janela->findChild<VistaGrafico*>(QStringLiteral("ChartView%1").arg(n));
    return vista ? vista->chart() : nullptr;
}

// The one point of a marked series, by its legend name.
QPointF marca(QChart* chart, const QString& nome)
{
    for (QAbstractSeries* s : chart->series()) {
        if (s->name() == nome) {
            if (auto* p = qobject_cast<QScatterSeries*>(s); p && p->count() == 1)
                return p->at(0);
        }
    }
    return QPointF(-1, -1);
}

// The bar of a category of a stacked chart: its terms, added in order.
double barra(QChart* chart, int categoria)
{
    double soma = 0;
    for (QAbstractSeries* s : chart->series()) {
        if (auto* b = qobject_cast<QAbstractBarSeries*>(s)) {
            for (QBarSet* set : b->barSets())
                soma += set->at(categoria);
        }
    }
    return soma;
}

// The value shown after " = " or ": " in a caption, as the user reads it.
QString numeroEm(const QString& legenda)
{
    static const QRegularExpression numero(QStringLiteral("-?\\d+,\\d+"));
    return numero.match(legenda).captured(0);
}

}  // namespace

Q_DECLARE_METATYPE(Preparo)

class GraficosJanelaTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void botao_data();
    void botao();
    void semResultadosSemGrafico_data();
    void semResultadosSemGrafico();
    void pontos_data();
    void pontos();
    void legendaEmOrdem();
    void legendaDaInteracao_data();
    void legendaDaInteracao();
    void cabeNaTela_data();
    void cabeNaTela();
    void dicaEEixos();
    void exporta();
    void exportaNumDiscoRuim_data();
    void exportaNumDiscoRuim();
    void falhaAoAmostrar();

private:
    // Opens a results window as "Calcular!" does, without blocking.
    QWidget* abre(const QString& nome);
};

void GraficosJanelaTest::initTestCase()
{
    useCommaLocale();
}

void GraficosJanelaTest::init()
{
    startProgram();
}

void GraficosJanelaTest::cleanup()
{
    for (const char* nome : {"TResultado2", "TResultado3", "TResultado4", "TResultado5", "TResultado6"}) {
        if (QDialog* w = reg->find(QLatin1String(nome)); w && w->isVisible())
            static_cast<Window*>(w)->finish();
    }
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

QWidget* GraficosJanelaTest::abre(const QString& nome)
{
    QDialog* w = reg->find(nome);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        qWarning("the results window was not shown");
    return w;
}

// The button: in the row of buttons between "Resultados" and "Fechar", in
// the tab order between them, usable from the results on, until "Fechar".
void GraficosJanelaTest::botao_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<Preparo>("preparo");
    QTest::newRow("compression") << "TResultado2" << Preparo([](DesignCase& caso) { compressao(caso, 300); });
    QTest::newRow("bending") << "TResultado3" << Preparo([](DesignCase& caso) { iLaminado(caso, 300); });
    QTest::newRow("shear") << "TResultado4" << Preparo(cisalhamento);
    QTest::newRow("bending with tension") << "TResultado5" << Preparo(flexotracao);
    QTest::newRow("bending with compression") << "TResultado6" << Preparo(flexocompressao);
}

void GraficosJanelaTest::botao()
{
    QFETCH(QString, janela);
    QFETCH(Preparo, preparo);
    preparo(*dc);
    QWidget* w = abre(janela);
    auto* resultados = w->findChild<QPushButton*>(QStringLiteral("Button1"));
    auto* fechar = w->findChild<QPushButton*>(QStringLiteral("Button2"));
    auto* g = w->findChild<QPushButton*>(QStringLiteral("BitBtnGrafico"));
    QVERIFY(resultados && fechar && g);
    QCOMPARE(g->text(), QStringLiteral("Gráfico"));
    QVERIFY(!g->isEnabled());
    QVERIFY(g->isVisible());
    // One row: Resultados, Gráfico, Fechar; none clipped.
    QCOMPARE(g->geometry().center().y(), resultados->geometry().center().y());
    QVERIFY(resultados->geometry().right() < g->geometry().left());
    QVERIFY(g->geometry().right() < fechar->geometry().left());
    QVERIFY(g->width() >= g->sizeHint().width());
    QCOMPARE(resultados->nextInFocusChain(), g);
    // Then "Memorial", "Comparar normas", then "Fechar".
    auto* memorial = w->findChild<QPushButton*>(QStringLiteral("BitBtnMemorial"));
    auto* comparar = w->findChild<QPushButton*>(QStringLiteral("BitBtnComparar"));
    QVERIFY(memorial && comparar);
    QCOMPARE(g->nextInFocusChain(), memorial);
    QCOMPARE(memorial->nextInFocusChain(), comparar);
    QCOMPARE(comparar->nextInFocusChain(), fechar);
    QCOMPARE(w->focusWidget(), resultados);

    clickButton(resultados);
    QVERIFY(g->isEnabled());
    // Fechar: the chooser, and no results left to draw.
    driver.expect(QStringLiteral("TEscolha1"), [](QWidget* e) { clickButton(e, QStringLiteral("Button1")); });
    clickButton(fechar);
    QVERIFY(driver.waitFinished());
    QVERIFY(!g->isEnabled());
}

// No results on the window, nothing to draw: a fault, a refused net area, a
// section given up.
void GraficosJanelaTest::semResultadosSemGrafico_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<QStringList>("caixas");
    QTest::newRow("bending, a fault") << "TResultado3"
                                      << Preparo([](DesignCase& caso) { iLaminado(caso, 300); caso.Ag = 0; })
                                      << QStringList{"ok"};
    QTest::newRow("bending with tension, net area refused")
        << "TResultado5" << Preparo([](DesignCase& caso) { flexotracao(caso); caso.An = 0; }) << QStringList{"no"};
    // The short member's warning, then No: the window closes and the
    // section window opens for another section (closed here unchanged).
    QTest::newRow("compression, section given up")
        << "TResultado2" << Preparo([](DesignCase& caso) { compressao(caso, 10); }) << QStringList{"ok", "no", "section"};
}

void GraficosJanelaTest::semResultadosSemGrafico()
{
    QFETCH(QString, janela);
    QFETCH(Preparo, preparo);
    QFETCH(QStringList, caixas);
    preparo(*dc);
    QWidget* w = abre(janela);
    auto* g = w->findChild<QPushButton*>(QStringLiteral("BitBtnGrafico"));
    for (const QString& c : caixas) {
        if (c == QLatin1String("section"))
            driver.expect(QStringLiteral("TPerfil_Retangular_Cheia"),
                          [](QWidget* s) { static_cast<QDialog*>(s)->done(QDialog::Accepted); });
        else
            c == QLatin1String("no") ? driver.no() : driver.ok();
    }
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    QVERIFY(!g->isEnabled());
}

// The member's points are the values of the results window, and the state
// and the window are as they were once the charts are closed.
void GraficosJanelaTest::pontos_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<QStringList>("caixas");  // answered as the user would: "ok", "yes"
    QTest::addColumn<int>("graficos");

    QTest::newRow("compression, worked") << "TResultado2" << Preparo([](DesignCase& caso) { compressao(caso, 300); })
                                         << QStringList{} << 1;
    // λ̄x below 0.2: the warning, and the user goes on (ρx = 1). The chart
    // asks nothing again.
    QTest::newRow("compression, very short about x")
        << "TResultado2" << Preparo([](DesignCase& caso) { compressao(caso, 10); }) << QStringList{"ok", "yes"} << 1;
    QTest::newRow("bending, rolled I, inelastic") << "TResultado3"
                                                  << Preparo([](DesignCase& caso) { iLaminado(caso, 300); })
                                                  << QStringList{} << 2;
    QTest::newRow("bending, rolled I, elastic") << "TResultado3" << Preparo([](DesignCase& caso) { iLaminado(caso, 800); })
                                                << QStringList{} << 2;
    QTest::newRow("bending, box: both axes") << "TResultado3" << Preparo(caixao) << QStringList{} << 2;
    QTest::newRow("bending, circular tube: values") << "TResultado3" << Preparo(tubo) << QStringList{} << 1;
    // The flange message on every run of the window, none from the chart.
    QTest::newRow("bending, double angles") << "TResultado3" << Preparo(Secoes::cantoneiraDupla)
                                            << QStringList{"ok"} << 1;
    QTest::newRow("shear, welded I") << "TResultado4" << Preparo(cisalhamento) << QStringList{} << 1;
    QTest::newRow("bending with tension") << "TResultado5" << Preparo(flexotracao) << QStringList{} << 1;
    QTest::newRow("bending with compression") << "TResultado6" << Preparo(flexocompressao) << QStringList{} << 2;
}

void GraficosJanelaTest::pontos()
{
    QFETCH(QString, janela);
    QFETCH(Preparo, preparo);
    QFETCH(QStringList, caixas);
    QFETCH(int, graficos);
    preparo(*dc);
    QWidget* w = abre(janela);
    for (const QString& c : caixas)
        c == QLatin1String("yes") ? driver.yes() : driver.ok();
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    const int caixasDosResultados = int(driver.boxTexts.size());

    const QMap<QString, QString> antes = rotulos(w);
    const Retrato estado(*dc);
    QStringList problemas;
    auto confere = [&](bool ok, const QString& o_que) {
        if (!ok)
            problemas << o_que;
    };
    driver.expect(QStringLiteral("TGrafico"), [&](QWidget* g) {
        int vistas = 0;
        while (grafico(g, vistas + 1))
            ++vistas;
        confere(vistas == graficos, QStringLiteral("%1 charts").arg(vistas));
        QChart* c1 = grafico(g, 1);
        const DesignCase& s = *dc;
        if (janela == QLatin1String("TResultado2")) {
            const QPointF x = marca(c1, QStringLiteral("Barra em torno de X"));
            const QPointF y = marca(c1, QStringLiteral("Barra em torno de Y"));
            confere(x == QPointF(s.lambdabar_x, s.rho_x), QStringLiteral("point about x"));
            confere(y == QPointF(s.lambdabar_y, s.rho_y), QStringLiteral("point about y"));
            confere(QStringLiteral(" = ") + fmt3q(x.y()) == texto(w, "Label33"), QStringLiteral("ρx as shown"));
            confere(QStringLiteral(" = ") + fmt3q(y.y()) == texto(w, "Label35"), QStringLiteral("ρy as shown"));
        } else if (janela == QLatin1String("TResultado3") && s.Tipo_Perfil == Perfil::Tubular_Circular) {
            // One bar chart for both axes: FLA.
            confere(barra(c1, 0) == s.Mn_FLA_x, QStringLiteral("FLA bar"));
            confere(QStringLiteral("FLA: Mn = ") + fmt2q(barra(c1, 0)) + QStringLiteral(" kN.cm")
                        == texto(w, "Label11"),
                    QStringLiteral("FLA as shown"));
        } else if (janela == QLatin1String("TResultado3")) {
            // The first chart about x; the second about y (a curve for the
            // box, the values of the I).
            const QPointF b = marca(c1, QStringLiteral("Barra"));
            const QPointF phi = marca(c1, QStringLiteral("φb·Mn da barra"));
            confere(b == QPointF(s.Lby, s.Mn_FLT_x), QStringLiteral("FLT point"));
            confere(QStringLiteral("FLT: Mn = ") + fmt2q(b.y()) + QStringLiteral(" kN.cm") == texto(w, "Label7"),
                    QStringLiteral("FLT as shown"));
            confere(QStringLiteral("Mn = ") + fmt2q(phi.y()) + QStringLiteral(" kN.cm") == texto(w, "Label1"),
                    QStringLiteral("φb·Mnx as shown"));
            if (QChart* c2 = grafico(g, 2)) {
                if (s.Tipo_Perfil == Perfil::Caixao_Soldado) {
                    const QPointF by = marca(c2, QStringLiteral("Barra"));
                    confere(by == QPointF(s.Lbx, s.Mn_FLT_y), QStringLiteral("FLT point about y"));
                    confere(QStringLiteral("Mn = ") + fmt2q(marca(c2, QStringLiteral("φb·Mn da barra")).y())
                                    + QStringLiteral(" kN.cm")
                                == texto(w, "Label2"),
                            QStringLiteral("φb·Mny as shown"));
                } else {
                    confere(barra(c2, 0) == s.Mn_FLT_y && barra(c2, 1) == s.Mn_FLM_y && barra(c2, 2) == s.Mn_FLA_y,
                            QStringLiteral("bars about y"));
                    confere(QStringLiteral("FLM: Mn = ") + fmt2q(barra(c2, 1)) + QStringLiteral(" kN.cm")
                                == texto(w, "Label15"),
                            QStringLiteral("FLM y as shown"));
                }
            }
        } else if (janela == QLatin1String("TResultado4")) {
            const QPointF phi = marca(c1, QStringLiteral("φv·Vn da barra"));
            confere(QStringLiteral("Vn = ") + fmt2q(phi.y()) + QStringLiteral(" kN") == texto(w, "Label1"),
                    QStringLiteral("φv·Vn as shown"));
            confere(phi.x() == 120.0, QStringLiteral("h/tw"));
            // Along y the flanges yield: said, with the value shown.
            confere(texto(g, QStringLiteral("Nota1")).contains(numeroEm(texto(w, "Label2"))),
                    QStringLiteral("note of y"));
        } else if (janela == QLatin1String("TResultado5")) {
            confere(barra(c1, 0) == s.Interacao, QStringLiteral("interaction bar"));
            confere(texto(w, "Label33").startsWith(fmt2q(barra(c1, 0))), QStringLiteral("interaction as shown"));
        } else {
            confere(barra(c1, 0) == s.Interacao, QStringLiteral("stress bar"));
            confere(std::abs(barra(c1, 1) - s.Interacao_Est) <= 1e-12, QStringLiteral("stability bar"));
            confere(texto(w, "Label40").startsWith(fmt2q(barra(c1, 0))), QStringLiteral("stress as shown"));
            confere(texto(w, "Label41").startsWith(fmt2q(barra(c1, 1))), QStringLiteral("stability as shown"));
            QChart* c2 = grafico(g, 2);
            const QPointF x = marca(c2, QStringLiteral("Barra em torno de X"));
            const QPointF y = marca(c2, QStringLiteral("Barra em torno de Y"));
            confere(x.y() == s.Reducao_Nex && y.y() == s.Reducao_Ney, QStringLiteral("amplification points"));
            confere(QStringLiteral(" = ") + fmt2q(x.y()) == texto(w, "Label38"), QStringLiteral("Reducao_Nex"));
            confere(QStringLiteral(" = ") + fmt2q(y.y()) == texto(w, "Label39"), QStringLiteral("Reducao_Ney"));
        }
        clickButton(g, QStringLiteral("BitBtnFechar"));
    });
    clickButton(w, QStringLiteral("BitBtnGrafico"));
    QVERIFY(driver.waitFinished());
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QStringLiteral("; "))));
    // Nothing asked or said while sampling; nothing written.
    QCOMPARE(int(driver.boxTexts.size()), caixasDosResultados);
    QVERIFY(Retrato(*dc) == estado);
    QCOMPARE(rotulos(w), antes);
    QVERIFY(w->isVisible());
    QVERIFY(!QApplication::overrideCursor());
}

// The tooltip at the member's point gives its values, with a comma; every
// axis label is a number with a comma.
// The compression legend lists the curves in their order, a to d, the
// member's one (here c, the solid rectangle's) among them.
void GraficosJanelaTest::legendaEmOrdem()
{
    compressao(*dc, 10);
    TGrafico g(nullptr);
    g.monta(TipoGrafico::Compressao, *dc);
    QChart* chart = g.findChild<VistaGrafico*>(QStringLiteral("ChartView1"))->chart();
    QStringList curvas;
    for (QAbstractSeries* s : chart->series())
        if (s->name().startsWith(QLatin1String("Curva ")))
            curvas << s->name().left(7);
    QCOMPARE(curvas, (QStringList{"Curva a", "Curva b", "Curva c", "Curva d"}));
}

void GraficosJanelaTest::legendaDaInteracao_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<QStringList>("legenda");
    QTest::newRow("bending with tension")
        << int(TipoGrafico::Flexotracao) << Preparo(flexotracao)
        << QStringList{"Parcela de Nd", "Parcela de Mdx", "Parcela de Mdy", "Limite 1"};
    QTest::newRow("bending with compression")
        << int(TipoGrafico::Flexocompressao) << Preparo(flexocompressao)
        << QStringList{"Tensões: parcela de Nd",      "Tensões: parcela de Mdx",      "Tensões: parcela de Mdy",
                       "Estabilidade: parcela de Nd", "Estabilidade: parcela de Mdx", "Estabilidade: parcela de Mdy",
                       "Limite 1"};
}

// The interaction legend names each term by its expression when there are
// several, and lists each only once.
void GraficosJanelaTest::legendaDaInteracao()
{
    QFETCH(int, tipo);
    QFETCH(Preparo, preparo);
    QFETCH(QStringList, legenda);
    preparo(*dc);
    TGrafico g(nullptr);
    g.monta(TipoGrafico(tipo), *dc);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QChart* chart = g.findChild<VistaGrafico*>(QStringLiteral("ChartView1"))->chart();
    QStringList vistos;
    for (QLegendMarker* m : chart->legend()->markers())
        if (m->isVisible())
            vistos << m->label();
    QCOMPARE(vistos, legenda);
}

void GraficosJanelaTest::cabeNaTela_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<Preparo>("preparo");
    QTest::newRow("compression") << int(TipoGrafico::Compressao) << Preparo([](DesignCase& d) { compressao(d, 300); });
    QTest::newRow("bending") << int(TipoGrafico::Flexao) << Preparo(caixao);
    QTest::newRow("shear") << int(TipoGrafico::Cisalhamento) << Preparo(cisalhamento);
    QTest::newRow("bending with tension") << int(TipoGrafico::Flexotracao) << Preparo(flexotracao);
    QTest::newRow("bending with compression") << int(TipoGrafico::Flexocompressao) << Preparo(flexocompressao);
}

// On a screen smaller than the charts (the offscreen one, 800×600) the
// window stays within it; the charts keep their legible size, one under
// the other, titles whole, and the rest scrolls.
void GraficosJanelaTest::cabeNaTela()
{
    QFETCH(int, tipo);
    QFETCH(Preparo, preparo);
    preparo(*dc);
    TGrafico g(nullptr);
    g.monta(TipoGrafico(tipo), *dc);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    const QRect tela = g.screen()->availableGeometry();
    QVERIFY2(g.frameGeometry().width() <= tela.width() && g.frameGeometry().height() <= tela.height(),
             qPrintable(QStringLiteral("%1×%2").arg(g.frameGeometry().width()).arg(g.frameGeometry().height())));
    const QList<VistaGrafico*> vistas = g.findChildren<VistaGrafico*>();
    QVERIFY(!vistas.isEmpty());
    for (VistaGrafico* v : vistas) {
        QVERIFY(v->width() >= v->minimumWidth() && v->height() >= v->minimumHeight());
        QFont f = v->chart()->titleFont();
        QVERIFY2(QFontMetrics(f).horizontalAdvance(v->chart()->title()) <= v->width(),
                 qPrintable(v->chart()->title()));
    }
    for (int i = 1; i < vistas.size(); ++i)
        QVERIFY(vistas[i]->geometry().top() >= vistas[i - 1]->geometry().bottom());
}

void GraficosJanelaTest::dicaEEixos()
{
    iLaminado(*dc, 300);
    TGrafico g(nullptr);
    g.monta(TipoGrafico::Flexao, *dc);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    auto* vista = g.findChild<VistaGrafico*>(QStringLiteral("ChartView1"));
    QChart* chart = vista->chart();
    QAbstractSeries* serie = nullptr;
    for (QAbstractSeries* s : chart->series())
        if (s->name() == QLatin1String("Barra"))
            serie = s;
    QVERIFY(serie);
    const QPoint naVista =
        vista->mapFromScene(chart->mapToScene(chart->mapToPosition(QPointF(300, 13631.36), serie)));
    const QString dica = vista->dicaEm(naVista);
    QVERIFY2(dica.contains(QStringLiteral("Lby = 300,00 cm (faixa inelástica)")), qPrintable(dica));
    QVERIFY2(dica.contains(QStringLiteral("Mn (FLT) = 13631,36 kN.cm")), qPrintable(dica));
    QVERIFY2(dica.contains(QStringLiteral("φb·Mn = 12268,22 kN.cm")), qPrintable(dica));
    // The mouse there shows it.
    QTest::mouseMove(vista->viewport(), naVista);
    QTRY_COMPARE(QToolTip::text(), dica);
    // Outside the plot: none.
    QVERIFY(vista->dicaEm(QPointF(2, 2)).isEmpty());

    // Every kind of chart: the axes' numbers with the user's separator.
    const std::pair<TipoGrafico, Preparo> tipos[] = {
        {TipoGrafico::Compressao, [](DesignCase& d) { compressao(d, 300); }},
        {TipoGrafico::Flexao, caixao},
        {TipoGrafico::Cisalhamento, cisalhamento},
        {TipoGrafico::Flexocompressao, flexocompressao},
    };
    static const QRegularExpression numero(QStringLiteral("^-?\\d+(,\\d+)?$"));
    bool algumaVirgula = false;
    for (const auto& [tipo, preparo] : tipos) {
        DesignCase caso;
        preparo(caso);
        g.monta(tipo, caso);
        for (VistaGrafico* v : g.findChildren<VistaGrafico*>()) {
            for (QAbstractAxis* a : v->chart()->axes()) {
                auto* eixo = qobject_cast<QCategoryAxis*>(a);
                if (!eixo)
                    continue;
                for (const QString& rotulo : eixo->categoriesLabels()) {
                    QVERIFY2(numero.match(rotulo).hasMatch(), qPrintable(rotulo));
                    algumaVirgula = algumaVirgula || rotulo.contains(QLatin1Char(','));
                }
            }
        }
    }
    QVERIFY(algumaVirgula);
}

// "Salvar imagem..." writes a PNG and an SVG that load back, a name without
// suffix taking the chosen format's; "Copiar" puts the picture on the
// clipboard.
void GraficosJanelaTest::exporta()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString png = pasta.filePath(QStringLiteral("momento.png"));
    const QString svg = pasta.filePath(QStringLiteral("momento"));
    iLaminado(*dc, 300);
    QWidget* w = abre(QStringLiteral("TResultado3"));
    clickButton(w, QStringLiteral("Button1"));

    QSize tamanho;
    auto salva = [&](const QString& arquivo, const QString& filtro) {
        return [&, arquivo, filtro](QWidget* d) {
            auto* dialogo = qobject_cast<QFileDialog*>(d);
            dialogo->selectNameFilter(filtro);
            dialogo->setDirectory(QFileInfo(arquivo).path());
            // Typed over the name the dialog offers.
            typeInto(d, QStringLiteral("fileNameEdit"), QFileInfo(arquivo).fileName());
            QMetaObject::invokeMethod(dialogo, "accept");
        };
    };
    driver.expect(QStringLiteral("TGrafico"), [&](QWidget* g) {
        tamanho = static_cast<TGrafico*>(g)->imagem().size();
        QTimer::singleShot(0, g, [g] { clickButton(g, QStringLiteral("BitBtnSalvar")); });
    });
    driver.expect(QStringLiteral("SalvarImagem"), salva(png, QStringLiteral("Imagem PNG (*.png)")));
    driver.expect(QStringLiteral("TGrafico"), [&](QWidget* g) {
        QTimer::singleShot(0, g, [g] { clickButton(g, QStringLiteral("BitBtnSalvar")); });
    });
    driver.expect(QStringLiteral("SalvarImagem"), salva(svg, QStringLiteral("Imagem SVG (*.svg)")));
    driver.expect(QStringLiteral("TGrafico"), [&](QWidget* g) {
        QApplication::clipboard()->clear();
        clickButton(g, QStringLiteral("BitBtnCopiar"));
        clickButton(g, QStringLiteral("BitBtnFechar"));
    });
    clickButton(w, QStringLiteral("BitBtnGrafico"));
    QVERIFY(driver.waitFinished(15000));

    QImage lida;
    QVERIFY(lida.load(png));
    QCOMPARE(lida.size(), tamanho);
    QSvgRenderer desenho(svg + QStringLiteral(".svg"));
    QVERIFY(desenho.isValid());
    QVERIFY(!desenho.defaultSize().isEmpty());
    QFile arquivo(svg + QStringLiteral(".svg"));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    // The texts of the chart are in the drawing, with their comma.
    QVERIFY(QString::fromUtf8(arquivo.readAll()).contains(QStringLiteral("13631,36")));
    QCOMPARE(QApplication::clipboard()->image().size(), tamanho);
}

// "Salvar imagem..." onto a full disk or into a read-only folder: the
// previous picture byte for byte, nothing left beside it, the box says why.
void GraficosJanelaTest::exportaNumDiscoRuim_data()
{
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("PNG, full disk") << int(DiscoDeTeste::Cheio) << "grafico.png" << "disco cheio";
    QTest::newRow("SVG, full disk") << int(DiscoDeTeste::Cheio) << "grafico.svg" << "disco cheio";
    QTest::newRow("PNG, read-only folder") << int(DiscoDeTeste::SomenteLeitura) << "grafico.png"
                                          << "sem permissão de escrita";
}

void GraficosJanelaTest::exportaNumDiscoRuim()
{
    QFETCH(int, estado);
    QFETCH(QString, nome);
    QFETCH(QString, motivo);
    const QByteArray anterior("a imagem anterior");
    const DiscoDeTeste disco(DiscoDeTeste::Estado(estado), nome, anterior);
    if (!disco.pronto())
        QSKIP(qPrintable(disco.porQueNao()));
    iLaminado(*dc, 300);
    QWidget* w = abre(QStringLiteral("TResultado3"));
    clickButton(w, QStringLiteral("Button1"));
    driver.expect(QStringLiteral("TGrafico"), [&](QWidget* g) {
        QTimer::singleShot(0, g, [g] { clickButton(g, QStringLiteral("BitBtnSalvar")); });
    });
    driver.expect(QStringLiteral("SalvarImagem"), [&](QWidget* d) {
        auto* dialogo = qobject_cast<QFileDialog*>(d);
        dialogo->selectNameFilter(nome.endsWith(QLatin1String("svg")) ? QStringLiteral("Imagem SVG (*.svg)")
                                                                       : QStringLiteral("Imagem PNG (*.png)"));
        dialogo->setDirectory(disco.pasta());
        typeInto(d, QStringLiteral("fileNameEdit"), nome);
        QMetaObject::invokeMethod(dialogo, "accept");
    });
    driver.yes();  // replace the file that is there
    driver.ok();
    driver.expect(QStringLiteral("TGrafico"), [](QWidget* g) { clickButton(g, QStringLiteral("BitBtnFechar")); });
    clickButton(w, QStringLiteral("BitBtnGrafico"));
    QVERIFY(driver.waitFinished(15000));
    QCOMPARE(driver.boxTexts.value(1),
             QStringLiteral("Não foi possível salvar a imagem em %1: %2.").arg(disco.arquivo(), motivo));
    QFile f(disco.arquivo());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), anterior);
    QCOMPARE(disco.arquivos(), QStringList(nome));
}

// A fault of the calculations while the curves are sampled: the error box,
// no chart, the cursor back.
void GraficosJanelaTest::falhaAoAmostrar()
{
    compressao(*dc, 300);
    QWidget* w = abre(QStringLiteral("TResultado2"));
    clickButton(w, QStringLiteral("Button1"));
    const Retrato estado(*dc);
    // What no window lets a user type, put there to reach the guard.
    dc->Ag = 0;
    driver.ok();
    clickButton(w, QStringLiteral("BitBtnGrafico"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList{QStringLiteral("Divisão por zero.")});
    QCOMPARE(driver.boxIcons.value(0), QMessageBox::Critical);
    auto* g = w->findChild<TGrafico*>();
    QVERIFY(!g || !g->isVisible());
    QVERIFY(!QApplication::overrideCursor());
    dc->Ag = 20;
    QVERIFY(Retrato(*dc) == estado);
}

QTEST_MAIN(GraficosJanelaTest)
#include "GraficosTest.moc"
