// The catalogue of rolled shapes: the rows of data/perfis.csv, in the file's
// order, and their properties, computed once at build time (shapeProperties
// on each row, the torsion constant by its own solver).
#pragma once

#include "Families.h"

#include <string>
#include <vector>

struct CatalogueEntry {
    NominalShape shape;
    ShapeProperties properties;
};

const std::vector<CatalogueEntry>& catalogue();

// The entry with this designation (as the catalogue writes it), or nullptr.
const CatalogueEntry* findShape(const std::string& designation);

// Whether a designation answers the text typed in a search box: the text,
// without spaces, appears in the designation without spaces, ignoring case
// and reading a point as the decimal comma ("310" and "w310x52" both find
// "W 310 x 52,0"; "52.0" finds it too).
bool matchesSearch(const std::string& designation, const std::string& text);

// Every shape of the catalogue with its computed properties, as CSV for
// scripts: a header naming each column with its unit, then one row per shape
// in the catalogue's order; numbers with a decimal point, exact to the last
// digit of a double; designations quoted (they hold a decimal comma).
std::string catalogueCsv();
