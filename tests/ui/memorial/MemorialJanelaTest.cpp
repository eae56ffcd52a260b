// The memorial of the results windows, driven as a user would with a comma
// locale: the "Memorial" button in each window's row of buttons, usable once
// there are results and until "Fechar"; the memorial window shows every
// value of its results window; "Copiar" puts rich and plain text on the
// clipboard; the PDF and the printout are read back with pdftotext.
#include <QtTest>

#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <functional>

#include "DiscoDeTeste.h"
#include "ProgramFixture.h"
#include "Secoes.h"
#include "core/app/DesignCase.h"
#include "ui/kit/Window.h"
#include "ui/memorial/JanelaMemorial.h"

namespace {

using Preparo = std::function<void(DesignCase&)>;

void tracao(DesignCase& dc)
{
    // 0.9·13.6·25 = 306; 0.75·(0.75·12)·40 = 270.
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

void compressao(DesignCase& dc)
{
    // Solid rectangle of the compression tests (ρx 0.78454, ρy 0.27358).
    dc.Tipo_Esforco = Esforco::Compressao;
    dc.Tipo_Perfil = Perfil::Retangular_Cheia;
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

void iLaminado(DesignCase& dc)
{
    // Worked: Lby 300, 13631.36 (0.9 → 12268.22).
    Secoes::iLaminado(dc);
    dc.Perfil_H_Lam_Flexao.rt = 4.3;
    dc.fu = 40;
    dc.Lbx = 150;
    dc.Lby = 300;
}

void cisalhamento(DesignCase& dc)
{
    // Welded web h 60, tw 0.5, a 60: worked Vn 354.434 (0.9 → 318.99).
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
    dc.fu = 40;
    dc.Nd = 50;
    dc.Mdx = 6800;
    dc.Mdy = 2500;
    dc.Cmx = 0.85;
    dc.Cmy = 1;
}

// The numbers a label shows, as the user reads them.
QStringList numeros(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral("-?\\d+,\\d+"));
    QStringList todos;
    for (auto it = numero.globalMatch(texto); it.hasNext();)
        todos << it.next().captured(0);
    return todos;
}

// The text of a PDF as pdftotext reads it; empty when it could not.
QString textoDoPdf(const QString& arquivo)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), arquivo, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

Q_DECLARE_METATYPE(Preparo)

class MemorialJanelaTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void botao_data();
    void botao();
    void janela_data();
    void janela();
    void pdfEImpressao();
    void discoRuim_data();
    void discoRuim();

private:
    QWidget* abre(const QString& nome);
    // "Resultados", then "Memorial"; `acao` runs in the memorial window,
    // which it leaves open for the test to close.
    void abreMemorial(QWidget* w, const std::function<void(TMemorial*)>& acao);
};

void MemorialJanelaTest::initTestCase()
{
    useCommaLocale();
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils, scripts/install-deps.sh) is needed to read the PDF back");
}

void MemorialJanelaTest::init()
{
    startProgram();
}

void MemorialJanelaTest::cleanup()
{
    for (const char* nome : {"TResultado1", "TResultado2", "TResultado3", "TResultado4", "TResultado5", "TResultado6"}) {
        if (QDialog* w = reg->find(QLatin1String(nome)); w && w->isVisible())
            static_cast<Window*>(w)->finish();
    }
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

QWidget* MemorialJanelaTest::abre(const QString& nome)
{
    QDialog* w = reg->find(nome);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        qWarning("the results window was not shown");
    return w;
}

void MemorialJanelaTest::abreMemorial(QWidget* w, const std::function<void(TMemorial*)>& acao)
{
    clickButton(w, QStringLiteral("Button1"));
    driver.expect(QStringLiteral("TMemorial"), [acao](QWidget* m) {
        acao(static_cast<TMemorial*>(m));
        clickButton(m, QStringLiteral("BitBtnFechar"));
    });
    clickButton(w, QStringLiteral("BitBtnMemorial"));
    QVERIFY(driver.waitFinished());
}

// The button: after "Resultados" (and "Gráfico" where there is one), before
// "Fechar", in the tab order too; usable from the results on, until "Fechar".
void MemorialJanelaTest::botao_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<QString>("anterior");
    QTest::newRow("tension") << "TResultado1" << Preparo(tracao) << "Button1";
    QTest::newRow("compression") << "TResultado2" << Preparo(compressao) << "BitBtnGrafico";
    QTest::newRow("bending") << "TResultado3" << Preparo(iLaminado) << "BitBtnGrafico";
    QTest::newRow("shear") << "TResultado4" << Preparo(cisalhamento) << "BitBtnGrafico";
    QTest::newRow("bending with tension") << "TResultado5" << Preparo(flexotracao) << "BitBtnGrafico";
    QTest::newRow("bending with compression") << "TResultado6" << Preparo(flexocompressao) << "BitBtnGrafico";
}

