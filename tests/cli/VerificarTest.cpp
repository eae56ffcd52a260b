// The built tarvena-verificar run as a user runs it: every example gives the
// output and exit status written beside it in examples/; bad files give
// their message on stderr, nothing on stdout and status 2.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cstdio>
#include <unistd.h>

#include "core/catalogue/Catalogue.h"

namespace {
// What one run left behind: the exit code, or -1 after an abnormal end, and both streams decoded
// as UTF-8.
struct Saida {
    int status;
    QString out;
    QString err;
};

// Runs the checker in the test's own environment and working folder, so callers pass full paths
// and find them unshortened in the messages. Waiting for the end first means that both streams are
// complete when read.
Saida roda(const QStringList& argumentos)
{
    QProcess p;
    p.start(QStringLiteral(TARVENA_VERIFICAR), argumentos);
    if (!p.waitForFinished(30000))
        qFatal("tarvena-verificar did not finish");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString exemplo(const QString& nome) { return QStringLiteral(TARVENA_EXAMPLES "/") + nome; }

// Reads a whole file as UTF-8. A file that cannot be opened aborts the test program, since no row
// could be built or compared without it.
QString conteudo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no %s", qPrintable(caminho));
    return QString::fromUtf8(f.readAll());
}
}  // namespace

class VerificarTest : public QObject {
    Q_OBJECT
private slots:
    void exemplos_data();
    void exemplos();
    void json();
    void veredito_data();
    void veredito();
    void ponto();
    void arquivoRuim_data();
    void arquivoRuim();
    void variosArquivos();
    void respostaQueFalta();
    void mensagensUmaVez_data();
    void mensagensUmaVez();
    void linhaDeComando_data();
    void linhaDeComando();
    void catalogo();
    void nomesQueNaoSaoTexto_data();
    void nomesQueNaoSaoTexto();
};

void VerificarTest::exemplos_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("status");
    const QDir dir(QStringLiteral(TARVENA_EXAMPLES));
    // The rows come from the folder, so a new example is covered as soon as it is placed there. It
    // needs its .saida file beside it: without one, conteudo() aborts the run.
    const QStringList casos = dir.entryList({QStringLiteral("*.tarvena")}, QDir::Files, QDir::Name);
    // A wrong or empty folder would otherwise give no rows, and nothing would be compared.
    QVERIFY(casos.size() >= 6);
    for (const QString& c : casos) {
        const QString saida = conteudo(dir.filePath(QString(c).replace(".tarvena", ".saida")));
        // The expected status is read from the verdict in the expected text, which ties the two
        // together: "não satisfeita" means 1, no design force means 3, and any other text means 0.
        const int status = saida.contains(QStringLiteral("Verificação: não satisfeita"))            ? 1
                           : saida.contains(QStringLiteral("Verificação: sem solicitação de cálculo")) ? 3
                                                                                                      : 0;
        QTest::newRow(qPrintable(c)) << c << status;
    }
}

void VerificarTest::exemplos()
{
    QFETCH(QString, caso);
    QFETCH(int, status);
    // Run from examples/ so that the file names in the output are short.
    QProcess p;
    p.setWorkingDirectory(QStringLiteral(TARVENA_EXAMPLES));
    p.start(QStringLiteral(TARVENA_VERIFICAR), {caso});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    // The whole report is compared, spaces and line ends included, so any change to the wording
    // requires the .saida files to be updated.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), conteudo(exemplo(QString(caso).replace(".tarvena", ".saida"))));
    QCOMPARE(p.exitCode(), status);
}

void VerificarTest::json()
{
    const Saida s = roda({QStringLiteral("--json"), exemplo("flexotracao-tubo-circular.tarvena"),
                          exemplo("tracao-cantoneira.tarvena")});
    // One status stands for both files: the tube fails and the angle passes, and the failure
    // decides. The array keeps the order of the arguments, which the indices below rely on.
    QCOMPARE(s.status, 1);
    QJsonParseError erro;
    const QJsonArray casos = QJsonDocument::fromJson(s.out.toUtf8(), &erro).array();
    QCOMPARE(erro.error, QJsonParseError::NoError);
    QCOMPARE(casos.size(), 2);
    QCOMPARE(casos[0]["satisfeita"], QJsonValue(false));
    QCOMPARE(casos[1]["satisfeita"], QJsonValue(true));
    QCOMPARE(casos[1]["aco"].toString(), QStringLiteral("MR-250"));
    // The line is taken by position, so a line inserted before it in the report breaks this check;
    // the key then shows which line was found instead.
    const QJsonObject nn = casos[1]["linhas"].toArray()[2].toObject();
    QCOMPARE(nn["chave"].toString(), QStringLiteral("Nn_esc"));
    QCOMPARE(nn["texto"].toString(), QStringLiteral("Nn = 306,00 kN"));
    // The value is a JSON number for scripts, while "texto" beside it carries the same 306 with a
    // decimal comma and its unit.
    QCOMPARE(nn["valor"].toDouble(), 306.0);
}

