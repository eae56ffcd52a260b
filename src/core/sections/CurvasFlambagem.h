// Buckling-curve assignment: every section window sets the pair alpha_x,
// alpha_y (the imperfection coefficient of the column curve about X and Y)
// from one rule table, keyed by the section type and the window group,
// which the flexural-buckling reduction later reads.
#pragma once

#include "core/sections/Secao.h"

struct DesignCase;

// Imperfection coefficients of the column curves a, b, c and d.
namespace Curva {
constexpr double a = 0.158;
constexpr double b = 0.281;
constexpr double c = 0.384;
constexpr double d = 0.572;
}  // namespace Curva

// Flange-thickness limit of the rolled and welded I/H rows (40 mm), cm.
constexpr double espessuraLimiteMesa = 4.0;
// Height-to-width ratio that separates the two thin-flange rolled I/H rows;
// compared in extended precision against the double quotient H/B.
constexpr long double relacaoLimiteHB = 1.2L;

// Which row of a type applies.
enum class CondicaoCurva {
    Sempre,           // the only row of the type
    HB_Alto_Fino,     // rolled I/H: H/B > 1.2 and D <= 4
    HB_Baixo_Fino,    // rolled I/H: H/B <= 1.2 and D <= 4
    Mesa_Grossa,      // rolled I/H: D > 4
    Soldado_Fino,     // welded I/H: tf <= 4
    Soldado_Grosso,   // welded I/H: tf > 4
};

// One row of the rule table.
struct RegraCurva {
    int tipoPerfil;
    GrupoSecao grupo;  // the window group whose section window applies the row
    CondicaoCurva condicao;
    double alpha_x;
    double alpha_y;
};

// The whole rule table, axial and flexure windows.
extern const RegraCurva regrasCurva[];
extern const int numeroRegrasCurva;

// Sets alpha_x and alpha_y by the rows of the section type in the window
// group, reading that group's own dimensions (Perfil_H_Lam or
// Perfil_H_Lam_Flexao, Perfil_H_Soldado or Perfil_H_Soldado_Flexao). The
// rolled I/H rule divides H by B first, so B = 0 stops with a
// FloatingPointFault. Returns false (pair unchanged) for a type the group
// has no window for.
bool Curva_Flambagem(DesignCase& dc, int tipoPerfil, GrupoSecao grupo);

// The two decisions on their own, for the tests and for the windows that
// hold the dimensions elsewhere.
CondicaoCurva condicaoHLaminado(double H, double B, double D);
CondicaoCurva condicaoHSoldado(double tf);
