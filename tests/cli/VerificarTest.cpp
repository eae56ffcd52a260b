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
struct Saida {
    int status;
    QString out;
    QString err;
};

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
    void ponto();
    void arquivoRuim_data();
    void arquivoRuim();
    void variosArquivos();
    void respostaQueFalta();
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
    const QStringList casos = dir.entryList({QStringLiteral("*.tarvena")}, QDir::Files, QDir::Name);
    QVERIFY(casos.size() >= 6);
    for (const QString& c : casos) {
        const bool satisfeito = !conteudo(dir.filePath(QString(c).replace(".tarvena", ".saida")))
                                     .contains(QStringLiteral("Verificação: não satisfeita"));
        QTest::newRow(qPrintable(c)) << c << (satisfeito ? 0 : 1);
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
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), conteudo(exemplo(QString(caso).replace(".tarvena", ".saida"))));
    QCOMPARE(p.exitCode(), status);
}

void VerificarTest::json()
{
    const Saida s = roda({QStringLiteral("--json"), exemplo("flexotracao-tubo-circular.tarvena"),
                          exemplo("tracao-cantoneira.tarvena")});
    QCOMPARE(s.status, 1);
    QJsonParseError erro;
    const QJsonArray casos = QJsonDocument::fromJson(s.out.toUtf8(), &erro).array();
    QCOMPARE(erro.error, QJsonParseError::NoError);
    QCOMPARE(casos.size(), 2);
    QCOMPARE(casos[0]["satisfeito"].toBool(), false);
    QCOMPARE(casos[1]["satisfeito"].toBool(), true);
    QCOMPARE(casos[1]["aco"].toString(), QStringLiteral("MR-250"));
    const QJsonObject nn = casos[1]["linhas"].toArray()[2].toObject();
    QCOMPARE(nn["chave"].toString(), QStringLiteral("Nn_esc"));
    QCOMPARE(nn["texto"].toString(), QStringLiteral("Nn = 306,00 kN"));
    QCOMPARE(nn["valor"].toDouble(), 306.0);
}

void VerificarTest::ponto()
{
    const Saida s = roda({QStringLiteral("--ponto"), exemplo("tracao-cantoneira.tarvena")});
    QCOMPARE(s.status, 0);
    QVERIFY2(s.out.contains(QStringLiteral("  φt Nn = 306.00 kN\n")), qPrintable(s.out));
    QVERIFY(!s.out.contains(QStringLiteral("306,00")));
}

void VerificarTest::arquivoRuim_data()
{
    QTest::addColumn<QByteArray>("texto");  // empty: a folder
    QTest::addColumn<QString>("problema");
    QTest::newRow("not JSON") << QByteArray("{ nada") << "não é um documento JSON válido (erro na linha 1, coluna 4)";
    QTest::newRow("truncated") << conteudo(exemplo("tracao-cantoneira.tarvena")).toUtf8().left(60)
                               << "não é um documento JSON válido (erro na linha 2, coluna 59, no campo \"unidades\")";
    QTest::newRow("deep nesting") << QByteArray(100000, '[') << "tem objetos ou listas aninhados em mais de 16 níveis";
    QTest::newRow("huge number")
        << conteudo(exemplo("tracao-cantoneira.tarvena")).replace("\"Lx\": 300.0", "\"Lx\": 1e400").toUtf8()
        << "o número do campo \"Lx\" está fora do alcance dos números do programa";
    QTest::newRow("100 MB") << QByteArray(100 * 1024 * 1024, ' ')
                            << "é grande demais para um caso (104857600 bytes; o máximo é 1048576)";
    QTest::newRow("folder") << QByteArray() << "é uma pasta, não um arquivo";
}

void VerificarTest::arquivoRuim()
{
    QFETCH(QByteArray, texto);
    QFETCH(QString, problema);
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("ruim.tarvena"));
    if (texto.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ruim.tarvena")));
    } else {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(texto), qint64(texto.size()));
    }
    const Saida s = roda({caminho});
    QCOMPARE(s.status, 2);
    QCOMPARE(s.out, QString());
    QCOMPARE(s.err, QStringLiteral("Não foi possível ler o caso \"%1\": %2.\n").arg(caminho, problema));
}

