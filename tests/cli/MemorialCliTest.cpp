// The checker's memorial as a teacher runs it: --memorial prints the steps
// with the case's numbers in the chosen separator; --memorial-pdf writes a
// PDF (one file, or one per case in a folder) without a display, whose text
// pdftotext reads back; a destination that cannot be written is status 2.
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "DiscoDeTeste.h"

namespace {
struct Saida {
    int status;
    QString out;
    QString err;
};

// Run as from a terminal without a display; `limite`, when not 0, is the
// largest file the run may write.
Saida roda(const QStringList& argumentos, rlim_t limite = 0)
{
    QProcess p;
    if (limite > 0)
        p.setChildProcessModifier([limite] {
            // Going past the limit raises SIGXFSZ, which kills a process by default. Ignored, it
            // lets the write fail with an error the checker can report, and an ignored signal
            // stays ignored across exec.
            std::signal(SIGXFSZ, SIG_IGN);
            // The modifier runs in the child between fork and exec, so the limit binds the checker
            // and whatever it starts but not this test program.
            const rlimit r{limite, limite};
            setrlimit(RLIMIT_FSIZE, &r);
        });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform chosen for the test run, or a display of the desktop it runs on, must not help
    // the checker; an empty DISPLAY names no X server.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("DISPLAY"), QString());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TARVENA_VERIFICAR), argumentos);
    // False also when the program could not be started; either way the whole test program aborts.
    if (!p.waitForFinished(60000))
        qFatal("tarvena-verificar did not finish");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString exemplo(const QString& nome) { return QStringLiteral(TARVENA_EXAMPLES "/") + nome; }

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    // The marker keeps a missing file apart from an empty one, so a PDF that vanished cannot
    // compare equal to its earlier content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
}

bool copia(const QString& de, const QString& para)
{
    // QFile::copy neither creates folders nor overwrites, so the parent is made first and an
    // existing target gives false.
    QDir().mkpath(QFileInfo(para).path());
    return QFile::copy(de, para);
}

QString textoDoPdf(const QString& arquivo)
{
    QProcess p;
    // The final "-" sends the text to standard output. A failure gives an empty string, on which
    // the callers' contains checks then fail.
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
    void discoRuim_data();
    void discoRuim();
    void destinoProtegido_data();
    void destinoProtegido();
    void mesmoNome();
    void nomesQueNaoSaoTexto();
    void escritorSoOndeFoiInstalado_data();
    void escritorSoOndeFoiInstalado();
};

void MemorialCliTest::texto_data()
{
    // The lines of a row are listed in the order they must appear in the memorial, since texto
    // searches for each one after the end of the last.
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QStringList>("linhas");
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
    // Moving the start past each match checks the order as well as the presence: "φb Mn = 12268,22
    // kN.cm" counts only if it comes after the φbMnx line.
    qsizetype desde = 0;
    for (const QString& l : linhas) {
        const qsizetype i = s.out.indexOf(l, desde);
        QVERIFY2(i >= 0, qPrintable(l + QStringLiteral("\n") + s.out));
        desde = i + l.size();
    }
    // The point row must also leave no comma form of the same result anywhere in the output.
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
    // The page key stops before the total, so the number of pages may change without failing the
    // test.
    for (const QString& chave : {QStringLiteral("Tarvena — Memorial de cálculo"),
                                 QStringLiteral("Caso: flexotracao-tubo-circular.tarvena"), QStringLiteral("Página 1 de"),
                                 QStringLiteral("1085,74"), QStringLiteral("2,24"), QStringLiteral("Não atende")})
        QVERIFY2(texto.contains(chave), qPrintable(chave + QStringLiteral("\n") + texto));
}

void MemorialCliTest::variosPdfs()
{
    QTemporaryDir pasta;
    const QString destino = pasta.filePath(QStringLiteral("memoriais"));
    // The destination does not exist yet; with two cases it becomes a folder holding one PDF per
    // case, named after the case. Both options together still print the memorials.
    const Saida s = roda({QStringLiteral("--memorial"), QStringLiteral("--memorial-pdf"), destino,
                          exemplo("tracao-cantoneira.tarvena"), exemplo("compressao-i-soldado.tarvena")});
    QCOMPARE(s.status, 0);
    QVERIFY(s.out.contains(QStringLiteral("Caso: ")));
    // 270,00 belongs to the first case and 1894,23 to the second, so each file is seen to hold its
    // own case; mesmoNome relies on the same two numbers.
    QVERIFY(textoDoPdf(destino + QStringLiteral("/tracao-cantoneira.pdf")).contains(QStringLiteral("270,00")));
    QVERIFY(textoDoPdf(destino + QStringLiteral("/compressao-i-soldado.pdf")).contains(QStringLiteral("1894,23")));
}

void MemorialCliTest::destinoRuim_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("erro");
    QTest::newRow("no destination") << QStringList{"--memorial-pdf"} << "--memorial-pdf precisa de um destino";
    // No folder can be made under /proc, not even by root, so this row fails under whichever user
    // runs the test.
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
    // Only part of the message is compared, because what follows the path is left open here.
    QVERIFY2(s.err.contains(erro), qPrintable(s.err));
}