void MemorialJanelaTest::botao()
{
    QFETCH(QString, janela);
    QFETCH(Preparo, preparo);
    QFETCH(QString, anterior);
    preparo(*dc);
    QWidget* w = abre(janela);
    auto* antes = w->findChild<QPushButton*>(anterior);
    auto* fechar = w->findChild<QPushButton*>(QStringLiteral("Button2"));
    auto* m = w->findChild<QPushButton*>(QStringLiteral("BitBtnMemorial"));
    QVERIFY(antes && fechar && m);
    QCOMPARE(m->text(), QStringLiteral("Memorial"));
    QVERIFY(!m->isEnabled());
    QVERIFY(m->isVisible());
    QCOMPARE(m->geometry().center().y(), fechar->geometry().center().y());
    QVERIFY(antes->geometry().right() < m->geometry().left());
    QVERIFY(m->geometry().right() < fechar->geometry().left());
    QVERIFY(m->width() >= m->sizeHint().width());
    QCOMPARE(antes->nextInFocusChain(), m);
    // "Comparar normas" comes between it and "Fechar".
    auto* comparar = w->findChild<QPushButton*>(QStringLiteral("BitBtnComparar"));
    QVERIFY(comparar);
    QVERIFY(m->geometry().right() < comparar->geometry().left());
    QCOMPARE(m->nextInFocusChain(), comparar);
    QCOMPARE(comparar->nextInFocusChain(), fechar);

    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(m->isEnabled());
    driver.expect(QStringLiteral("TEscolha1"), [](QWidget* e) { clickButton(e, QStringLiteral("Button1")); });
    clickButton(fechar);
    QVERIFY(driver.waitFinished());
    QVERIFY(!m->isEnabled());
}

// Every number the results window shows is in the memorial, which opens at
// its top with "Fechar" focused; "Copiar" puts it as rich and plain text.
void MemorialJanelaTest::janela_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<QStringList>("chaves");  // texts the steps must hold, each within a cell
    QTest::newRow("tension") << "TResultado1" << Preparo(tracao)
                             << QStringList{"0,75·9,00·40,00", "270,00 kN", "0,9·13,60·25,00", "306,00 kN"};
    QTest::newRow("compression") << "TResultado2" << Preparo(compressao) << QStringList{"ρx", "0,785", "0,274"};
    QTest::newRow("bending") << "TResultado3" << Preparo(iLaminado)
                             << QStringList{"regime inelástico", "0,9·13631,36", "12268,22 kN.cm"};
    QTest::newRow("shear") << "TResultado4" << Preparo(cisalhamento)
                           << QStringList{"120,00", "0,9·354,43", "318,99 kN"};
    QTest::newRow("bending with tension") << "TResultado5" << Preparo(flexotracao)
                                          << QStringList{"Equação de interação: 0,97 < 1"};
    QTest::newRow("bending with compression") << "TResultado6" << Preparo(flexocompressao)
                                              << QStringList{"Interação de tensões: 0,78 < 1",
                                                             "Interação de estabilidade: 1,14 > 1"};
}

void MemorialJanelaTest::janela()
{
    QFETCH(QString, janela);
    QFETCH(Preparo, preparo);
    QFETCH(QStringList, chaves);
    preparo(*dc);
    QWidget* w = abre(janela);
    QStringList faltam;
    abreMemorial(w, [&](TMemorial* m) {
        const QString texto = m->RichEdit1->toPlainText();
        for (QLabel* l : w->findChildren<QLabel*>())
            for (const QString& n : numeros(l->text()))
                if (!texto.contains(n))
                    faltam << l->objectName() + QStringLiteral(": ") + n;
        for (const QString& c : chaves)
            if (!texto.contains(c))
                faltam << c;
        if (!m->RichEdit1->isReadOnly())
            faltam << QStringLiteral("read-only");
        if (m->focusWidget() != m->BitBtnFechar)
            faltam << QStringLiteral("focus on Fechar");
        clickButton(m->BitBtnCopiar);
        const QMimeData* copiado = QApplication::clipboard()->mimeData();
        if (!copiado || !copiado->hasHtml() || !copiado->text().contains(QStringLiteral("MEMORIAL DE CÁLCULO"))
            || !copiado->html().contains(QStringLiteral("<sub>")))
            faltam << QStringLiteral("clipboard");
    });
    QVERIFY2(faltam.isEmpty(), qPrintable(faltam.join(QStringLiteral("; "))));
}

