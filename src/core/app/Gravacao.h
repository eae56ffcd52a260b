// Every file the program writes goes through here: the bytes go to a
// temporary file beside the target, every write and the close are checked,
// the data is flushed to the disk, and only then is the temporary renamed
// over the target. A failure removes the temporary and leaves the previous
// file as it was, with the reason in the user's words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Gravacao {

struct Resultado {
    bool ok = false;
    std::string motivo;  // "disco cheio", "sem permissão de escrita", ...
};

// Writes `bytes` to `caminho` (bytes of a file name). A target that exists
// keeps its permissions; one that cannot be written (a folder, a special
// file, a file without write permission — also for root) is refused.
Resultado grava(const std::string& caminho, std::string_view bytes);

// The reason for a system error number, as the messages say it.
std::string motivo(int erro);

// The write(2) the writing goes through. Tests put one that fails as a
// full or broken disk does; nullptr restores the system's.
using Escrita = long (*)(int fd, const void* dados, std::size_t tamanho);
void defineEscrita(Escrita escrita);

}  // namespace Gravacao
