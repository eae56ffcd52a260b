/*
 * Draws each section shape as a dimensioned sketch on a white pixmap of fixed size. The entry
 * function picks a drawing routine by shape; that routine fills the section outline first, then
 * lays axes, dotted extension lines and lettered dimensions over it, so the order of calls decides
 * what stays visible. All measures are fixed pixel values chosen for legibility, not the user's
 * dimensions. Coordinates follow the painter, with y growing downwards, so a part's top has the
 * smaller y. Letters are placed off-centre where an axis would otherwise cross them.
 */
#include "SectionDrawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "ui/kit/Drafting.h"

namespace {
const QColor& cota = Palette::dimension;
const QColor& eixo = Palette::axis;

class Desenho : public Drafting {
public:
    explicit Desenho(QPixmap& pixmap) : Drafting(pixmap, true) {}

    void secao(const QPainterPath& path) { section(path); }

    // Dash-dot axes through (cx, cy), X to the right, Y upwards.
    void eixos(double cx, double cy, double meiaLargura, double meiaAltura, bool yEsquerda = false)
    {
        p.setPen(QPen(eixo, 1, Qt::DashDotLine));
        p.drawLine(QPointF(cx - meiaLargura, cy), QPointF(cx + meiaLargura, cy));
        p.drawLine(QPointF(cx, cy + meiaAltura), QPointF(cx, cy - meiaAltura));
        // Back to a solid pen for the two letters.
        p.setPen(eixo);
        p.drawText(QPointF(cx + meiaLargura + 3, cy + 5), QStringLiteral("X"));
        // The left position serves the double angles, whose top dimension starts just right of the
        // axis and would run into the letter.
        p.drawText(QPointF(yEsquerda ? cx - 13 : cx + 5, cy - meiaAltura + 10), QStringLiteral("Y"));
    }

    // Horizontal dimension from x1 to x2 at height y, letter above it (or
    // below when `abaixo`).
    void cotaH(double x1, double x2, double y, const QString& letra, bool abaixo = false, double pos = 0.5)
    {
        p.setPen(QPen(cota, 1));
        p.drawLine(QPointF(x1, y), QPointF(x2, y));
        // The second argument points into the dimension line, so the heads lie on it with their
        // tips outwards, touching the measured edges.
        seta(QPointF(x1, y), QPointF(1, 0));
        seta(QPointF(x2, y), QPointF(-1, 0));
        texto(QPointF(x1 + (x2 - x1) * pos, abaixo ? y + 12 : y - 8), letra);
    }

    // Vertical dimension from y1 to y2 at x, letter to the left (or right).
    void cotaV(double y1, double y2, double x, const QString& letra, bool direita = false, double pos = 0.5)
    {
        p.setPen(QPen(cota, 1));
        p.drawLine(QPointF(x, y1), QPointF(x, y2));
        seta(QPointF(x, y1), QPointF(0, 1));
        seta(QPointF(x, y2), QPointF(0, -1));
        // The 4 added to y cancels the upward offset of the box in texto(), so the letter is
        // centred on the chosen point of the line.
        texto(QPointF(direita ? x + 10 : x - 10, y1 + (y2 - y1) * pos + 4), letra);
    }

    // A thin part from x1 to x2 at y: arrows pointing in from outside,
    // letter to the right.
    void espessuraH(double x1, double x2, double y, const QString& letra)
    {
        p.setPen(QPen(cota, 1));
        // The line runs 14 pixels past each face because the parts are too thin to hold two
        // arrowheads between them.
        p.drawLine(QPointF(x1 - 14, y), QPointF(x2 + 14, y));
        seta(QPointF(x1, y), QPointF(-1, 0));
        seta(QPointF(x2, y), QPointF(1, 0));
        texto(QPointF(x2 + 22, y + 4), letra);
    }

    // A thin part from y1 to y2 at x: arrows pointing in, letter beside
    // (right unless `esquerda`).
    void espessuraV(double y1, double y2, double x, const QString& letra, bool esquerda = false)
    {
        p.setPen(QPen(cota, 1));
        p.drawLine(QPointF(x, y1 - 14), QPointF(x, y2 + 14));
        seta(QPointF(x, y1), QPointF(0, -1));
        seta(QPointF(x, y2), QPointF(0, 1));
        // The letter sits beside the upper tail, above the part, where it does not cover the
        // section.
        texto(QPointF(esquerda ? x - 10 : x + 10, y1 - 6), letra);
    }

