// "Verificação direta" driven as a user drives it: each example case typed
// into the form gives the numbers the checker gives for the file and the
// guided chain shows for it; a refused field keeps the last results, greyed,
// and says its rule where it is; a case saved in one window opens in the
// other; "Perfis que atendem" puts the chosen shape in the form.
#include <QtTest>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <csignal>
#include <sys/resource.h>

#include "ProgramFixture.h"
#include "core/app/RegrasEntrada.h"
#include "core/app/Constants.h"
#include "core/case_file/CasoArquivo.h"
#include "core/catalogue/Catalogue.h"
#include "core/results/Dimensionamento.h"
#include "core/nbr2008/Adaptador2008.h"
#include "core/nbr2008/Comparacao.h"
#include "core/results/VerificaCaso.h"
#include "ui/app/Escolha.h"
#include "ui/app/Principal.h"
#include "ui/axial/ResultLabels.h"
#include "ui/direct/PerfisQueAtendem.h"
#include "ui/direct/VerificacaoDireta.h"

namespace {
using Textos = QMap<QString, QString>;
// Indexed by Tipo_Esforco in cadeiaGuiada, so the order must follow the effort codes: code 0 opens
// TResultado1, code 5 TResultado6.
const char* const janelasDeResultado[] = {"TResultado1", "TResultado2", "TResultado3",
                                          "TResultado4", "TResultado5", "TResultado6"};

QString exemplo(const QString& nome) { return QStringLiteral(TARVENA_EXAMPLES "/") + nome; }

// Seventeen significant digits bring a double back exactly when the form parses the text: 0.85 is
// typed as 0,84999999999999998. Without the omitted group separator 30000 would carry a separator
// inside the number.
QString textoDe(double v)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 17);
}

// Real key events are sent instead of setText, so the form reacts to each key as it would for a
// user. An empty texto leaves only the Backspace, which clears the field; salvaEmUmaAbreNaOutra
// uses this on EditNdE.
void digita(QLineEdit* e, const QString& texto)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texto);
}

// The case's inputs typed field by field, as a person fills the form.
void preenche(TVerificacaoDireta& w, const LeituraCaso& lido)
{
    w.ComboEsforco->setCurrentIndex(lido.caso.Tipo_Esforco);
    w.ComboPerfil->setCurrentIndex(lido.caso.Tipo_Perfil);
    w.ComboAco->setCurrentIndex(lido.aco);
    DesignCase c = lido.caso;
    // campo gives null for an input that has no field in the form, and that name is skipped.
    // Effort, section and steel are chosen first, so the fields are looked up for the case being
    // typed.
    for (const std::string& nome : camposDeEntrada()) {
        QLineEdit* e = w.campo(QString::fromStdString(nome));
        if (e)
            digita(e, textoDe(*campoPorNome(c, nome)));
    }
    // Only steel index 4 has its strengths typed by hand. The case holds a tenth of what the form
    // takes: fy 25 is typed as 250.
    if (lido.aco == 4) {
        digita(w.EditFy, textoDe(c.fy * 10));
        digita(w.EditFu, textoDe(c.fu * 10));
    }
    // Without a positive Nd_E nothing is typed, so whatever EditNdE already holds stays there.
    if (c.Nd_E > 0)
        digita(w.EditNdE, textoDe(c.Nd_E));
    // The value 2 alone clears the box; any other value of Mesa_Comprimida ticks it.
    w.CheckMesa->setChecked(c.Mesa_Comprimida != 2);
}
}  // namespace

// More section types than the examples have, each in a case file of its own.
struct CasoGerado {
    // Used both as the test row's name and as the stem of the case file, so it must be unique and
    // fit for a file name.
    const char* nome;
    DesignCase caso;
};

// Gives the first match in catalogue order. abasIguais counts for angles only: with false, an L is
// taken when its d and bf differ; for the other series the argument is ignored.
const CatalogueEntry& primeiro(Series serie, bool abasIguais)
{
    for (const CatalogueEntry& e : catalogue())
        if (e.shape.series == serie && (serie != Series::L || (e.shape.d == e.shape.bf) == abasIguais))
            return e;
    // qFatal ends the process, so no value has to be returned after it.
    qFatal("no shape");
}

