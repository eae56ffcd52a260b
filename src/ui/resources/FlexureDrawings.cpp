/*
 * Draws the dimensioned cross-section figures for bending, one for each DesenhoFlexao value, on a
 * white pixmap of fixed size. desenhoFlexao chooses a figure function, which sets its measures in
 * pixels and draws through a Prancheta: first the section, then the axes and the dimensions, so
 * that the lines lie over the shape. The measures are proportions of the picture and do not come
 * from the case being designed. Heights grow downwards, so a top edge has the smaller y.
 */
#include "FlexureDrawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "ui/kit/Drafting.h"

namespace {
const QColor& cota = Palette::dimension;
const QColor& eixo = Palette::axis;

// Adds axes and dimension lines to the drawing tools of Drafting. Its methods set their own pen
// before drawing, so they do not depend on the one left by an earlier call.
class Prancheta : public Drafting {
public:
    explicit Prancheta(QPixmap& pixmap) : Drafting(pixmap, false) {}

    void secao(const QPainterPath& path) { section(path); }

    // X and Y through the point c, from `esquerda` to `direita` and from
    // `topo` to `base`; the letters at the right and top ends.
    void eixos(QPointF c, double esquerda, double direita, double topo, double base)
    {
        QPen pen(eixo, 1.0, Qt::DashDotLine);
        p.setPen(pen);
        p.drawLine(QPointF(esquerda, c.y()), QPointF(direita, c.y()));
        p.drawLine(QPointF(c.x(), base), QPointF(c.x(), topo));
        p.setPen(eixo);
        p.drawText(QRectF(direita + 1, c.y() - 9, 16, 18), Qt::AlignCenter, QStringLiteral("X"));
        p.drawText(QRectF(c.x() - 8, topo - 18, 16, 18), Qt::AlignCenter, QStringLiteral("Y"));
    }

    // The same, the same length on both sides of c.
    void eixos(QPointF c, double meiaLargura, double meiaAltura)
    {
        eixos(c, c.x() - meiaLargura, c.x() + meiaLargura, c.y() - meiaAltura, c.y() + meiaAltura);
    }

    // Horizontal dimension from x1 to x2 at height y, its extension lines
    // reaching yRef, the letter above (or below) at the fraction `onde` of
    // the span (off the centre where the Y axis passes).
    void cotaH(double x1, double x2, double y, double yRef, const QString& letra, bool acima = true,
               double onde = 0.5)
    {
        p.setPen(QPen(cota, 1.0));
        // The extension line runs 3 pixels past the dimension line, on the side away from yRef.
        // With y = 41 and yRef = 57 it goes from 57 up to 38. When the two are equal, only a tick
        // of 3 pixels downwards is left.
        p.drawLine(QPointF(x1, yRef), QPointF(x1, y + (y < yRef ? -3 : 3)));
        p.drawLine(QPointF(x2, yRef), QPointF(x2, y + (y < yRef ? -3 : 3)));
        // Below 16 pixels there is no room for two arrows and a letter inside the span. A web from
        // 119 to 131 gets a line from 107 to 143, arrows outside and its letter starting at 144.
        if (x2 - x1 >= 16) {
            p.drawLine(QPointF(x1, y), QPointF(x2, y));
            seta(QPointF(x1, y), QPointF(1, 0));
            seta(QPointF(x2, y), QPointF(-1, 0));
        } else {  // narrow: arrows from outside
            p.drawLine(QPointF(x1 - 12, y), QPointF(x2 + 12, y));
            seta(QPointF(x1, y), QPointF(-1, 0));
            seta(QPointF(x2, y), QPointF(1, 0));
        }
        // For a span from 65 to 185 and a fraction of 0.3 the middle is 101, so the letter's box
        // runs from 86 to 116 and clears a Y axis at 125. The narrow case ignores the fraction.
        const double meio = x1 + (x2 - x1) * onde;
        if (x2 - x1 >= 16)
            p.drawText(QRectF(meio - 15, acima ? y - 18 : y + 1, 30, 17), Qt::AlignCenter, letra);
        else
            p.drawText(QRectF(x2 + 13, y - 9, 24, 18), Qt::AlignLeft | Qt::AlignVCenter, letra);
    }

