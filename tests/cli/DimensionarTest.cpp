// tarvena-verificar --dimensionar as a user runs it: the passing shapes of
// a family, lightest first, one a line; the exit status says whether one
// passes; --json and --ponto; a bad family or case is refused.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
struct Saida {
    int status;
    QString out;
    QString err;
};

// Runs the checker to its end and collects status and both streams. A crash becomes -1, which
// matches none of the statuses the tests expect; a run that does not start or takes over 30 s
// aborts the whole test program.
Saida roda(const QStringList& argumentos)
{
    QProcess p;
    p.start(QStringLiteral(TARVENA_VERIFICAR), argumentos);
    if (!p.waitForFinished(30000))
        qFatal("tarvena-verificar did not finish");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A short column of MR-250 (K·L = 10 cm, ρ = 1) and no section: the
// lightest W with 0,9·Ag·25 ≥ Nd carries it.
QString caso(QTemporaryDir& pasta, double Nd, const QString& extra = QString())
{
    // The name comes from Nd, so 1000 gives pilar-1000.tarvena. A second call with the same folder
    // and Nd rewrites that file, as lista does once its first run has ended.
    const QString caminho = pasta.filePath(QStringLiteral("pilar-%1.tarvena").arg(Nd));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(caminho));
    // The extra text lands right after the value of Nd and before the closing brace, so it must
    // bring its own leading comma. Leaving the function closes the file, which puts the text on
    // disk before the checker reads it.
    f.write(QStringLiteral(R"({"formato": "tarvena-caso", "versao": 1, "Tipo_Esforco": 1, "aco": "MR-250",
                              "fy": 25.0, "fu": 40.0, "Kx": 1.0, "Lx": 10.0, "Ky": 1.0, "Ly": 10.0,
                              "Nd": %1%2})")
                .arg(Nd)
                .arg(extra)
                .toUtf8());
    return caminho;
}
}  // namespace

// Qt Test calls each private slot as a test; recusa_data is the exception, filling the table whose
// rows recusa runs through.
class DimensionarTest : public QObject {
    Q_OBJECT
private slots:
    void lista();
    void nenhum();
    void json();
    void recusa_data();
    void recusa();
};