std::vector<CasoGerado> casosGerados()
{
    // Loads and lengths shared by all the generated cases, including inputs that a given effort
    // may not use. Each call starts from a fresh DesignCase, so assigning its result to c drops
    // the previous section's dimensions.
    const auto membro = [](int esforco, int tipo) {
        DesignCase c;
        c.Tipo_Esforco = esforco;
        c.Tipo_Perfil = tipo;
        c.fy = 25;
        c.fu = 40;
        c.Kx = c.Ky = 1;
        c.Lx = c.Ly = 150;
        c.Cb = 1;
        c.Lbx = c.Lby = 150;
        c.Ct = 0.9;
        c.An = 5;
        c.Cmx = c.Cmy = 0.85;
        c.Nd = 50;
        c.Mdx = 500;
        c.Mdy = 100;
        c.Resposta_Esbeltez = Const::Sim;
        return c;
    };
    std::vector<CasoGerado> casos;
    DesignCase c = membro(Esforco::Tracao, Perfil::Cantoneira_Abas_Desiguais);
    secaoDoCatalogo(c, primeiro(Series::L, false));
    casos.push_back({"tension, unequal angle", c});
    c = membro(Esforco::Compressao, Perfil::U_Laminado);
    // A thick web: no effective width, so no design-force dialog.
    secaoDoCatalogo(c, *findShape("U 152,4 x 19,3"));
    casos.push_back({"compression, rolled U", c});
    c = membro(Esforco::Compressao, Perfil::Tubular_Retangular);
    c.Perfil_Retangul = {20, 10, 0.8};
    casos.push_back({"compression, rectangular tube", c});
    c = membro(Esforco::Compressao, Perfil::Circular_Cheia);
    c.Perfil_Circular_Che = {8};
    casos.push_back({"compression, solid round", c});
    c = membro(Esforco::Compressao, Perfil::Cantoneira_Dupla_Abas_Desiguais);
    c.Cantoneira_Dupla_Abas_Desiguais.c = 1;
    secaoDoCatalogo(c, primeiro(Series::L, false));
    casos.push_back({"compression, double unequal angle", c});
    c = membro(Esforco::Flexao, Perfil::U_Laminado);
    secaoDoCatalogo(c, primeiro(Series::U, false));
    casos.push_back({"bending, rolled U", c});
    c = membro(Esforco::Flexao, Perfil::H_Soldado);
    // The values go in by position and must follow the member order of the struct. They agree with
    // each other: 40 is 37.5 plus twice 1.25.
    c.Perfil_H_Soldado_Flexao = {40, 37.5, 0.5, 20, 1.25, 25, 5.3, 0, 0, 0, 0, 0};
    casos.push_back({"bending, welded I", c});
    c = membro(Esforco::Flexocompressao, Perfil::H_Laminado);
    secaoDoCatalogo(c, primeiro(Series::W, false));
    casos.push_back({"bending with compression, rolled W", c});
    c = membro(Esforco::Flexotracao, Perfil::Caixao_Soldado);
    c.Perfil_Caixa_Flexao = {30, 40, 1, 1.25, 2, 30000, 8, 0, 0, 0, 0};
    casos.push_back({"bending with tension, box", c});
    return casos;
}

class VerificacaoDiretaTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mesmosNumeros_data();
    void mesmosNumeros();
    void campoRecusado_data();
    void campoRecusado();
    void salvaEmUmaAbreNaOutra();
    void perfisQueAtendem();
    void familiasDoTipo_data();
    void familiasDoTipo();
    void menu();

private:
    // Lives as long as the test object, so the files written once by initTestCase are there for
    // every row, and are removed with the object.
    QTemporaryDir pasta_;
    Textos cadeiaGuiada(const QString& arquivo, const CasoVerificado& v);
    // Set again by init before each test row, because the program is started anew for each one.
    TForm3* main = nullptr;
};

