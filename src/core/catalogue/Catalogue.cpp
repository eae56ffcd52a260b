/*
 * Joins parallel tables, row by row, into one list of shapes built on first use, then answers
 * exact lookups, loose text searches and a CSV export from that list. Each entry's inch name is
 * worked out once during the build and stored, so the search and the export read it instead of
 * deriving it again. A search puts both sides through the same normalisation before comparing,
 * while an exact lookup compares the designation as stored.
 */
#include "Catalogue.h"

#include "CatalogueData.h"
#include "CatalogueProperties.h"
#include "CatalogueTorsion.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace {
// The inch marks a keyboard or a pasted table may give, as one ".
std::string plainInchMarks(std::string text)
{
    // The search resumes one past the match because the mark has by then shrunk to a single byte.
    for (const char* mark : {"\u2033", "\u201D", "\u201C", "''"}) {
        const std::string m(mark);
        for (std::size_t at = text.find(m); at != std::string::npos; at = text.find(m, at + 1))
            text.replace(at, m.size(), "\"");
    }
    return text;
}

// Drops whitespace, lowers case and turns points into commas, so "W 150 x 13.0" and "w150x13,0"
// compare equal. The casts matter: a negative char, as in UTF-8 text, is undefined for isspace and
// tolower.
std::string normalised(const std::string& raw)
{
    std::string out;
    for (const char ch : plainInchMarks(raw)) {
        if (std::isspace(static_cast<unsigned char>(ch)))
            continue;
        out.push_back(ch == '.' ? ',' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    }
    return out;
}

std::vector<CatalogueEntry> build()
{
    std::vector<CatalogueEntry> entries;
    entries.reserve(kCatalogueRowCount);
    for (int i = 0; i < kCatalogueRowCount; ++i) {
        const CatalogueRow& r = kCatalogueRows[i];
        NominalShape shape{r.series, r.designation, r.d, r.bf, r.tw, r.tf, r.R};
        ShapeProperties properties;
        // The macro list reads one column per field, so its order must be the column order of the
        // table.
        const double* column = kCatalogueProperties[i];
#define TARVENA_READ(field) properties.field = *column++;
        TARVENA_CATALOGUE_PROPERTIES(TARVENA_READ)
#undef TARVENA_READ
        properties.It = kCatalogueTorsion[i];
        // Must come before the next line, which moves the shape away.
        std::string inches = inchName(shape);
        entries.push_back({std::move(shape), properties, std::move(inches)});
    }
    return entries;
}
}  // namespace

// The list never changes after the first call, so references to it and pointers from findShape
// stay valid.
const std::vector<CatalogueEntry>& catalogue()
{
    static const std::vector<CatalogueEntry> entries = build();
    return entries;
}

const CatalogueEntry* findShape(const std::string& designation)
{
    for (const CatalogueEntry& e : catalogue())
        if (e.shape.designation == designation)
            return &e;
    return nullptr;
}

// Substring match; a text that is empty or all spaces matches every designation.
bool matchesSearch(const std::string& designation, const std::string& text)
{
    return normalised(designation).find(normalised(text)) != std::string::npos;
}

bool matchesSearch(const CatalogueEntry& entry, const std::string& text)
{
    return matchesSearch(entry.shape.designation, text) ||
           (!entry.inchName.empty() && matchesSearch(entry.inchName, text));
}

namespace {
// mm as inches in sixteenths, reduced: "3", "3/16", "1 1/2"; empty when not
// a whole number of sixteenths.
std::string inches(double mm)
{
    // 38.1 mm gives 24 sixteenths, hence 1 1/2". The 0.02 tolerance, about 0.03 mm, accepts
    // rounded sizes: 4.76 mm gives 2.998 and passes as 3/16", while 4.8 mm gives 3.024 and is
    // refused.
    const double sixteenths = mm / 25.4 * 16;
    const long n = std::lround(sixteenths);
    if (n <= 0 || std::fabs(sixteenths - static_cast<double>(n)) > 0.02)
        return {};
    const long whole = n / 16;
    long num = n % 16, den = 16;
    // Halving is enough to reduce, as 16 has no other prime factor; the num > 0 test keeps a zero
    // from looping forever.
    while (num > 0 && num % 2 == 0) {
        num /= 2;
        den /= 2;
    }
    std::string text = whole > 0 ? std::to_string(whole) : std::string();
    if (num > 0)
        text += (text.empty() ? "" : " ") + std::to_string(num) + "/" + std::to_string(den);
    return text + "\"";
}
}  // namespace