// A PDF onto a full disk, into a read-only folder, past the size a file
// may have: status 2, the reason, the previous PDF byte for byte.
void MemorialCliTest::discoRuim_data()
{
    // The first column picks the setting in discoRuim, the second is the exact reason expected at
    // the end of the message.
    QTest::addColumn<QString>("disco");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("full tmpfs") << "cheio" << "disco cheio";
    QTest::newRow("read-only folder") << "somente leitura" << "sem permissão de escrita";
    QTest::newRow("file size limit") << "limite" << "o arquivo passa do tamanho máximo permitido";
}

void MemorialCliTest::discoRuim()
{
    QFETCH(QString, disco);
    QFETCH(QString, motivo);
    // It begins like a PDF because the checker refuses to replace an existing file of another
    // kind, as destinoProtegido shows; other content would end in that error before the disk
    // matters.
    const QByteArray anterior("%PDF-1.4 o memorial anterior\n");
    std::unique_ptr<DiscoDeTeste> especial;
    QTemporaryDir comum;
    QString pdf = comum.filePath(QStringLiteral("m.pdf"));
    // The size limit needs no special disk: the earlier PDF goes into an ordinary folder, and the
    // end of this block closes it before the run.
    if (disco == QLatin1String("limite")) {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(anterior);
    } else {
        especial = std::make_unique<DiscoDeTeste>(
            disco == QLatin1String("cheio") ? DiscoDeTeste::Cheio : DiscoDeTeste::SomenteLeitura,
            QStringLiteral("m.pdf"), anterior);
        // Where the special disk could not be set up, the row is skipped with the reason instead
        // of failing.
        if (!especial->pronto())
            QSKIP(qPrintable(especial->porQueNao()));
        pdf = especial->arquivo();
    }
    // Only the limit row passes 4096 bytes, less than the memorial needs; 0 leaves the other rows
    // without a limit.
    const Saida s = roda({QStringLiteral("--memorial-pdf"), pdf, exemplo("tracao-cantoneira.tarvena")},
                         disco == QLatin1String("limite") ? 4096 : 0);
    QCOMPARE(s.status, 2);
    QCOMPARE(s.err, QStringLiteral("tarvena-verificar: não foi possível gravar o memorial em %1: %2.\n").arg(pdf, motivo));
    QCOMPARE(conteudo(pdf), anterior);
    // m.pdf must be the only file left. Hidden files are listed too in the ordinary folder, so a
    // half-written temporary file with a leading dot would show up.
    QCOMPARE(especial ? especial->arquivos() : QDir(comum.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("m.pdf")));
}

// Never over an input or a file of another kind: the case itself (by its
// name or another name of it), a text file; status 2, the file untouched.
void MemorialCliTest::destinoProtegido_data()
{
    // Each path is joined to the temporary folder as plain text, so "./sub/../" reaches the
    // checker as written and it has to recognise the same file behind it.
    QTest::addColumn<QString>("destino");  // in the test's folder
    QTest::addColumn<QString>("motivo");
    QTest::newRow("the case") << "caso.tarvena" << "é um dos casos verificados";
    QTest::newRow("the case by another name") << "./sub/../caso.tarvena" << "é um dos casos verificados";
    QTest::newRow("a text file") << "notas.txt" << "o arquivo existente não é um PDF";
}