// The locale comes first, as every typed and compared text depends on the comma. A case that
// cannot be written stops the whole run, since mesmosNumeros would otherwise have rows pointing at
// files that do not exist.
void VerificacaoDiretaTest::initTestCase()
{
    useCommaLocale();
    for (const CasoGerado& g : casosGerados()) {
        const EscritaCaso e = escreveCaso(g.caso);
        if (!e.ok)
            qFatal("%s: %s", g.nome, e.erro.c_str());
        // The file is a local of the loop, so it is flushed and closed at the end of each pass,
        // before any test reads it.
        QFile f(pasta_.filePath(QString::fromUtf8(g.nome) + QStringLiteral(".tarvena")));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write");
        f.write(QByteArray::fromStdString(e.texto));
    }
}

void VerificacaoDiretaTest::init()
{
    startProgram();
    main = showMainWindow();
}

void VerificacaoDiretaTest::cleanup()
{
    // Runs after every row, so a test whose own checks passed still fails when stopProgram reports
    // a problem.
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// "Abrir", "Calcular!", "Resultados" with the boxes answered: the labels.
Textos VerificacaoDiretaTest::cadeiaGuiada(const QString& arquivo, const CasoVerificado& v)
{
    // The empty map then gives an empty string for every label, which the comparison in
    // mesmosNumeros does not accept in place of a result.
    if (!main->abreCaso(arquivo))
        return {};
    Textos t;
    // All the answers are queued before "Calcular!" is pressed, in the order the dialogs open.
    // Pressing Button1 here runs the calculation, and the force dialog and the warnings come up
    // inside that click; only when they are answered are the labels read. t is captured by
    // reference, so the function must not return before the driver has finished.
    driver.expect(QLatin1String(janelasDeResultado[v.caso.Tipo_Esforco]), [this, &t](QWidget* w) {
        clickButton(w, QStringLiteral("Button1"));
        for (QLabel* l : w->findChildren<QLabel*>())
            if (!l->objectName().isEmpty())
                t.insert(l->objectName(), l->text());
        // Closing comes after the labels are copied, because "Fechar" puts the captions back to
        // their starting texts. It also brings up TEscolha1, whose answer is queued last.
        clickButton(w, QStringLiteral("Button2"));
    });
    // The force dialog is expected only for a case that carries Nd_E; the yes that follows answers
    // the confirmation of the typed force.
    if (v.caso.Nd_E > 0) {
        const double forca = v.caso.Nd_E;
        driver.expect(QStringLiteral("TForcadecalculo"), [forca](QWidget* w) {
            clickButton(w, QStringLiteral("RadioButton2"));
            typeInto(w, QStringLiteral("Edit1"), QLocale().toString(forca, 'g', 17));
            clickButton(w, QStringLiteral("BitBtn1"));
        });
        driver.yes();
    }
    // The guided chain shows one message box for each warning the checker lists, so the count must
    // match exactly.
    for (std::size_t i = 0; i < v.avisos.size(); ++i)
        driver.ok();
    driver.expect(QStringLiteral("TEscolha1"), [](QWidget* w) {
        auto* chooser = static_cast<TEscolha1*>(w);
        clickButton(chooser->choice->button(0));
        clickButton(chooser->Button1);
    });
    clickButton(main->Button1);
    driver.waitFinished(15000);
    return t;
}

void VerificacaoDiretaTest::mesmosNumeros_data()
{
    QTest::addColumn<QString>("arquivo");
    // Every effort; rolled and welded I, single and double angles, box, solid
    // rectangle, tube.
    for (const char* a : {"tracao-cantoneira.tarvena", "compressao-i-soldado.tarvena", "flexao-i-laminado.tarvena",
                          "flexao-cantoneira-dupla.tarvena", "cisalhamento-caixao.tarvena",
                          "flexotracao-tubo-circular.tarvena", "flexocompressao-retangular-cheio.tarvena"})
        QTest::newRow(a) << exemplo(QLatin1String(a));
    // The path is built just as initTestCase built it; a change to the naming has to be made in
    // both places.
    for (const CasoGerado& g : casosGerados())
        QTest::newRow(g.nome) << pasta_.filePath(QString::fromUtf8(g.nome) + QStringLiteral(".tarvena"));
}

// Three sources are set against each other: the checker run on the file, the direct form with the
// same inputs typed in, and the guided windows. The form is compared with the checker first, then
// the guided labels with the form.
void VerificacaoDiretaTest::mesmosNumeros()
{
    QFETCH(QString, arquivo);
    // The comma makes the checker's texts comparable with those the windows write under the comma
    // locale.
    const CasoVerificado v = verificaArquivo(arquivo.toStdString(), "caso", ',');
    QVERIFY2(v.ok, v.erro.c_str());
    const LeituraCaso lido = leArquivoCaso(arquivo.toStdString(), "caso", ',');
    QVERIFY(lido.ok);

    TVerificacaoDireta& w = janelaDireta(*reg);
    w.show();
    preenche(w, lido);
    // atual is true only when the results belong to what the fields hold now; if it is not, the
    // state label gives the reason in the failure message.
    QVERIFY2(w.atual(), qPrintable(w.LabelEstado->text()));
    const ResultadoCaso& direto = w.resultado().verificado.resultado;
    // The sizes are compared first because the loop indexes both lists; a mismatch leaves the test
    // here instead of reading past the shorter one.
    QCOMPARE(direto.linhas.size(), v.resultado.linhas.size());
    for (std::size_t i = 0; i < direto.linhas.size(); ++i)
        QCOMPARE(QString::fromStdString(direto.linhas[i].texto), QString::fromStdString(v.resultado.linhas[i].texto));
    QCOMPARE(direto.satisfeito(), v.resultado.satisfeito());
    // NBR 8800:2008 as the checker's comparison gives it.
    const Comparacao c2008 = montaComparacao(v.caso, v.resultado, verifica2008(v.caso), ',');
    const Edicao2008Direta& e = w.resultado().e2008;
    QVERIFY2(e.ok, e.erro.c_str());
    QCOMPARE(e.comparacao.v2008.texto, c2008.v2008.texto);
    QCOMPARE(e.comparacao.linhas.size(), c2008.linhas.size());
    for (std::size_t i = 0; i < c2008.linhas.size(); ++i) {
        // A row may have no 2008 value. Both sides must agree on that before either optional is
        // read.
        QCOMPARE(e.comparacao.linhas[i].v2008.has_value(), c2008.linhas[i].v2008.has_value());
        if (c2008.linhas[i].v2008) {
            QCOMPARE(*e.comparacao.linhas[i].v2008, *c2008.linhas[i].v2008);
            // The line above compares the numbers; this one looks for the same value as printed,
            // with the row's own decimals and a comma.
            QVERIFY2(w.Resultados2008->text().contains(
                         QString::fromStdString(valorComparacao(c2008.linhas[i].v2008, c2008.linhas[i].decimais, ','))),
                     c2008.linhas[i].nome.c_str());
        }
    }
    // The form's text shows them too.
    for (const LinhaResultado& l : v.resultado.linhas)
        if (l.temValor)
            QVERIFY2(w.Resultados1986->text().contains(QString::fromStdString(l.texto).toHtmlEscaped()),
                     l.texto.c_str());
    w.hide();

    const Textos guiada = cadeiaGuiada(arquivo, v);
    // Counted so that a result in which no row names a label fails, instead of passing with
    // nothing compared.
    int comparadas = 0;
    for (const LinhaResultado& l : direto.linhas) {
        // rotulo is the object name of the label in the guided window; a row without one has no
        // counterpart there.
        if (l.rotulo.empty())
            continue;
        // Ranges are stored with Latin letters, and the guided window shows them as rich text with
        // Greek ones, so the stored text goes through faixaRica before it is compared.
        const QString esperado = l.tipo == LinhaResultado::Tipo::Intervalo ? faixaRica(l.texto)
                                                                          : QString::fromStdString(l.texto);
        QCOMPARE(guiada.value(QString::fromStdString(l.rotulo)), esperado);
        ++comparadas;
    }
    QVERIFY(comparadas > 0);
}

void VerificacaoDiretaTest::campoRecusado_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("not a number") << "Ly" << "2,0,0" << "É necessário inserir um número.";
    QTest::newRow("point separator") << "Lx" << "400.5" << "É necessário inserir um número.";
    QTest::newRow("negative length") << "Lx" << "-400" << "O comprimento de flambagem no eixo X deve ser maior que 0.";
    // The expected message is asked of the rule itself, so a new wording does not break the row.
    // If the rule stopped refusing 30, the default Recusa would be used, and the check for an
    // empty message in campoRecusado guards against that.
    QTest::newRow("flange too thick") << "Perfil_H_Soldado.tf" << "30"
                                      << QString::fromStdString(
                                             verificaCampo(DesignCase{}, "TPerfil_H_Sol", "Perfil_H_Soldado.tf", 30)
                                                 .value_or(Recusa{})
                                                 .mensagem);
}

