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
    std::string inchName;  // as the Brazilian tables name the inch series; empty for W and HP
};

const std::vector<CatalogueEntry>& catalogue();

// The entry with this designation (as the catalogue writes it), or nullptr.
const CatalogueEntry* findShape(const std::string& designation);

// Whether a designation answers the text typed in a search box: the text,
// without spaces, appears in the designation without spaces, ignoring case
// and reading a point as the decimal comma ("310" and "w310x52" both find
// "W 310 x 52,0"; "52.0" finds it too). The inch mark may be typed as ",
// ″ or two apostrophes.
bool matchesSearch(const std::string& designation, const std::string& text);
// The same against the shape's designation or its inch name ("I 3"" and
// "I 3" x 8,48" find "I 76,2 x 8,48").
bool matchesSearch(const CatalogueEntry& entry, const std::string& text);

// The inch name of an I, U or L shape from its nominal dimensions, each a
// whole number of sixteenths of an inch: "I 3" x 8,48" (the nominal height
// and the mass of the designation), "U 6" x 12,2", "L 2" x 3/16"" (equal legs),
// "L 3" x 2" x 3/16"". Empty for W and HP, and when a dimension is not in
// inches.
std::string inchName(const NominalShape& shape);

// Every shape of the catalogue with its computed properties, as CSV for
// scripts: a header naming each column with its unit, then one row per shape
// in the catalogue's order; numbers with a decimal point, exact to the last
// digit of a double; designations quoted (they hold a decimal comma), and
// the inch names (their marks doubled).
std::string catalogueCsv();