// One meaning of a verdict: for every effort a design force below and one
// above its resistance, and none, give the same word in the text, the JSON
// and the exit status.
void VerificarTest::veredito_data()
{
    QTest::addColumn<QString>("exemplo");
    // The texts must match the example file character by character, spaces and decimals included.
    // An empty list runs the example as it stands.
    QTest::addColumn<QStringList>("troca");  // pairs: what, by what
    QTest::addColumn<QString>("linha");      // the comparison line; empty: none compared
    QTest::addColumn<int>("status");

    // 250 / 270 and 300 / 270: the net section's rupture governs.
    QTest::newRow("tension, below") << "tracao-cantoneira.tarvena" << QStringList{}
                                    << "Nd / φt·Nn = 0,93 ≤ 1 — Atende (governa: ruptura da seção líquida efetiva)" << 0;
    QTest::newRow("tension, above") << "tracao-cantoneira.tarvena" << QStringList{"\"Nd\": 250.0", "\"Nd\": 300.0"}
                                    << "Nd / φt·Nn = 1,11 > 1 — Não atende (governa: ruptura da seção líquida efetiva)"
                                    << 1;
    // The comma goes with the field so that the JSON stays valid. Without a design force the
    // resistance is still calculated, but nothing is compared: no comparison line, and status 3.
    QTest::newRow("tension, none") << "tracao-cantoneira.tarvena" << QStringList{"\"Nd\": 250.0,", ""} << "" << 3;
    // 800 / 1635.77; 2500 / 1503.07 (the effective width at 2500 kN).
    QTest::newRow("compression, below") << "compressao-i-soldado.tarvena" << QStringList{}
                                        << "Nd / φc·Nn = 0,49 ≤ 1 — Atende (governa: flambagem em torno de Y)" << 0;
    // Both fields have to change together. Nd_E is the force used for the effective width, so it
    // lowers the resistance from 1635.77 to 1503.07 kN, and 2500 / 1503.07 = 1,66. Left at 800, it
    // would give the resistance for another force.
    QTest::newRow("compression, above")
        << "compressao-i-soldado.tarvena"
        << QStringList{"\"Nd\": 800.0", "\"Nd\": 2500.0", "\"Nd_E\": 800.0", "\"Nd_E\": 2500.0"}
        << "Nd / φc·Nn = 1,66 > 1 — Não atende (governa: flambagem em torno de Y)" << 1;
    // Nd_E stays in the file, so the resistance can still be calculated and the result is 3. With
    // both fields gone the check stops with 2, as respostaQueFalta() shows.
    QTest::newRow("compression, none") << "compressao-i-soldado.tarvena" << QStringList{"\"Nd\": 800.0,", ""} << ""
                                       << 3;
    // 10000 / 12268.22 and 13000 / 12268.22 about x.
    QTest::newRow("bending, below")
        << "flexao-i-laminado.tarvena" << QStringList{"\"Mdy\": 2000.0", "\"Mdy\": 0.0"}
        << "Mdx / φb·Mnx = 0,82 ≤ 1 — Atende (governa: flambagem lateral com torção (FLT))" << 0;
    // Mdy keeps the example's 2000; the ratio about x alone, 13000 / 12268.22 = 1,06, is enough
    // for the verdict to fail.
    QTest::newRow("bending, above")
        << "flexao-i-laminado.tarvena" << QStringList{"\"Mdx\": 10000.0", "\"Mdx\": 13000.0"}
        << "Mdx / φb·Mnx = 1,06 > 1 — Não atende (governa: flambagem lateral com torção (FLT))" << 1;
    // One pair removes both moments, because a single one left in the file would still be a design
    // force to compare.
    QTest::newRow("bending, none") << "flexao-i-laminado.tarvena"
                                   << QStringList{"\"Mdx\": 10000.0, \"Mdy\": 2000.0,", ""} << "" << 3;
    // 900 / 1174.50 and 1300 / 1174.50 along x.
    QTest::newRow("shear, below") << "cisalhamento-caixao.tarvena" << QStringList{} << "Vdx / φv·Vnx = 0,77 ≤ 1 — Atende"
                                  << 0;
    // Only the force along x is raised. Vdy stays at 500, so one direction above its resistance
    // decides the whole verdict.
    QTest::newRow("shear, above") << "cisalhamento-caixao.tarvena" << QStringList{"\"Vdx\": 900.0", "\"Vdx\": 1300.0"}
                                  << "Vdx / φv·Vnx = 1,11 > 1 — Não atende" << 1;
    QTest::newRow("shear, none") << "cisalhamento-caixao.tarvena"
                                 << QStringList{"\"Vdx\": 900.0, \"Vdy\": 500.0,", ""} << "" << 3;
    // The combined actions: their interactions are the comparison.
    QTest::newRow("bending with compression, below")
        << "flexocompressao-retangular-cheio.tarvena" << QStringList{}
        << "Interação de estabilidade = 0,83  <  1 — Atende" << 0;
    // The interaction lines have two spaces on each side of the sign, unlike the single ones in
    // the ratio lines above; the expected text must keep them.
    QTest::newRow("bending with compression, above")
        << "flexocompressao-retangular-cheio.tarvena" << QStringList{"\"Nd\": 300.0", "\"Nd\": 1500.0"}
        << "Interação de estabilidade = 1,64  >  1 — Não atende" << 1;
    QTest::newRow("bending with tension, above") << "flexotracao-tubo-circular.tarvena" << QStringList{}
                                                 << "Equação de interação = 2,24  >  1 — Não atende" << 1;
    // Both moments fall to a tenth, but the interaction falls only from 2,24 to 0,64 and not to
    // 0,22, because the tension is unchanged and keeps its share.
    QTest::newRow("bending with tension, below")
        << "flexotracao-tubo-circular.tarvena"
        << QStringList{"\"Mdx\": 10000.0, \"Mdy\": 2000.0", "\"Mdx\": 1000.0, \"Mdy\": 200.0"}
        << "Equação de interação = 0,64  <  1 — Atende" << 0;
}

