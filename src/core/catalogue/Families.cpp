#include "Families.h"

#include "SectionProperties.h"
#include "core/app/Checked.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Inner faces of the flanges of the I and U series: 1 in 6.
constexpr double kFlangeSlope = 1.0 / 6.0;
// The flange toes of the I and U series are rounded where the sloped face
// meets the tip. The tables give no radius for it; half the root fillet, the
// usual proportion of sloped-flange sections, is taken.
constexpr double kToeRadiusPerRootRadius = 0.5;

double sq(double v) { return v * v; }
double cube(double v) { return v * v * v; }
double fourth(double v) { return sq(sq(v)); }

// Dimensions in cm.
struct Dims {
    double d, bf, tw, tf, R;
};
Dims inCm(const NominalShape& s) { return {s.d / 10, s.bf / 10, s.tw / 10, s.tf / 10, s.R / 10}; }

// Thickness of a sloped flange at its toe and at the face of the web, from
// the mean thickness tf measured halfway along an outstand of length b.
double toeThickness(double tf, double b) { return tf - kFlangeSlope * b / 2; }
double rootThickness(double tf, double b) { return tf + kFlangeSlope * b / 2; }
// Outstand of each flange half of the I, and of the U's flange.
double outstandI(const Dims& s) { return (s.bf - s.tw) / 2; }
double outstandU(const Dims& s) { return s.bf - s.tw; }

// Distance from the face of the web to where a root fillet of radius R meets
// the web, for a flange face that meets the web square (slope 0) or sloped.
double filletReach(double R, double slope)
{
    const double half = (std::acos(-1.0) / 2 + std::atan(slope)) / 2;
    return R / std::tan(half);
}

// W and HP have square toes (toe radius 0), I rounded ones.
Outline outlineI(const Dims& s, double tToe, double tRoot, double r)
{
    const double h = s.d / 2, b = s.bf / 2, w = s.tw / 2, R = s.R;
    return {{roundedPolygon({{{-b, -h}},
                             {{b, -h}},
                             {{b, -h + tToe}, r},
                             {{w, -h + tRoot}, R},
                             {{w, h - tRoot}, R},
                             {{b, h - tToe}, r},
                             {{b, h}},
                             {{-b, h}},
                             {{-b, h - tToe}, r},
                             {{-w, h - tRoot}, R},
                             {{-w, -h + tRoot}, R},
                             {{-b, -h + tToe}, r}})}};
}

Outline outlineU(const Dims& s, double tToe, double tRoot)
{
    const double h = s.d / 2, R = s.R, r = kToeRadiusPerRootRadius * s.R;
    return {{roundedPolygon({{{0, -h}},
                             {{s.bf, -h}},
                             {{s.bf, -h + tToe}, r},
                             {{s.tw, -h + tRoot}, R},
                             {{s.tw, h - tRoot}, R},
                             {{s.bf, h - tToe}, r},
                             {{s.bf, h}},
                             {{0, h}}})}};
}

Outline outlineL(const Dims& s)
{
    const double t = s.tf;
    return {{roundedPolygon({{{0, 0}}, {{s.bf, 0}}, {{s.bf, t}}, {{t, t}, s.R}, {{t, s.d}}, {{0, s.d}}})}};
}

// rt: radius of gyration about the web's axis of the compressed flange and a
// third of the compressed half of the web, hw/6 (hw between the flanges), as
// plates without fillets, the way the makers' tables give it. The U's
// flange runs from the back of the web (x = 0) to its toe.
double rtI(const Dims& s, double hw)
{
    const double w = s.tw / 2;
    return radiusAboutOwnVerticalAxis({{rectangle(-s.bf / 2, 0, s.bf / 2, s.tf), rectangle(-w, -hw / 6, w, 0)}});
}
double rtU(const Dims& s, double hw)
{
    return radiusAboutOwnVerticalAxis({{rectangle(0, 0, s.bf, s.tf), rectangle(0, -hw / 6, s.tw, 0)}});
}

}  // namespace

