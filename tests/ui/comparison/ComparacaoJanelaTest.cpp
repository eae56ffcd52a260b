// The comparison of the editions, driven as a user would with a comma
// locale: "Comparar normas" in each results window's row of buttons, usable
// once there are results and until "Fechar"; the window shows both columns,
// the governing marks and each edition's verdict; the 2008 inputs typed in
// it are refused where bad, kept in the state and change the 2008 column;
// its "Memorial" is the 2008 memorial.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <functional>

#include "ProgramFixture.h"
#include "Secoes.h"
#include "core/app/DesignCase.h"
#include "ui/comparison/TComparacao.h"
#include "ui/kit/Window.h"
#include "ui/memorial/JanelaMemorial.h"

namespace {
using Preparo = std::function<void(DesignCase&)>;

// No Nd is set, so the verdicts have no design force to check. The net section governs in the 1986
// column: 0.75 × Ct 0.75 × An 12 × fu 40 = 270 kN, against 0.9 × 13.6 × 25 = 306 kN for the gross
// section.
void tracao(DesignCase& dc)
{
    dc.Tipo_Esforco = Esforco::Tracao;
    dc.Tipo_Perfil = Perfil::Cantoneira_Abas_Iguais;
    dc.Cantoneira_Abas_Iguais = {7.62, 0.95};
    dc.Ag = 13.6;
    dc.Ix = dc.Iy = 72.9;
    dc.Kx = dc.Ky = 1;
    dc.Lx = dc.Ly = 300;
    dc.Ct = 0.75;
    dc.An = 12;
    dc.fy = 25;
    dc.fu = 40;
}

// The radii of gyration are √(500/20) = 5 and √(80/20) = 2, so the slenderness is 60 about x and
// 150 about y.
void compressao(DesignCase& dc)
{
    dc.Tipo_Esforco = Esforco::Compressao;
    dc.Tipo_Perfil = Perfil::Retangular_Cheia;
    dc.Perfil_Ret_Cheia = {10, 2};
    dc.Ag = 20;
    dc.Ix = 500;
    dc.Iy = 80;
    dc.Kx = dc.Ky = 1;
    dc.Lx = dc.Ly = 300;
    dc.fy = 25;
    dc.fu = 40;
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
}

// The rolled I of E17 at Lb = 300: 2008 gives 12 452,31 kN.cm.
void iLaminado(DesignCase& dc)
{
    // The shared section comes first; the lines after it add to it or replace its values. Lby 300
    // is long enough for lateral buckling (FLT) to govern, which the bending row of janela_data()
    // relies on.
    Secoes::iLaminado(dc);
    dc.Perfil_H_Lam_Flexao.rt = 4.3;
    dc.Cw = 163902;
    dc.fu = 40;
    dc.Lbx = 150;
    dc.Lby = 300;
}

// A slender web without a design force: h/tw = 60/0.5 = 120 and a/h = 60/60 = 1. The depth agrees
// with its parts, 60 + 2 × 1.25 = 62.5.
void cisalhamento(DesignCase& dc)
{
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
    // Must come first: it sets Lby to 300, which the next line brings back to 150.
    iLaminado(dc);
    dc.Lby = 150;
    dc.Tipo_Esforco = Esforco::Flexotracao;
    dc.Kx = dc.Ky = 1;
    dc.Lx = dc.Ly = 300;
    dc.Ct = 0.9;
    dc.An = 45;
    dc.Nd = 500;
    dc.Mdx = 5000;
    dc.Mdy = 500;
}

// Zx·fy = 615.4 × 25 = 15385 about both axes. The larger interaction of the 1986 edition is the
// stability one, 1.142, the number that janela_data() expects.
void flexocompressao(DesignCase& dc)
{
    dc.Tipo_Esforco = Esforco::Flexocompressao;
    dc.Tipo_Perfil = Perfil::Tubular_Circular;
    dc.Perfil_Circ_Flexao.R = 10;
    dc.Perfil_Circ_Flexao.e = 0.5;
    dc.Perfil_Circ_Flexao.Zx = dc.Perfil_Circ_Flexao.Zy = 615.4;
    dc.Perfil_Circ_Flexao.Wx = dc.Perfil_Circ_Flexao.Wy = 500;
    dc.Ag = 20;
    dc.Ix = 500;
    dc.Iy = 80;
    dc.Kx = dc.Ky = 1;
    dc.Lx = dc.Ly = 300;
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
    dc.fy = 25;
    dc.fu = 40;
    dc.Nd = 50;
    dc.Mdx = 6800;
    dc.Mdy = 2500;
    dc.Cmx = 0.85;
    dc.Cmy = 1;
}

// The row of the table whose first cell is `nome`, as the user reads it.
QStringList linha(QTableWidget* t, const QString& nome)
{
    // The first row with that name wins. The name stays in the result as element 0, so the 1986
    // value is element 1. A cell without an item becomes an empty string, which keeps the
    // positions aligned.
    for (int i = 0; i < t->rowCount(); ++i)
        if (t->item(i, 0) && t->item(i, 0)->text() == nome) {
            QStringList c;
            for (int k = 0; k < t->columnCount(); ++k)
                c << (t->item(i, k) ? t->item(i, k)->text() : QString());
            return c;
        }
    // An unknown name gives an empty list, so callers must check the size before they index it.
    return {};
}
}  // namespace

