// The checker with --norma: the 2008 results, both editions side by side,
// both in the JSON, the 2008 memorial with the edition's clauses, as text
// and as PDF; a wrong edition is refused with status 2.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The result of one run of the checker. `status` is the exit code, or -1 when the process did not
// exit normally, so a crash cannot be mistaken for one of the expected codes.
struct Saida {
    int status;
    QString out;
    QString err;
};

// Starts the built program directly, without a shell, and blocks until it ends. A timeout or a
// failed start both make waitForFinished() return false, and qFatal then aborts the whole test
// program instead of failing one row.
Saida roda(const QStringList& argumentos)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no platform choice inherited and an empty DISPLAY, the run cannot lean on an X server:
    // the checker has to work from a bare terminal.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("DISPLAY"), QString());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TARVENA_VERIFICAR), argumentos);
    if (!p.waitForFinished(60000))
        qFatal("tarvena-verificar did not finish");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The macro must expand to a string literal, since the compiler joins it to "/" before
// QStringLiteral takes the result.
QString exemplo(const QString& nome) { return QStringLiteral(TARVENA_EXAMPLES "/") + nome; }

// The order matters: json() passes the files in this order and reads the circular tube back at
// index 5. Its count of cases also comes from this array.
const char* const exemplos[] = {
    "cisalhamento-caixao.tarvena",     "compressao-i-soldado.tarvena",
    "flexao-cantoneira-dupla.tarvena", "flexao-i-laminado.tarvena",
    "flexocompressao-retangular-cheio.tarvena", "flexotracao-tubo-circular.tarvena",
    "tracao-cantoneira.tarvena",
};
}  // namespace

class NormaCliTest : public QObject {
    Q_OBJECT
private slots:
    void ambas_data();
    void ambas();
    void linhas_data();
    void linhas();
    void json();
    void memorial2008_data();
    void memorial2008();
    void memorialPdf2008();
    void normaRuim_data();
    void normaRuim();
};

// Every example, both editions: the comparison, numbers with the comma, and
// the status of the worse edition.
void NormaCliTest::ambas_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<int>("status");
    // The two files named in the condition are expected to fail in at least one edition. An
    // example added to the array is expected to give 0 unless it is named here too.
    for (const char* e : exemplos)
        QTest::newRow(e) << QString(e)
                         << (QString(e) == QStringLiteral("flexotracao-tubo-circular.tarvena")
                                     || QString(e) == QStringLiteral("flexao-cantoneira-dupla.tarvena")
                                 ? 1
                                 : 0);
}

void NormaCliTest::ambas()
{
    QFETCH(QString, arquivo);
    QFETCH(int, status);
    const Saida s = roda({QStringLiteral("--norma"), QStringLiteral("ambas"), exemplo(arquivo)});
    // The error text is compared before the status, so a run that went wrong shows its message in
    // the log and not just a number.
    QCOMPARE(s.err, QString());
    QCOMPARE(s.status, status);
    QVERIFY(s.out.contains(QStringLiteral("Comparação NBR 8800:1986 × NBR 8800:2008\n")));
    QVERIFY(s.out.contains(QStringLiteral("Verificação NBR 8800:1986: ")));
    QVERIFY(s.out.contains(QStringLiteral("Verificação NBR 8800:2008: ")));
    // At least one row must have a figure in both columns. "270,00 kN * | 266,67" matches: number,
    // unit, optional governing star, bar, number. A row with a dash on either side does not, and
    // the optional tail after N also admits kN.cm.
    QVERIFY2(QRegularExpression(QStringLiteral("\\d+,\\d\\d k?N[.c]*m? \\*? ?\\| \\d+,\\d\\d")).match(s.out).hasMatch(),
             qPrintable(s.out));
}