void VerificacaoDiretaTest::campoRecusado()
{
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    const LeituraCaso lido = leArquivoCaso(exemplo(QStringLiteral("compressao-i-soldado.tarvena")).toStdString(),
                                           "caso", ',');
    TVerificacaoDireta& w = janelaDireta(*reg);
    w.show();
    preenche(w, lido);
    QVERIFY(w.atual());
    const QString certo = w.Resultados1986->text();

    QLineEdit* e = w.campo(campo);
    QVERIFY(e);
    // Each key recomputes: what the last key leaves is what counts.
    digita(e, texto.chopped(1));
    // Taken after all keys but the last, not from certo: typing 30 passes through 3, and the form
    // may already show results for that. The last key must leave exactly these.
    const QString antes = w.Resultados1986->text();
    // The stored number is checked as well as the text, so a refused field that recomputed without
    // redrawing would be noticed.
    const double NnAntes = w.resultado().verificado.caso.Nn_y;
    QTest::keyClicks(e, texto.right(1));
    QVERIFY(!w.atual());
    QCOMPARE(w.Resultados1986->text(), antes);
    QCOMPARE(w.resultado().verificado.caso.Nn_y, NnAntes);
    QVERIFY(!w.Resultados1986->isEnabled());
    QLabel* erro = w.erroDe(campo);
    QVERIFY(erro);
    QVERIFY(!mensagem.isEmpty());
    QCOMPARE(erro->text(), mensagem);
    // Rows made while the window is shown appear from the event loop.
    QTRY_VERIFY(erro->isVisibleTo(&w));

    // Corrected, the results follow again.
    digita(e, textoDe(*campoPorNome(lido.caso, campo.toStdString())));
    QVERIFY(w.atual());
    QVERIFY(w.Resultados1986->isEnabled());
    QVERIFY(!erro->isVisibleTo(&w));
    // The correction types the same text preenche did, so the results must match the first ones
    // character for character.
    QCOMPARE(w.Resultados1986->text(), certo);
    w.hide();
}