// Lets a std::function travel through a test data column and QFETCH. It has to stand outside the
// unnamed namespace and after the alias.
Q_DECLARE_METATYPE(Preparo)

class ComparacaoJanelaTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase() { useCommaLocale(); }
    void init() { startProgram(); }
    void cleanup();

    void botao_data();
    void botao();
    void janela_data();
    void janela();
    void entradas2008();
    void fecharGuardaOQueFoiDigitado();
    void memorial();

private:
    QWidget* abre(const QString& nome);
    void abreComparacao(QWidget* w, const std::function<void(TComparacao*)>& acao);
};

void ComparacaoJanelaTest::cleanup()
{
    // A check that fails in the middle of a test returns before "Fechar", so a results window may
    // still be open. It is finished here, before the program is stopped. The cast requires the
    // windows registered under these names to derive from Window.
    for (const char* nome : {"TResultado1", "TResultado2", "TResultado3", "TResultado4", "TResultado5", "TResultado6"}) {
        if (QDialog* w = reg->find(QLatin1String(nome)); w && w->isVisible())
            static_cast<Window*>(w)->finish();
    }
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// A failed wait is only a warning because QVERIFY contains a plain return and does not compile in
// a function that returns a value. The name must be a registered one: the pointer is used without
// a test.
QWidget* ComparacaoJanelaTest::abre(const QString& nome)
{
    QDialog* w = reg->find(nome);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        qWarning("the results window was not shown");
    return w;
}

void ComparacaoJanelaTest::abreComparacao(QWidget* w, const std::function<void(TComparacao*)>& acao)
{
    // "Comparar normas" is disabled until there are results, so "Resultados" is always clicked
    // first.
    clickButton(w, QStringLiteral("Button1"));
    // The action runs while the comparison is open, and then the window is closed. A check that
    // fails inside acao leaves only acao, so "Fechar" is still clicked and the test does not hang
    // on an open window.
    driver.expect(QStringLiteral("TComparacao"), [acao](QWidget* c) {
        acao(static_cast<TComparacao*>(c));
        clickButton(c, QStringLiteral("BitBtnFechar"));
    });
    clickButton(w, QStringLiteral("BitBtnComparar"));
    QVERIFY(driver.waitFinished());
}

void ComparacaoJanelaTest::botao_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<Preparo>("preparo");
    // The wrapping in Preparo is needed: the type of a value must be exactly that of its column,
    // and a bare function name would arrive as a function pointer.
    QTest::newRow("tension") << "TResultado1" << Preparo(tracao);
    QTest::newRow("compression") << "TResultado2" << Preparo(compressao);
    QTest::newRow("bending") << "TResultado3" << Preparo(iLaminado);
    QTest::newRow("shear") << "TResultado4" << Preparo(cisalhamento);
    QTest::newRow("bending with tension") << "TResultado5" << Preparo(flexotracao);
    QTest::newRow("bending with compression") << "TResultado6" << Preparo(flexocompressao);
}

