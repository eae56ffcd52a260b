// The entry lines of a section window as a table, the same for the axial
// and the flexure windows: each line's edit box, its label's text, where it
// stands, the field of the state that takes its value, and what the box
// holds once the section is completed. A window lays out its table, reads
// it in order and empties it from the table alone.
#pragma once

#include <vector>

#include "core/sections/TipoPerfil.h"
#include "ui/kit/Fields.h"

class QWidget;

// The column of an entry in the two-column windows.
enum Coluna { Esquerda = 0, Direita = 1 };

struct Entrada {
    const char* edit;
    const char* texto;
    Coluna coluna;
    int linha;
    double* campo;
    Limpeza limpeza = Limpeza::Vazio;
    const char* descricao = nullptr;  // what a dimension is; null: named by its symbol
};

// The entry lines of a window of the table of section kinds.
std::vector<Entrada> entradasDe(DesignCase& dc, const std::vector<CampoSecao>& campos);
// Reads the entries of `window` in order, storing each at once; false after
// the message `naoNumero` for a text that is not a number (the focus then in
// that entry) or after a value out of its range (refused with its
// message, the focus in its field, not stored).
bool leEntradas(DesignCase& dc, QWidget* window, const std::vector<Entrada>& entradas, const QString& naoNumero);
// Empties the entries (or puts back their "0") as each one asks.
void limpaEntradas(QWidget* window, const std::vector<Entrada>& entradas);
