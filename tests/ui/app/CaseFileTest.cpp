// Case files through the main window: every example opened, calculated and
// compared with what the checker computes from the same file; saved from
// "Salvar" and opened again in a fresh program, the same numbers digit for
// digit; bad files refused with their message and the case untouched; a
// failed save leaves the previous file whole; a case given on the command
// line opened once the main window is up.
#include <QtTest>

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <sys/resource.h>

#include "DiscoDeTeste.h"
#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "core/results/VerificaCaso.h"
#include "ui/app/Escolha.h"
#include "ui/app/Principal.h"
#include "ui/app/Windows.h"
#include "ui/axial/ResultLabels.h"

namespace {
using Textos = QMap<QString, QString>;

// calcula() indexes this by the case's Tipo_Esforco, so the order of the names must follow the
// effort's values, 0 to 5. A new effort needs its window added here.
const char* const janelasDeResultado[] = {"TResultado1", "TResultado2", "TResultado3",
                                          "TResultado4", "TResultado5", "TResultado6"};

// TARVENA_EXAMPLES has to be a macro holding a string literal, since it is joined to "/" at
// compile time.
QString exemplo(const QString& nome) { return QStringLiteral(TARVENA_EXAMPLES "/") + nome; }

// Takes the text of each named label as the window shows it now. A name found twice keeps the
// label inserted last, because QMap::insert replaces.
Textos legendas(QWidget* w)
{
    Textos t;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (!l->objectName().isEmpty())
            t.insert(l->objectName(), l->text());
    return t;
}

// A file that cannot be opened and an empty file both give an empty array, so a caller that needs
// to tell them apart must compare with contents that are not empty.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// QObject has to stay the first base, as moc requires. Each "_data" slot fills the table for the
// slot of the same name, which then runs once per row.
class CaseFileTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exemploNasJanelasEComoVerificador_data();
    void exemploNasJanelasEComoVerificador();
    void salvaEAbreDaOsMesmosNumeros_data();
    void salvaEAbreDaOsMesmosNumeros();
    void arquivoRuimNaoTocaOCaso_data();
    void arquivoRuimNaoTocaOCaso();
    void salvarQueFalhaPreservaOAnterior_data();
    void salvarQueFalhaPreservaOAnterior();
    void salvarNumaPastaQueNaoExiste();
    void salvarSemCaso();
    void casoNaLinhaDeComando();
    void casoRuimNaLinhaDeComando();
    void nomeQueNaoETexto();

private:
    // "Calcular!", "Resultados" (with the design force typed and the boxes
    // answered), the labels, "Fechar" and the chooser's first item.
    Textos calcula(double forca, int caixas);
    void dataExemplos();

    // Set again after each startProgram(); the tests that restart the program must not use the
    // earlier pointer.
    TForm3* main = nullptr;
};

void CaseFileTest::initTestCase() { useCommaLocale(); }

void CaseFileTest::init()
{
    startProgram();
    main = showMainWindow();
}