// Lines of both columns, the governing marks and the reason where the
// editions' rules differ.
void NormaCliTest::linhas_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("norma");
    QTest::addColumn<QString>("linha");
    // The last column is the change from 1986 to 2008: (266,67 - 270,00) / 270,00 = -1,2 %. Both
    // figures come from one nominal value of 360 kN, as 0,75 × 360 and 360 / 1,35.
    QTest::newRow("tração: rupture governs both") << "tracao-cantoneira.tarvena" << "ambas"
        << "  Ruptura da seção líquida efetiva: 270,00 kN * | 266,67 kN * | -1,2 %\n"
           "    por quê: fator: φ × nominal (1986) ÷ γa1 = 1,10 ou γa2 = 1,35 (2008)\n";
    // A limit found in one edition only has a dash in the other column and in the change, yet it
    // can still carry the governing star.
    QTest::newRow("compressão: torsion governs 2008 with Kz·Lz by default") << "compressao-i-soldado.tarvena" << "ambas"
        << "  Flambagem por torção: — | 1439,50 kN * | —\n";
    QTest::newRow("compressão: the default Kz·Lz is said") << "compressao-i-soldado.tarvena" << "ambas"
        << "Nota: Kz·Lz = 400,00 cm, o maior entre Kx·Lx e Ky·Ly (hipótese a favor da segurança).\n";
    QTest::newRow("flexão: the minor axis limited to 1.5·Wy·fy") << "flexao-i-laminado.tarvena" << "ambas"
        << "  1,50·Wy·fy: — | 3003,41 kN.cm * | —\n";
    // The same figure is derived in the memorial as 13697,54 / 1,10, so a change in this
    // resistance also shows in memorial2008().
    QTest::newRow("flexão: FLT of E17 at Lb = 300") << "flexao-i-laminado.tarvena" << "2008"
        << "  FLT em x: 12452,31 kN.cm (governa)\n";
    QTest::newRow("flexo-tração: the 2008 verdict") << "flexotracao-tubo-circular.tarvena" << "2008"
        << "Verificação NBR 8800:2008: 2,02 > 1 (não satisfeita)\n";
    QTest::newRow("flexo-compressão: B1 by default") << "flexocompressao-retangular-cheio.tarvena" << "2008"
        << "Nota: Barra de estrutura indeslocável: momentos ampliados por B1.\n";
}

void NormaCliTest::linhas()
{
    QFETCH(QString, arquivo);
    QFETCH(QString, norma);
    QFETCH(QString, linha);
    const Saida s = roda({QStringLiteral("--norma"), norma, exemplo(arquivo)});
    // The expected texts end in a newline, so anything extra after them on the line fails the row.
    // Status and stderr are left to ambas().
    QVERIFY2(s.out.contains(linha), qPrintable(s.out));
}

void NormaCliTest::json()
{
    QStringList args{QStringLiteral("--json"), QStringLiteral("--norma"), QStringLiteral("ambas")};
    for (const char* e : exemplos)
        args << exemplo(e);
    const Saida s = roda(args);
    QCOMPARE(s.err, QString());
    QJsonParseError erro{};
    const QJsonArray casos = QJsonDocument::fromJson(s.out.toUtf8(), &erro).array();
    QCOMPARE(erro.error, QJsonParseError::NoError);
    QCOMPARE(casos.size(), int(std::size(exemplos)));
    for (const QJsonValue& caso : casos) {
        const QJsonObject o = caso.toObject();
        QVERIFY(o.contains(QStringLiteral("linhas")));  // the 1986 lines stay
        // A missing "nbr2008" gives an empty object, not a crash, and the comparison of "norma"
        // below then fails.
        const QJsonObject n = o.value(QStringLiteral("nbr2008")).toObject();
        QCOMPARE(n.value(QStringLiteral("norma")).toString(), QStringLiteral("NBR 8800:2008"));
        const QJsonArray linhas = n.value(QStringLiteral("linhas")).toArray();
        QVERIFY(!linhas.isEmpty());
        bool resistencia = false;
        for (const QJsonValue& l : linhas) {
            // Only the presence of the 1986 key is required, whatever it holds.
            QVERIFY(l.toObject().contains(QStringLiteral("valor1986")));
            resistencia = resistencia || l.toObject().value(QStringLiteral("resistencia")).toBool();
        }
        QVERIFY(resistencia);
    }
    const QJsonObject tubo = casos.at(5).toObject().value(QStringLiteral("nbr2008")).toObject();
    const QJsonObject v = tubo.value(QStringLiteral("verificacao")).toObject();
    // The default of true makes an absent or non-boolean "satisfeita" fail here; with the usual
    // default of false it would pass unnoticed.
    QCOMPARE(v.value(QStringLiteral("satisfeita")).toBool(true), false);
    // The JSON number need not be rounded: anything between 2.015 and 2.025 agrees with the 2,02
    // of the text.
    QVERIFY(std::fabs(v.value(QStringLiteral("valor")).toDouble() - 2.02) < 0.005);
}