void VerificarTest::veredito()
{
    QFETCH(QString, exemplo);
    QFETCH(QStringList, troca);
    QFETCH(QString, linha);
    QFETCH(int, status);
    // The fetched variable hides the function of the same name, hence the `::`.
    QString texto = conteudo(::exemplo(exemplo));
    for (int i = 0; i + 1 < troca.size(); i += 2) {
        // QString::replace() does nothing when the text is absent. Without this check, an edit to
        // an example could leave a row running the unchanged case.
        QVERIFY2(texto.contains(troca[i]), qPrintable(troca[i]));
        texto.replace(troca[i], troca[i + 1]);
    }
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("caso.tarvena"));
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
    // Closing writes out the buffer; the checker is another process and would otherwise find an
    // empty or partial file.
    f.close();

    const Saida s = roda({caminho});
    QCOMPARE(s.err, QString());
    QCOMPARE(s.status, status);
    // Indexed by exit status. The entry for 2 is only a filler, since no row expects an error and
    // such a run gives no verdict.
    const char* const palavra[] = {"satisfeita", "não satisfeita", "", "sem solicitação de cálculo"};
    // The leading newline and the fixed prefix make this the complete last line, so "não
    // satisfeita" cannot pass for "satisfeita".
    QVERIFY2(s.out.endsWith(QStringLiteral("\nVerificação: %1\n").arg(QString::fromUtf8(palavra[status]))),
             qPrintable(s.out));
    // With nothing compared, neither spelling may appear, which also rules out "Não atende".
    // Otherwise the line must stand whole, with its indent of two spaces.
    if (linha.isEmpty())
        QVERIFY2(!s.out.contains(QStringLiteral("Atende")) && !s.out.contains(QStringLiteral("atende")), qPrintable(s.out));
    else
        QVERIFY2(s.out.contains(QStringLiteral("\n  ") + linha + QStringLiteral("\n")), qPrintable(s.out));

    const Saida j = roda({QStringLiteral("--json"), caminho});
    QCOMPARE(j.status, status);
    const QJsonObject caso = QJsonDocument::fromJson(j.out.toUtf8()).array()[0].toObject();
    // The JSON verdict has three states: true, false, and null when there was no design force. A
    // reader that treats null as false would report a failure that was never found.
    QCOMPARE(caso["satisfeita"], status == 3 ? QJsonValue(QJsonValue::Null) : QJsonValue(status == 0));
    // At least one check must be marked as set against a design force exactly when the row expects
    // a comparison line.
    bool comparada = false;
    for (const QJsonValue v : caso["verificacoes"].toArray())
        comparada = comparada || v["solicitacao"].toBool();
    QCOMPARE(comparada, !linha.isEmpty());

    const Saida m = roda({QStringLiteral("--memorial"), caminho});
    QCOMPARE(m.status, status);
    // The memorial words its verdict differently from the report, so its ending is built here from
    // the same status.
    const QString fim = status == 3 ? QStringLiteral("Solicitação de cálculo não informada: resistências calculadas, "
                                                     "sem verificação\n")
                                    : QStringLiteral("Verificação do perfil — %1\n")
                                          .arg(status == 0 ? QStringLiteral("Atende") : QStringLiteral("Não atende"));
    QVERIFY2(m.out.endsWith(fim), qPrintable(m.out.right(300)));
}