void VerificacaoDiretaTest::salvaEmUmaAbreNaOutra()
{
    QTemporaryDir pasta;
    const QString direto = pasta.filePath(QStringLiteral("direto.tarvena"));
    const QString principal = pasta.filePath(QStringLiteral("principal.tarvena"));
    const CasoVerificado v = verificaArquivo(exemplo(QStringLiteral("flexocompressao-retangular-cheio.tarvena"))
                                                 .toStdString(), "caso", ',');
    const LeituraCaso lido = leArquivoCaso(exemplo(QStringLiteral("flexocompressao-retangular-cheio.tarvena"))
                                               .toStdString(), "caso", ',');

    TVerificacaoDireta& w = janelaDireta(*reg);
    w.show();
    preenche(w, lido);
    QVERIFY(w.salva(direto));
    QCOMPARE(w.windowTitle(), QStringLiteral("Verificação direta — direto.tarvena"));
    w.hide();
    // Opened in the main window: the same case.
    QVERIFY(main->abreCaso(direto));
    const CasoVerificado daDireta = verificaArquivo(direto.toStdString(), "caso", ',');
    QVERIFY(daDireta.ok);
    QCOMPARE(daDireta.resultado.linhas.size(), v.resultado.linhas.size());
    for (std::size_t i = 0; i < v.resultado.linhas.size(); ++i)
        QCOMPARE(daDireta.resultado.linhas[i].texto, v.resultado.linhas[i].texto);
    QVERIFY(main->salvaCaso(principal));

    // Saved by the main window, opened in the direct one.
    TVerificacaoDireta& outra = janelaDireta(*reg);
    QVERIFY(outra.abre(principal));
    QVERIFY(outra.atual());
    QCOMPARE(outra.ComboEsforco->currentIndex(), v.caso.Tipo_Esforco);
    QCOMPARE(outra.ComboPerfil->currentIndex(), v.caso.Tipo_Perfil);
    // preenche typed this value with seventeen digits; read back from the file it shows in its
    // short form.
    QCOMPARE(outra.campo(QStringLiteral("Cmx"))->text(), QStringLiteral("0,85"));
    for (std::size_t i = 0; i < v.resultado.linhas.size(); ++i)
        QCOMPARE(outra.resultado().verificado.resultado.linhas[i].texto, v.resultado.linhas[i].texto);

    // A file that cannot be written leaves the old one and says why.
    const QByteArray antes = [&] {
        QFile f(direto);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // A file-size limit: the write stops at 16 bytes.
    rlimit limite{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limite), 0);
    // Only the soft limit is lowered. The hard limit stays as it was, which lets the process raise
    // the soft one again afterwards.
    rlimit pequeno = limite;
    pequeno.rlim_cur = 16;
    // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, and salva can report it.
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &pequeno), 0);
    driver.ok();
    const bool salvou = outra.salva(direto);
    // Limit and signal are restored before any check, because a failed check returns from the
    // function and would leave the 16-byte limit on every later file. That is why the outcome
    // waits in salvou.
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, sinal);
    QVERIFY(driver.waitFinished());
    QVERIFY(!salvou);
    QCOMPARE(driver.boxTexts, QStringList(QStringLiteral("Não foi possível salvar o caso \"direto.tarvena\": o "
                                                         "arquivo passa do tamanho máximo permitido.")));
    QFile f(direto);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Compared byte by byte: the failed save must not have truncated or partly replaced the
    // earlier case.
    QCOMPARE(f.readAll(), antes);
    f.close();

    // A compression's design force comes back as typed, and its verdict.
    const LeituraCaso pilar = leArquivoCaso(exemplo(QStringLiteral("compressao-i-soldado.tarvena")).toStdString(),
                                            "caso", ',');
    preenche(outra, pilar);
    // Clears the force preenche may have typed, so that the verdict rests on the Nd typed next.
    digita(outra.EditNdE, QString());
    digita(outra.campo(QStringLiteral("Nd")), QStringLiteral("2500"));
    QVERIFY(outra.Veredito1986->text().contains(QStringLiteral("Não atende")));
    const QString veredito = outra.Veredito1986->text();
    QVERIFY(outra.salva(direto));
    QVERIFY(outra.abre(direto));
    QCOMPARE(outra.campo(QStringLiteral("Nd"))->text(), QStringLiteral("2500"));
    QCOMPARE(outra.Veredito1986->text(), veredito);

    // Ctrl+S saves the open case again, under its name.
    outra.show();
    outra.activateWindow();
    // Shortcuts reach only the active window, so the key press has to wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(&outra));
    digita(outra.campo(QStringLiteral("Nd")), QStringLiteral("2400"));
    QTest::keyClick(&outra, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file held 2500 from the save before, so finding 2400 shows that Ctrl+S wrote to the path
    // opened last, with no dialog to answer.
    QVERIFY2(f.readAll().contains("2400"), "Ctrl+S did not save");
    outra.hide();
}