void CaseFileTest::cleanup()
{
    // Qt Test runs cleanup() after a failed test too. The text is empty when the program ended
    // without problems, which is why tests that restart in the middle compare stopProgram() with
    // an empty string.
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// All the steps are queued before "Calcular!" is clicked, in the order the windows come up,
// because each modal window holds up the code that opened it. The force window and the boxes come
// while the click on the result window's Button1 is still running, so the labels are read only
// after they are answered.
Textos CaseFileTest::calcula(double forca, int caixas)
{
    const QString janela = QLatin1String(janelasDeResultado[dc->Tipo_Esforco]);
    Textos t;
    driver.expect(janela, [this, &t](QWidget* w) {
        clickButton(w, QStringLiteral("Button1"));
        t = legendas(w);
        // After a failed step the result window is not closed from here and the steps still queued
        // are dropped, since they would wait for windows that no longer come in order.
        if (driver.errors.isEmpty())
            clickButton(w, QStringLiteral("Button2"));
        else
            driver.reset();
    });
    // With a force of 0 neither the force window nor its question is expected. A step queued for
    // them would stay pending and hold back those after it.
    if (forca > 0) {
        driver.expect(QStringLiteral("TForcadecalculo"), [forca](QWidget* w) {
            clickButton(w, QStringLiteral("RadioButton2"));
            // Seventeen significant digits are enough to bring any double back unchanged, and
            // QLocale() writes the decimal comma the field reads: 0.1 is typed as
            // "0,10000000000000001".
            typeInto(w, QStringLiteral("Edit1"), QLocale().toString(forca, 'g', 17));
            clickButton(w, QStringLiteral("BitBtn1"));
        });
        driver.yes();
    }
    for (int i = 0; i < caixas; ++i)
        driver.ok();
    driver.expect(QStringLiteral("TEscolha1"), [](QWidget* w) {
        auto* chooser = static_cast<TEscolha1*>(w);
        clickButton(chooser->choice->button(0));
        clickButton(chooser->Button1);
    });
    clickButton(main->Button1);
    // Only a warning, because QVERIFY returns without a value and cannot be used in a function
    // that returns one. The callers' comparisons have to catch the failure.
    if (!driver.waitFinished(15000))
        qWarning("steps left after \"Calcular!\"");
    return t;
}

// Shared by the comparison with the checker and by the save and reopen test, so a file added here
// runs in both and must give at least four labelled result lines.
void CaseFileTest::dataExemplos()
{
    QTest::addColumn<QString>("arquivo");
    for (const char* a : {"tracao-cantoneira.tarvena", "compressao-i-soldado.tarvena", "flexao-i-laminado.tarvena",
                          "flexao-cantoneira-dupla.tarvena", "cisalhamento-caixao.tarvena",
                          "flexotracao-tubo-circular.tarvena", "flexocompressao-retangular-cheio.tarvena"})
        QTest::newRow(a) << exemplo(QLatin1String(a));
}

void CaseFileTest::exemploNasJanelasEComoVerificador_data() { dataExemplos(); }

void CaseFileTest::exemploNasJanelasEComoVerificador()
{
    QFETCH(QString, arquivo);
    // The checker works from the file without any window. The ',' makes its texts use the decimal
    // comma, so they can be compared with the labels as plain strings.
    const CasoVerificado v = verificaArquivo(arquivo.toStdString(), "caso", ',');
    QVERIFY2(v.ok, v.erro.c_str());

    QVERIFY(main->abreCaso(arquivo));
    // The Calculation view, with the case's effort, section and steel.
    QCOMPARE(main->ComboBox2->currentIndex(), v.caso.Tipo_Esforco);
    QCOMPARE(main->ComboBox1->currentIndex(), v.caso.Tipo_Perfil);
    QCOMPARE(main->steel->checkedId(), v.aco);
    QVERIFY(main->Button1->isEnabled() && main->RadioGroup1->isEnabled());
    QVERIFY(!main->Button2->isEnabled() && !main->Button3->isEnabled());
    QCOMPARE(main->windowTitle(), QStringLiteral("Estruturas Tarvena — ") + QFileInfo(arquivo).fileName());
    // No results window opened by itself.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The checker's warnings tell how many boxes the windows will show, so one OK is queued for
    // each.
    const Textos t = calcula(v.caso.Nd_E, static_cast<int>(v.avisos.size()));
    // The question after the typed force counts as a box too: two warnings with a force give 3
    // texts, and without a force 2.
    QCOMPARE(driver.boxTexts.size(), static_cast<qsizetype>(v.avisos.size()) + (v.caso.Nd_E > 0 ? 1 : 0));
    int comparadas = 0;
    for (const LinhaResultado& l : v.resultado.linhas) {
        if (l.rotulo.empty())
            continue;
        // Intervals are passed through faixaRica() before the comparison; the other kinds are
        // compared as the checker wrote them.
        const QString esperado = l.tipo == LinhaResultado::Tipo::Intervalo ? faixaRica(l.texto)
                                                                          : QString::fromStdString(l.texto);
        // The line's rotulo must be the object name of a label. A missing label yields an empty
        // text, so it fails here unless the expected text is empty as well.
        QCOMPARE(t.value(QString::fromStdString(l.rotulo)), esperado);
        ++comparadas;
    }
    // Without this the test would pass if the checker gave no labelled lines at all.
    QVERIFY(comparadas >= 4);
}

void CaseFileTest::salvaEAbreDaOsMesmosNumeros_data() { dataExemplos(); }

void CaseFileTest::salvaEAbreDaOsMesmosNumeros()
{
    QFETCH(QString, arquivo);
    QVERIFY(main->abreCaso(arquivo));
    // Read before the calculation and used for both runs, so the same force is typed before the
    // save and after the reopening.
    const double forca = dc->Nd_E;
    const int caixas = static_cast<int>(verificaArquivo(arquivo.toStdString(), "caso", ',').avisos.size());
    const Textos antes = calcula(forca, caixas);

    // Saved after the chooser as a new file, through the menu and its dialog.
    QTemporaryDir dir;
    const QString salvo = dir.filePath(QStringLiteral("salvo.tarvena"));
    // The name goes into the line edit inside Qt's own file dialog, so this needs that dialog and
    // not the desktop's native one. The cast to QDialog is there because done() is protected in
    // QFileDialog but public in its base; being virtual, it still runs QFileDialog's version.
    driver.expect(QStringLiteral("SaveDialog1"), [salvo](QWidget* w) {
        auto* dialogo = static_cast<QFileDialog*>(w);
        dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(salvo);
        static_cast<QDialog*>(dialogo)->done(QDialog::Accepted);
    });
    main->findChild<QAction*>(QStringLiteral("SalvarComo1"))->trigger();
    QVERIFY(driver.waitFinished());
    QVERIFY(QFileInfo::exists(salvo));
    QCOMPARE(main->windowTitle(), QStringLiteral("Estruturas Tarvena — salvo.tarvena"));

    // A fresh program opens it through "Abrir".
    QCOMPARE(stopProgram(), QString());
    startProgram();
    main = showMainWindow();
    driver.expect(QStringLiteral("OpenDialog1"), [salvo](QWidget* w) {
        auto* dialogo = static_cast<QFileDialog*>(w);
        dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(salvo);
        static_cast<QDialog*>(dialogo)->done(QDialog::Accepted);
    });
    main->findChild<QAction*>(QStringLiteral("Abrir1"))->trigger();
    QVERIFY(driver.waitFinished());
    QVERIFY(main->Button1->isEnabled());
    const Textos depois = calcula(forca, caixas);
    // Two empty maps would be equal, so the first run must have read some labels for the
    // comparison to mean anything.
    QVERIFY(!antes.isEmpty());
    QCOMPARE(depois, antes);
}

void CaseFileTest::arquivoRuimNaoTocaOCaso_data()
{
    QTest::addColumn<QByteArray>("texto");  // empty: a folder
    QTest::addColumn<QString>("problema");
    // Each row copies the valid example and changes one thing, as replace() works in place. If the
    // example's text stops matching the pattern, the copy stays valid and the row fails because
    // the case opens.
    const QByteArray valido = conteudo(exemplo(QStringLiteral("tracao-cantoneira.tarvena")));
    QTest::newRow("not JSON") << QByteArray("tarvena") << "não é um documento JSON válido (erro na linha 1, coluna 2)";
    QTest::newRow("missing field") << QByteArray(valido).replace("\"Ct\": 0.75, ", "") << "falta o campo \"Ct\"";
    QTest::newRow("negative dimension") << QByteArray(valido).replace("\"e\": 0.95", "\"e\": -0.95")
                                        << "o campo \"Cantoneira_Abas_Iguais.e\" = -0,95 não é aceito: a espessura e deve ser maior que 0";
    QTest::newRow("newer version") << QByteArray(valido).replace("\"versao\": 1", "\"versao\": 9")
                                   << "foi gravado numa versão mais nova do formato (versao 9; este programa lê até a "
                                      "versão 1)";
    QTest::newRow("folder") << QByteArray() << "é uma pasta, não um arquivo";
}

void CaseFileTest::arquivoRuimNaoTocaOCaso()
{
    QFETCH(QByteArray, texto);
    QFETCH(QString, problema);
    // The bad files are made from a different example, so values taken over from one before it was
    // refused would differ from those of this open case.
    QVERIFY(main->abreCaso(exemplo(QStringLiteral("flexao-i-laminado.tarvena"))));
    // A copy by value, since dc goes on pointing at the live case. The checks below sample the
    // effort, the section, the stage and some dimensions.
    const DesignCase antes = *dc;
    const QString titulo = main->windowTitle();

    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("ruim.tarvena"));
    // An empty text marks the folder row, so a file of zero bytes cannot be tested through this
    // table.
    if (texto.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ruim.tarvena")));
    } else {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    // Queued before the call, because abreCaso() does not return until its message box is
    // answered.
    driver.ok();
    QVERIFY(!main->abreCaso(caminho));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts,
             QStringList(QStringLiteral("Não foi possível ler o caso \"ruim.tarvena\": %1.").arg(problema)));
    QCOMPARE(dc->Tipo_Esforco, antes.Tipo_Esforco);
    QCOMPARE(dc->Tipo_Perfil, antes.Tipo_Perfil);
    QCOMPARE(dc->Etapa, antes.Etapa);
    QCOMPARE(dc->Ag, antes.Ag);
    QCOMPARE(dc->Lby, antes.Lby);
    QCOMPARE(dc->Perfil_H_Lam_Flexao.Wx, antes.Perfil_H_Lam_Flexao.Wx);
    QCOMPARE(main->windowTitle(), titulo);
    QVERIFY(main->Button1->isEnabled());
}