void VerificarTest::ponto()
{
    const Saida s = roda({QStringLiteral("--ponto"), exemplo("tracao-cantoneira.tarvena")});
    QCOMPARE(s.status, 0);
    QVERIFY2(s.out.contains(QStringLiteral("  φt Nn = 306.00 kN\n")), qPrintable(s.out));
    // Looks for the comma form of the same figure, so a report that mixed both decimal signs would
    // fail.
    QVERIFY(!s.out.contains(QStringLiteral("306,00")));
}

void VerificarTest::arquivoRuim_data()
{
    QTest::addColumn<QByteArray>("texto");  // empty: a folder
    QTest::addColumn<QString>("problema");
    QTest::newRow("not JSON") << QByteArray("{ nada") << "não é um documento JSON válido (erro na linha 1, coluna 4)";
    // The cut is made after toUtf8() and so counts bytes. The position in the message depends on
    // the first lines of the example: changing them moves it.
    QTest::newRow("truncated") << conteudo(exemplo("tracao-cantoneira.tarvena")).toUtf8().left(60)
                               << "não é um documento JSON válido (erro na linha 2, coluna 59, no campo \"unidades\")";
    // The nesting is far beyond the 16 levels allowed. It has to be refused with a message, where
    // a reader that recursed once per bracket could exhaust its stack.
    QTest::newRow("deep nesting") << QByteArray(100000, '[') << "tem objetos ou listas aninhados em mais de 16 níveis";
    // 1e400 is valid JSON but exceeds the largest double, about 1.8e308, so the message has to
    // speak of range and not of syntax.
    QTest::newRow("huge number")
        << conteudo(exemplo("tracao-cantoneira.tarvena")).replace("\"Lx\": 300.0", "\"Lx\": 1e400").toUtf8()
        << "o número do campo \"Lx\" está fora do alcance dos números do programa";
    // 100 × 1024 × 1024 = 104857600 bytes, a hundred times the limit of 1048576. The size is
    // reported, not the blank content, which would not be JSON either.
    QTest::newRow("100 MB") << QByteArray(100 * 1024 * 1024, ' ')
                            << "é grande demais para um caso (104857600 bytes; o máximo é 1048576)";
    QTest::newRow("folder") << QByteArray() << "é uma pasta, não um arquivo";
    // Double angles whose compressed flange gives βx ≤ 0: a negative
    // critical moment, once shown as φb·Mn = -9180,67 kN.cm. Unequal legs:
    // S/Ix = −8,06 with Y0 = 3.
    QTest::newRow("double angle, unequal legs, βx < 0")
        << QByteArray(R"({"formato": "tarvena-caso", "versao": 1, "Tipo_Esforco": 2, "Tipo_Perfil": 6, "aco": "MR-250",
            "fy": 25.0, "fu": 40.0, "Cb": 1.0, "Lbx": 300.0, "Lby": 300.0, "Ag": 32.0, "Ix": 300.0, "Iy": 400.0,
            "Canto_Dupla_Desiguais_Flexao": {"A": 100.0, "B": 7.5, "e": 1.0, "t": 1.0, "Wx": 49.3, "Wy": 40.0,
            "It": 12.0, "rt": 2.5, "Zx": 88.0, "Zy": 70.0, "x": 1.8, "Y0": 3.0}, "Mesa_Comprimida": 1})")
        << "com a mesa comprimida, βx = 2·Y0 + S/Ix = -2,06 cm não é positivo e daria um momento crítico negativo: "
           "confira Y0 = 3,00 cm, x = 1,80 cm e Ix = 300,00 cm⁴";
    // A and x both grow fifty times while Ix stays at 354, which drives S/Ix far below zero: 2 ×
    // 2,30 + S/Ix = -9619499,51. These replacements are not checked one by one, so a changed
    // example shows up as a different message.
    QTest::newRow("double angle, equal legs, βx < 0")
        << conteudo(exemplo("flexao-cantoneira-dupla.tarvena"))
               .replace("\"Lbx\": 0.0, \"Lby\": 200.0", "\"Lbx\": 300.0, \"Lby\": 300.0")
               .replace("\"A\": 10.0, \"e\": 1.0, \"t\": 1.0", "\"A\": 500.0, \"e\": 1.0, \"t\": 0.001")
               .replace("\"x\": 2.82", "\"x\": 141.0")
               .toUtf8()
        << "com a mesa comprimida, βx = 2·Y0 + S/Ix = -9619499,51 cm não é positivo e daria um momento "
           "crítico negativo: confira Y0 = 2,30 cm, x = 141,00 cm e Ix = 354,00 cm⁴";
}

