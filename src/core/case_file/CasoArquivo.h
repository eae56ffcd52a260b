// Case files: the inputs of one design case as a UTF-8 JSON document, named
// by the state's own field names — the effort, the section type and what its
// section window takes, the steel, the member data and the answers that
// change a result. Nothing computed is kept: reading recomputes what the
// section windows compute from their entries, with the same core functions.
// The main window's "Abrir"/"Salvar" and tarvena-verificar both go through
// here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/DesignCase.h"

namespace CasoArquivo {
constexpr const char* formato = "tarvena-caso";
constexpr int versao = 1;
constexpr const char* extensao = ".tarvena";
// A case is a few hundred bytes; anything much larger is not one.
constexpr std::size_t tamanhoMaximo = 1024 * 1024;
// Objects inside objects: a case needs two levels.
constexpr int profundidadeMaxima = 16;
}  // namespace CasoArquivo

// What reading a case gave: the case, recomputed and ready for "Calcular!",
// or the message that says which file, which field and what is wrong.
struct LeituraCaso {
    bool ok = false;
    DesignCase caso;
    int aco = 0;                      // item index of the steel grade
    std::vector<std::string> avisos;  // messages of the section's own steps
    std::string erro;
};

// Reads a case from the text of a file named `nome` (as shown in messages).
// `separador` is the decimal separator of the numbers in the messages.
LeituraCaso leCaso(std::string_view texto, const std::string& nome, char separador = ',');
// Reads the file at `caminho`: refuses a folder, a special file, an
// unreadable or oversized one with a message, then reads its text.
LeituraCaso leArquivoCaso(const std::string& caminho, const std::string& nome, char separador = ',');

// The text of the file at `caminho`, read as leArquivoCaso reads it and held
// to the same strict JSON (size, NUL byte, a key twice, text after the
// document, syntax), for a reader that takes less than a whole case.
struct TextoCaso {
    bool ok = false;
    std::string texto;
    std::string erro;  // as leArquivoCaso says it
};
TextoCaso leTextoDeCaso(const std::string& caminho, const std::string& nome);

// The case file of a state whose effort and section are complete; the
// steel grade is named from fy and fu. Refused (with the reason) when the
// state would not read back as the same case.
struct EscritaCaso {
    bool ok = false;
    std::string texto;
    std::string erro;
};
EscritaCaso escreveCaso(const DesignCase& dc);

// The MPa text ("253", decimal point) that the main window's "Outro" field
// needs so that its value / 10 is exactly `kNcm2`.
std::string textoMPa(double kNcm2);

// "O caso não pode ser salvo: <problema>."
std::string mensagemDeSalvar(const std::string& problema);
