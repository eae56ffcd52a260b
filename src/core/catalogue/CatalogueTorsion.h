// The torsion constants of the catalogue's rows, solved at build time
// (GeraTorcao.cpp), in the order of kCatalogueRows; the tubes' from their
// family's closed-section formula.
#pragma once

extern const double kCatalogueTorsion[];  // cm⁴
extern const int kCatalogueTorsionCount;