void VerificarTest::arquivoRuim()
{
    QFETCH(QByteArray, texto);
    QFETCH(QString, problema);
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("ruim.tarvena"));
    if (texto.isEmpty()) {
        // The folder takes the name the case would have, so the same path and the same comparisons
        // serve both kinds of row.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ruim.tarvena")));
    } else {
        // The file is local to this block: its destructor closes it and writes out the buffer
        // before the checker starts.
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(texto), qint64(texto.size()));
    }
    const Saida s = roda({caminho});
    QCOMPARE(s.status, 2);
    QCOMPARE(s.out, QString());
    // The two-argument arg() fills both places in one pass, so a percent sign in the path could
    // not be taken for a placeholder.
    QCOMPARE(s.err, QStringLiteral("Não foi possível ler o caso \"%1\": %2.\n").arg(caminho, problema));
}

// A good file is still checked beside a bad one; the status tells of the bad.
void VerificarTest::variosArquivos()
{
    // The bad file comes second and does not take back the report already made for the first. Its
    // error outranks the good case's result in the exit status.
    const Saida s = roda({exemplo("tracao-cantoneira.tarvena"), QStringLiteral("/nao/existe.tarvena")});
    QCOMPARE(s.status, 2);
    QVERIFY(s.out.startsWith(QStringLiteral("Caso: ")));
    QCOMPARE(s.err, QStringLiteral("Não foi possível ler o caso \"/nao/existe.tarvena\": o arquivo não existe.\n"));
}

// The slender web asks for the design force; without Nd_E in the file the
// check stops and names the field, never guessing.
void VerificarTest::respostaQueFalta()
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("sem-nd.tarvena"));
    QString texto = conteudo(exemplo("compressao-i-soldado.tarvena"));
    // This pattern removes the comma before its field and the next one the comma after, so the
    // JSON stays valid both times. Neither can take the other's field, because the quotation mark
    // is part of the name matched.
    texto.replace(QRegularExpression(QStringLiteral(",\\s*\"Nd_E\": [0-9.]+")), QString());
    // Nor a design force the dialog would open with.
    texto.replace(QRegularExpression(QStringLiteral("\\s*\"Nd\": [0-9.]+,")), QString());
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
    f.close();
    const Saida s = roda({caminho});
    QCOMPARE(s.status, 2);
    QCOMPARE(s.out, QString());
    QCOMPARE(s.err, QStringLiteral("Não foi possível verificar o caso \"%1\": falta o campo \"Nd_E\", a força normal "
                                   "de cálculo (kN) que o fator Q pede para a largura efetiva.\n")
                        .arg(caminho));
}

