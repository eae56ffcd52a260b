// The section-properties engine: everything the catalogue tells about a
// shape's outline that does not depend on its family. Axes: x horizontal, y
// vertical, both through the centroid for the inertias; the plastic moduli
// about the axes parallel to them on which the areas balance, so they hold
// for unsymmetric shapes too. Units follow the outline (cm gives cm², cm³,
// cm⁴).
#pragma once

#include "Outline.h"

// Area integrals of an outline about the origin of its coordinates.
struct AreaIntegrals {
    double A = 0;    // ∫dA
    double Sx = 0;   // ∫y dA
    double Sy = 0;   // ∫x dA
    double Ixx = 0;  // ∫y² dA
    double Iyy = 0;  // ∫x² dA
    double Ixy = 0;  // ∫xy dA
};

AreaIntegrals integrals(const Outline& outline);

// The coordinate a cut compares: x (a vertical line x = value) or y (a
// horizontal line y = value).
enum class Coordinate { X, Y };
// What lies on one side of the cut: where the coordinate is at least `value`
// when `keepGreater`, at most `value` otherwise.
Outline clip(const Outline& outline, Coordinate c, double value, bool keepGreater);

struct Extents {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
Extents extents(const Outline& outline);

struct SectionProperties {
    double A = 0;             // area
    double xc = 0, yc = 0;    // centroid, in the outline's coordinates
    double Ix = 0, Iy = 0;    // about the centroidal axes parallel to x and y
    double Ixy = 0;           // product of inertia about the same axes
    double Wx = 0, Wy = 0;    // elastic moduli at the extreme fibre
    double Zx = 0, Zy = 0;    // plastic moduli
    double yp = 0, xp = 0;    // plastic neutral axes (y = yp, x = xp)
    double rx = 0, ry = 0;    // radii of gyration
    Extents box;
};

SectionProperties sectionProperties(const Outline& outline);

// Plastic modulus about the horizontal axis (Coordinate::Y: the neutral axis
// is a line y = const) or the vertical one (Coordinate::X); `neutralAxis`,
// when given, receives the coordinate where the areas balance.
double plasticModulus(const Outline& outline, Coordinate c, double* neutralAxis = nullptr);

// Radius of gyration about the vertical axis through the outline's own
// centroid (rt, of the compressed flange and the part of the web that goes
// with it).
double radiusAboutOwnVerticalAxis(const Outline& outline);
