#include "Drawings.h"

#include <QPainter>

QPixmap programIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 120));
    p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.12, size * 0.12);
    p.setBrush(QColor(220, 225, 235));
    const double s = size;
    p.drawRect(QRectF(0.18 * s, 0.18 * s, 0.64 * s, 0.12 * s));  // top flange
    p.drawRect(QRectF(0.18 * s, 0.70 * s, 0.64 * s, 0.12 * s));  // bottom flange
    p.drawRect(QRectF(0.45 * s, 0.30 * s, 0.10 * s, 0.40 * s));  // web
    return pixmap;
}