// In the row before "Fechar", not clipped, usable from "Resultados" to "Fechar".
void ComparacaoJanelaTest::botao()
{
    QFETCH(QString, janela);
    QFETCH(Preparo, preparo);
    preparo(*dc);
    QWidget* w = abre(janela);
    auto* c = w->findChild<QPushButton*>(QStringLiteral("BitBtnComparar"));
    auto* fechar = w->findChild<QPushButton*>(QStringLiteral("Button2"));
    QVERIFY(c && fechar);
    QCOMPARE(c->text(), QStringLiteral("Comparar normas"));
    QVERIFY(!c->isEnabled());
    // A button narrower than its size hint would cut its caption. The equal centres below show
    // that it stands in the same row as "Fechar".
    QVERIFY(c->width() >= c->sizeHint().width());
    QCOMPARE(c->geometry().center().y(), fechar->geometry().center().y());
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(c->isEnabled());
    // "Fechar" of a results window leads to the chooser, so its answer is queued before the click.
    driver.expect(QStringLiteral("TEscolha1"), [](QWidget* e) { clickButton(e, QStringLiteral("Button1")); });
    clickButton(fechar);
    QVERIFY(driver.waitFinished());
    QVERIFY(!c->isEnabled());
}

void ComparacaoJanelaTest::janela_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QStringList>("celulas");  // the row: 1986, 2008, difference
    QTest::addColumn<QString>("veredicto2008");
    // 1986 gives 0.75 × 0.75 × 12 × 40 = 270 and 2008 gives 0.75 × 12 × 40 / 1.35 = 266.67; the
    // difference is 266.67/270 - 1 = -1,2 %. The asterisk marks the value that governs in its
    // column.
    QTest::newRow("tension: rupture") << "TResultado1" << Preparo(tracao) << "Ruptura da seção líquida efetiva"
        << QStringList{"270,00 kN *", "266,67 kN *", "-1,2 %"} << "Verificação NBR 8800:2008: sem esforço de cálculo";
    // The difference is 12452.30/12268.22 - 1 = +1,5 %.
    QTest::newRow("bending: FLT") << "TResultado3" << Preparo(iLaminado) << "FLT em x"
        << QStringList{"12268,22 kN.cm *", "12452,30 kN.cm *", "+1,5 %"} << "Verificação NBR 8800:2008: sem esforço de cálculo";
    // Empty cells are not compared, so this row fixes only the 1986 value. The 2008 verdict is
    // likewise held only to its opening words.
    QTest::newRow("bending with compression: the interaction") << "TResultado6" << Preparo(flexocompressao)
        << "Interação (maior valor)" << QStringList{"1,142", "", ""} << "Verificação NBR 8800:2008: ";
}

void ComparacaoJanelaTest::janela()
{
    QFETCH(QString, janela);
    QFETCH(Preparo, preparo);
    QFETCH(QString, nome);
    QFETCH(QStringList, celulas);
    QFETCH(QString, veredicto2008);
    preparo(*dc);
    QWidget* w = abre(janela);
    abreComparacao(w, [&](TComparacao* c) {
        QCOMPARE(c->windowTitle(), QStringLiteral("Comparação NBR 8800:1986 × NBR 8800:2008"));
        const QStringList l = linha(c->TabelaComparacao, nome);
        // This also guards the indexing below: a name that is not in the table gives an empty
        // list. The five cells are the name, the two editions, the difference and one more column.
        QVERIFY2(l.size() == 5, qPrintable(nome));
        // celulas begins at the 1986 column, hence the shift by one past the name.
        for (int k = 0; k < celulas.size(); ++k)
            if (!celulas[k].isEmpty())
                QCOMPARE(l[k + 1], celulas[k]);
        QVERIFY(c->LabelVeredicto1986->text().startsWith(QStringLiteral("Verificação NBR 8800:1986: ")));
        // The last column is left out of the width check that follows, and cells without an item
        // are skipped.
        QVERIFY2(c->LabelVeredicto2008->text().startsWith(veredicto2008), qPrintable(c->LabelVeredicto2008->text()));
        // No cell is clipped.
        for (int k = 0; k < c->TabelaComparacao->columnCount() - 1; ++k)
            for (int i = 0; i < c->TabelaComparacao->rowCount(); ++i)
                if (auto* item = c->TabelaComparacao->item(i, k))
                    QVERIFY(c->TabelaComparacao->columnWidth(k)
                            >= c->TabelaComparacao->fontMetrics().horizontalAdvance(item->text()));
    });
}

