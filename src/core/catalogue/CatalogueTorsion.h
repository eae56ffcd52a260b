// The torsion constants of the catalogue's rows, solved at build time
// (GeraTorcao.cpp), in the order of kCatalogueRows.
#pragma once

extern const double kCatalogueTorsion[];  // cm⁴
extern const int kCatalogueTorsionCount;