void VerificacaoDiretaTest::perfisQueAtendem()
{
    TVerificacaoDireta& w = janelaDireta(*reg);
    w.show();
    w.ComboEsforco->setCurrentIndex(Esforco::Compressao);
    w.ComboPerfil->setCurrentIndex(Perfil::H_Laminado);
    for (const auto& [campo, texto] : {std::pair{"Kx", "1"}, {"Lx", "10"}, {"Ky", "1"}, {"Ly", "10"}, {"Nd", "1000"}})
        digita(w.campo(QLatin1String(campo)), QLatin1String(texto));
    // Queued before BotaoPerfis is pressed, since the list is answered while that click is still
    // being handled.
    driver.expect(QStringLiteral("TPerfisQueAtendem"), [](QWidget* d) {
        auto* lista = static_cast<TPerfisQueAtendem*>(d);
        // Passing first, from the lightest: the hand-checked W 200 x 35,9.
        QTreeWidgetItem* primeiro = lista->Lista->topLevelItem(0);
        QCOMPARE(primeiro->text(0), QStringLiteral("W 200 x 35,9"));
        QCOMPARE(primeiro->text(3), QStringLiteral("Atende"));
        QCOMPARE(primeiro->text(2), QStringLiteral("0,97"));
        // Once the box is toggled, every row left in the list must be a passing one.
        clickButton(lista->CheckNaoAtendem);
        for (int i = 0; i < lista->Lista->topLevelItemCount(); ++i)
            QCOMPARE(lista->Lista->topLevelItem(i)->text(3), QStringLiteral("Atende"));
        clickButton(lista->BotaoUsar);
    });
    clickButton(w.BotaoPerfis);
    QVERIFY(driver.waitFinished());
    QCOMPARE(w.EditBusca->text(), QStringLiteral("W 200 x 35,9"));
    // A filled dimension field shows that the section itself reached the form, not just its name
    // in the search box.
    QCOMPARE(w.campo(QStringLiteral("Perfil_H_Lam.H"))->text(), QStringLiteral("20,1"));
    QVERIFY(w.atual());
    // The search is case-sensitive, so "Não atende", with its small a, does not match.
    QVERIFY(w.Veredito1986->text().contains(QStringLiteral("Atende")));
    w.hide();
}