// Bad input refused where typed with the field named; good input kept in the
// state, and the 2008 column follows it.
void ComparacaoJanelaTest::entradas2008()
{
    flexocompressao(*dc);
    QWidget* w = abre(QStringLiteral("TResultado6"));
    QString antes, depois;
    abreComparacao(w, [&](TComparacao* c) {
        QVERIFY(c->RadioB1->isChecked() && c->RadioB1->isEnabled());
        // Taken before any input is changed, to be compared with the verdict after "Recalcular".
        antes = c->LabelVeredicto2008->text();
        c->EditKzLz->setText(QStringLiteral("2.5"));  // the other separator
        driver.ok();
        clickButton(c->BitBtnRecalcular);
        // Called while the handler of the comparison window is still running: the message must
        // have been answered before its text, the focus and the state are read.
        QVERIFY(driver.waitFinished());
        QCOMPARE(driver.boxTexts.value(0),
                 QStringLiteral("Kz·Lz: informe um número maior ou igual a zero (vazio ou zero: o valor padrão)."));
        QCOMPARE(c->focusWidget(), c->EditKzLz);
        // The refused text has not reached the state, which still holds zero, the value that
        // stands for the default.
        QCOMPARE(dc->Norma2008.KzLz, 0.0);
        // Two inputs change before the one recalculation, so the new verdict shows their joint
        // effect and not that of either alone.
        c->EditKzLz->setText(QStringLiteral("150,5"));
        clickButton(c->RadioSegundaOrdem);
        clickButton(c->BitBtnRecalcular);
        depois = c->LabelVeredicto2008->text();
    });
    QCOMPARE(dc->Norma2008.KzLz, 150.5);
    QVERIFY(dc->Norma2008.momentosSegundaOrdem);
    QVERIFY2(antes != depois, qPrintable(antes + QStringLiteral(" / ") + depois));
}

// "Fechar" keeps what was typed without "Recalcular"; a bad value is
// refused where typed and the window stays.
void ComparacaoJanelaTest::fecharGuardaOQueFoiDigitado()
{
    flexocompressao(*dc);
    QWidget* w = abre(QStringLiteral("TResultado6"));
    abreComparacao(w, [&](TComparacao* c) {
        c->EditCw->setText(QStringLiteral("-1"));
        driver.ok();
        // This first "Fechar" is refused because of the -1, which is why the window must still be
        // visible below.
        clickButton(c->BitBtnFechar);
        QVERIFY(driver.waitFinished());
        QCOMPARE(driver.boxTexts.value(0),
                 QStringLiteral("Cw: informe um número maior ou igual a zero (vazio ou zero: o valor padrão)."));
        QVERIFY(c->isVisible());
        QCOMPARE(c->focusWidget(), c->EditCw);
        QCOMPARE(dc->Norma2008.Cw, 0.0);
        // Typed without "Recalcular". The "Fechar" that abreComparacao() clicks after this action
        // is the one that stores the value and closes the window.
        c->EditCw->setText(QStringLiteral("5000,5"));
        clickButton(c->RadioSegundaOrdem);
    });
    QCOMPARE(dc->Norma2008.Cw, 5000.5);
    QVERIFY(dc->Norma2008.momentosSegundaOrdem);
}

void ComparacaoJanelaTest::memorial()
{
    iLaminado(*dc);
    QWidget* w = abre(QStringLiteral("TResultado3"));
    QString texto;
    abreComparacao(w, [&](TComparacao* c) {
        // Queued inside the running handler, since the memorial opens on top of the comparison. It
        // must be closed before the comparison can be.
        driver.expect(QStringLiteral("TMemorial"), [&](QWidget* m) {
            // Plain text drops the formatting, so a search is not broken by markup within a
            // phrase. It is copied before the window closes.
            texto = static_cast<TMemorial*>(m)->RichEdit1->toPlainText();
            clickButton(m, QStringLiteral("BitBtnFechar"));
        });
        clickButton(c->BitBtnMemorial);
        QVERIFY(driver.waitFinished());
    });
    // 12452,30 is the 2008 resistance that janela() expects for the same section, so the memorial
    // and the table must agree. On failure the message holds the missing phrase and the whole
    // memorial.
    for (const QString& t : {QStringLiteral("NBR 8800:2008"), QStringLiteral("Anexo G, tabela G.1"),
                             QStringLiteral("12452,30"), QStringLiteral("γa1")})
        QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral("\n") + texto));
}

// The .moc include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ComparacaoJanelaTest)
#include "ComparacaoJanelaTest.moc"
