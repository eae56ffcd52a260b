// One case file checked without a window: read, its section recomputed, the
// calculation of its results window run with the answers the file gives.
// What tarvena-verificar does for each file.
#pragma once

#include <string>
#include <vector>

#include "Resultados.h"
#include "core/app/DesignCase.h"

struct CasoVerificado {
    bool ok = false;
    std::string erro;                 // a bad file or a calculation that stopped
    DesignCase caso;
    int aco = 0;                      // item index of the steel grade
    std::vector<std::string> avisos;  // the messages, in the order they came
    ResultadoCaso resultado;
};

CasoVerificado verificaTexto(const std::string& texto, const std::string& nome, char separador);
CasoVerificado verificaArquivo(const std::string& caminho, const std::string& nome, char separador);
