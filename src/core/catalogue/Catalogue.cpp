#include "Catalogue.h"

#include "CatalogueData.h"
#include "CatalogueProperties.h"
#include "CatalogueTorsion.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace {
std::string normalised(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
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
        const double* column = kCatalogueProperties[i];
#define TARVENA_READ(field) properties.field = *column++;
        TARVENA_CATALOGUE_PROPERTIES(TARVENA_READ)
#undef TARVENA_READ
        properties.It = kCatalogueTorsion[i];
        entries.push_back({std::move(shape), properties});
    }
    return entries;
}
}  // namespace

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

bool matchesSearch(const std::string& designation, const std::string& text)
{
    return normalised(designation).find(normalised(text)) != std::string::npos;
}

std::string catalogueCsv()
{
    const auto number = [](double v) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        return std::string(buffer, end);
    };
    std::string csv =
        "designacao,serie,A (cm²),Ix (cm⁴),Wx (cm³),Zx (cm³),rx (cm),Iy (cm⁴),Wy (cm³),Zy (cm³),ry (cm),"
        "rt (cm),It (cm⁴),Cw (cm⁶)\n";
    for (const CatalogueEntry& e : catalogue()) {
        const ShapeProperties& p = e.properties;
        csv += '"' + e.shape.designation + "\"," + seriesName(e.shape.series);
        for (const double v : {p.A, p.Ix, p.Wx, p.Zx, p.rx, p.Iy, p.Wy, p.Zy, p.ry, p.rt, p.It, p.Cw})
            csv += ',' + number(v);
        csv += '\n';
    }
    return csv;
}