// Each message of a stopped check once, in the order it came: a refused
// net area is the error itself (not also an "Aviso:"); the slenderness
// warning before a "Não" to its question is kept.
void VerificarTest::mensagensUmaVez_data()
{
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("para");
    QTest::addColumn<QString>("erros");  // %1: the file
    // 20,00 cm² exceeds the example's gross area of 13,60 cm². The message must appear once, with
    // no warning line before it.
    QTest::newRow("net area above the gross area")
        << "\"An\": 12.0" << "\"An\": 20.0"
        << "Não foi possível verificar o caso \"%1\": A área líquida An = 20,00 cm² deve ser maior que zero e no "
           "máximo igual à área bruta Ag = 13,60 cm².\n";
    // The slenderness grows with the length: at the original 300 it would be 4319,22 × 300 / 10000
    // = 129,6, below 240, and no question would arise. The answer is added in the same
    // replacement, next to the length that calls for it.
    QTest::newRow("slenderness declined")
        << "\"Lx\": 300.0" << "\"Lx\": 10000.0, \"Resposta_Esbeltez\": 7"
        << "Aviso: Índice de Esbeltez em torno de X acima de 240! Índice de Esbeltez = 4319,22\n"
           "Não foi possível ler o caso \"%1\": o perfil foi recusado pela resposta do campo \"Resposta_Esbeltez\" "
           "(7, Não).\n";
}

void VerificarTest::mensagensUmaVez()
{
    QFETCH(QString, de);
    QFETCH(QString, para);
    QFETCH(QString, erros);
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("caso.tarvena"));
    QString texto = conteudo(exemplo("tracao-cantoneira.tarvena"));
    QVERIFY(texto.contains(de));
    texto.replace(de, para);
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
    f.close();
    const Saida s = roda({caminho});
    QCOMPARE(s.status, 2);
    QCOMPARE(s.out, QString());
    // The whole of stderr is compared, so a repeated message fails just as a missing one does.
    QCOMPARE(s.err, erros.arg(caminho));
}

void VerificarTest::linhaDeComando_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("inicioOut");
    QTest::addColumn<QString>("inicioErr");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Uso: tarvena-verificar [opções] CASO.tarvena..." << "";
    // Only the start of the version is fixed, so a later release within 1 still passes.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "tarvena-verificar 1." << "";
    QTest::newRow("no case") << QStringList{} << 2 << "" << "tarvena-verificar: informe ao menos um caso.";
    QTest::newRow("unknown option") << QStringList{"--virgula", "x.tarvena"} << 2 << ""
                                    << "tarvena-verificar: opção desconhecida: --virgula";
}

void VerificarTest::linhaDeComando()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    QFETCH(QString, inicioOut);
    QFETCH(QString, inicioErr);
    const Saida s = roda(argumentos);
    QCOMPARE(s.status, status);
    // An empty expectation has to be tested on its own: startsWith() accepts an empty prefix for
    // any text, so unexpected output would pass.
    QVERIFY2(inicioOut.isEmpty() ? s.out.isEmpty() : s.out.startsWith(inicioOut), qPrintable(s.out));
    QVERIFY2(inicioErr.isEmpty() ? s.err.isEmpty() : s.err.startsWith(inicioErr), qPrintable(s.err));
}

// A file name is bytes: one that is not UTF-8 goes through --json, the text
// report and the messages with its bytes escaped; a newline in a name does
// not break the report's lines.
void VerificarTest::nomesQueNaoSaoTexto_data()
{
    QTest::addColumn<QByteArray>("nome");
    QTest::addColumn<QString>("mostrado");
    // In UTF-8 the byte E7 opens a sequence of three, but a full stop follows it. The byte is
    // therefore shown as the four characters \xE7 and the rest of the name is left alone.
    QTest::newRow("Latin-1 byte") << QByteArray("viga-\xE7.tarvena") << "viga-\\xE7.tarvena";
    QTest::newRow("cut UTF-8") << QByteArray("a\xC3.tarvena") << "a\\xC3.tarvena";
    // A newline is valid UTF-8 but would split the "Caso:" line, so it is shown as a backslash and
    // an n.
    QTest::newRow("newline") << QByteArray("duas\nlinhas.tarvena") << "duas\\nlinhas.tarvena";
    QTest::newRow("UTF-8 stays") << QByteArray("ação.tarvena") << "ação.tarvena";
}