std::string inchName(const NominalShape& shape)
{
    const std::string series = seriesName(shape.series);
    switch (shape.series) {
    case Series::W:
    case Series::HP:
    case Series::TC:
    case Series::TR: return {};
    case Series::I:
    case Series::U: {
        // The nominal height of the designation ("I 508": 20", whatever
        // the rolled depth), then its mass.
        const std::size_t x = shape.designation.rfind(" x ");
        const std::size_t start = shape.designation.find(' ');
        // Also keeps the length x - start - 1 below from wrapping round when nothing stands
        // between the two spaces.
        if (x == std::string::npos || start == std::string::npos || start >= x)
            return {};
        std::string nominal = shape.designation.substr(start + 1, x - start - 1);
        // from_chars takes only a point as decimal mark, and the whole text must be consumed for
        // the height to count.
        std::replace(nominal.begin(), nominal.end(), ',', '.');
        double mm = 0;
        const auto read = std::from_chars(nominal.data(), nominal.data() + nominal.size(), mm);
        const std::string d = read.ec == std::errc() && read.ptr == nominal.data() + nominal.size()
                                  ? inches(mm)
                                  : std::string();
        if (d.empty())
            return {};
        // The tail from " x " on is kept as it stands, so 508 becomes 20" and the mass is
        // unchanged.
        return series + " " + d + shape.designation.substr(x);
    }
    case Series::L: {
        const std::string a = inches(shape.d), b = inches(shape.bf), t = inches(shape.tf);
        if (a.empty() || b.empty() || t.empty())
            return {};
        // Equal legs are written once: 50.8 x 50.8 x 4.76 gives 2" x 3/16".
        return series + " " + a + (shape.d == shape.bf ? "" : " x " + b) + " x " + t;
    }
    }
    return {};
}

std::string catalogueCsv()
{
    // Shortest text that reads back as the same double, with a point in any locale, so a number
    // never splits a column.
    const auto number = [](double v) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        return std::string(buffer, end);
    };
    // These headings must keep the order of the values written below; rows without principal axes
    // leave those four cells empty to stay aligned.
    std::string csv =
        "designacao,serie,A (cm²),Ix (cm⁴),Wx (cm³),Zx (cm³),rx (cm),Iy (cm⁴),Wy (cm³),Zy (cm³),ry (cm),"
        "rt (cm),It (cm⁴),Cw (cm⁶),massa (kg/m),xc (cm),yc (cm),b/t da mesa,d'/tw,Iw (cm⁴),Iz (cm⁴),rz (cm),"
        "alfa (graus),polegadas\n";
    for (const CatalogueEntry& e : catalogue()) {
        const ShapeProperties& p = e.properties;
        csv += '"' + e.shape.designation + "\"," + seriesName(e.shape.series);
        for (const double v : {p.A, p.Ix, p.Wx, p.Zx, p.rx, p.Iy, p.Wy, p.Zy, p.ry, p.rt, p.It, p.Cw, p.mass, p.xc,
                               p.yc, p.flangeSlenderness, p.webSlenderness})
            csv += ',' + number(v);
        // The principal axes of the angles (the other series' x and y are).
        if (e.shape.series == Series::L)
            for (const double v : {p.Iw, p.Iz, p.rz, p.alpha})
                csv += ',' + number(v);
        else
            csv += ",,,,";
        // A quoted field doubles its quotes: the inch marks.
        csv += ',';
        if (!e.inchName.empty()) {
            std::string quoted;
            for (const char ch : e.inchName)
                quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            csv += '"' + quoted + '"';
        }
        csv += '\n';
    }
    return csv;
}
