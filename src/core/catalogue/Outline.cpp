/*
 * Builds closed contours as plain point lists in which arcs become chords. roundedPolygon passes
 * each corner with its two neighbours to appendRoundedCorner, which either keeps the vertex or
 * works out the tangent arc and hands it to appendArc. The order of the points is kept as the
 * caller gives it, and the sign of the enclosed area depends on it.
 */
#include "Outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
const double pi = std::acos(-1.0);

Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double length(Point v) { return std::hypot(v.x, v.y); }
Point unit(Point v)
{
    const double l = length(v);
    return {v.x / l, v.y / l};
}

// Replaces the corner `at` between the edges to `prev` and to `next` by the
// arc of the given radius tangent to both.
void appendRoundedCorner(Contour& c, Point prev, Point at, Point next, double radius)
{
    const Point u1 = unit(minus(prev, at));
    const Point u2 = unit(minus(next, at));
    const double cosAngle = u1.x * u2.x + u1.y * u2.y;
    const double half = std::acos(std::fmax(-1.0, std::fmin(1.0, cosAngle))) / 2;
    // Edges that fold back on themselves or run straight on leave no corner to round, so the
    // vertex stays as it is, as with radius 0.
    if (radius <= 0 || half <= 0 || half >= pi / 2) {
        c.push_back(at);
        return;
    }
    // A square corner of radius 1 has half = 45°: the tangent points lie 1 from the corner and the
    // centre 1.414 along the bisector.
    const double tangent = radius / std::tan(half);
    const Point t1{at.x + u1.x * tangent, at.y + u1.y * tangent};
    const Point t2{at.x + u2.x * tangent, at.y + u2.y * tangent};
    const Point bisector = unit({u1.x + u2.x, u1.y + u2.y});
    const double toCentre = radius / std::sin(half);
    const Point centre{at.x + bisector.x * toCentre, at.y + bisector.y * toCentre};
    const double from = std::atan2(t1.y - centre.y, t1.x - centre.x);
    double sweep = std::atan2(t2.y - centre.y, t2.x - centre.x) - from;
    // The arc between the tangent points spans less than half a turn.
    if (sweep > pi)
        sweep -= 2 * pi;
    else if (sweep < -pi)
        sweep += 2 * pi;
    appendArc(c, centre, radius, from, from + sweep);
}
}  // namespace

double maxChordAngle() { return 2 * pi / 512; }

void appendArc(Contour& contour, Point centre, double radius, double from, double to)
{
    // A quarter turn takes 128 chords; the minimum of one keeps the division below defined when
    // from equals to.
    const int chords = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / maxChordAngle())));
    for (int i = 0; i <= chords; ++i) {
        const double a = from + (to - from) * i / chords;
        contour.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
}

Contour roundedPolygon(const std::vector<Corner>& corners)
{
    Contour c;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before taking 1 away keeps the unsigned index from wrapping at the first
        // corner.
        const Point prev = corners[(i + n - 1) % n].at;
        const Point next = corners[(i + 1) % n].at;
        appendRoundedCorner(c, prev, corners[i].at, next, corners[i].radius);
    }
    return c;
}

Contour rectangle(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Contour circle(Point centre, double radius, bool hole)
{
    Contour c;
    if (hole)
        appendArc(c, centre, radius, 2 * pi, 0);
    else
        appendArc(c, centre, radius, 0, 2 * pi);
    c.pop_back();  // the last point repeats the first
    return c;
}
