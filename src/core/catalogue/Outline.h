// The outline of a cross-section as the section-properties engine sees it:
// closed polygons in the plane of the section, material counter-clockwise,
// holes clockwise. Round edges (root fillets, toes, tubes) enter as chords
// short enough that no property is off by more than 0.01 %. Units are the
// caller's (the catalogue builds its outlines in cm).
#pragma once

#include <vector>

struct Point {
    double x;
    double y;
};

using Contour = std::vector<Point>;

struct Outline {
    std::vector<Contour> contours;
};

// One vertex of a polygon before its corners are rounded: the corner and the
// radius of the arc that replaces it (0 keeps it sharp). A re-entrant corner
// gets a root fillet, a salient one a rounded edge.
struct Corner {
    Point at;
    double radius = 0;
};

// Largest angle one chord may span, radians (2π/512: a full circle of
// chords has 0.0025 % less area than the circle).
double maxChordAngle();

// Appends the points of an arc about centre from angle `from` to angle `to`
// (radians; counter-clockwise when to > from), both ends included.
void appendArc(Contour& contour, Point centre, double radius, double from, double to);

// A closed polygon through the corners in order, each rounded by its radius
// with an arc tangent to both edges.
Contour roundedPolygon(const std::vector<Corner>& corners);

// Rectangle [x0, x1] × [y0, y1], counter-clockwise.
Contour rectangle(double x0, double y0, double x1, double y1);

// Full circle, counter-clockwise (material) or clockwise (hole).
Contour circle(Point centre, double radius, bool hole);
