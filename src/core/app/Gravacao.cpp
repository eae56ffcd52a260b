#include "Gravacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstdio>

namespace Gravacao {
namespace {

long escritaDoSistema(int fd, const void* dados, std::size_t tamanho) { return ::write(fd, dados, tamanho); }

std::atomic<Escrita> escritaAtual{&escritaDoSistema};

std::string inteiro(long long v)
{
    char buf[24];
    const auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc{} ? std::string(buf, fim) : std::string();
}

Resultado falha(std::string motivo) { return {false, std::move(motivo)}; }

// The folder a path names its file in, and the file's own name.
void separa(const std::string& caminho, std::string& pasta, std::string& nome)
{
    const std::size_t barra = caminho.find_last_of('/');
    if (barra == std::string::npos) {
        pasta = ".";
        nome = caminho;
    } else {
        pasta = barra == 0 ? "/" : caminho.substr(0, barra);
        nome = caminho.substr(barra + 1);
    }
}

// A new file beside the target, created with the mode a new file gets
// (0666 less the umask); -1 with errno set when none could be made.
int criaTemporario(const std::string& pasta, const std::string& nome, std::string& temporario)
{
    static std::atomic<unsigned> contador{0};
    // The temporary's name stays within the system's limit for a name.
    const std::string base = "." + nome.substr(0, 180) + ".tmp-" + inteiro(static_cast<long long>(::getpid())) + "-";
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        temporario = (pasta == "/" ? "" : pasta) + "/" + base + inteiro(contador++);
        const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool escreveTudo(int fd, std::string_view bytes)
{
    const Escrita escrita = escritaAtual.load();
    std::size_t feito = 0;
    while (feito < bytes.size()) {
        const long n = escrita(fd, bytes.data() + feito, bytes.size() - feito);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        feito += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string motivo(int erro)
{
    switch (erro) {
    case ENOSPC:
    case EDQUOT: return "disco cheio";
    case EACCES:
    case EPERM:
    case EROFS: return "sem permissão de escrita";
    case ENOENT:
    case ENOTDIR: return "a pasta não existe";
    case EISDIR: return "é uma pasta";
    case EFBIG: return "o arquivo passa do tamanho máximo permitido";
    case ENAMETOOLONG: return "o nome do arquivo é longo demais";
    case EIO: return "erro de leitura ou gravação no disco";
    default: return "erro de gravação (código " + inteiro(erro) + ")";
    }
}

void defineEscrita(Escrita escrita) { escritaAtual.store(escrita ? escrita : &escritaDoSistema); }

Resultado grava(const std::string& caminho, std::string_view bytes)
{
    if (caminho.empty())
        return falha("o nome do arquivo está vazio");
    // A link is followed: the file it names is the one replaced.
    std::string alvo = caminho;
    struct stat estado {};
    if (::lstat(caminho.c_str(), &estado) == 0 && S_ISLNK(estado.st_mode)) {
        if (char* real = ::realpath(caminho.c_str(), nullptr)) {
            alvo = real;
            std::free(real);
        }
    }
    const bool existe = ::stat(alvo.c_str(), &estado) == 0;
    if (existe) {
        if (S_ISDIR(estado.st_mode))
            return falha("é uma pasta");
        if (!S_ISREG(estado.st_mode))
            return falha("não é um arquivo comum");
        // The bits themselves: root may write anything, but a file marked
        // read-only is not replaced behind its owner's back.
        if ((estado.st_mode & 0222) == 0 || (::access(alvo.c_str(), W_OK) != 0 && errno == EACCES))
            return falha("o arquivo é somente leitura");
    } else if (errno != ENOENT) {
        return falha(motivo(errno));
    }

    std::string pasta, nome;
    separa(alvo, pasta, nome);
    if (nome.empty())
        return falha("é uma pasta");
    std::string temporario;
    const int fd = criaTemporario(pasta, nome, temporario);
    if (fd < 0)
        return falha(motivo(errno));

    bool ok = escreveTudo(fd, bytes);
    if (ok && existe) {
        // The replaced file's owner and permissions stay (the owner only
        // where the system allows it).
        if (::fchown(fd, estado.st_uid, estado.st_gid) != 0) {
            // Not ours to give away: the file is the writer's from now on.
        }
        ok = ::fchmod(fd, estado.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    int erro = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        erro = errno;
    }
    if (ok && ::rename(temporario.c_str(), alvo.c_str()) != 0) {
        ok = false;
        erro = errno;
    }
    if (!ok) {
        ::unlink(temporario.c_str());
        return falha(motivo(erro));
    }
    // The rename itself reaches the disk with its folder.
    const int dir = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {true, {}};
}

}  // namespace Gravacao
