// The properties of the catalogue's rows, computed at build time
// (GeraPropriedades.cpp) in the order of kCatalogueRows: computing them in
// the program would cost every first opening of the catalogue tens of
// milliseconds. It comes from its own table (CatalogueTorsion.h).
#pragma once

// The fields of ShapeProperties the table holds, in its columns' order.
#define TARVENA_CATALOGUE_PROPERTIES(X) \
    X(mass) X(A) X(xc) X(yc) X(Ix) X(Iy) X(Wx) X(Wy) X(Zx) X(Zy) X(rx) X(ry) X(rt) X(Cw) \
    X(flangeSlenderness) X(dPrime) X(webSlenderness) X(Iw) X(Iz) X(rz) X(alpha)

#define TARVENA_CATALOGUE_COUNT_ONE(field) +1
constexpr int kCataloguePropertyCount = 0 TARVENA_CATALOGUE_PROPERTIES(TARVENA_CATALOGUE_COUNT_ONE);
#undef TARVENA_CATALOGUE_COUNT_ONE

extern const double kCatalogueProperties[][kCataloguePropertyCount];
extern const int kCataloguePropertiesCount;
