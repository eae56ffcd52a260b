/*
 * Paints one catalogue shape in proportion, with its axes and overall dimensions. setShape stores
 * the entry and asks for a repaint; paintEvent then takes the outline, finds its bounding box,
 * fits it to the free area and draws the section, the axes and the dimensions in that order. These
 * all go through the same mapping from section to widget coordinates, so they stay aligned at any
 * widget size. The entry is held by pointer and not owned, so it must outlive its time in the
 * widget.
 */
#include "DesenhoPerfil.h"

#include <QPainter>
#include <QPainterPath>

#include "TextosCatalogo.h"
#include "core/catalogue/Catalogue.h"

namespace {
const QColor aco(200, 208, 220);
const QColor contorno(40, 50, 70);
const QColor cota(170, 30, 30);
const QColor eixo(30, 90, 170);

// The direction must be a unit vector pointing from the tip back along the dimension line, since
// it is scaled straight to pixels. For a tip at (10, 100) and a direction (0, -1), the side vector
// is (1, 0) and the head runs through (10, 100), (13, 93) and (7, 93).
void arrow(QPainter& p, QPointF tip, QPointF towards)
{
    const QPointF side(-towards.y(), towards.x());
    QPolygonF head;
    head << tip << tip + towards * 7 + side * 3 << tip + towards * 7 - side * 3;
    p.setBrush(cota);
    p.drawPolygon(head);
}
}  // namespace

DesenhoPerfil::DesenhoPerfil(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setMinimumSize(260, 260);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DesenhoPerfil::setShape(const CatalogueEntry* entry)
{
    entry_ = entry;
    update();
}

void DesenhoPerfil::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(QColor(160, 160, 160)));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!entry_)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);

    const NominalShape& s = entry_->shape;
    const Outline outline = shapeOutline(s);
    const bool angle = s.series == Series::L;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool first = true;
    for (const Contour& c : outline.contours)
        for (const Point& pt : c) {
            xmin = first ? pt.x : std::min(xmin, pt.x);
            xmax = first ? pt.x : std::max(xmax, pt.x);
            ymin = first ? pt.y : std::min(ymin, pt.y);
            ymax = first ? pt.y : std::max(ymax, pt.y);
            first = false;
        }
    // Without points there is no box, and a box without width or height would make the scale below
    // divide by zero; only the frame is left on screen.
    if (first || xmax <= xmin || ymax <= ymin)
        return;

    // One scale for both directions, room for the dimensions left and below.
    const QFontMetrics fm(font);
    const double left = 24 + fm.horizontalAdvance(QStringLiteral("000,00")), bottom = 60, margin = 22;
    const double w = width() - left - margin, h = height() - bottom - margin;
    // The tighter direction decides. A box of 100 by 200 in a free area of 180 by 180 pixels gets
    // min(1.8, 0.9) = 0.9, and the 90 pixels left over in width are split evenly by the origin
    // below.
    const double scale = std::min(w / (xmax - xmin), h / (ymax - ymin));
    const double ox = left + (w - scale * (xmax - xmin)) / 2 - scale * xmin;
    // Section coordinates grow upwards and widget coordinates downwards, so this origin starts
    // from ymax and the mapping subtracts y.
    const double oy = margin + (h - scale * (ymax - ymin)) / 2 + scale * ymax;
    const auto at = [&](double x, double y) { return QPointF(ox + scale * x, oy - scale * y); };

    QPainterPath path;
    for (const Contour& c : outline.contours) {
        QPolygonF poly;
        for (const Point& pt : c)
            poly << at(pt.x, pt.y);
        path.addPolygon(poly);
        path.closeSubpath();
    }
    // With all contours in one path, odd-even filling leaves a contour inside another as a hole,
    // whichever way its points run.
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(aco);
    p.drawPath(path);

    // Axes through the centroid.
    const QPointF c = at(entry_->properties.xc, entry_->properties.yc);
    // The centroid need not be at the middle of the box, so half the box is not enough on the
    // longer side: the ends are pushed to at least 10 pixels past the outline. The right and top
    // ends then stop 14 pixels from the widget's edge to leave room for the letters.
    const double reachX = scale * (xmax - xmin) / 2 + 14, reachY = scale * (ymax - ymin) / 2 + 14;
    const double axisX0 = std::min(c.x() - reachX, at(xmin, 0).x() - 10);
    const double axisX1 = std::min(std::max(c.x() + reachX, at(xmax, 0).x() + 10), width() - 14.0);
    const double axisY0 = std::max(c.y() + reachY, at(0, ymin).y() + 10);
    const double axisY1 = std::max(std::min(c.y() - reachY, at(0, ymax).y() - 10), 14.0);
    p.setPen(QPen(eixo, 1, Qt::DashDotLine));
    p.drawLine(QPointF(axisX0, c.y()), QPointF(axisX1, c.y()));
    p.drawLine(QPointF(c.x(), axisY0), QPointF(c.x(), axisY1));
    p.setPen(eixo);
    p.drawText(QPointF(axisX1 + 3, c.y() + 4), QStringLiteral("X"));
    p.drawText(QPointF(c.x() + 4, axisY1 + 2), QStringLiteral("Y"));

    // Height at the left, width below, as the windows name them.
    p.setPen(QPen(cota, 1));
    const double xd = at(xmin, 0).x() - 12;
    const double y0 = at(0, ymin).y(), y1 = at(0, ymax).y();
    p.drawLine(QPointF(xd, y0), QPointF(xd, y1));
    arrow(p, QPointF(xd, y0), QPointF(0, -1));
    arrow(p, QPointF(xd, y1), QPointF(0, 1));
    const bool tc = s.series == Series::TC, tr = s.series == Series::TR;
    // The letters swap between angles and rectangular tubes: the height is A for an angle but B
    // for such a tube, and the width below is the reverse. A circular tube has D both ways.
    const QString heightText = (angle ? QStringLiteral("A = ")
                                : tc  ? QStringLiteral("D = ")
                                : tr  ? QStringLiteral("B = ")
                                      : QStringLiteral("d = ")) +
                               textoMm(s.d);
    p.save();
    // The origin moves to the middle of the dimension line before turning, so the text rectangle,
    // centred on zero with its bottom at zero, reads upwards just left of the line.
    p.translate(xd - 5, (y0 + y1) / 2);
    p.rotate(-90);
    p.drawText(QRectF(-100, -16, 200, 16), Qt::AlignHCenter | Qt::AlignBottom, heightText);
    p.restore();

    const double yb = at(0, ymin).y() + 14;
    const double x0 = at(xmin, 0).x(), x1 = at(xmax, 0).x();
    p.drawLine(QPointF(x0, yb), QPointF(x1, yb));
    arrow(p, QPointF(x0, yb), QPointF(1, 0));
    arrow(p, QPointF(x1, yb), QPointF(-1, 0));
    const QString widthText = (angle ? QStringLiteral("B = ")
                               : tc  ? QStringLiteral("D = ")
                               : tr  ? QStringLiteral("A = ")
                                     : QStringLiteral("bf = ")) +
                              textoMm(s.bf);
    p.drawText(QRectF((x0 + x1) / 2 - 100, yb + 2, 200, 16), Qt::AlignHCenter | Qt::AlignTop, widthText);
    p.drawText(QRectF(0, height() - 16.0, width() - 6.0, 14), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("em escala; cotas em mm"));
}