void MemorialCliTest::destinoProtegido()
{
    QFETCH(QString, destino);
    QFETCH(QString, motivo);
    QTemporaryDir dir;
    const QString caso = dir.filePath(QStringLiteral("caso.tarvena"));
    QVERIFY(copia(exemplo("tracao-cantoneira.tarvena"), caso));
    // The folder has to exist, or the path through "sub/.." would not resolve to the case.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QFile notas(dir.filePath(QStringLiteral("notas.txt")));
    QVERIFY(notas.open(QIODevice::WriteOnly));
    notas.write("notas de projeto\n");
    // Closed here so that the text is on disk before it is read back for comparison.
    notas.close();
    const QString alvo = dir.filePath(destino);
    // Taken before the run: for the first two rows this is the case's own text, for the third the
    // notes.
    const QByteArray antes = conteudo(alvo);
    const Saida s = roda({QStringLiteral("--memorial-pdf"), alvo, caso});
    QCOMPARE(s.status, 2);
    QCOMPARE(s.err, QStringLiteral("tarvena-verificar: não foi possível gravar o memorial em %1: %2.\n").arg(alvo, motivo));
    QCOMPARE(conteudo(alvo), antes);
    // Refusing the PDF does not stop the check itself: its result is still printed, although the
    // status is 2.
    QVERIFY(s.out.startsWith(QStringLiteral("Caso: ")));
}

// Two cases of one name from two folders: two PDFs, the second under a name
// of its own, and the checker says so.
void MemorialCliTest::mesmoNome()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a/viga.tarvena"));
    const QString b = dir.filePath(QStringLiteral("b/viga.tarvena"));
    QVERIFY(copia(exemplo("tracao-cantoneira.tarvena"), a));
    QVERIFY(copia(exemplo("compressao-i-soldado.tarvena"), b));
    const QString destino = dir.filePath(QStringLiteral("pdfs"));
    // The order of the cases decides the names: a comes first and keeps viga.pdf, b gets
    // viga-2.pdf.
    const Saida s = roda({QStringLiteral("--memorial-pdf"), destino, a, b});
    QCOMPARE(s.status, 0);
    // The notice goes to standard error while the status stays 0. The three-argument arg fills all
    // places in one pass, so a "%" sequence inside a path is not replaced again.
    QCOMPARE(s.err, QStringLiteral("tarvena-verificar: o memorial de %1 foi gravado em %2/viga-2.pdf, pois "
                                   "%2/viga.pdf é o de %3.\n")
                        .arg(b, destino, a));
    // The numbers tell the cases apart, proving that the second PDF did not replace the first and
    // that the notice names them the right way round.
    QVERIFY(textoDoPdf(destino + QStringLiteral("/viga.pdf")).contains(QStringLiteral("270,00")));
    QVERIFY(textoDoPdf(destino + QStringLiteral("/viga-2.pdf")).contains(QStringLiteral("1894,23")));
}

// A case and a folder whose names are not UTF-8: the PDF goes into that very
// folder under the case's very name, its header shows the name escaped.
void MemorialCliTest::nomesQueNaoSaoTexto()
{
    QTemporaryDir dir;
    const QByteArray pasta = QFile::encodeName(dir.path());
    // The byte E7 followed by a dot is not valid UTF-8. These paths stay byte arrays throughout,
    // since a trip through QString could change the byte. The hexadecimal escape ends at the dot;
    // a hexadecimal digit after it would be read as part of it.
    const QByteArray caso = pasta + "/viga-\xE7.tarvena";
    const QByteArray destino = pasta + "/pdfs-\xE7";
    const QByteArray pdf = destino + "/viga-\xE7.pdf";
    QFile modelo(exemplo("tracao-cantoneira.tarvena"));
    QVERIFY(modelo.open(QIODevice::ReadOnly));
    const QByteArray texto = modelo.readAll();
    // The C calls take the path's bytes as they are, where QFile would convert a QString.
    std::FILE* f = std::fopen(caso.constData(), "wb");
    QVERIFY(f);
    std::fwrite(texto.constData(), 1, std::size_t(texto.size()), f);
    std::fclose(f);
    // The folder must exist before the run, both for the shell pattern pdfs-* to match and for the
    // PDF of a single case to go inside it.
    QCOMPARE(::mkdir(destino.constData(), 0755), 0);
    // Removes the oddly named entries by their bytes, also when a failed check returns early.
    // Declared after dir, it is destroyed before it, so the temporary folder is free of them when
    // its own removal runs. The files go first because rmdir needs an empty folder.
    struct Apaga {
        QByteArray caso, pdf, destino;
        ~Apaga()
        {
            ::unlink(caso.constData());
            ::unlink(pdf.constData());
            ::rmdir(destino.constData());
        }
    } apaga{caso, pdf, destino};

    QProcess p;
    p.setWorkingDirectory(dir.path());
    // The shell expands the patterns, so the checker receives the raw bytes without their passing
    // through a QString argument. The argument after the script becomes $0, the checker's path,
    // and exec makes its exit code the one QProcess sees.
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --memorial-pdf pdfs-* viga-*.tarvena"),
                                   QStringLiteral(TARVENA_VERIFICAR)});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);
    struct stat st {};
    // stat on the exact bytes shows that neither the folder's name nor the file's was changed on
    // the way.
    QCOMPARE(::stat(pdf.constData(), &st), 0);
    // pdftotext reads it through a name it can pass on: a link.
    const QString link = dir.filePath(QStringLiteral("ler.pdf"));
    QCOMPARE(::symlink(pdf.constData(), QFile::encodeName(link).constData()), 0);
    // The header is expected to show a backslash, "xE7" as text, where the name has the single
    // byte.
    QVERIFY(textoDoPdf(link).contains(QStringLiteral("Caso: viga-\\xE7.tarvena")));
}