void VerificarTest::nomesQueNaoSaoTexto()
{
    QFETCH(QByteArray, nome);
    QFETCH(QString, mostrado);
    QTemporaryDir dir;
    // The path is kept as bytes and opened with fopen(), because a QString cannot carry the
    // invalid bytes of some rows through to the file system unchanged.
    const QByteArray caminho = QFile::encodeName(dir.path()) + "/" + nome;
    const QByteArray texto = conteudo(exemplo("tracao-cantoneira.tarvena")).toUtf8();
    std::FILE* f = std::fopen(caminho.constData(), "wb");
    QVERIFY(f);
    QCOMPARE(std::fwrite(texto.constData(), 1, std::size_t(texto.size()), f), std::size_t(texto.size()));
    std::fclose(f);
    // The shell hands over the name's very bytes; a second file, bad, names
    // itself in the message.
    const QByteArray ruim = QFile::encodeName(dir.path()) + "/r" + nome;
    f = std::fopen(ruim.constData(), "wb");
    QVERIFY(f);
    std::fclose(f);
    // QTemporaryDir cannot remove what Qt cannot name.
    struct Apaga {
        QList<QByteArray> caminhos;
        // `apaga` is declared after `dir` and so is destroyed first, on any return from here on.
        // The names are gone by the time QTemporaryDir removes the folder.
        ~Apaga()
        {
            for (const QByteArray& c : caminhos)
                ::unlink(c.constData());
        }
    } apaga{{caminho, ruim}};
    // The shell expands *.tarvena to the raw bytes of the names, which QProcess arguments, being
    // QStrings, could not carry. $1 is left unquoted so that "--dimensionar W --json" splits into
    // three arguments, and `exec` makes the exit code the checker's own. Running inside the folder
    // keeps the names short.
    const auto rodaNaPasta = [&](const QString& opcao) {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" $1 *.tarvena"),
                                       QStringLiteral(TARVENA_VERIFICAR), opcao});
        if (!p.waitForFinished(30000))
            qFatal("tarvena-verificar did not finish");
        return Saida{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                     QString::fromUtf8(p.readAllStandardError())};
    };
    const Saida json = rodaNaPasta(QStringLiteral("--json"));
    QCOMPARE(json.status, 2);
    QJsonParseError erro;
    const QJsonArray casos = QJsonDocument::fromJson(json.out.toUtf8(), &erro).array();
    QCOMPARE(erro.error, QJsonParseError::NoError);
    // The unreadable file adds no element to the array; it appears only on stderr and in the
    // status.
    QCOMPARE(casos.size(), 1);
    QCOMPARE(casos[0]["arquivo"].toString(), mostrado);
    QCOMPARE(json.err, QStringLiteral("Não foi possível ler o caso \"r%1\": não é um documento JSON válido (erro na "
                                      "linha 1, coluna 1).\n")
                           .arg(mostrado));

    // The search for shapes names its cases the same way.
    const Saida busca = rodaNaPasta(QStringLiteral("--dimensionar W --json"));
    // at(0) on an empty array gives an undefined value, so a search without results fails the
    // comparison instead of crashing.
    QCOMPARE(QJsonDocument::fromJson(busca.out.toUtf8(), &erro).array().at(0)["arquivo"].toString(), mostrado);
    QCOMPARE(erro.error, QJsonParseError::NoError);

    const Saida textoRelatorio = rodaNaPasta(QStringLiteral("--ponto"));
    // "Esforço:" must follow on the very next line, which holds for the name with a newline only
    // if it was escaped.
    QVERIFY2(textoRelatorio.out.startsWith(QStringLiteral("Caso: %1\nEsforço: ").arg(mostrado)),
             qPrintable(textoRelatorio.out));
}

// catalogo() is defined further down but declared among the slots, so it runs with the others.
QTEST_GUILESS_MAIN(VerificarTest)
#include "VerificarTest.moc"

