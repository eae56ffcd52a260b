// Pieces shared by the two combined-action results windows: labels with a
// pixel font, and engineering symbols (φ, N, M with lowered subscripts) made
// of named labels so that each keeps its name in the window.
#pragma once

#include <QString>
#include <initializer_list>
#include <string>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

QLabel* rotulo(QWidget* parent, const QString& name, const QString& text, int pixelSize,
               bool bold = false);

struct ParteSimbolo {
    const char* name;
    QString text;
    bool indice;  // subscript
};

// The parts side by side; main letters at pixelSize, subscripts smaller and
// lowered.
QWidget* simbolo(QWidget* parent, std::initializer_list<ParteSimbolo> partes, int pixelSize);

// "Resultados" and "Fechar" side by side, in the windows' bold small font.
QHBoxLayout* linhaDeBotoes(QPushButton* resultados, QPushButton* fechar, int pixelSize);
