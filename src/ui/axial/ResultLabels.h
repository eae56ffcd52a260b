// The results written into a results window: each line of the core's
// results into the window's label of that name.
#pragma once

#include <QString>
#include <string>

class QWidget;
struct ResultadoCaso;

// A range as it reads ("λp < λ = 78,44 < λr") in rich text, p and r as
// subscripts.
QString faixaRica(const std::string& texto);
// Writes each line of the results into the window's label of that name.
void mostraResultados(QWidget* window, const ResultadoCaso& resultado);