// The longest memorial as a PDF and on a printer (to a file): a PDF whose
// text holds the header, the page numbers and the key values.
void MemorialJanelaTest::pdfEImpressao()
{
    flexocompressao(*dc);
    QWidget* w = abre(QStringLiteral("TResultado6"));
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("memorial.pdf"));
    const QString impresso = pasta.filePath(QStringLiteral("impresso.pdf"));
    bool salvo = false, imprimiu = false;
    abreMemorial(w, [&](TMemorial* m) {
        salvo = m->salvaPdf(pdf).ok;
        QPrinter impressora(QPrinter::ScreenResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(impresso);
        imprimiu = m->imprime(impressora).ok;
    });
    QVERIFY(salvo && imprimiu);
    for (const QString& arquivo : {pdf, impresso}) {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        const QString texto = textoDoPdf(arquivo);
        QVERIFY2(!texto.isEmpty(), qPrintable(arquivo));
        for (const QString& chave : {QStringLiteral("Tarvena — Memorial de cálculo"), QStringLiteral("Página 1 de "),
                                     QStringLiteral("Interação de estabilidade"), QStringLiteral("1,14"),
                                     QStringLiteral("0,78"), QStringLiteral("Não atende")})
            QVERIFY2(texto.contains(chave), qPrintable(chave + QStringLiteral("\n") + texto));
        // Every page numbered, of the same count.
        static const QRegularExpression pagina(QStringLiteral("Página (\\d+) de (\\d+)"));
        int paginas = 0;
        for (auto it = pagina.globalMatch(texto); it.hasNext();) {
            const auto m = it.next();
            ++paginas;
            QCOMPARE(m.captured(1).toInt(), paginas);
        }
        QVERIFY(paginas >= 2);
        QCOMPARE(pagina.match(texto).captured(2).toInt(), paginas);
    }
    // A folder that cannot be written: no PDF, and why.
    Gravacao::Resultado semPasta;
    abreMemorial(w, [&](TMemorial* m) { semPasta = m->salvaPdf(pasta.filePath(QStringLiteral("nao/existe/m.pdf"))); });
    QVERIFY(!semPasta.ok);
    QCOMPARE(semPasta.motivo, std::string("a pasta não existe"));
}

// "Salvar PDF..." and printing to a PDF file onto a full disk or into a
// read-only folder: the previous PDF byte for byte, nothing left beside it,
// and the box (or the result) says why.
void MemorialJanelaTest::discoRuim_data()
{
    QTest::addColumn<int>("estado");
    QTest::addColumn<bool>("impressora");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("Salvar PDF, full disk") << int(DiscoDeTeste::Cheio) << false << "disco cheio";
    QTest::newRow("Salvar PDF, read-only folder") << int(DiscoDeTeste::SomenteLeitura) << false
                                                 << "sem permissão de escrita";
    QTest::newRow("printing to a file, full disk") << int(DiscoDeTeste::Cheio) << true << "disco cheio";
    QTest::newRow("printing to a file, read-only folder") << int(DiscoDeTeste::SomenteLeitura) << true
                                                         << "sem permissão de escrita";
}

void MemorialJanelaTest::discoRuim()
{
    QFETCH(int, estado);
    QFETCH(bool, impressora);
    QFETCH(QString, motivo);
    const QByteArray anterior("%PDF-1.4 o memorial anterior\n");
    const DiscoDeTeste disco(DiscoDeTeste::Estado(estado), QStringLiteral("memorial.pdf"), anterior);
    if (!disco.pronto())
        QSKIP(qPrintable(disco.porQueNao()));
    tracao(*dc);
    QWidget* w = abre(QStringLiteral("TResultado1"));
    Gravacao::Resultado impresso{true, {}};
    abreMemorial(w, [&](TMemorial* m) {
        if (impressora) {
            QPrinter p(QPrinter::ScreenResolution);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(disco.arquivo());
            impresso = m->imprime(p);
            return;
        }
        driver.expect(QStringLiteral("SalvarPdf"), [&](QWidget* d) {
            auto* dialogo = qobject_cast<QFileDialog*>(d);
            dialogo->setDirectory(disco.pasta());
            typeInto(d, QStringLiteral("fileNameEdit"), QStringLiteral("memorial.pdf"));
            QMetaObject::invokeMethod(dialogo, "accept");
        });
        driver.yes();  // replace the file that is there
        driver.ok();
        clickButton(m, QStringLiteral("BitBtnPdf"));
    });
    if (impressora) {
        QVERIFY(!impresso.ok);
        QCOMPARE(QString::fromStdString(impresso.motivo), motivo);
    } else {
        QCOMPARE(driver.boxTexts.value(1),
                 QStringLiteral("Não foi possível salvar o memorial em %1: %2.").arg(disco.arquivo(), motivo));
    }
    QFile f(disco.arquivo());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), anterior);
    QCOMPARE(disco.arquivos(), QStringList(QStringLiteral("memorial.pdf")));
}

QTEST_MAIN(MemorialJanelaTest)
#include "MemorialJanelaTest.moc"