void CaseFileTest::salvarQueFalhaPreservaOAnterior_data()
{
    QTest::addColumn<QString>("disco");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("full tmpfs") << "cheio" << "disco cheio";
    QTest::newRow("read-only folder") << "somente leitura" << "sem permissão de escrita";
    // No file may grow past 16 bytes: the limit meets root too.
    QTest::newRow("file size limit") << "limite" << "o arquivo passa do tamanho máximo permitido";
    QTest::newRow("read-only file") << "arquivo 0444" << "o arquivo é somente leitura";
}

void CaseFileTest::salvarQueFalhaPreservaOAnterior()
{
    QFETCH(QString, disco);
    QFETCH(QString, motivo);
    QVERIFY(main->abreCaso(exemplo(QStringLiteral("tracao-cantoneira.tarvena"))));
    const QByteArray anterior("anterior\n");
    std::unique_ptr<DiscoDeTeste> especial;
    QTemporaryDir dir;
    QString caminho = dir.filePath(QStringLiteral("caso.tarvena"));
    {
        // The block ends the QFile's life, which flushes and closes it before permissions change
        // or the save touches the same path.
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(anterior);
    }
    if (disco == QLatin1String("cheio") || disco == QLatin1String("somente leitura")) {
        especial = std::make_unique<DiscoDeTeste>(
            disco == QLatin1String("cheio") ? DiscoDeTeste::Cheio : DiscoDeTeste::SomenteLeitura,
            QStringLiteral("caso.tarvena"), anterior);
        // Where the special disk cannot be set up, the row is skipped with the reason instead of
        // failing.
        if (!especial->pronto())
            QSKIP(qPrintable(especial->porQueNao()));
        caminho = especial->arquivo();
    } else if (disco == QLatin1String("arquivo 0444")) {
        // Replacing a file by renaming another over it needs write permission on the folder only,
        // so this row makes sure a read-only file is still refused.
        QVERIFY(QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }

    // The limit and the signal handler belong to the whole process, so both are kept here and put
    // back after the save. By default SIGXFSZ ends the process; ignored, the write fails with an
    // error the program can report.
    rlimit antes{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    if (disco == QLatin1String("limite")) {
        rlimit pequeno = antes;
        // Only the soft limit is lowered, so it can be raised again without privileges. The
        // earlier contents take 9 bytes and fit in 16, while a case file does not: its opening
        // brace and "formato" line alone are longer.
        pequeno.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &pequeno), 0);
    }
    driver.ok();
    // The result is kept and checked later: a failed QVERIFY returns at once and would leave the
    // 16-byte limit on for the tests that follow.
    const bool salvou = main->salvaCaso(caminho);
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
    QVERIFY(driver.waitFinished());
    QVERIFY(!salvou);
    QCOMPARE(driver.boxTexts, QStringList(QStringLiteral("Não foi possível salvar o caso \"caso.tarvena\": %1.").arg(motivo)));
    QCOMPARE(conteudo(caminho), anterior);
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // up next to caso.tarvena.
    QCOMPARE(especial ? especial->arquivos() : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("caso.tarvena")));
    QCOMPARE(main->windowTitle(), QStringLiteral("Estruturas Tarvena — tracao-cantoneira.tarvena"));
}

