#include "Catalogue.h"

#include "CatalogueData.h"

#include <cctype>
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
        const ShapeProperties properties = shapeProperties(shape);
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
