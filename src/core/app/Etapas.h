// The stages of the main window (DesignCase::Etapa). The windows set them;
// the calculations only read where the user is.
#pragma once

namespace Etapas {
constexpr int Inicio = 0;           // the effort kind to choose
constexpr int RetornoAoInicio = 1;  // the same, after the chooser or a declined section
constexpr int OutroPerfil = 2;      // the section type to choose
constexpr int MesmoPerfil = 3;      // the same section under other conditions
}  // namespace Etapas
