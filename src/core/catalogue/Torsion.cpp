#include "Torsion.h"

#include <Eigen/Sparse>
#include <Eigen/SparseLU>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace {
struct Edge {
    Point p, q;
};

std::vector<Edge> edgesOf(const Outline& outline)
{
    std::vector<Edge> edges;
    for (const Contour& c : outline.contours)
        for (std::size_t i = 0; i < c.size(); ++i)
            edges.push_back({c[i], c[(i + 1) % c.size()]});
    return edges;
}

// Grid lines: through every coordinate where an axis-parallel edge lies or
// ends (the flange faces, the web faces, where the fillets start), each band
// between two of them cut into equal steps no longer than `spacing`.
std::vector<double> gridLines(std::vector<double> breaks, double spacing)
{
    std::sort(breaks.begin(), breaks.end());
    std::vector<double> merged;
    for (const double b : breaks)
        if (merged.empty() || b - merged.back() > 0.05 * spacing)
            merged.push_back(b);
    std::vector<double> lines;
    for (std::size_t i = 0; i + 1 < merged.size(); ++i) {
        const double a = merged[i], b = merged[i + 1];
        const int steps = std::max(1, static_cast<int>(std::ceil((b - a) / spacing - 1e-9)));
        for (int k = 0; k < steps; ++k)
            lines.push_back(a + (b - a) * k / steps);
    }
    lines.push_back(merged.back());
    return lines;
}