    // Extension line from the section to a dimension line.
    void chamada(QPointF a, QPointF b)
    {
        p.setPen(QPen(cota, 0.8, Qt::DotLine));
        p.drawLine(a, b);
    }

private:
    // Arrowhead with its tip at `ponta`, its back towards `direcao`.
    void seta(QPointF ponta, QPointF direcao) { arrowHead(ponta, -direcao); }

    void texto(QPointF centro, const QString& letra)
    {
        // The box runs from 12 above the given point to 4 below it, so its middle is 4 pixels
        // higher than `centro`. Callers' offsets count on this.
        const QRectF caixa(centro.x() - 14, centro.y() - 12, 28, 16);
        p.setPen(cota);
        p.drawText(caixa, Qt::AlignCenter, letra);
    }
};

QPainterPath retangulo(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// I/H section centred at (cx, cy).
QPainterPath perfilI(double cx, double cy, double b, double h, double tf, double tw)
{
    QPainterPath path;
    const double x0 = cx - b / 2, y0 = cy - h / 2;
    path.addRect(x0, y0, b, tf);
    path.addRect(x0, y0 + h - tf, b, tf);
    // The web fills only the space between the flanges, so h must exceed 2 * tf: with 150 and 14
    // it is 122 high.
    path.addRect(cx - tw / 2, y0 + tf, tw, h - 2 * tf);
    // Merges the three rectangles into one outline; otherwise the seams between web and flanges
    // would be drawn as edges.
    return path.simplified();
}

// Rolled and welded sections share the same geometry and differ in their letters; the welded one
// also gets the clear web height h.
void desenhaI(Desenho& d, bool soldado)
{
    const double cx = 150, cy = 105, b = 120, h = 150, tf = 14, tw = 10;
    const double x0 = cx - b / 2, y0 = cy - h / 2;
    d.secao(perfilI(cx, cy, b, h, tf, tw));
    d.eixos(cx, cy, 90, 92);
    d.chamada(QPointF(x0 + b, y0 + h), QPointF(x0 + b, y0 + h + 16));
    d.cotaH(x0, x0 + b, y0 + h + 10, soldado ? QStringLiteral("bf") : QStringLiteral("B"), true, 0.25);
    d.chamada(QPointF(x0, y0 + h), QPointF(x0 - 30, y0 + h));
    d.chamada(QPointF(x0, y0), QPointF(x0 - 30, y0));
    // At 0.3 of the height the letter is at y = 75, above the X axis at 105.
    d.cotaV(y0, y0 + h, x0 - 24, soldado ? QStringLiteral("d") : QStringLiteral("H"), false, 0.3);
    d.espessuraV(y0, y0 + tf, x0 + b - 12, soldado ? QStringLiteral("tf") : QStringLiteral("D"));
    d.espessuraH(cx - tw / 2, cx + tw / 2, cy + 40, soldado ? QStringLiteral("tw") : QStringLiteral("e"));
    // Measured between the inner flange faces, 44 to 166, on the right so as not to collide with
    // the full height on the left. The letter at 0.75 falls below the X axis.
    if (soldado)
        d.cotaV(y0 + tf, y0 + h - tf, x0 + b + 14, QStringLiteral("h"), true, 0.75);
}

void desenhaU(Desenho& d)
{
    const double x0 = 100, y0 = 30, b = 90, h = 150, tf = 14, tw = 12;
    QPainterPath path;
    path.addRect(x0, y0, b, tf);
    path.addRect(x0, y0 + h - tf, b, tf);
    // The web runs the full height and overlaps both flanges at the corners; simplified() absorbs
    // the overlap.
    path.addRect(x0, y0, tw, h);
    d.secao(path.simplified());
    // The Y axis stands 30 pixels from the back of the web, less than half the width of 90, since
    // the web draws the centroid towards itself.
    d.eixos(x0 + 30, y0 + h / 2, 90, 92);
    d.chamada(QPointF(x0 + b, y0 + h), QPointF(x0 + b, y0 + h + 16));
    d.cotaH(x0, x0 + b, y0 + h + 10, QStringLiteral("bf"), true, 0.7);
    d.chamada(QPointF(x0, y0 + h), QPointF(x0 - 30, y0 + h));
    d.chamada(QPointF(x0, y0), QPointF(x0 - 30, y0));
    d.cotaV(y0, y0 + h, x0 - 24, QStringLiteral("d"), false, 0.3);
    d.espessuraV(y0, y0 + tf, x0 + b - 12, QStringLiteral("tf"));
    d.espessuraH(x0, x0 + tw, y0 + h / 2 + 40, QStringLiteral("tw"));
}

void desenhaCaixao(Desenho& d)
{
    // Here a is the overall width and b the overall height, matching the letters A and B; e is how
    // far each flange projects beyond the outer face of the web.
    const double cx = 150, cy = 105, a = 150, b = 140, tf = 12, tw = 10, e = 20;
    const double x0 = cx - a / 2, y0 = cy - b / 2;
    QPainterPath path;
    path.addRect(x0, y0, a, tf);
    path.addRect(x0, y0 + b - tf, a, tf);
    path.addRect(x0 + e, y0 + tf, tw, b - 2 * tf);
    // Mirrors the left web: with x0 = 75 the webs span 95 to 105 and 195 to 205, each 20 from its
    // flange edge.
    path.addRect(x0 + a - e - tw, y0 + tf, tw, b - 2 * tf);
    d.secao(path.simplified());
    d.eixos(cx, cy, 105, 88);
    d.chamada(QPointF(x0 + a, y0 + b), QPointF(x0 + a, y0 + b + 16));
    d.cotaH(x0, x0 + a, y0 + b + 10, QStringLiteral("A"), true, 0.3);
    d.chamada(QPointF(x0, y0 + b), QPointF(x0 - 26, y0 + b));
    d.chamada(QPointF(x0, y0), QPointF(x0 - 26, y0));
    d.cotaV(y0, y0 + b, x0 - 20, QStringLiteral("B"), false, 0.3);
    // Placed at x = 219, on the overhang outside the right web, so the arrows touch the flange
    // alone.
    d.espessuraV(y0, y0 + tf, x0 + a - 6, QStringLiteral("tf"));
    d.espessuraH(x0 + a - e - tw, x0 + a - e, cy + 34, QStringLiteral("tw"));
    d.chamada(QPointF(x0, y0), QPointF(x0, y0 - 14));
    d.chamada(QPointF(x0 + e, y0), QPointF(x0 + e, y0 - 14));
    // The overhang is dimensioned above the top flange, away from A below it.
    d.cotaH(x0, x0 + e, y0 - 8, QStringLiteral("e"));
}

// An L with its corner at (x, y) (outer corner bottom-left), vertical leg
// `alto`, horizontal leg `largo`, thickness t.
QPainterPath cantoneira(double x, double y, double alto, double largo, double t, bool espelhada = false)
{
    QPainterPath path;
    const double sx = espelhada ? -1 : 1;
    QPolygonF poly;
    // Goes round the outline from the outer corner, up the vertical leg and back along the
    // horizontal one. Only x offsets are multiplied by sx, so mirroring turns the L about its
    // vertical outer face.
    poly << QPointF(x, y) << QPointF(x, y - alto) << QPointF(x + sx * t, y - alto)
         << QPointF(x + sx * t, y - t) << QPointF(x + sx * largo, y - t) << QPointF(x + sx * largo, y);
    path.addPolygon(poly);
    // addPolygon() leaves the subpath open, and without this the outer edge back to the corner
    // would have no line.
    path.closeSubpath();
    return path;
}

void desenhaCantoneira(Desenho& d, bool desiguais)
{
    const double x0 = 95, y0 = 180, t = 14;
    // Equal legs are both 130; unequal ones are 150 high and 95 wide, different enough to be told
    // apart at a glance.
    const double alto = desiguais ? 150 : 130, largo = desiguais ? 95 : 130;
    d.secao(cantoneira(x0, y0, alto, largo, t));
    // Centroid of an L, roughly a third of the way along each leg.
    const double cx = x0 + (desiguais ? 22 : 36), cy = y0 - (desiguais ? 46 : 36);
    d.eixos(cx, cy, 75, 90);
    d.chamada(QPointF(x0, y0 - alto), QPointF(x0 - 30, y0 - alto));
    d.cotaV(y0 - alto, y0, x0 - 24, QStringLiteral("A"), false, 0.3);
    d.chamada(QPointF(x0, y0), QPointF(x0, y0 + 20));
    d.chamada(QPointF(x0 + largo, y0), QPointF(x0 + largo, y0 + 20));
    // Equal legs carry the letter A twice, since one entry covers both.
    d.cotaH(x0, x0 + largo, y0 + 14, desiguais ? QStringLiteral("B") : QStringLiteral("A"), true, 0.65);
    // At 0.6 of the leg the mark stands clear of the vertical leg and of the Y axis.
    d.espessuraV(y0 - t, y0, x0 + largo * 0.6, QStringLiteral("e"));
}

void desenhaDupla(Desenho& d, bool desiguais)
{
    // Two angles back to back: horizontal legs on top, vertical legs down,
    // gap c between the vertical legs.
    const double cx = 150, topo = 45, t = 12, gap = 12;
    const double alto = desiguais ? 130 : 110, largo = desiguais ? 90 : 100;
    // Inner faces of the right and left angles, 156 and 144, half the gap either side of the Y
    // axis.
    const double xd = cx + gap / 2, xe = cx - gap / 2;
    QPolygonF direita;
    direita << QPointF(xd, topo) << QPointF(xd + largo, topo) << QPointF(xd + largo, topo + t)
            << QPointF(xd + t, topo + t) << QPointF(xd + t, topo + alto) << QPointF(xd, topo + alto);
    QPolygonF esquerda;
    // Reflects each vertex about x = cx, so 256 becomes 44. The left angle therefore follows any
    // change to the right one.
    for (const QPointF& q : direita)
        esquerda << QPointF(2 * cx - q.x(), q.y());
    QPainterPath path;
    path.addPolygon(direita);
    // Each angle must be closed before the next is added, to give two separate closed outlines.
    path.closeSubpath();
    path.addPolygon(esquerda);
    path.closeSubpath();
    d.secao(path);
    // The half height is kept short so that the Y axis ends above the feet of the legs, leaving
    // the space below free for the gap dimension.
    d.eixos(cx, topo + (desiguais ? 40 : 32), 128, desiguais ? 60 : 52, true);
    d.cotaH(xd, xd + largo, topo - 8, desiguais ? QStringLiteral("B") : QStringLiteral("A"), false, 0.6);
    const double xa = xe - largo - 14;  // the vertical leg's dimension, far left
    d.chamada(QPointF(xe - largo, topo), QPointF(xa - 6, topo));
    d.chamada(QPointF(xe, topo + alto), QPointF(xa - 6, topo + alto));
    d.cotaV(topo, topo + alto, xa, QStringLiteral("A"), false, 0.6);
    d.espessuraV(topo, topo + t, xe - largo + 16, QStringLiteral("e"));
    d.chamada(QPointF(xe, topo + alto), QPointF(xe, topo + alto + 16));
    d.chamada(QPointF(xd, topo + alto), QPointF(xd, topo + alto + 16));
    // The gap is too narrow to hold the letter, so it goes below the line.
    d.cotaH(xe, xd, topo + alto + 12, QStringLiteral("c"), true);
}

void desenhaRetangulo(Desenho& d, bool tubo)
{
    const double cx = 150, cy = 108, a = 110, b = 150, e = 12;
    const double x0 = cx - a / 2, y0 = cy - b / 2;
    QPainterPath path = retangulo(x0, y0, a, b);
    if (tubo) {
        // The inner rectangle makes the hole: under the odd-even rule the wall is enclosed once
        // and filled, while the inside is enclosed twice and left empty. A wall of 12 leaves 86 by
        // 126.
        path.addRect(x0 + e, y0 + e, a - 2 * e, b - 2 * e);
        path.setFillRule(Qt::OddEvenFill);
    }
    d.secao(path);
    d.eixos(cx, cy, 90, 92);
    d.chamada(QPointF(x0, y0 + b), QPointF(x0, y0 + b + 18));
    d.chamada(QPointF(x0 + a, y0 + b), QPointF(x0 + a, y0 + b + 18));
    d.cotaH(x0, x0 + a, y0 + b + 12, QStringLiteral("A"), true, 0.25);
    d.chamada(QPointF(x0, y0), QPointF(x0 - 30, y0));
    d.chamada(QPointF(x0, y0 + b), QPointF(x0 - 30, y0 + b));
    d.cotaV(y0, y0 + b, x0 - 24, QStringLiteral("B"), false, 0.3);
    if (tubo)
        d.espessuraH(x0 + a - e, x0 + a, cy - 40, QStringLiteral("e"));
}

// The tube is dimensioned by outer radius and wall, the solid bar by its diameter, so the two
// branches share only the outline and the axes.
void desenhaCirculo(Desenho& d, bool tubo)
{
    const double cx = 150, cy = 108, r = 80, e = 12;
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), r, r);
    if (tubo) {
        path.addEllipse(QPointF(cx, cy), r - e, r - e);
        path.setFillRule(Qt::OddEvenFill);
    }
    d.secao(path);
    d.eixos(cx, cy, 100, 94);
    if (tubo) {
        // Radius at 45° from the centre to the outer face; wall on the left.
        const double c45 = std::sqrt(0.5);
        // Both legs of the 45° line are r * c45, about 56.6 pixels; y is subtracted to go up,
        // ending near (206.6, 51.4).
        d.radius(QPointF(cx, cy), QPointF(cx + r * c45, cy - r * c45));
        // At 24 pixels from the centre the line is 24 up, so a baseline at 34 leaves the letter 10
        // above it. This text goes straight to the painter and takes the pen that radius() leaves
        // set.
        d.p.drawText(QPointF(cx + 24, cy - 34), QStringLiteral("R"));
        d.espessuraH(cx - r, cx - r + e, cy + 26, QStringLiteral("e"));
    } else {
        // The extension lines start at the ends of the horizontal diameter, where the circle is
        // widest, and run down past its lowest point.
        d.chamada(QPointF(cx - r, cy), QPointF(cx - r, cy + r + 14));
        d.chamada(QPointF(cx + r, cy), QPointF(cx + r, cy + r + 14));
        d.cotaH(cx - r, cx + r, cy + r + 8, QStringLiteral("D"), true, 0.3);
    }
}
}  // namespace

