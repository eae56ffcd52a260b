// Shear strength: the nominal shear resistance of the current section along
// x and y, by the plastic shear area or by the web's buckling ranges, with
// the range text of the web. Units: cm, kN/cm², kN.
#pragma once

#include "Anexo_D.h"

struct DesignCase;
class UserDialogs;

// Nominal shear resistance along x, kN. Sets Aw and Intervalo_Vx (cleared by
// the plastic method). A slender web with too large a/h shows its message,
// asks for a new stiffener spacing and gives 0, leaving the text as it was.
// Keeps the record in Registros.cisalhamentoX.
double Cisalhamento_X(DesignCase& dc, UserDialogs& ui);
// The same along y, with Intervalo_Vy and Registros.cisalhamentoY.
double Cisalhamento_Y(DesignCase& dc, UserDialogs& ui);

// The same as records, for a section, the steel fy (kN/cm²) and the
// stiffener spacing a (cm); the message, if any, is in the record.
RegistroCisalhamento Cisalhamento_X(const SecaoMomento& s, double fy, double a);
RegistroCisalhamento Cisalhamento_Y(const SecaoMomento& s, double fy, double a);

// The web method at one web slenderness h/tw, for a panel of aspect a/h, a
// shear area Aw (cm²) and the steel fy (kN/cm²); the same evaluation as the
// two routines above, which add the message and the range text.
struct CisalhamentoAlma {
    // So slender a web needs its stiffeners closer: no resistance here.
    bool aHAlta = false;
    double k = 0;         // buckling coefficient of the panel
    double lambda_p = 0;  // plastic limit of h/tw
    double lambda_r = 0;  // elastic limit of h/tw
    double Vpl = 0;       // plastic shear force 0.6·Aw·fy, kN
    double Vn = 0;        // nominal shear resistance, kN
    Faixa faixa = Faixa::Plastica;
};
CisalhamentoAlma Cisalhamento_Alma(double h_tw, double a_h, double Aw, double fy);

namespace MensagemCisalhamento {
extern const char* const RelacaoAHAlta;
}  // namespace MensagemCisalhamento
