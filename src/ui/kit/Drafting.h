// The pen of the program's drawings: one palette, the bold lettering, a
// section's filled outline, arrowheads and a radius arrow. The drawing
// modules (section windows, flexure windows) add their own dimension styles
// on top of it.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

class QPainterPath;

namespace Palette {
inline const QColor steel{198, 206, 218};    // a section's fill
inline const QColor outline{35, 45, 65};     // a section's edge
inline const QColor dimension{160, 30, 30};  // dimension lines and their letters
inline const QColor axis{30, 90, 170};       // the X and Y axes
inline const QColor check{0, 128, 0};        // the check mark of the confirm buttons
}  // namespace Palette

class Drafting {
public:
    // Draws on the pixmap in a bold 13-pixel font (italic when asked).
    Drafting(QPixmap& pixmap, bool italic);

    // A section's outline, filled with steel.
    void section(const QPainterPath& path);
    // An arrowhead with its tip at `tip`, pointing along the unit vector `along`.
    void arrowHead(QPointF tip, QPointF along);
    // A radius: a line from the centre to `end`, its head at `end`.
    void radius(QPointF centre, QPointF end);

    QPainter p;
};

// The green check mark of the buttons that confirm a window's data.
QIcon checkMarkIcon();