// Where the line (coordinate `along` varying, the other fixed at `at`)
// crosses the outline, sorted; edges lying on the line are left out (they
// are boundary, and the crossings at their ends or beyond bound the inside).
std::vector<double> crossings(const std::vector<Edge>& edges, bool row, double at, double tolerance)
{
    std::vector<double> out;
    // An end within the tolerance of the line is on it: the arcs' tangent
    // points come out a rounding away from the straight edges they meet, and
    // the half-open rule must see them where those edges are.
    const auto snapped = [&](double v) { return std::fabs(v - at) <= tolerance ? at : v; };
    for (const Edge& e : edges) {
        const double p0 = snapped(row ? e.p.y : e.p.x), q0 = snapped(row ? e.q.y : e.q.x);
        const double p1 = row ? e.p.x : e.p.y, q1 = row ? e.q.x : e.q.y;
        if (std::fabs(q0 - p0) <= tolerance)
            continue;
        if ((p0 <= at && at < q0) || (q0 <= at && at < p0))
            out.push_back(p1 + (at - p0) / (q0 - p0) * (q1 - p1));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Inside by the even–odd rule, and farther than `margin` from a crossing.
bool insideLine(const std::vector<double>& cross, double v, double margin)
{
    const auto upper = std::upper_bound(cross.begin(), cross.end(), v);
    const std::size_t k = static_cast<std::size_t>(upper - cross.begin());
    if (k % 2 == 0 || upper == cross.end())
        return false;
    return v - *(upper - 1) > margin && *upper - v > margin;
}

// Distance from v to the nearest crossing below (or above) it on the line,
// capped at `step`.
double toBoundary(const std::vector<double>& cross, double v, bool below, double step)
{
    const auto upper = std::upper_bound(cross.begin(), cross.end(), v);
    if (below)
        return upper == cross.begin() ? step : std::min(step, v - *(upper - 1));
    return upper == cross.end() ? step : std::min(step, *upper - v);
}

bool onHorizontalEdge(const std::vector<Edge>& edges, double x, double y, double tolerance)
{
    for (const Edge& e : edges)
        if (std::fabs(e.q.y - e.p.y) <= tolerance && std::fabs(e.p.y - y) <= tolerance &&
            x >= std::min(e.p.x, e.q.x) - tolerance && x <= std::max(e.p.x, e.q.x) + tolerance)
            return true;
    return false;
}

bool onVerticalEdge(const std::vector<Edge>& edges, double x, double y, double tolerance)
{
    for (const Edge& e : edges)
        if (std::fabs(e.q.x - e.p.x) <= tolerance && std::fabs(e.p.x - x) <= tolerance &&
            y >= std::min(e.p.y, e.q.y) - tolerance && y <= std::max(e.p.y, e.q.y) + tolerance)
            return true;
    return false;
}
}  // namespace

double torsionConstantOnGrid(const Outline& outline, double spacing)
{
    const std::vector<Edge> edges = edgesOf(outline);
    if (edges.size() < 3 || !(spacing > 0))
        throw std::invalid_argument("torsion: empty outline or no grid spacing");

    double scale = 0;
    for (const Edge& e : edges)
        scale = std::max({scale, std::fabs(e.p.x), std::fabs(e.p.y)});
    const double tol = 1e-12 * scale;

    std::vector<double> xBreaks, yBreaks;
    double xmin = edges[0].p.x, xmax = xmin, ymin = edges[0].p.y, ymax = ymin;
    for (const Edge& e : edges) {
        xmin = std::min(xmin, e.p.x);
        xmax = std::max(xmax, e.p.x);
        ymin = std::min(ymin, e.p.y);
        ymax = std::max(ymax, e.p.y);
        if (std::fabs(e.q.y - e.p.y) <= tol) {
            yBreaks.push_back(e.p.y);
            xBreaks.push_back(e.p.x);
            xBreaks.push_back(e.q.x);
        }
        if (std::fabs(e.q.x - e.p.x) <= tol) {
            xBreaks.push_back(e.p.x);
            yBreaks.push_back(e.p.y);
            yBreaks.push_back(e.q.y);
        }
    }
    xBreaks.insert(xBreaks.end(), {xmin, xmax});
    yBreaks.insert(yBreaks.end(), {ymin, ymax});
    const std::vector<double> xs = gridLines(xBreaks, spacing);
    const std::vector<double> ys = gridLines(yBreaks, spacing);
    const std::size_t nx = xs.size(), ny = ys.size();

    std::vector<std::vector<double>> rowCross(ny), colCross(nx);
    for (std::size_t j = 0; j < ny; ++j)
        rowCross[j] = crossings(edges, true, ys[j], tol);
    for (std::size_t i = 0; i < nx; ++i)
        colCross[i] = crossings(edges, false, xs[i], tol);

    // A node closer to the boundary than a thousandth of a step is taken as
    // on it: φ = 0 there, and no equation with a vanishing arm.
    const double margin = 1e-3 * spacing;
    std::vector<Edge> flat;  // axis-parallel edges, where nodes lie on the boundary
    for (const Edge& e : edges)
        if (std::fabs(e.q.y - e.p.y) <= tol || std::fabs(e.q.x - e.p.x) <= tol)
            flat.push_back(e);
    std::vector<int> index(nx * ny, -1);
    int unknowns = 0;
    for (std::size_t j = 0; j < ny; ++j)
        for (std::size_t i = 0; i < nx; ++i)
            if (insideLine(rowCross[j], xs[i], margin) && insideLine(colCross[i], ys[j], margin) &&
                !onHorizontalEdge(flat, xs[i], ys[j], tol) && !onVerticalEdge(flat, xs[i], ys[j], tol))
                index[j * nx + i] = unknowns++;
    if (unknowns == 0)
        throw std::invalid_argument("torsion: grid too coarse for the outline");

    const auto at = [&](std::size_t i, std::size_t j) { return index[j * nx + i]; };
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(static_cast<std::size_t>(unknowns) * 5);
    for (std::size_t j = 0; j < ny; ++j)
        for (std::size_t i = 0; i < nx; ++i) {
            const int p = at(i, j);
            if (p < 0)
                continue;
            // Arms to the four neighbours: the grid step, or the distance to
            // the boundary where the neighbour is not inside.
            const int left = i > 0 ? at(i - 1, j) : -1;
            const int right = i + 1 < nx ? at(i + 1, j) : -1;
            const int down = j > 0 ? at(i, j - 1) : -1;
            const int up = j + 1 < ny ? at(i, j + 1) : -1;
            const double hl = left >= 0 ? xs[i] - xs[i - 1]
                                        : toBoundary(rowCross[j], xs[i], true, i > 0 ? xs[i] - xs[i - 1] : spacing);
            const double hr = right >= 0 ? xs[i + 1] - xs[i]
                                         : toBoundary(rowCross[j], xs[i], false, i + 1 < nx ? xs[i + 1] - xs[i] : spacing);
            const double hd = down >= 0 ? ys[j] - ys[j - 1]
                                        : toBoundary(colCross[i], ys[j], true, j > 0 ? ys[j] - ys[j - 1] : spacing);
            const double hu = up >= 0 ? ys[j + 1] - ys[j]
                                      : toBoundary(colCross[i], ys[j], false, j + 1 < ny ? ys[j + 1] - ys[j] : spacing);
            const double ax = 2 / (hl + hr), ay = 2 / (hd + hu);
            entries.emplace_back(p, p, ax * (1 / hl + 1 / hr) + ay * (1 / hd + 1 / hu));
            if (left >= 0) entries.emplace_back(p, left, -ax / hl);
            if (right >= 0) entries.emplace_back(p, right, -ax / hr);
            if (down >= 0) entries.emplace_back(p, down, -ay / hd);
            if (up >= 0) entries.emplace_back(p, up, -ay / hu);
        }
    Eigen::SparseMatrix<double> a(unknowns, unknowns);
    a.setFromTriplets(entries.begin(), entries.end());
    Eigen::SparseLU<Eigen::SparseMatrix<double>, Eigen::COLAMDOrdering<int>> solver;
    solver.compute(a);
    if (solver.info() != Eigen::Success)
        throw std::runtime_error("torsion: the grid's equations do not factor");
    const Eigen::VectorXd phi = solver.solve(Eigen::VectorXd::Constant(unknowns, 2.0));
    if (solver.info() != Eigen::Success)
        throw std::runtime_error("torsion: the grid's equations do not solve");

    // ∫φ dA: along each row, φ linear between the nodes and zero at the
    // crossings; then across the rows.
    std::vector<double> rowIntegral(ny, 0.0);
    std::vector<std::pair<double, double>> points;
    for (std::size_t j = 0; j < ny; ++j) {
        points.clear();
        for (const double c : rowCross[j])
            points.emplace_back(c, 0.0);
        for (std::size_t i = 0; i < nx; ++i)
            if (at(i, j) >= 0)
                points.emplace_back(xs[i], phi[at(i, j)]);
        std::sort(points.begin(), points.end());
        for (std::size_t k = 0; k + 1 < points.size(); ++k)
            rowIntegral[j] += (points[k + 1].first - points[k].first) * (points[k].second + points[k + 1].second) / 2;
    }
    double integral = 0;
    for (std::size_t j = 0; j + 1 < ny; ++j)
        integral += (ys[j + 1] - ys[j]) * (rowIntegral[j] + rowIntegral[j + 1]) / 2;
    return 2 * integral;
}

double torsionConstant(const Outline& outline, double thickness, int n)
{
    const double coarse = torsionConstantOnGrid(outline, thickness / n);
    const double fine = torsionConstantOnGrid(outline, thickness / (2 * n));
    return (4 * fine - coarse) / 3;
}