const char* seriesName(Series s)
{
    switch (s) {
    case Series::W: return "W";
    case Series::HP: return "HP";
    case Series::I: return "I";
    case Series::U: return "U";
    case Series::L: return "L";
    case Series::TC: return "TC";
    case Series::TR: return "TR";
    }
    return "";
}

Outline shapeOutline(const NominalShape& shape)
{
    const Dims s = inCm(shape);
    switch (shape.series) {
    case Series::W:
    case Series::HP: return outlineI(s, s.tf, s.tf, 0);
    case Series::I:
        return outlineI(s, toeThickness(s.tf, outstandI(s)), rootThickness(s.tf, outstandI(s)),
                        kToeRadiusPerRootRadius * s.R);
    case Series::U: return outlineU(s, toeThickness(s.tf, outstandU(s)), rootThickness(s.tf, outstandU(s)));
    case Series::L: return outlineL(s);
    case Series::TC: return {{circle({0, 0}, s.d / 2, false), circle({0, 0}, s.d / 2 - s.tf, true)}};
    case Series::TR: {
        const double h = s.d / 2, b = s.bf / 2, t = s.tf, ri = std::fmax(0.0, s.R - t);
        Contour inner = roundedPolygon({{{-b + t, -h + t}, ri}, {{b - t, -h + t}, ri}, {{b - t, h - t}, ri},
                                        {{-b + t, h - t}, ri}});
        std::reverse(inner.begin(), inner.end());  // a hole runs clockwise
        return {{roundedPolygon({{{-b, -h}, s.R}, {{b, -h}, s.R}, {{b, h}, s.R}, {{-b, h}, s.R}}), inner}};
    }
    }
    return {};
}

Outline doubleAngleOutline(const NominalShape& angle, double gap)
{
    Outline pair;
    for (const Contour& c : outlineL(inCm(angle)).contours) {
        Contour right, left;
        for (const Point& p : c)
            right.push_back({p.x + gap / 2, p.y});
        // The mirror image runs clockwise; reversed, it encloses steel again.
        for (auto it = c.rbegin(); it != c.rend(); ++it)
            left.push_back({-it->x - gap / 2, it->y});
        pair.contours.push_back(std::move(right));
        pair.contours.push_back(std::move(left));
    }
    return pair;
}

DuplaFlexao doubleAngleFlexure(const NominalShape& angle, double ItOfOne, double gap)
{
    const Outline pair = doubleAngleOutline(angle, gap);
    const SectionProperties p = sectionProperties(pair);
    const double e = angle.tf / 10;  // mm to cm
    DuplaFlexao d;
    d.Ag = p.A;
    d.Ix = p.Ix;
    d.Iy = p.Iy;
    d.Wx = p.Wx;
    d.Wy = p.Wy;
    d.Zx = p.Zx;
    d.Zy = p.Zy;
    d.x = p.yc;  // the heels on y = 0
    d.Y0 = p.yc - e / 2;
    d.It = cfinite(2 * ItOfOne);
    d.rt = radiusAboutOwnVerticalAxis(clip(pair, Coordinate::Y, e + (p.yc - e) / 3, false));
    return d;
}

EixosPrincipais eixosPrincipais(double Ix, double Iy, double Ixy)
{
    EixosPrincipais e;
    const double media = (Ix + Iy) / 2;
    const double raio = std::hypot((Ix - Iy) / 2, Ixy);
    e.Iw = media + raio;
    e.Iz = media - raio;
    // I(θ) = media + (Ix − Iy)/2·cos 2θ − Ixy·sin 2θ is largest where
    // tan 2θ = −2·Ixy / (Ix − Iy).
    if (raio > 0)
        e.alpha = std::atan2(-Ixy, (Ix - Iy) / 2) / 2 * 180 / 3.14159265358979323846;
    if (e.alpha <= -90)
        e.alpha += 180;
    return e;
}

