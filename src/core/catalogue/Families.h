// The shape families of the catalogue: each builds the outline of its shapes
// from their nominal dimensions and gives the properties that a thin-walled
// formula gives better than the outline (warping constant Cw) or that depend
// on what the family calls flange and web (rt, the slenderness ratios).
// Everything else comes from the one engine (SectionProperties.h); the
// torsion constant from the solver of the torsion problem on the same
// outline (Torsion.h), run when the program is built.
//
// Series as Brazilian tables name them: W and HP (parallel flanges, four
// root fillets), I (American standard beam, inner flange faces sloped 1:6),
// U (American standard channel, 1:6), L (angles with a root fillet), TC
// (circular tubes) and TR (rectangular and square tubes, rounded corners).
#pragma once

#include "Outline.h"

#include <string>

enum class Series { W, HP, I, U, L, TC, TR };

// The series' letters as the designations write them ("W", "HP", "I", "U",
// "L").
const char* seriesName(Series s);

// A shape as the catalogue file gives it: designation and nominal
// dimensions in mm. W, HP, I: d total height, bf flange width, tw web, tf
// flange thickness (I: the mean thickness, midway along the outstand), R
// root fillet. U: the same, flanges toward +x from the back of the web (tf
// midway between toe and web face). L: d the leg along y, bf the leg along
// x, tf the thickness (tw unused), R the root fillet. TC: d = bf the
// outside diameter, tf the wall (tw, R unused). TR: d the height, bf the
// width, tf the wall, R the outside corner radius (inside R − tf). Tube
// walls are the design walls of the tables (0.93 of the nominal one of the
// ASTM tubes); the designations name the nominal ones.
struct NominalShape {
    Series series;
    std::string designation;
    double d;
    double bf;
    double tw;
    double tf;
    double R;
};

// Coordinates of the outline, cm: W, HP, I centred on the centroid; U with
// the back of the web on x = 0 and y = 0 at mid-height; L with the heel at
// the origin, legs along +x and +y; tubes centred.
Outline shapeOutline(const NominalShape& shape);

// Two angles back to back, the legs along y `gap` cm apart, symmetric about
// x = 0, heels on y = 0: the double angle of the section windows. The angle
// may be given with either leg along y.
Outline doubleAngleOutline(const NominalShape& angle, double gap);

// What the double-angle flexure windows hold, of the pair `gap` cm apart
// (doubleAngleOutline: the long legs vertical, back to back; the short legs
// at the bottom are the flange). Their limit state (FLT_X_Cantoneiras)
// bends the pair about the horizontal axis x and buckles it laterally about
// the vertical symmetry axis y: Ix, Wx (smaller modulus, at the legs' tips)
// and Zx about x; Iy, Wy, Zy about y. x is the centroid's distance from the
// flange's outer face, Y0 = x − e/2 the distance from the centroid to the
// shear centre (on the flange's mid-line), as S and βx read them. It is
// twice the single angle's. rt, which that limit state does not read, by
// the catalogue's definition: radius of gyration about y of the flange and a
// third of the compressed web (between the flange and the centroid).
struct DuplaFlexao {
    double Ag = 0, Ix = 0, Iy = 0, Wx = 0, Wy = 0, Zx = 0, Zy = 0, x = 0, Y0 = 0, It = 0, rt = 0;
};
DuplaFlexao doubleAngleFlexure(const NominalShape& angle, double ItOfOne, double gap);

// Steel density, kg/m³, for the mass per metre.
constexpr double kSteelDensity = 7850.0;

// Properties of a shape, cm units. Not applicable: 0 (rt, d', d'/tw of the
// angles).
struct ShapeProperties {
    double mass = 0;                 // kg/m, from A and the steel density
    double A = 0;                    // cm²
    double xc = 0, yc = 0;           // centroid: U from the back of the web (x̄), L from the heel
    double Ix = 0, Iy = 0;           // cm⁴
    double Wx = 0, Wy = 0;           // cm³, elastic, at the extreme fibre
    double Zx = 0, Zy = 0;           // cm³, plastic
    double rx = 0, ry = 0;           // cm
    double rt = 0;                   // cm, compression flange and a third of the compressed web
    double It = 0;                   // cm⁴, torsion constant (Saint-Venant; open shapes: 0 from shapeProperties)
    double Cw = 0;                   // cm⁶, warping constant
    double flangeSlenderness = 0;    // bf/2tf (W, HP, I), bf/tf (U), d/t (L, TC), (bf − 3t)/t (TR)
    double dPrime = 0;               // cm, straight part of the web between the fillets
    double webSlenderness = 0;       // d'/tw
    // Angles (L) only: the principal axes through the centroid, w of the
    // largest and z of the smallest second moment; `alpha` the angle from
    // the x axis (the leg bf) to w, degrees, counter-clockwise. 0 for the
    // other series, whose x and y are principal.
    double Iw = 0, Iz = 0;           // cm⁴
    double rz = 0;                   // cm
    double alpha = 0;                // degrees
};

// Principal second moments of a section from those about centroidal x, y
// and its product of inertia Ixy = ∫xy dA: the largest (major axis w), the
// smallest (minor z) and the angle from x to w, degrees, counter-clockwise,
// in (−90, 90].
struct EixosPrincipais {
    double Iw = 0, Iz = 0, alpha = 0;
};
EixosPrincipais eixosPrincipais(double Ix, double Iy, double Ixy);

ShapeProperties shapeProperties(const NominalShape& shape);