// The catalogue families each section type searches.
void VerificacaoDiretaTest::familiasDoTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("familias");
    const QStringList L{QStringLiteral("L")};
    // "Todas" comes last and is expected only where there are several families to join; a type
    // with a single family lists just that one.
    QTest::newRow("I laminado") << int(Perfil::H_Laminado) << QStringList{"W", "HP", "I", "Todas"};
    // A welded section has no catalogue family, so the box stays empty, as it does for the round
    // tube below.
    QTest::newRow("I soldado") << int(Perfil::H_Soldado) << QStringList();
    QTest::newRow("U") << int(Perfil::U_Laminado) << QStringList{"U"};
    for (int t : {Perfil::Cantoneira_Abas_Iguais, Perfil::Cantoneira_Abas_Desiguais, Perfil::Cantoneira_Dupla_Abas_Iguais,
                  Perfil::Cantoneira_Dupla_Abas_Desiguais})
        QTest::addRow("cantoneira %d", t) << t << L;
    QTest::newRow("tubo circular") << int(Perfil::Tubular_Circular) << QStringList();
}

void VerificacaoDiretaTest::familiasDoTipo()
{
    QFETCH(int, tipo);
    QFETCH(QStringList, familias);
    // Only effort and section type are set: the window is built for its family box and is not
    // shown. The comparison covers the order of the entries too.
    DesignCase c;
    c.Tipo_Esforco = Esforco::Compressao;
    c.Tipo_Perfil = tipo;
    TPerfisQueAtendem lista(c, nullptr);
    QStringList vistas;
    for (int i = 0; i < lista.ComboFamilia->count(); ++i)
        vistas << lista.ComboFamilia->itemText(i);
    QCOMPARE(vistas, familias);
}

void VerificacaoDiretaTest::menu()
{
    auto* acao = main->findChild<QAction*>(QStringLiteral("Verificacaodireta1"));
    QVERIFY(acao);
    QCOMPARE(acao->text(), QStringLiteral("&Verificação direta..."));
    QCOMPARE(acao->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    driver.expect(QStringLiteral("TVerificacaoDireta"), [](QWidget* d) {
        // No case is open yet, so the title has no file name after it, unlike the one checked
        // after a save.
        QCOMPARE(d->windowTitle(), QStringLiteral("Verificação direta"));
        clickButton(d, QStringLiteral("BotaoFechar"));
    });
    acao->trigger();
    QVERIFY(driver.waitFinished());
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(VerificacaoDiretaTest)
#include "VerificacaoDiretaTest.moc"
