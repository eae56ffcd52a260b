// Moment strength by annex D: the nominal moment resistances about x and y
// of the current section by lateral-torsional buckling (FLT), flange local
// buckling (FLM) and web local buckling (FLA), each with the text of the
// slenderness range it fell in. Units: cm, kN/cm², kN.cm.
#pragma once

#include <string>

struct DesignCase;
class UserDialogs;

// Mnx and Mny (kN.cm) of the current Tipo_Perfil, with the six limit-state
// values and range texts; clears those (and Mny) first, so nothing of an
// earlier run is ever shown.
void Momento_Resistente(DesignCase& dc, UserDialogs& ui);

// The six limit states of the current Tipo_Perfil: nominal moment, kN.cm.
// Each writes its range text (Intervalo_FLT_x, ...). A section type that has
// no such routine gives 0 and writes nothing.
double FLT_X(DesignCase& dc, UserDialogs& ui);
double FLM_X(DesignCase& dc, UserDialogs& ui);
double FLA_X(DesignCase& dc, UserDialogs& ui);
double FLT_Y(DesignCase& dc, UserDialogs& ui);
double FLM_Y(DesignCase& dc, UserDialogs& ui);
double FLA_Y(DesignCase& dc, UserDialogs& ui);

// Slender web (λ > λr in FLA_X) of the I/H and U sections: nominal moment
// about x, kN.cm. Never negative: a kpg below zero is outside the standard's
// procedure; the user is told and the result is 0.
double Viga_Esbelta(DesignCase& dc, UserDialogs& ui);

// Effective sections of the elastic flange ranges: store b_ef, I_ef, W_ef and
// return W_ef (cm³). Box about x (flanges), box about y (webs), U about y.
double Wef_Caixao_X(DesignCase& dc);
double Wef_Caixao_Y(DesignCase& dc);
double Wef_U_Y(DesignCase& dc);

// Monosymmetry of the double angles (types 5, 6) for their lateral-torsional
// buckling: S (cm⁵) and βx (cm), the sign of S/Ix by Mesa_Comprimida.
double S_Cantoneiras(const DesignCase& dc);
double betax_Cantoneiras(const DesignCase& dc);

// Range of a slenderness in the three-range scheme: plastic λ ≤ λp,
// inelastic λp < λ ≤ λr, elastic λ > λr.
enum class Faixa { Plastica, Inelastica, Elastica };
Faixa faixa(double lambda, double lambda_p, double lambda_r);

// Range text, λ with two decimals: "l = 39,22 < lr", "lr < l = 78,44 < lt",
// "lt < l = 209,17" (shown with Greek letters by the results windows).
std::string textoIntervalo(Faixa f, double lambda, char decimalSeparator);

// Messages of the moment routines.
namespace MensagemMomento {
extern const char* const AlmaEsbeltaY;
extern const char* const ElementoEsbeltoX;
extern const char* const MesaCantoneira;
extern const char* const KpgNegativo;
extern const char* const TuboEsbelto;
}  // namespace MensagemMomento
