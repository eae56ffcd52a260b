// Pieces shared by the two combined-action results windows: engineering
// symbols (φ, N, M with lowered subscripts) made of named labels so that
// each keeps its name in the window.
#pragma once

#include <QString>
#include <initializer_list>
#include <string>

class QLabel;
class QWidget;

struct ParteSimbolo {
    const char* name;
    QString text;
    bool indice;  // subscript
};

// The parts side by side; main letters at pixelSize, subscripts smaller and
// lowered.
QWidget* simbolo(QWidget* parent, std::initializer_list<ParteSimbolo> partes, int pixelSize);
