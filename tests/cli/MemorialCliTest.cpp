// The checker's memorial as a teacher runs it: --memorial prints the steps
// with the case's numbers in the chosen separator; --memorial-pdf writes a
// PDF (one file, or one per case in a folder) without a display, whose text
// pdftotext reads back; a destination that cannot be written is status 2.
#include <QtTest>

namespace {
// What one run left behind. A status of -1 stands for a process that did not exit normally, so a
// crash cannot pass for one of the program's own exit codes.
struct Saida {
    int status;
    QString out;
    QString err;
};

// Run as from a terminal without a display.
Saida roda(const QStringList& argumentos)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child inherits the tester's environment, so a platform chosen there, or a running X or
    // Wayland session, would hide a dependence on a display. All three variables are neutralised
    // before the start.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("DISPLAY"), QString());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TARVENA_VERIFICAR), argumentos);
    // A false result covers a program that could not be started as well as one still running after
    // 60 s; qFatal then ends the whole test program, not just the current row.
    if (!p.waitForFinished(60000))
        qFatal("tarvena-verificar did not finish");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString exemplo(const QString& nome) { return QStringLiteral(TARVENA_EXAMPLES "/") + nome; }

// Extracts the text by running pdftotext with "-" as output, which sends it to stdout. A missing
// tool, a timeout or a non-zero exit gives an empty string, so the callers' searches for a text
// then fail.
QString textoDoPdf(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), arquivo, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

class MemorialCliTest : public QObject {
    Q_OBJECT
private slots:
    void texto_data();
    void texto();
    void pdf();
    void variosPdfs();
    void destinoRuim_data();
    void destinoRuim();
};

void MemorialCliTest::texto_data()
{
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QStringList>("linhas");
    // The expected lines follow the order of the printout, since texto() searches forward only.
    // The resistance can be traced by hand: 0.9 times 13631.36 is 12268.224, shown as 12268,22.
    QTest::newRow("comma") << QStringList{}
                           << QStringList{"Caso: ", "MEMORIAL DE CÁLCULO", "Lby = 300 cm",
                                          "λp = 50,11 < λ = 78,44 ≤ λr = 177,91 ⇒ regime inelástico",
                                          "φbMnx = 0,9·Mnx = 0,9·13631,36 = 12268,22 kN.cm", "φb Mn = 12268,22 kN.cm",
                                          "Verificação do perfil — Atende"};
    QTest::newRow("point") << QStringList{"--ponto"}
                           << QStringList{"φbMnx = 0.9·Mnx = 0.9·13631.36 = 12268.22 kN.cm"};
}

void MemorialCliTest::texto()
{
    QFETCH(QStringList, opcoes);
    QFETCH(QStringList, linhas);
    const Saida s = roda(opcoes + QStringList{QStringLiteral("--memorial"), exemplo("flexao-i-laminado.tarvena")});
    QCOMPARE(s.err, QString());
    QCOMPARE(s.status, 0);
    qsizetype desde = 0;
    for (const QString& l : linhas) {
        const qsizetype i = s.out.indexOf(l, desde);
        QVERIFY2(i >= 0, qPrintable(l + QStringLiteral("\n") + s.out));
        // The next search starts after this match, so the lines must come in the listed order and
        // one piece of output cannot satisfy two of them.
        desde = i + l.size();
    }
    // Finding the number with a point does not exclude a second copy left with a comma, hence the
    // check that the comma form is absent.
    if (opcoes.contains(QStringLiteral("--ponto")))
        QVERIFY(!s.out.contains(QStringLiteral("12268,22")));
}

void MemorialCliTest::pdf()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("m.pdf"));
    // The unmet interaction of the example: status 1, and the PDF all the same.
    const Saida s = roda({QStringLiteral("--memorial-pdf"), arquivo, exemplo("flexotracao-tubo-circular.tarvena")});
    QCOMPARE(s.err, QString());
    QCOMPARE(s.status, 1);
    QVERIFY(s.out.contains(QStringLiteral("Equação de interação: 2,24  >  1")));
    const QString texto = textoDoPdf(arquivo);
    for (const QString& chave : {QStringLiteral("Tarvena — Memorial de cálculo"),
                                 QStringLiteral("Caso: flexotracao-tubo-circular.tarvena"), QStringLiteral("Página 1 de"),
                                 QStringLiteral("1085,74"), QStringLiteral("2,24"), QStringLiteral("Não atende")})
        QVERIFY2(texto.contains(chave), qPrintable(chave + QStringLiteral("\n") + texto));
}

void MemorialCliTest::variosPdfs()
{
    QTemporaryDir pasta;
    const QString destino = pasta.filePath(QStringLiteral("memoriais"));
    // Two cases make the destination a folder. It does not exist yet inside the temporary one, so
    // the program has to create it, naming each PDF after its case file. Both options are given
    // together, so the steps must also still appear on stdout.
    const Saida s = roda({QStringLiteral("--memorial"), QStringLiteral("--memorial-pdf"), destino,
                          exemplo("tracao-cantoneira.tarvena"), exemplo("compressao-i-soldado.tarvena")});
    QCOMPARE(s.status, 0);
    QVERIFY(s.out.contains(QStringLiteral("Caso: ")));
    QVERIFY(textoDoPdf(destino + QStringLiteral("/tracao-cantoneira.pdf")).contains(QStringLiteral("270,00")));
    QVERIFY(textoDoPdf(destino + QStringLiteral("/compressao-i-soldado.pdf")).contains(QStringLiteral("1894,23")));
}

void MemorialCliTest::destinoRuim_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("erro");
    // The option stands last on the command line, with nothing after it to take as the
    // destination.
    QTest::newRow("no destination") << QStringList{"--memorial-pdf"} << "--memorial-pdf precisa de um destino";
    // /proc is a kernel file system in which no ordinary folder can be created, even by root, so
    // the write fails whatever rights the test runs with.
    QTest::newRow("a folder that cannot be") << QStringList{"--memorial-pdf", "/proc/nao/m.pdf",
                                                           exemplo("flexao-i-laminado.tarvena")}
                                             << "não foi possível gravar o memorial em /proc/nao/m.pdf";
}

void MemorialCliTest::destinoRuim()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, erro);
    const Saida s = roda(argumentos);
    QCOMPARE(s.status, 2);
    QVERIFY2(s.err.contains(erro), qPrintable(s.err));
}

QTEST_GUILESS_MAIN(MemorialCliTest)
#include "MemorialCliTest.moc"