// Every shape, in the catalogue's order, with the very doubles the program
// computes: a script comparing with published tables reads what the windows
// would be filled with.
void VerificarTest::catalogo()
{
    const Saida s = roda({QStringLiteral("--catalogo")});
    QCOMPARE(s.status, 0);
    QCOMPARE(s.err, QString());
    // The last newline would leave an empty piece at the end; skipping it leaves the header and
    // one line for each shape, which the count below relies on.
    const QStringList linhas = s.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(linhas.value(0), QStringLiteral("designacao,serie,A (cm²),Ix (cm⁴),Wx (cm³),Zx (cm³),rx (cm),Iy (cm⁴),"
                                             "Wy (cm³),Zy (cm³),ry (cm),rt (cm),It (cm⁴),Cw (cm⁶),massa (kg/m),"
                                             "xc (cm),yc (cm),b/t da mesa,d'/tw,Iw (cm⁴),Iz (cm⁴),rz (cm),"
                                             "alfa (graus),polegadas"));
    const std::vector<CatalogueEntry>& todos = catalogue();
    QCOMPARE(linhas.size() - 1, qsizetype(todos.size()));
    for (std::size_t i = 0; i < todos.size(); ++i) {
        const CatalogueEntry& e = todos[i];
        // The designation is matched and cut off before the split because it can contain a comma,
        // as "W 310 x 52,0" does, and would shift the fields after it.
        const QString esperado = QLatin1Char('"') + QString::fromStdString(e.shape.designation) + QStringLiteral("\",");
        const QString linha = linhas[qsizetype(i) + 1];
        QVERIFY2(linha.startsWith(esperado), qPrintable(linha));
        const QStringList campos = linha.mid(esperado.size()).split(QLatin1Char(','));
        // After the designation come the series at 0, the properties at 1 to 17, the principal
        // axes at 18 to 21 and the inch name from 22 on. A comma in that name gives more than 23
        // pieces.
        QVERIFY2(campos.size() >= 23, qPrintable(linha));
        QCOMPARE(campos[0], QString::fromLatin1(seriesName(e.shape.series)));
        const ShapeProperties& p = e.properties;
        // The order must follow the header's, since the values are compared by position alone.
        const double valores[] = {p.A,  p.Ix, p.Wx,   p.Zx, p.rx, p.Iy, p.Wy, p.Zy, p.ry, p.rt, p.It, p.Cw,
                                  p.mass, p.xc, p.yc, p.flangeSlenderness, p.webSlenderness};
        // The inch name, quoted with its marks doubled, may hold a comma.
        QString polegadas = QString::fromStdString(e.inchName).replace(QStringLiteral("\""), QStringLiteral("\"\""));
        if (!polegadas.isEmpty())
            polegadas = QLatin1Char('"') + polegadas + QLatin1Char('"');
        // Joining the remaining pieces with commas restores an inch name that the split cut up. A
        // shape without one has an empty field, with no quotation marks.
        QCOMPARE(campos.mid(22).join(QLatin1Char(',')), polegadas);
        // The principal axes, for the angles only.
        const bool L = e.shape.series == Series::L;
        const double principais[] = {p.Iw, p.Iz, p.rz, p.alpha};
        for (int k = 0; k < 4; ++k) {
            const std::string texto = campos[18 + k].toStdString();
            // For the other series the columns must be empty, not zero, so that a script cannot
            // take them for calculated values.
            if (!L) {
                QCOMPARE(texto, std::string());
                continue;
            }
            double lido = 0;
            // std::from_chars ignores the locale and reads only a decimal point. Requiring it to
            // stop at the very end rejects an empty field, a unit or any other trailing text.
            const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), lido);
            QVERIFY2(r.ec == std::errc() && r.ptr == texto.data() + texto.size(), texto.c_str());
            QCOMPARE(lido, principais[k]);
        }
        // The shift by one skips the series: k = 0 reads A from field 1, and k = 16 reads the web
        // slenderness from field 17.
        for (int k = 0; k < 17; ++k) {
            const std::string texto = campos[k + 1].toStdString();
            double lido = 0;
            const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), lido);
            QVERIFY2(r.ec == std::errc() && r.ptr == texto.data() + texto.size(), texto.c_str());
            QCOMPARE(lido, valores[k]);
        }
    }
    QVERIFY(s.out.contains(QStringLiteral("\n\"W 310 x 52,0\",W,")));
    // The quoting written out: the inch name L 2" x 3/16" has each mark doubled and the whole
    // enclosed in quotes, which puts three marks at the end of the line.
    QVERIFY(s.out.contains(QStringLiteral(",\"L 2\"\" x 3/16\"\"\"\n")));
}