void DimensionarTest::lista()
{
    QTemporaryDir pasta;
    const Saida s = roda({QStringLiteral("--dimensionar"), QStringLiteral("W"), caso(pasta, 1000)});
    QCOMPARE(s.status, 0);
    QCOMPARE(s.err, QString());
    const QStringList linhas = s.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Ag ≥ 44,4 cm²: W 200 x 35,9 (45,72 cm²); 1000 / (0,9 · 45,72 · 25) = 0,97.
    QCOMPARE(linhas.value(0), QStringLiteral("W 200 x 35,9  35,9 kg/m  0,97  flambagem em torno de X"));
    // Starting at 0 lets the first mass pass; after that no line may be lighter than the one
    // before it.
    double anterior = 0;
    for (const QString& l : linhas) {
        QVERIFY2(l.startsWith(QStringLiteral("W ")), qPrintable(l));
        // Columns are split by two spaces, since the shape's name holds single ones: in "W 200 x
        // 35,9  35,9 kg/m  0,97  ..." column 1 is "35,9 kg/m", whose first word is the mass, and
        // column 2 is the ratio. The Brazilian locale reads the decimal comma.
        const double massa = QLocale(QLocale::Portuguese, QLocale::Brazil)
                                 .toDouble(l.section(QStringLiteral("  "), 1, 1).section(QLatin1Char(' '), 0, 0));
        QVERIFY(massa >= anterior);
        anterior = massa;
        const double razao = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(l.section(QStringLiteral("  "), 2, 2));
        QVERIFY2(razao <= 1.0, qPrintable(l));
    }
    // A section in the case is replaced.
    const Saida comPerfil = roda({QStringLiteral("--dimensionar"), QStringLiteral("w"),
                                  caso(pasta, 1000, QStringLiteral(R"(, "Perfil_H_Lam": {"H": 1, "B": 1, "D": 0.1, "e": 0.1},
                                        "Ix": 1, "Iy": 1, "Ag": 1, "Tipo_Perfil": 0)"))});
    QCOMPARE(comPerfil.status, 0);
    // Equal output shows two things at once: the tiny section in the case had no effect, and the
    // family may be given in lower case.
    QCOMPARE(comPerfil.out, s.out);
}

void DimensionarTest::nenhum()
{
    QTemporaryDir pasta;
    const Saida s = roda({QStringLiteral("--dimensionar"), QStringLiteral("W"), caso(pasta, 100000)});
    // By the same formula this load needs 100000 / (0,9 · 25) ≈ 4444 cm². Finding no shape is
    // status 1 with a message on standard output, apart from the status 2 of a refused input.
    QCOMPARE(s.status, 1);
    QCOMPARE(s.out, QStringLiteral("Nenhum perfil da família W atende.\n"));
}

void DimensionarTest::json()
{
    QTemporaryDir pasta;
    const Saida s = roda({QStringLiteral("--dimensionar"), QStringLiteral("W"), QStringLiteral("--json"),
                          QStringLiteral("--ponto"), caso(pasta, 1000)});
    QCOMPARE(s.status, 0);
    const QJsonArray casos = QJsonDocument::fromJson(s.out.toUtf8()).array();
    // The root is an array with one entry per case, here a single one, and each entry holds its
    // own list of shapes.
    QCOMPARE(casos.size(), 1);
    const QJsonArray perfis = casos[0].toObject()[QStringLiteral("perfis")].toArray();
    QVERIFY(!perfis.isEmpty());
    const QJsonObject primeiro = perfis[0].toObject();
    QCOMPARE(primeiro[QStringLiteral("perfil")].toString(), QStringLiteral("W 200 x 35,9"));
    QCOMPARE(primeiro[QStringLiteral("governa")].toString(), QStringLiteral("flambagem em torno de X"));
    // JSON carries more digits than the text list: 1000 / (0,9 · 25 · 45,72) = 0,9721, while a
    // value rounded to 0,97 would miss the 1e-3 tolerance.
    QVERIFY(qAbs(primeiro[QStringLiteral("razao")].toDouble() - 1000 / (0.9 * 25 * 45.72)) < 1e-3);
}

void DimensionarTest::recusa_data()
{
    QTest::addColumn<QString>("familia");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("erro");
    QTest::newRow("unknown family") << "X" << "" << "família desconhecida: X";
    // recusa takes the original Lx out before adding this text, so the negative value is the only
    // Lx in the file.
    QTest::newRow("negative length") << "W" << R"(, "Lx": -1)" << "deve ser maior que 0";
    // Read as strictly as any case.
    QTest::newRow("key twice") << "W" << R"(, "Lx": 10.0, "Ly": 5.0)" << "o campo \"Ly\" aparece duas vezes";
    QTest::newRow("syntax") << "W" << R"(, "Lx": 1O)" << "não é um documento JSON válido (erro na linha 3";
}

void DimensionarTest::recusa()
{
    QFETCH(QString, familia);
    QFETCH(QString, extra);
    QFETCH(QString, erro);
    QTemporaryDir pasta;
    QString arquivo = caso(pasta, 500);
    // With no extra text the case stays valid, so the family alone causes the refusal.
    if (!extra.isEmpty()) {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QString texto = QString::fromUtf8(f.readAll());
        texto.replace(QStringLiteral("\"Lx\": 10.0,"), QString());
        // Drops the closing brace, which is the last character because caso writes no newline
        // after it; it is put back behind the extra text.
        texto.chop(1);
        texto += extra + QLatin1Char('}');
        // Emptied first, as the new text can be shorter than the old one and would leave the old
        // tail behind it.
        f.resize(0);
        f.write(texto.toUtf8());
    }
    const Saida s = roda({QStringLiteral("--dimensionar"), familia, arquivo});
    QCOMPARE(s.status, 2);
    QCOMPARE(s.out, QString());
    QVERIFY2(s.err.contains(erro), qPrintable(s.err));
}

QTEST_GUILESS_MAIN(DimensionarTest)
#include "DimensionarTest.moc"