// A folder that cannot exist (its parent is a file), then a save that works.
void CaseFileTest::salvarNumaPastaQueNaoExiste()
{
    QVERIFY(main->abreCaso(exemplo(QStringLiteral("tracao-cantoneira.tarvena"))));
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("caso.tarvena"));
    // Opening for writing creates an empty file, which then stands where a folder is needed. No
    // user, root included, can create something beneath it. The later save that works overwrites
    // this same file.
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    driver.ok();
    QVERIFY(!main->salvaCaso(caminho + QStringLiteral("/dentro.tarvena")));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList(QStringLiteral("Não foi possível salvar o caso \"dentro.tarvena\": a "
                                                         "pasta não existe.")));
    QCOMPARE(main->windowTitle(), QStringLiteral("Estruturas Tarvena — tracao-cantoneira.tarvena"));

    QVERIFY(main->salvaCaso(caminho));
    QVERIFY(conteudo(caminho).startsWith("{\n  \"formato\": \"tarvena-caso\""));
}

// init() opens no case, so the program is still in its starting state when the save is tried.
void CaseFileTest::salvarSemCaso()
{
    QTemporaryDir dir;
    driver.ok();
    QVERIFY(!main->salvaCaso(dir.filePath(QStringLiteral("nada.tarvena"))));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList(QStringLiteral("O caso não pode ser salvo: ainda não há um caso calculado "
                                                         "ou aberto.")));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nada.tarvena"))));
}