QPixmap sectionDrawing(SectionShape shape)
{
    QPixmap pixmap(larguraDesenhoSecao, alturaDesenhoSecao);
    // A new pixmap has undefined contents, so it is filled before anything is drawn.
    pixmap.fill(Qt::white);
    Desenho d(pixmap);
    // The flag picks the variant of a shared routine: welded, unequal legs or hollow. With no
    // default, a compiler can warn about a shape left out, and an unlisted value returns the blank
    // white picture. A new routine must fit the fixed size, as anything outside is clipped; the
    // present ones reach x = 281 at the X letter of the double angles and y = 234 at the axis of
    // the equal angle.
    switch (shape) {
    case SectionShape::H_Laminado: desenhaI(d, false); break;
    case SectionShape::H_Soldado: desenhaI(d, true); break;
    case SectionShape::U_Laminado: desenhaU(d); break;
    case SectionShape::Caixao: desenhaCaixao(d); break;
    case SectionShape::Cantoneira_Iguais: desenhaCantoneira(d, false); break;
    case SectionShape::Cantoneira_Desiguais: desenhaCantoneira(d, true); break;
    case SectionShape::Dupla_Iguais: desenhaDupla(d, false); break;
    case SectionShape::Dupla_Desiguais: desenhaDupla(d, true); break;
    case SectionShape::Tubo_Retangular: desenhaRetangulo(d, true); break;
    case SectionShape::Retangular_Cheia: desenhaRetangulo(d, false); break;
    case SectionShape::Tubo_Circular: desenhaCirculo(d, true); break;
    case SectionShape::Circular_Cheia: desenhaCirculo(d, false); break;
    }
    return pixmap;
}