    // Vertical dimension from y1 to y2 at x, extension lines reaching xRef,
    // the letter on the left (or right).
    void cotaV(double y1, double y2, double x, double xRef, const QString& letra, bool esquerda = true)
    {
        p.setPen(QPen(cota, 1.0));
        p.drawLine(QPointF(xRef, y1), QPointF(x + (x < xRef ? -3 : 3), y1));
        p.drawLine(QPointF(xRef, y2), QPointF(x + (x < xRef ? -3 : 3), y2));
        // The limit is inclusive: a flange of 16 pixels still has its arrows inside, while one of
        // 14 has them outside.
        const bool larga = y2 - y1 >= 16;
        if (larga) {
            p.drawLine(QPointF(x, y1), QPointF(x, y2));
            seta(QPointF(x, y1), QPointF(0, 1));
            seta(QPointF(x, y2), QPointF(0, -1));
        } else {
            p.drawLine(QPointF(x, y1 - 12), QPointF(x, y2 + 12));
            seta(QPointF(x, y1), QPointF(0, -1));
            seta(QPointF(x, y2), QPointF(0, 1));
        }
        const double meio = (y1 + y2) / 2;
        // The boxes are aligned towards the line, so the letter stays 3 or 4 pixels from it
        // whatever its width. Unlike cotaH, a narrow span keeps its letter beside the middle.
        if (esquerda)
            p.drawText(QRectF(x - 27, meio - 9, 24, 18), Qt::AlignRight | Qt::AlignVCenter, letra);
        else
            p.drawText(QRectF(x + 4, meio - 9, 24, 18), Qt::AlignLeft | Qt::AlignVCenter, letra);
    }

private:
    void seta(QPointF ponta, QPointF dir) { arrowHead(ponta, dir); }
};

QPainterPath retangulo(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// I or H: flanges bf × tf, web tw, total height d, centred on c.
QPainterPath perfilI(QPointF c, double bf, double d, double tf, double tw)
{
    // The twelve corners go clockwise from the top left. For c = (125, 142), bf = 120, d = 170, tf
    // = 16 and tw = 12, the web runs from x = 119 to 131 and from y = 73 to 211.
    QPainterPath path;
    const double l = c.x() - bf / 2, t = c.y() - d / 2;
    path.moveTo(l, t);
    path.lineTo(l + bf, t);
    path.lineTo(l + bf, t + tf);
    path.lineTo(c.x() + tw / 2, t + tf);
    path.lineTo(c.x() + tw / 2, t + d - tf);
    path.lineTo(l + bf, t + d - tf);
    path.lineTo(l + bf, t + d);
    path.lineTo(l, t + d);
    path.lineTo(l, t + d - tf);
    path.lineTo(c.x() - tw / 2, t + d - tf);
    path.lineTo(c.x() - tw / 2, t + tf);
    path.lineTo(l, t + tf);
    path.closeSubpath();
    return path;
}

// Rolled and welded sections share one geometry; soldado changes the letters and adds the web
// height h between the flanges.
void hLaminado(Prancheta& d, bool soldado)
{
    const QPointF c(125, 142);
    const double B = 120, H = 170, D = 16, e = 12;
    const double l = c.x() - B / 2, r = c.x() + B / 2, t = c.y() - H / 2, b = c.y() + H / 2;
    d.secao(perfilI(c, B, H, D, e));
    // The Y axis rises 26 above the section, past the width dimension drawn at 16, so that its
    // letter stands clear of that line.
    d.eixos(c, l - 14, r + 14, t - 26, b + 12);
    d.cotaH(l, r, t - 16, t, soldado ? QStringLiteral("bf") : QStringLiteral("B"), true, 0.3);
    d.cotaV(t, b, l - 22, l, soldado ? QStringLiteral("d") : QStringLiteral("H"));
    d.cotaV(t, t + D, r + 14, r, soldado ? QStringLiteral("tf") : QStringLiteral("D"), false);
    d.cotaH(c.x() - e / 2, c.x() + e / 2, b - 36, b - 36, soldado ? QStringLiteral("tw") : QStringLiteral("e"));
    if (soldado)
        d.cotaV(t + D, b - D, l + 22, c.x() - e / 2, QStringLiteral("h"), false);
}

void uLaminado(Prancheta& d)
{
    const double l = 80, B = 90, H = 170, D = 16, e = 13;
    const double t = 142 - H / 2, b = 142 + H / 2;
    // The outline is a channel open to the right, with its web along the left edge at x = l.
    QPainterPath path;
    path.moveTo(l, t);
    path.lineTo(l + B, t);
    path.lineTo(l + B, t + D);
    path.lineTo(l + e, t + D);
    path.lineTo(l + e, b - D);
    path.lineTo(l + B, b - D);
    path.lineTo(l + B, b);
    path.lineTo(l, b);
    path.closeSubpath();
    d.secao(path);
    d.eixos(QPointF(l + 26, 142), l - 10, l + B + 10, t - 12, b + 10);  // Y through the centroid, near the web
    d.cotaH(l, l + B, b + 20, b, QStringLiteral("B"), false, 0.65);
    d.cotaV(t, b, l - 22, l, QStringLiteral("H"));
    d.cotaV(t, t + D, l + B + 14, l + B, QStringLiteral("D"), false);
    d.cotaH(l, l + e, b - 36, b - 36, QStringLiteral("e"));
}

// Two angles back to back: vertical legs of height `alto` beside the Y axis
// with the gap between them, horizontal legs of length `largo` at the
// bottom pointing outwards.
void duplaCantoneira(Prancheta& d, double largo, double alto, bool desiguais)
{
    const double e = 13, t = 10, cx = 125, base = 225;
    // The base is fixed, so the height decides how near the top the figure comes: legs of 165
    // start at y = 60, and the box of the letter Y, 46 higher, at 14. Much taller legs would push
    // it off the picture.
    const double topo = base - alto;
    // The sign mirrors one outline about the Y axis: -1 puts the inner face at x = 120 and +1 at
    // 130, leaving the gap of 10. With legs 72 long the outer ends fall at 48 and 202.
    auto cantoneira = [&](double sinal) {
        const double dentro = cx + sinal * t / 2;
        QPainterPath path;
        path.moveTo(dentro, topo);
        path.lineTo(dentro + sinal * e, topo);
        path.lineTo(dentro + sinal * e, base - e);
        path.lineTo(dentro + sinal * largo, base - e);
        path.lineTo(dentro + sinal * largo, base);
        path.lineTo(dentro, base);
        path.closeSubpath();
        return path;
    };
    d.secao(cantoneira(-1));
    d.secao(cantoneira(1));
    const double yX = base - 48;  // the X axis, nearer the horizontal legs
    const double esquerda = cx - t / 2 - largo;
    const double direita = cx + t / 2 + largo;
    d.eixos(QPointF(cx, yX), esquerda - 4, direita + 4, topo - 28, base + 10);
    d.cotaH(cx - t / 2, cx + t / 2, topo - 14, topo, QStringLiteral("t"));
    // Equal legs need one letter, so A is written once, on the vertical leg. Unequal ones use B
    // here and A for the horizontal leg further down.
    d.cotaV(topo, base, cx - t / 2 - e - 22, cx - t / 2 - e, desiguais ? QStringLiteral("B") : QStringLiteral("A"));
    d.cotaV(yX, base, esquerda - 12, esquerda, QStringLiteral("x"));
    d.cotaV(base - e, base, direita + 10, direita, QStringLiteral("e"), false);
    if (desiguais)
        d.cotaH(esquerda, cx - t / 2, base + 18, base, QStringLiteral("A"), false);
}

void caixao(Prancheta& d)
{
    const QPointF c(125, 140);
    const double A = 140, B = 160, tf = 14, tw = 11, e = 18;
    const double l = c.x() - A / 2, r = c.x() + A / 2, t = c.y() - B / 2, b = c.y() + B / 2;
    // Four rectangles make the box: two flanges over the full width and two webs set in by e, from
    // x = 73 to 84 and from 166 to 177. The webs span only the height between the flanges.
    QPainterPath path = retangulo(l, t, A, tf);
    path.addRect(l, b - tf, A, tf);
    path.addRect(l + e, t + tf, tw, B - 2 * tf);
    path.addRect(r - e - tw, t + tf, tw, B - 2 * tf);
    // simplified() merges the touching rectangles into one outline; otherwise their shared edges
    // would be drawn across the joints.
    d.secao(path.simplified());
    d.eixos(c, l - 14, r + 14, t - 26, b + 10);
    d.cotaH(l, r, t - 16, t, QStringLiteral("A"), true, 0.3);
    d.cotaV(t, b, l - 22, l, QStringLiteral("B"));
    d.cotaV(t, t + tf, r + 14, r, QStringLiteral("tf"), false);
    d.cotaH(r - e - tw, r - e, c.y() + 40, c.y() + 40, QStringLiteral("tw"));
    d.cotaH(l, l + e, b + 18, b, QStringLiteral("e"), false);
}

void retangularCheio(Prancheta& d)
{
    const QPointF c(125, 142);
    const double B = 110, H = 170;
    d.secao(retangulo(c.x() - B / 2, c.y() - H / 2, B, H));
    d.eixos(c, c.x() - B / 2 - 16, c.x() + B / 2 + 16, c.y() - H / 2 - 26, c.y() + H / 2 + 12);
    d.cotaH(c.x() - B / 2, c.x() + B / 2, c.y() - H / 2 - 16, c.y() - H / 2, QStringLiteral("B"), true, 0.3);
    d.cotaV(c.y() - H / 2, c.y() + H / 2, c.x() - B / 2 - 22, c.x() - B / 2, QStringLiteral("H"));
}

void circular(Prancheta& d)
{
    const QPointF c(118, 145);
    const double R = 80, e = 14;
    QPainterPath path;
    path.addEllipse(c, R, R);
    // With the path's default odd-even filling, the inner circle cuts a hole in the outer one,
    // leaving a ring from radius 66 to 80.
    path.addEllipse(c, R - e, R - e);
    d.secao(path);
    d.eixos(c, R + 14, R + 12);
    // R along a radius at 45°, e across the wall on the right of the X axis.
    const QPointF dir(0.7071, -0.7071);
    // The negative y component points the radius up and to the right, ending near (174.6, 88.4) on
    // the outer circle.
    d.radius(c, c + dir * R);
    // 0.35 R is about half of the radius's reach along each axis, so the letter sits just above
    // the middle of that line.
    d.p.drawText(QRectF(c.x() + 0.35 * R - 4, c.y() - 0.35 * R - 22, 20, 18), Qt::AlignCenter, QStringLiteral("R"));
    // The wall is 14 pixels thick, under the limit in cotaH, so the arrows come from outside and
    // the letter stands to the right.
    d.cotaH(c.x() + R - e, c.x() + R, c.y() + 22, c.y(), QStringLiteral("e"), false);
}
}  // namespace

QPixmap desenhoFlexao(DesenhoFlexao desenho)
{
    QPixmap pixmap(larguraDesenhoFlexao, alturaDesenhoFlexao);
    // A new pixmap has undefined contents, so it is filled before drawing starts; a value that
    // matches no case below returns this plain white picture.
    pixmap.fill(Qt::white);
    Prancheta d(pixmap);
    switch (desenho) {
    case DesenhoFlexao::H_Laminado: hLaminado(d, false); break;
    case DesenhoFlexao::H_Soldado: hLaminado(d, true); break;
    case DesenhoFlexao::U_Laminado: uLaminado(d); break;
    case DesenhoFlexao::Dupla_Iguais: duplaCantoneira(d, 72, 150, false); break;
    case DesenhoFlexao::Dupla_Desiguais: duplaCantoneira(d, 64, 165, true); break;
    case DesenhoFlexao::Caixao: caixao(d); break;
    case DesenhoFlexao::Retangular_Cheio: retangularCheio(d); break;
    case DesenhoFlexao::Circular: circular(d); break;
    }
    return pixmap;
}
