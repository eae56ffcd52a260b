// Labels and pictures of the windows: a named label in a pixel-sized font,
// small raised or lowered labels (the "2" of cm², the "c" of φc) placed
// beside the label they qualify, and a picture drawn when its label is first
// shown.
#pragma once

#include <QPixmap>
#include <QString>
#include <functional>
#include <initializer_list>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QWidget;

// Pixel sizes of the results windows' fonts.
namespace FontPx {
constexpr int text = 12;    // headings, properties
constexpr int value = 16;   // resistances and the values beside the Greek letters
constexpr int script = 10;  // sub- and superscripts
}  // namespace FontPx

// A label named `name`, child of `parent`, in a font of `pixelSize` pixels.
QLabel* pixelLabel(QWidget* parent, const QString& name, const QString& text, int pixelSize,
                   bool bold = false);

// A subscript (lowered) or superscript (raised) label for a letter or unit
// of the given pixel size.
QLabel* scriptLabel(QWidget* parent, const QString& name, const QString& text, int basePixelSize,
                    bool raised);

// Adds labels to a row, top-aligned, without spacing between them.
void addTight(QBoxLayout* row, std::initializer_list<QLabel*> labels);
// A new row of the labels, tight, from `indent` pixels, the room left at its
// end; the labels are shown.
QHBoxLayout* labelRow(std::initializer_list<QLabel*> labels, int indent);

// Gives the label its picture the first time the label is shown (again
// after each call): start-up does not draw the pictures of windows the user
// may never open. The label should have its size set by its window.
void drawOnFirstShow(QLabel* label, std::function<QPixmap()> draw);