// A good file is still checked beside a bad one; the status tells of the bad.
void VerificarTest::variosArquivos()
{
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
    texto.replace(QRegularExpression(QStringLiteral(",\\s*\"Nd_E\": [0-9.]+")), QString());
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

void VerificarTest::linhaDeComando_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("inicioOut");
    QTest::addColumn<QString>("inicioErr");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Uso: tarvena-verificar [opções] CASO.tarvena..." << "";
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
    QTest::newRow("Latin-1 byte") << QByteArray("viga-\xE7.tarvena") << "viga-\\xE7.tarvena";
    QTest::newRow("cut UTF-8") << QByteArray("a\xC3.tarvena") << "a\\xC3.tarvena";
    QTest::newRow("newline") << QByteArray("duas\nlinhas.tarvena") << "duas\\nlinhas.tarvena";
    QTest::newRow("UTF-8 stays") << QByteArray("ação.tarvena") << "ação.tarvena";
}

void VerificarTest::nomesQueNaoSaoTexto()
{
    QFETCH(QByteArray, nome);
    QFETCH(QString, mostrado);
    QTemporaryDir dir;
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
        ~Apaga()
        {
            for (const QByteArray& c : caminhos)
                ::unlink(c.constData());
        }
    } apaga{{caminho, ruim}};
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
    QCOMPARE(casos.size(), 1);
    QCOMPARE(casos[0]["arquivo"].toString(), mostrado);
    QCOMPARE(json.err, QStringLiteral("Não foi possível ler o caso \"r%1\": não é um documento JSON válido (erro na "
                                      "linha 1, coluna 1).\n")
                           .arg(mostrado));

    // The search for shapes names its cases the same way.
    const Saida busca = rodaNaPasta(QStringLiteral("--dimensionar W --json"));
    QCOMPARE(QJsonDocument::fromJson(busca.out.toUtf8(), &erro).array().at(0)["arquivo"].toString(), mostrado);
    QCOMPARE(erro.error, QJsonParseError::NoError);

    const Saida textoRelatorio = rodaNaPasta(QStringLiteral("--ponto"));
    QVERIFY2(textoRelatorio.out.startsWith(QStringLiteral("Caso: %1\nEsforço: ").arg(mostrado)),
             qPrintable(textoRelatorio.out));
}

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
    const QStringList linhas = s.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(linhas.value(0), QStringLiteral("designacao,serie,A (cm²),Ix (cm⁴),Wx (cm³),Zx (cm³),rx (cm),Iy (cm⁴),"
                                             "Wy (cm³),Zy (cm³),ry (cm),rt (cm),It (cm⁴),Cw (cm⁶),massa (kg/m),"
                                             "xc (cm),yc (cm),b/t da mesa,d'/tw,polegadas"));
    const std::vector<CatalogueEntry>& todos = catalogue();
    QCOMPARE(linhas.size() - 1, qsizetype(todos.size()));
    for (std::size_t i = 0; i < todos.size(); ++i) {
        const CatalogueEntry& e = todos[i];
        const QString esperado = QLatin1Char('"') + QString::fromStdString(e.shape.designation) + QStringLiteral("\",");
        const QString linha = linhas[qsizetype(i) + 1];
        QVERIFY2(linha.startsWith(esperado), qPrintable(linha));
        const QStringList campos = linha.mid(esperado.size()).split(QLatin1Char(','));
        QVERIFY2(campos.size() >= 19, qPrintable(linha));
        QCOMPARE(campos[0], QString::fromLatin1(seriesName(e.shape.series)));
        const ShapeProperties& p = e.properties;
        const double valores[] = {p.A,  p.Ix, p.Wx,   p.Zx, p.rx, p.Iy, p.Wy, p.Zy, p.ry, p.rt, p.It, p.Cw,
                                  p.mass, p.xc, p.yc, p.flangeSlenderness, p.webSlenderness};
        // The inch name, quoted with its marks doubled, may hold a comma.
        QString polegadas = QString::fromStdString(e.inchName).replace(QStringLiteral("\""), QStringLiteral("\"\""));
        if (!polegadas.isEmpty())
            polegadas = QLatin1Char('"') + polegadas + QLatin1Char('"');
        QCOMPARE(campos.mid(18).join(QLatin1Char(',')), polegadas);
        for (int k = 0; k < 17; ++k) {
            const std::string texto = campos[k + 1].toStdString();
            double lido = 0;
            const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), lido);
            QVERIFY2(r.ec == std::errc() && r.ptr == texto.data() + texto.size(), texto.c_str());
            QCOMPARE(lido, valores[k]);
        }
    }
    QVERIFY(s.out.contains(QStringLiteral("\n\"W 310 x 52,0\",W,")));
    QVERIFY(s.out.contains(QStringLiteral(",\"L 2\"\" x 3/16\"\"\"\n")));
}
