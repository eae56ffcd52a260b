/*
 * Turns an outline into section properties by summing exact polygon integrals edge by edge.
 * sectionProperties takes the integrals about the origin, moves them to the centroid and then
 * derives the moduli and radii. The plastic moduli come from plasticModulus, which bisects for the
 * cut that halves the area, clipping and integrating the outline again at each step. Contour
 * direction matters throughout, since clockwise contours count as negative area.
 */
#include "SectionProperties.h"

#include "core/app/Checked.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
double coordinate(Point p, Coordinate c) { return c == Coordinate::X ? p.x : p.y; }

// The point of the edge a→b where the coordinate equals value.
Point crossing(Point a, Point b, Coordinate c, double value)
{
    // The divisor is not zero because clipContour asks for a crossing only when a and b lie on
    // different sides of the cut.
    const double t = (value - coordinate(a, c)) / (coordinate(b, c) - coordinate(a, c));
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// One contour clipped to a half-plane (Sutherland–Hodgman). A re-entrant
// contour may come out with edges running back and forth along the cut;
// they enclose no area, so the integrals stay right.
Contour clipContour(const Contour& in, Coordinate c, double value, bool keepGreater)
{
    Contour out;
    // Points on the cut count as inside for either side, so a vertex lying there is kept by both
    // halves.
    const auto inside = [&](Point p) {
        return keepGreater ? coordinate(p, c) >= value : coordinate(p, c) <= value;
    };
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = in[i];
        const Point b = in[(i + 1) % n];
        const bool ina = inside(a);
        const bool inb = inside(b);
        if (ina)
            out.push_back(a);
        if (ina != inb)
            out.push_back(crossing(a, b, c, value));
    }
    return out;
}

double areaAbove(const Outline& outline, Coordinate c, double value)
{
    return integrals(clip(outline, c, value, true)).A;
}
}  // namespace

// Each edge adds the signed triangle it forms with the origin, cross being twice its area, so
// holes subtract themselves. For the unit square with a corner at the origin, two edges have cross
// = 1: A = 2/2 = 1, Sx = (1 + 2)/6 = 0.5 and Ixx = (1 + 3)/12 = 1/3.
AreaIntegrals integrals(const Outline& outline)
{
    AreaIntegrals r;
    for (const Contour& contour : outline.contours) {
        const std::size_t n = contour.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Point p = contour[i];
            const Point q = contour[(i + 1) % n];
            const double cross = p.x * q.y - q.x * p.y;
            r.A += cross;
            r.Sx += (p.y + q.y) * cross;
            r.Sy += (p.x + q.x) * cross;
            r.Ixx += (p.y * p.y + p.y * q.y + q.y * q.y) * cross;
            r.Iyy += (p.x * p.x + p.x * q.x + q.x * q.x) * cross;
            r.Ixy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * cross;
        }
    }
    r.A /= 2;
    r.Sx /= 6;
    r.Sy /= 6;
    r.Ixx /= 12;
    r.Iyy /= 12;
    r.Ixy /= 24;
    return r;
}

Outline clip(const Outline& outline, Coordinate c, double value, bool keepGreater)
{
    Outline out;
    for (const Contour& contour : outline.contours) {
        Contour clipped = clipContour(contour, c, value, keepGreater);
        // Fewer than three points enclose no area; a contour wholly beyond the cut comes back
        // empty.
        if (clipped.size() >= 3)
            out.contours.push_back(std::move(clipped));
    }
    return out;
}

Extents extents(const Outline& outline)
{
    Extents e;
    // The first point sets the box, as starting from zeros would stretch it to the origin; an
    // outline without points keeps the zeros.
    bool first = true;
    for (const Contour& contour : outline.contours)
        for (const Point& p : contour) {
            if (first) {
                e = {p.x, p.x, p.y, p.y};
                first = false;
            }
            e.xmin = std::min(e.xmin, p.x);
            e.xmax = std::max(e.xmax, p.x);
            e.ymin = std::min(e.ymin, p.y);
            e.ymax = std::max(e.ymax, p.y);
        }
    return e;
}

double plasticModulus(const Outline& outline, Coordinate c, double* neutralAxis)
{
    const AreaIntegrals whole = integrals(outline);
    const Extents e = extents(outline);
    double lo = c == Coordinate::X ? e.xmin : e.ymin;
    double hi = c == Coordinate::X ? e.xmax : e.ymax;
    const double half = whole.A / 2;
    // The area beyond the cut falls steadily from A to 0: halve the interval.
    // The modulus is stationary at the neutral axis, so an axis found to a
    // ten-billionth of the depth gives it to the last digit.
    const double tolerance = 1e-10 * (hi - lo);
    while (hi - lo > tolerance) {
        const double mid = (lo + hi) / 2;
        // Where the cut crosses an empty gap with equal areas on both sides, any position in the
        // gap gives the same modulus, because p cancels out below.
        if (areaAbove(outline, c, mid) > half)
            lo = mid;
        else
            hi = mid;
    }
    const double p = (lo + hi) / 2;
    if (neutralAxis)
        *neutralAxis = p;
    const AreaIntegrals upper = integrals(clip(outline, c, p, true));
    const AreaIntegrals lower = integrals(clip(outline, c, p, false));
    const double firstUpper = c == Coordinate::X ? upper.Sy : upper.Sx;
    const double firstLower = c == Coordinate::X ? lower.Sy : lower.Sx;
    // Each bracket is one side's first moment about the cut, taken positive. A rectangle 2 wide
    // and 6 high centred on y = 0 gives 9 + 9 = 18, which is bh²/4.
    return cfinite((firstUpper - p * upper.A) + (p * lower.A - firstLower));
}

SectionProperties sectionProperties(const Outline& outline)
{
    SectionProperties s;
    const AreaIntegrals g = integrals(outline);
    s.A = g.A;
    s.xc = cdiv(g.Sy, g.A);
    s.yc = cdiv(g.Sx, g.A);
    // Parallel-axis shift from the origin to the centroid: the same rectangle standing on y = 0
    // has Ixx = 144, A = 12 and yc = 3, so Ix = 144 - 108 = 36.
    s.Ix = g.Ixx - g.A * s.yc * s.yc;
    s.Iy = g.Iyy - g.A * s.xc * s.xc;
    s.Ixy = g.Ixy - g.A * s.xc * s.yc;
    s.box = extents(outline);
    // The farther of the two extreme fibres governs, giving the smaller modulus when the section
    // is unsymmetric.
    s.Wx = cdiv(s.Ix, std::max(s.box.ymax - s.yc, s.yc - s.box.ymin));
    s.Wy = cdiv(s.Iy, std::max(s.box.xmax - s.xc, s.xc - s.box.xmin));
    s.Zx = plasticModulus(outline, Coordinate::Y, &s.yp);
    s.Zy = plasticModulus(outline, Coordinate::X, &s.xp);
    s.rx = csqrt(cdiv(s.Ix, s.A));
    s.ry = csqrt(cdiv(s.Iy, s.A));
    return s;
}

double radiusAboutOwnVerticalAxis(const Outline& outline)
{
    // The shift uses the centroid of the outline passed in, so for part of a section the axis is
    // that part's own.
    const AreaIntegrals part = integrals(outline);
    const double xc = cdiv(part.Sy, part.A);
    return csqrt(cdiv(part.Iyy - part.A * xc * xc, part.A));
}