void NormaCliTest::memorial2008_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QStringList>("trechos");
    QTest::newRow("compressão") << "compressao-i-soldado.tarvena"
        << QStringList{"Memorial de cálculo — NBR 8800:2008", "(Anexo E, E.1.1)", "grupo 5 da tabela F.1 (Anexo F, F.2)",
                       "grupo 2 da tabela F.1 (Anexo F, F.3)", "(5.3.2): Nc,Rd = χ·Q·Ag·fy/γa1 = ",
                       "Comprimento de flambagem por torção: o maior entre Kx·Lx e Ky·Ly (hipótese): Kz·Lz = 400,00 cm",
                       "1439,50 kN"};
    QTest::newRow("flexão") << "flexao-i-laminado.tarvena"
        << QStringList{"FLT em torno de x (Anexo G, tabela G.1)", "γa1 = 1,10", "σr = 0,30·fy = 0,30·25,00 = 7,50 kN/cm²",
                       "MRd = Mn/γa1 = 13697,54/1,10 = 12452,31 kN.cm"};
    QTest::newRow("flexo-tração") << "flexotracao-tubo-circular.tarvena"
        << QStringList{"Tração (5.2)", "Flexão com força axial (5.5.1.2)", "Tração: momentos sem ampliação (B1 = 1).",
                       "2,02 > 1: não satisfeita"};
}

void NormaCliTest::memorial2008()
{
    QFETCH(QString, arquivo);
    QFETCH(QStringList, trechos);
    // The status is not compared because it differs between the rows: the tube, at 2,02, is not
    // satisfied.
    const Saida s = roda({QStringLiteral("--memorial"), QStringLiteral("--norma"), QStringLiteral("2008"), exemplo(arquivo)});
    QCOMPARE(s.err, QString());
    for (const QString& t : trechos)
        QVERIFY2(s.out.contains(t), qPrintable(t + QStringLiteral("\n") + s.out));
    QVERIFY(!s.out.contains(QStringLiteral("φ")));  // no 1986 factor in the 2008 memorial
}

void NormaCliTest::memorialPdf2008()
{
    // The folder is new for each run and removed at the end, so the PDF read below cannot be left
    // over from an earlier run.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("m.pdf"));
    const Saida s = roda({QStringLiteral("--memorial-pdf"), arquivo, QStringLiteral("--norma"), QStringLiteral("2008"),
                          exemplo("compressao-i-soldado.tarvena")});
    QCOMPARE(s.err, QString());
    QCOMPARE(s.status, 0);
    QProcess p;
    // The final "-" sends the extracted text to stdout, in UTF-8 to match the decoding below.
    // pdftotext must be on the PATH, or the wait fails and so does the test.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), arquivo, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(texto.contains(QStringLiteral("NBR 8800:2008")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("Anexo F, F.3")), qPrintable(texto));
}

void NormaCliTest::normaRuim_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown") << QStringList{"--norma", "2024", exemplo("tracao-cantoneira.tarvena")};
    // The example comes first so that --norma is the last argument and has no value; the other way
    // round, the path would be taken as the edition.
    QTest::newRow("missing") << QStringList{exemplo("tracao-cantoneira.tarvena"), "--norma"};
}

void NormaCliTest::normaRuim()
{
    QFETCH(QStringList, args);
    const Saida s = roda(args);
    QCOMPARE(s.status, 2);
    // The empty stdout shows that the refusal comes before any report is written, although the
    // example itself is good.
    QCOMPARE(s.out, QString());
    QVERIFY(s.err.startsWith(QStringLiteral("tarvena-verificar: --norma deve ser 1986, 2008 ou ambas.\n")));
}

QTEST_GUILESS_MAIN(NormaCliTest)
#include "NormaCliTest.moc"
