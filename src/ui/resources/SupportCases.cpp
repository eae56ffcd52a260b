#include "SupportCases.h"

#include <QPainter>
#include <QLocale>
#include <QPainterPath>
#include <cmath>

#include "core/app/Constants.h"

namespace {
enum class End { Fixed, Pinned, Guided, Free };

struct Case {
    const char* letter;
    const char* k;  // the buckling coefficient, as the figure shows it
    End bottom;
    End top;
    // Lateral deflection of the buckled shape at height t (0 bottom, 1 top),
    // before scaling to the largest value.
    double (*shape)(double t);
};

// Fixed at the bottom, pinned at the top: the first mode has kL = 4.4934
// (tan kL = kL).
double fixedPinned(double t)
{
    const double kL = 4.4934;
    const double x = kL * t;
    return std::sin(x) - kL * std::cos(x) - x + kL;
}

const Case cases[] = {
    {"A", "0,5", End::Fixed, End::Fixed, [](double t) { return 1 - std::cos(2 * Const::PI * t); }},
    {"B", "0,7", End::Fixed, End::Pinned, fixedPinned},
    {"C", "1,0", End::Fixed, End::Guided, [](double t) { return 1 - std::cos(Const::PI * t); }},
    {"D", "1,0", End::Pinned, End::Pinned, [](double t) { return std::sin(Const::PI * t); }},
    {"E", "2,0", End::Fixed, End::Free, [](double t) { return 1 - std::cos(Const::PI * t / 2); }},
    {"F", "2,0", End::Pinned, End::Guided, [](double t) { return std::sin(Const::PI * t / 2); }},
};

// Short slanted strokes along a ground line, on the side `dir` (+1 below,
// -1 above).
void hatch(QPainter& p, double x0, double x1, double y, double dir)
{
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    const double step = 4;
    for (double x = x0 + 1; x < x1; x += step)
        p.drawLine(QPointF(x, y + dir * 4), QPointF(x + 4, y));
}

// The support at one end of the column (x, y); dir is +1 at the bottom end
// (ground below) and -1 at the top end (ceiling above).
void drawSupport(QPainter& p, End end, double x, double y, double dir)
{
    switch (end) {
    case End::Fixed:
        hatch(p, x - 10, x + 10, y, dir);
        break;
    case End::Pinned: {
        const double h = 8;
        QPolygonF triangle;
        triangle << QPointF(x, y) << QPointF(x - 5, y + dir * h) << QPointF(x + 5, y + dir * h);
        p.drawPolygon(triangle);
        hatch(p, x - 9, x + 9, y + dir * h, dir);
        break;
    }
    case End::Guided: {
        // A clamped plate that slides sideways on two rollers under a guide.
        p.drawLine(QPointF(x - 7, y), QPointF(x + 7, y));
        const double r = 2;
        p.drawEllipse(QPointF(x - 4, y + dir * r), r, r);
        p.drawEllipse(QPointF(x + 4, y + dir * r), r, r);
        hatch(p, x - 14, x + 14, y + dir * 2 * r, dir);
        break;
    }
    case End::Free:
        break;
    }
}

void drawCase(QPainter& p, const QRectF& frame, const Case& c)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);

    const QFontMetricsF fm(p.font());
    const double letterHeight = fm.height();
    const double x = frame.left() + frame.width() * 0.42;
    const double top = frame.top() + 16;
    const double bottom = frame.bottom() - letterHeight - 18;

    // The straight column, then its buckled shape dashed.
    p.setPen(QPen(Qt::black, 1.6));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));

    constexpr int samples = 40;
    double largest = 0;
    for (int i = 0; i <= samples; ++i)
        largest = std::max(largest, std::abs(c.shape(double(i) / samples)));
    const double amplitude = frame.width() * 0.30;
    QPainterPath path;
    for (int i = 0; i <= samples; ++i) {
        const double t = double(i) / samples;
        const QPointF point(x + amplitude * c.shape(t) / largest, bottom - t * (bottom - top));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    p.setPen(QPen(QColor(30, 60, 160), 1.2, Qt::DashLine));
    p.drawPath(path);

    p.setPen(QPen(Qt::black, 1));
    drawSupport(p, c.bottom, x, bottom, +1);
    drawSupport(p, c.top, x, top, -1);

    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRectF(frame.left(), frame.bottom() - letterHeight - 2, frame.width(), letterHeight),
               Qt::AlignCenter,
               QString::fromLatin1(c.letter) + QStringLiteral("   K = ")
                   + QString::fromLatin1(c.k).replace(QLatin1Char(','), QLocale().decimalPoint()));
    bold.setBold(false);
    p.setFont(bold);
}
}  // namespace

QPixmap supportCasesFigure(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);

    const double gap = 4;
    const double w = (width - 4 * gap) / 3;
    const double h = (height - 3 * gap) / 2;
    for (int i = 0; i < 6; ++i) {
        const double left = gap + (i % 3) * (w + gap);
        const double top = gap + (i / 3) * (h + gap);
        drawCase(p, QRectF(left + 0.5, top + 0.5, w - 1, h - 1), cases[i]);
    }
    return pixmap;
}
