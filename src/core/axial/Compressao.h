// Compression resistance about both axes, 0.9·rho·Q·Ag·fy (kN). Run by the
// compression results window and by bending with compression.
#pragma once

#include <string>

#include "core/records/Registros.h"

struct DesignCase;
class UserDialogs;

// Runs Fator_Q, then the buckling reduction about x and about y, and writes
// Nn_x and Nn_y. Where an axis's reduced slenderness is below 0.2 it warns
// the user and asks whether to go on with the same section: Yes takes
// rho = 1; No runs ui.declineSection() (whose windows set the stage) and
// ends the operation, which returns Abandonada (the axes not reached keep
// their previous results). Keeps the records in Registros.compressao.
DesfechoCompressao Resistencia_Compressao(DesignCase& dc, UserDialogs& ui);
// The same calculation and questions as an outcome only: Abandonada when the
// user declined, with no step run; the caller navigates after it returns.
DesfechoCompressao Desfecho_Compressao(DesignCase& dc, UserDialogs& ui);

// The below-0.2 warnings, exactly as the user sees them.
std::string avisoEsbeltezX(const DesignCase& dc, char decimalSeparator);
std::string avisoEsbeltezY(const DesignCase& dc, char decimalSeparator);
