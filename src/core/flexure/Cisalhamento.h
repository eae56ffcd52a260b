// Shear strength: the nominal shear resistance of the current section along
// x and y, by the plastic shear area or by the web's buckling ranges, with
// the range text of the web. Units: cm, kN/cm², kN.
#pragma once

struct DesignCase;
class UserDialogs;

// Nominal shear resistance along x, kN. Sets Aw and Intervalo_Vx (cleared by
// the plastic method). A slender web with too large a/h shows its message,
// asks for a new stiffener spacing and gives 0, leaving the text as it was.
double Cisalhamento_X(DesignCase& dc, UserDialogs& ui);
// The same along y, with Intervalo_Vy.
double Cisalhamento_Y(DesignCase& dc, UserDialogs& ui);

namespace MensagemCisalhamento {
extern const char* const RelacaoAHAlta;
}  // namespace MensagemCisalhamento
