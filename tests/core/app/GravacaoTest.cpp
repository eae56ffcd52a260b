// Every file the program writes goes through Gravacao::grava: onto a full
// disk, a read-only folder or file, a missing folder, a disk that fails in
// the middle of the data, the previous file stays byte for byte, no
// temporary is left, and the reason is the real one. A replaced file keeps
// its permissions; a link is followed.
#include <QtTest>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "DiscoDeTeste.h"
#include "core/app/Gravacao.h"

namespace {
// A file that cannot be opened gives a marker text, so it differs from an empty file and from both
// contents used below.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
}

bool cria(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The view carries its own length and copies nothing; the bytes stay alive in the caller until the
// write returns.
Gravacao::Resultado grava(const QString& caminho, const QByteArray& bytes)
{
    return Gravacao::grava(QFile::encodeName(caminho).toStdString(),
                           std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// The mask keeps the permission bits and drops the file type, so the result compares directly with
// an octal mode. The zeroed struct makes a failed stat read as mode 0.
mode_t modo(const QString& caminho)
{
    struct stat st {};
    ::stat(QFile::encodeName(caminho).constData(), &st);
    return st.st_mode & 07777;
}

// Disks that fail as the system reports it: the first bytes go, then the
// error.
long meioEDiscoCheio(int fd, const void* dados, std::size_t n)
{
    // The counter outlives the call: even calls write at most 10 bytes, odd ones fail. Of the
    // 100000 bytes of novo, 10 reach the file and the next call reports a full disk.
    static thread_local int chamadas = 0;
    if (chamadas++ % 2 == 0)
        return ::write(fd, dados, std::min<std::size_t>(n, 10));
    errno = ENOSPC;
    return -1;
}
long erroDoDisco(int, const void*, std::size_t)
{
    errno = EIO;
    return -1;
}

// The two contents differ in length and in their first byte, so even a partial overwrite of the
// old file shows in the comparison.
const QByteArray anterior("o arquivo anterior\n");
const QByteArray novo(100000, 'n');
}  // namespace

class GravacaoTest : public QObject {
    Q_OBJECT
private slots:
    void falha_data();
    void falha();
    void substitui();
    void motivos_data();
    void motivos();
};

void GravacaoTest::falha_data()
{
    QTest::addColumn<QString>("disco");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("full tmpfs") << "cheio" << "disco cheio";
    QTest::newRow("read-only folder") << "somente leitura" << "sem permissão de escrita";
    QTest::newRow("read-only file") << "arquivo 0444" << "o arquivo é somente leitura";
    QTest::newRow("missing folder") << "sem pasta" << "a pasta não existe";
    QTest::newRow("full in the middle") << "meio" << "disco cheio";
    QTest::newRow("disk error") << "EIO" << "erro de leitura ou gravação no disco";
    QTest::newRow("a folder as target") << "pasta" << "é uma pasta";
}

void GravacaoTest::falha()
{
    QFETCH(QString, disco);
    QFETCH(QString, motivo);
    // Held outside the branches so that the special disk still exists when its files are checked
    // at the end.
    std::unique_ptr<DiscoDeTeste> especial;
    QTemporaryDir comum;
    QString alvo = comum.filePath(QStringLiteral("caso.tarvena"));
    // Created for every row, even where alvo is pointed elsewhere later: the folder listing then
    // has a known single file to compare with.
    QVERIFY(cria(alvo, anterior));
    if (disco == QLatin1String("cheio") || disco == QLatin1String("somente leitura")) {
        especial = std::make_unique<DiscoDeTeste>(
            disco == QLatin1String("cheio") ? DiscoDeTeste::Cheio : DiscoDeTeste::SomenteLeitura,
            QStringLiteral("caso.tarvena"), anterior);
        if (!especial->pronto())
            QSKIP(qPrintable(especial->porQueNao()));
        alvo = especial->arquivo();
    } else if (disco == QLatin1String("arquivo 0444")) {
        // The folder itself stays writable, so the system would allow a rename over this file; the
        // refusal has to come from the file's own mode.
        QVERIFY(QFile::setPermissions(alvo, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else if (disco == QLatin1String("sem pasta")) {
        alvo = comum.filePath(QStringLiteral("nao/caso.tarvena"));
    } else if (disco == QLatin1String("pasta")) {
        alvo = comum.path();
    } else {
        // The rows "meio" and "EIO" end up here: the target is an ordinary file and the failure
        // comes from the replaced write function.
        Gravacao::defineEscrita(disco == QLatin1String("meio") ? &meioEDiscoCheio : &erroDoDisco);
    }
    const Gravacao::Resultado r = grava(alvo, novo);
    // Removed before the first check, because a failing check returns and would leave the failing
    // disk installed for the next row.
    Gravacao::defineEscrita(nullptr);
    QVERIFY(!r.ok);
    QCOMPARE(QString::fromStdString(r.motivo), motivo);
    if (disco == QLatin1String("pasta"))
        return;
    if (disco == QLatin1String("sem pasta")) {
        // QDir::Hidden makes a leftover temporary with a leading dot count as well.
        QCOMPARE(QDir(comum.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"caso.tarvena"});
        return;
    }
    QCOMPARE(conteudo(alvo), anterior);
    if (especial)
        QCOMPARE(especial->arquivos(), QStringList{"caso.tarvena"});
    else
        QCOMPARE(QDir(comum.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"caso.tarvena"});
}

// The new bytes replace the old; the replaced file keeps its mode, a new
// one gets the umask's; through a link, the file it names is replaced.
void GravacaoTest::substitui()
{
    QTemporaryDir dir;
    const QString alvo = dir.filePath(QStringLiteral("m.pdf"));
    QVERIFY(cria(alvo, anterior));
    // 0640 differs from the 0644 that a new file gets under a umask of 022, so a mode that was not
    // carried over is noticed.
    QCOMPARE(::chmod(QFile::encodeName(alvo).constData(), 0640), 0);
    QVERIFY(grava(alvo, novo).ok);
    QCOMPARE(conteudo(alvo), novo);
    QCOMPARE(modo(alvo), mode_t(0640));

    // The umask belongs to the whole process: it is fixed here to make the result predictable
    // (0666 without 022 is 0644) and put back before the check that could return.
    const mode_t mascara = ::umask(022);
    const QString outro = dir.filePath(QStringLiteral("novo.png"));
    const bool gravado = grava(outro, "x").ok;
    ::umask(mascara);
    QVERIFY(gravado);
    QCOMPARE(modo(outro), mode_t(0644));

    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    QVERIFY(QFile::link(alvo, link));
    QVERIFY(grava(link, "pelo link").ok);
    // A rename onto the link's own path would leave a regular file there and the old bytes in
    // m.pdf.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(conteudo(alvo), QByteArray("pelo link"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{"link.pdf", "m.pdf", "novo.png"}));
}

void GravacaoTest::motivos_data()
{
    QTest::addColumn<int>("erro");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("ENOSPC") << ENOSPC << "disco cheio";
    QTest::newRow("EDQUOT") << EDQUOT << "disco cheio";
    QTest::newRow("EROFS") << EROFS << "sem permissão de escrita";
    QTest::newRow("EACCES") << EACCES << "sem permissão de escrita";
    QTest::newRow("ENOTDIR") << ENOTDIR << "a pasta não existe";
    QTest::newRow("EFBIG") << EFBIG << "o arquivo passa do tamanho máximo permitido";
    // An error without a text of its own shows its number; EXDEV is 18 on Linux.
    QTest::newRow("other") << EXDEV << "erro de gravação (código 18)";
}

void GravacaoTest::motivos()
{
    QFETCH(int, erro);
    QFETCH(QString, motivo);
    QCOMPARE(QString::fromStdString(Gravacao::motivo(erro)), motivo);
}

QTEST_GUILESS_MAIN(GravacaoTest)
#include "GravacaoTest.moc"