void CaseFileTest::casoNaLinhaDeComando()
{
    // init() has already shown its main window, and the path must be handed over before the first
    // showing, so a new program is started.
    QCOMPARE(stopProgram(), QString());
    startProgram();
    reg->Form3->abreAoMostrar(exemplo(QStringLiteral("cisalhamento-caixao.tarvena")));
    main = showMainWindow();
    // The case is opened some time after the window appears, so the check is retried while events
    // run. Once it holds, the others can be made directly.
    QTRY_COMPARE(dc->Tipo_Esforco, int(Esforco::Cisalhamento));
    QCOMPARE(dc->a, 300.0);
    QCOMPARE(main->ComboBox1->currentIndex(), int(Perfil::Caixao_Soldado));
    QCOMPARE(main->steel->checkedId(), 1);  // AR-290
    QVERIFY(main->Button1->isEnabled());
}

void CaseFileTest::casoRuimNaLinhaDeComando()
{
    QCOMPARE(stopProgram(), QString());
    startProgram();
    reg->Form3->abreAoMostrar(QStringLiteral("/nao/existe.tarvena"));
    // Queued before the window is shown, as the message may come up while showMainWindow() is
    // still running.
    driver.ok();
    main = showMainWindow();
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts,
             QStringList(QStringLiteral("Não foi possível ler o caso \"existe.tarvena\": o arquivo não existe.")));
    // The empty main window, in stage 0.
    QCOMPARE(dc->Etapa, 0);
    QVERIFY(main->Button2->isEnabled());
    QVERIFY(!main->Button1->isEnabled());
}

// A name that is not UTF-8 (the command line hands its bytes over): the case
// opens, the caption and the messages show the bytes escaped; a bad file of
// such a name is refused for what it holds, not as missing.
void CaseFileTest::nomeQueNaoETexto()
{
    QTemporaryDir dir;
    const QByteArray pasta = QFile::encodeName(dir.path());
    // In UTF-8 the byte E7 starts a sequence of three bytes, but a dot follows it, so the name
    // cannot be decoded. The dot also ends the hex escape in the literal.
    const QByteArray bom = pasta + "/viga-\xE7.tarvena";
    const QByteArray ruim = pasta + "/ruim-\xE7.tarvena";
    const QByteArray texto = conteudo(exemplo(QStringLiteral("tracao-cantoneira.tarvena")));
    for (const auto& [caminho, bytes] : {std::pair{bom, texto}, std::pair{ruim, QByteArray("{")}}) {
        // The C functions take the name as raw bytes; a QFile would need it as a QString, which
        // cannot be relied on to keep the byte E7.
        std::FILE* f = std::fopen(caminho.constData(), "wb");
        QVERIFY(f);
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), f);
        std::fclose(f);
    }
    // Declared after dir and so destroyed before it: the two files are gone when QTemporaryDir
    // removes its folder, even if a QVERIFY leaves the test early.
    struct Apaga {
        QByteArray a, b;
        ~Apaga()
        {
            ::unlink(a.constData());
            ::unlink(b.constData());
        }
    } apaga{bom, ruim};

    // The bad file holds the single byte "{", so the reported column 2 is just past its end.
    // Getting a position at all shows the file was found and read.
    driver.ok();
    QVERIFY(!main->abreCaso(ruim));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList(QStringLiteral("Não foi possível ler o caso \"ruim-\\xE7.tarvena\": não é "
                                                         "um documento JSON válido (erro na linha 1, coluna 2).")));

    QCOMPARE(stopProgram(), QString());
    startProgram();
    reg->Form3->abreAoMostrar(bom);
    main = showMainWindow();
    QTRY_COMPARE(main->windowTitle(), QStringLiteral("Estruturas Tarvena — viga-\\xE7.tarvena"));
    QCOMPARE(dc->Tipo_Esforco, int(Esforco::Tracao));
    // Saved again under its own bytes.
    main->steel->button(1)->click();
    QVERIFY(main->salvaCaso(bom));
    std::FILE* f = std::fopen(bom.constData(), "rb");
    QVERIFY(f);
    // The zeroed buffer and the read of one byte less keep a terminating zero, which
    // QByteArray(lido) needs to find the length. Only the first 4095 bytes are seen, so the steel
    // must be written within them.
    char lido[4096] = {};
    std::fread(lido, 1, sizeof lido - 1, f);
    std::fclose(f);
    QVERIFY(QByteArray(lido).contains("\"aco\": \"AR-290\""));
}

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included after it.
QTEST_MAIN(CaseFileTest)
#include "CaseFileTest.moc"