ShapeProperties shapeProperties(const NominalShape& shape)
{
    const Dims s = inCm(shape);
    const Outline outline = shapeOutline(shape);
    const SectionProperties g = sectionProperties(outline);

    ShapeProperties p;
    p.A = g.A;
    p.mass = g.A * 1e-4 * kSteelDensity;
    p.xc = g.xc;
    p.yc = g.yc;
    p.Ix = g.Ix;
    p.Iy = g.Iy;
    p.Wx = g.Wx;
    p.Wy = g.Wy;
    p.Zx = g.Zx;
    p.Zy = g.Zy;
    p.rx = g.rx;
    p.ry = g.ry;

    // It is solved on the outline at build time (the catalogue fills it).
    // Cw about the shear centre of the thin-walled section (flange and web
    // mid-planes).
    switch (shape.series) {
    case Series::W:
    case Series::HP: {
        const double hw = s.d - 2 * s.tf;
        p.rt = rtI(s, hw);
        p.Cw = s.tf * cube(s.bf) * sq(s.d - s.tf) / 24;
        p.flangeSlenderness = cdiv(s.bf, 2 * s.tf);
        p.dPrime = hw - 2 * s.R;
        break;
    }
    case Series::I: {
        const double bo = outstandI(s);
        const double tRoot = rootThickness(s.tf, bo);
        const double hw = s.d - 2 * s.tf;
        p.rt = rtI(s, hw);
        // Iy·h0²/4, with the Iy of the sloped flanges as they are.
        p.Cw = g.Iy * sq(s.d - s.tf) / 4;
        p.flangeSlenderness = cdiv(s.bf, 2 * s.tf);
        p.dPrime = s.d - 2 * (tRoot + filletReach(s.R, kFlangeSlope));
        break;
    }
    case Series::U: {
        const double bo = outstandU(s);
        const double tRoot = rootThickness(s.tf, bo);
        const double hw = s.d - 2 * s.tf;
        p.rt = rtU(s, hw);
        // Channel of mid-planes: flanges b long, web h high.
        const double b = s.bf - s.tw / 2, h = s.d - s.tf;
        p.Cw = s.tf * cube(b) * sq(h) / 12 * (3 * b * s.tf + 2 * h * s.tw) / (6 * b * s.tf + h * s.tw);
        p.flangeSlenderness = cdiv(s.bf, s.tf);
        p.dPrime = s.d - 2 * (tRoot + filletReach(s.R, kFlangeSlope));
        break;
    }
    case Series::L: {
        const double t = s.tf;
        // One leg whole, the other from the face of the first.
        p.Cw = cube(t) / 36 * (cube(s.d - t / 2) + cube(s.bf - t / 2));
        p.flangeSlenderness = cdiv(s.d, t);
        const EixosPrincipais e = eixosPrincipais(g.Ix, g.Iy, g.Ixy);
        p.Iw = e.Iw;
        p.Iz = e.Iz;
        p.rz = std::sqrt(cdiv(e.Iz, g.A));
        p.alpha = e.alpha;
        break;
    }
    // Closed sections: Bredt on the wall's mid-line, exact for the ring; no
    // warping to speak of (Cw 0).
    case Series::TC: {
        const double ro = s.d / 2, ri = ro - s.tf;
        p.It = std::acos(-1.0) * (fourth(ro) - fourth(ri)) / 2;
        p.flangeSlenderness = cdiv(s.d, s.tf);
        break;
    }
    case Series::TR: {
        const double pi = std::acos(-1.0), t = s.tf, rm = std::fmax(0.0, s.R - t / 2);
        const double am = (s.bf - t) * (s.d - t) - (4 - pi) * sq(rm);
        const double pm = 2 * (s.bf - t) + 2 * (s.d - t) - (8 - 2 * pi) * rm;
        p.It = cdiv(4 * sq(am) * t, pm);
        p.flangeSlenderness = cdiv(s.bf - 3 * t, t);
        break;
    }
    }
    p.webSlenderness = p.dPrime > 0 ? cdiv(p.dPrime, s.tw) : 0;
    return p;
}
