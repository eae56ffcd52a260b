// A folder on a small filesystem of its own, for the tests of writing onto
// a hostile disk: a tmpfs (where the tests may mount one, as root) holding
// one file, then filled to the last byte or remounted read-only. Without
// mounting, a read-only folder is made by its permission bits (which only
// bind a user other than root); a full disk then cannot be made.
#pragma once

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>

class DiscoDeTeste {
public:
    enum Estado { Cheio, SomenteLeitura };

    DiscoDeTeste(Estado estado, const QString& nome, const QByteArray& conteudo) : nome_(nome)
    {
        if (!dir_.isValid()) {
            porQueNao_ = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray pasta = QFile::encodeName(dir_.path());
        montado_ = ::geteuid() == 0
            && ::mount("tmpfs", pasta.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") == 0;
        if (!montado_ && estado == Cheio) {
            porQueNao_ = QStringLiteral("a full disk needs a tmpfs, which only root may mount");
            return;
        }
        if (!montado_ && ::geteuid() == 0) {
            porQueNao_ = QStringLiteral("root ignores permission bits and may not mount here");
            return;
        }
        QFile f(arquivo());
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size()) {
            porQueNao_ = QStringLiteral("the file could not be written");
            return;
        }
        f.close();
        if (estado == Cheio) {
            enche(pasta + "/enche");
        } else if (montado_) {
            if (::mount(nullptr, pasta.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
                porQueNao_ = QStringLiteral("the tmpfs could not be made read-only");
                return;
            }
        } else {
            ::chmod(pasta.constData(), 0555);
            protegida_ = true;
        }
        pronto_ = true;
    }
    ~DiscoDeTeste()
    {
        const QByteArray pasta = QFile::encodeName(dir_.path());
        if (montado_)
            ::umount2(pasta.constData(), MNT_DETACH);
        if (protegida_)
            ::chmod(pasta.constData(), 0755);
    }
    DiscoDeTeste(const DiscoDeTeste&) = delete;
    DiscoDeTeste& operator=(const DiscoDeTeste&) = delete;

    bool pronto() const { return pronto_; }
    QString porQueNao() const { return porQueNao_; }
    QString pasta() const { return dir_.path(); }
    QString arquivo() const { return dir_.filePath(nome_); }
    // The files in the folder other than the filler: a temporary left
    // behind shows here.
    QStringList arquivos() const
    {
        QStringList nomes = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        nomes.removeAll(QStringLiteral("enche"));
        return nomes;
    }

private:
    static void enche(const QByteArray& caminho)
    {
        const int fd = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return;
        const QByteArray bloco(4096, 'x');
        for (int tamanho : {4096, 1}) {
            while (::write(fd, bloco.constData(), std::size_t(tamanho)) == tamanho) {
            }
        }
        ::close(fd);
    }

    QTemporaryDir dir_;
    QString nome_;
    QString porQueNao_;
    bool montado_ = false;
    bool protegida_ = false;
    bool pronto_ = false;
};
