/*
 * Paints the shapes that the program's drawings share, and a small check-mark icon. Each shape
 * sets the pen it needs and leaves it set; the filled ones switch the brush off afterwards, so
 * that later outlines are not filled.
 */
#include "Drafting.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

// The painter stays open on the pixmap for the life of this object, so the pixmap must outlive it.
Drafting::Drafting(QPixmap& pixmap, bool italic) : p(&pixmap)
{
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(13);
    f.setBold(true);
    f.setItalic(italic);
    p.setFont(f);
}

void Drafting::section(const QPainterPath& path)
{
    p.setPen(QPen(Palette::outline, 1.5));
    p.setBrush(Palette::steel);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
}

void Drafting::arrowHead(QPointF tip, QPointF along)
{
    // `along` turned by a right angle. For (1, 0) it is (0, 1), and the back corners lie at tip +
    // (-6, 2.5) and tip + (-6, -2.5): a head 6 long and 5 wide. A vector that is not of unit
    // length would scale it.
    const QPointF normal(-along.y(), along.x());
    QPolygonF head;
    head << tip << tip - along * 6 + normal * 2.5 << tip - along * 6 - normal * 2.5;
    p.setPen(QPen(Palette::dimension, 1.0));
    p.setBrush(Palette::dimension);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void Drafting::radius(QPointF centre, QPointF end)
{
    p.setPen(QPen(Palette::dimension, 1.0));
    p.drawLine(centre, end);
    const QPointF d = end - centre;
    const double length = std::hypot(d.x(), d.y());
    // With `end` on the centre there is no direction, and the division would be by zero, so no
    // head is drawn.
    if (length > 0)
        arrowHead(end, d / length);
    p.setPen(Palette::dimension);
}

QIcon checkMarkIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Palette::check, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)});
    return QIcon(pixmap);
}