// The checker alone in a folder, a program named as its PDF writer in the
// current folder: it is not run (also where /proc cannot be read); the
// checker says the writer is missing, status 2.
void MemorialCliTest::escritorSoOndeFoiInstalado_data()
{
    // The second row repeats the test with /proc hidden, where a program can no longer learn its
    // own path from /proc/self/exe.
    QTest::addColumn<bool>("semProc");
    QTest::newRow("with /proc") << false;
    QTest::newRow("without /proc") << true;
}

void MemorialCliTest::escritorSoOndeFoiInstalado()
{
    QFETCH(bool, semProc);
    if (semProc && (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty()))
        QSKIP("hiding /proc needs root and unshare");
    QTemporaryDir dir;
    const QString programa = dir.filePath(QStringLiteral("bin/tarvena-verificar"));
    // Only the checker is copied into bin, so no PDF writer lies beside it; the copy is given the
    // original's permissions because it must be executable.
    QVERIFY(copia(QStringLiteral(TARVENA_VERIFICAR), programa));
    QVERIFY(QFile::setPermissions(programa, QFile::permissions(QStringLiteral(TARVENA_VERIFICAR))));
    const QString aqui = dir.filePath(QStringLiteral("aqui"));
    QVERIFY(QDir().mkpath(aqui));
    // A decoy with the writer's name in the working folder: if it is run, it leaves the file
    // "rodou" there.
    const QString falso = aqui + QStringLiteral("/tarvena-verificar-pdf");
    QFile f(falso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\ntouch rodou\n");
    f.close();
    // It must be executable, or the missing "rodou" could merely mean that the system refused to
    // run it.
    QVERIFY(QFile::setPermissions(falso, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcess p;
    // Both the decoy and the relative destination m.pdf lie in this folder, so a lookup in the
    // current folder would find the decoy.
    p.setWorkingDirectory(aqui);
    const QStringList argumentos{QStringLiteral("--memorial-pdf"), QStringLiteral("m.pdf"),
                                 exemplo("tracao-cantoneira.tarvena")};
    if (semProc) {
        // A mount namespace of its own, /proc covered by an empty tmpfs.
        p.start(QStringLiteral("unshare"),
                QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                            QStringLiteral("sh"), QStringLiteral("-c"),
                            QStringLiteral("mount -t tmpfs none /proc && exec \"$0\" \"$@\""), programa}
                    + argumentos);
    } else {
        p.start(programa, argumentos);
    }
    QVERIFY(p.waitForFinished(30000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // Root alone may not be enough, for instance in a container: when unshare itself reports an
    // error the row is skipped, as the checker was not tested.
    if (semProc && err.contains(QStringLiteral("unshare:")))
        QSKIP(qPrintable(err));
    QCOMPARE(p.exitCode(), 2);
    // Comparing the whole of standard error also rules out extra messages, such as one from a
    // decoy that had started.
    QCOMPARE(err, QStringLiteral("tarvena-verificar: não foi possível gravar o memorial em PDF: o programa "
                                 "tarvena-verificar-pdf não foi encontrado junto deste.\n"));
    // The script's touch uses a relative name, so a run of it would show up in this working
    // folder.
    QVERIFY(!QFileInfo::exists(aqui + QStringLiteral("/rodou")));
    QVERIFY(!QFileInfo::exists(aqui + QStringLiteral("/m.pdf")));
}

// Needs only QCoreApplication: the tests start other programs and open no window, so they too run
// without a display.
QTEST_GUILESS_MAIN(MemorialCliTest)
#include "MemorialCliTest.moc"
