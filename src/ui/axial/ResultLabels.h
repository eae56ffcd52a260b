// Pieces of the axial results windows: labels with a pixel font, and small
// raised or lowered labels (the "2" of cm², the "c" of φc) placed beside the
// label they qualify. Every piece is a named label of the window itself, so
// that a derived window can rearrange or hide it.
#pragma once

#include <QString>
#include <string>

class QBoxLayout;
class QLabel;
class QWidget;

// Pixel sizes of the results windows' fonts.
namespace FontPx {
constexpr int text = 12;    // headings, properties
constexpr int value = 16;   // resistances and the values beside the Greek letters
constexpr int script = 10;  // sub- and superscripts
}  // namespace FontPx

QLabel* pixelLabel(QWidget* parent, const QString& name, const QString& text, int pixelSize,
                   bool bold = false);

// A subscript (lowered) or superscript (raised) label for a letter or unit
// of the given pixel size.
QLabel* scriptLabel(QWidget* parent, const QString& name, const QString& text, int basePixelSize,
                    bool raised);

// Adds labels to a row, top-aligned, without spacing between them.
void addTight(QBoxLayout* row, std::initializer_list<QLabel*> labels);

struct ResultadoCaso;
// A range as it reads ("λp < λ = 78,44 < λr") in rich text, p and r as
// subscripts.
QString faixaRica(const std::string& texto);
// Writes each line of the results into the window's label of that name.
void mostraResultados(QWidget* window, const ResultadoCaso& resultado);
