// The rows of the catalogue file as the build compiles them in
// (cmake/CatalogueData.cmake writes the table from data/perfis.csv).
#pragma once

#include "Families.h"

struct CatalogueRow {
    Series series;
    const char* designation;
    double d, bf, tw, tf, R;  // mm
};

extern const CatalogueRow kCatalogueRows[];
extern const int kCatalogueRowCount;
