// Moment strength by annex D: the nominal moment resistances about x and y
// of the current section by lateral-torsional buckling (FLT), flange local
// buckling (FLM) and web local buckling (FLA), each with the text of the
// slenderness range it fell in. Units: cm, kN/cm², kN.cm.
//
// Each limit state is a function of the section and the member that returns
// its record (EstadoLimite); the routines on the state run them, copy the
// records into the state's fields and show their messages.
#pragma once

#include <optional>
#include <string>

#include "core/records/Registros.h"
#include "core/sections/Secao.h"

struct DesignCase;
class UserDialogs;

// The member and steel as the moment routines read them.
struct BarraMomento {
    double fy = 0;             // kN/cm²
    double Lbx = 0, Lby = 0;   // unbraced lengths, cm
    double Cb = 0;
    bool mesaComprimida = false;   // double angles: the horizontal legs in compression
    bool flexocompressao = false;  // λp of the webs falls with the axial force
    double Nd = 0;                 // design axial force, kN (its magnitude is taken)
};

// The member as the moment routines read it from the state.
BarraMomento barraMomento(const DesignCase& dc);

// The six limit-state routines of a flexure form, null where the state does
// not apply ("não se aplica"), in the order Momento_Resistente runs them.
using PassoMomento = void (*)(const SecaoMomento&, const BarraMomento&, EstadoLimite&);
struct RotinasMomento {
    PassoMomento FLT_x, FLM_x, FLA_x, FLT_y, FLM_y, FLA_y;
    bool paredeUnica;  // a tube: FLA about x serves about y (one evaluation, one message)
    bool fltLbX, fltLbY;  // the FLT about the axis varies with the unbraced length
};
// The forms of the table of section kinds' flexure rows.
namespace FormasMomento {
extern const RotinasMomento I_H;   // rolled and welded I/H
extern const RotinasMomento U;     // rolled U
extern const RotinasMomento Cantoneiras;
extern const RotinasMomento Caixao;
extern const RotinasMomento Retangular;
extern const RotinasMomento Tubo;
}  // namespace FormasMomento
// The form of a section type; null for the types without a flexure window.
const RotinasMomento* rotinasMomento(int tipoPerfil);

// The six limit states of a section: records. A section type that has no
// such limit state gives a record not evaluated, with Mn 0.
EstadoLimite FLT_X(const SecaoMomento& s, const BarraMomento& b);
EstadoLimite FLM_X(const SecaoMomento& s, const BarraMomento& b);
EstadoLimite FLA_X(const SecaoMomento& s, const BarraMomento& b);
EstadoLimite FLT_Y(const SecaoMomento& s, const BarraMomento& b);
EstadoLimite FLM_Y(const SecaoMomento& s, const BarraMomento& b);
EstadoLimite FLA_Y(const SecaoMomento& s, const BarraMomento& b);

// All six and the governing moments, as Momento_Resistente computes them;
// no message is shown (they are in the records). A nominal moment that is
// not finite stops it with a FloatingPointFault.
ResultadoMomento Calcula_Momento(const SecaoMomento& s, const BarraMomento& b);

// Mnx and Mny (kN.cm) of the current Tipo_Perfil, with the six limit-state
// values and range texts; clears those (and Mny) first, so nothing of an
// earlier run is ever shown. Keeps the records in Registros.momento.
void Momento_Resistente(DesignCase& dc, UserDialogs& ui);

// The six limit states of the current Tipo_Perfil: nominal moment, kN.cm.
// Each writes its range text (Intervalo_FLT_x, ...) and its working values
// (lambda, lambda_p, ...). A section type that has no such routine gives 0
// and writes nothing.
double FLT_X(DesignCase& dc, UserDialogs& ui);
double FLM_X(DesignCase& dc, UserDialogs& ui);
double FLA_X(DesignCase& dc, UserDialogs& ui);
double FLT_Y(DesignCase& dc, UserDialogs& ui);
double FLM_Y(DesignCase& dc, UserDialogs& ui);
double FLA_Y(DesignCase& dc, UserDialogs& ui);

// Slender web (λ > λr in FLA_X) of the I/H and U sections: nominal moment
// about x, kN.cm. Never negative: a kpg below zero is outside the standard's
// procedure; the user is told and the result is 0.
RegistroVigaEsbelta Viga_Esbelta(const SecaoMomento& s, const BarraMomento& b);
double Viga_Esbelta(DesignCase& dc, UserDialogs& ui);

// Effective sections of the elastic flange ranges (box about x: flanges; box
// about y: webs; U about y: web), at the stress fy.
SecaoEfetiva Wef_Caixao_X(const SecaoMomento& s, double fy);
SecaoEfetiva Wef_Caixao_Y(const SecaoMomento& s, double fy);
SecaoEfetiva Wef_U_Y(const SecaoMomento& s, double fy);
// The same on the state: store b_ef, I_ef, W_ef and return W_ef (cm³).
double Wef_Caixao_X(DesignCase& dc);
double Wef_Caixao_Y(DesignCase& dc);
double Wef_U_Y(DesignCase& dc);

// Monosymmetry of the double angles (types 5, 6) for their lateral-torsional
// buckling: S (cm⁵) and βx (cm), the sign of S/Ix by Mesa_Comprimida.
double S_Cantoneiras(const SecaoMomento& s);
double betax_Cantoneiras(const SecaoMomento& s, bool mesaComprimida);
double S_Cantoneiras(const DesignCase& dc);
double betax_Cantoneiras(const DesignCase& dc);

// A double angle (types 5, 6) in bending with the flange in compression
// whose βx = 2·Y0 + S/Ix is not positive has a negative critical moment:
// the section is refused where it is confirmed, with this message naming
// Y0, x, Ix and βx. Nothing for any other section or answer.
std::optional<std::string> recusaBetaX(const DesignCase& dc, char decimalSeparator);

Faixa faixa(double lambda, double lambda_p, double lambda_r);

// Range text, λ with two decimals: "l = 39,22 < lr", "lr < l = 78,44 < lt",
// "lt < l = 209,17" (shown with Greek letters by the results windows).
std::string textoIntervalo(Faixa f, double lambda, char decimalSeparator);

// The text a limit-state record leaves in its Intervalo_ field, with the
// user's separator (empty for Nenhum and Limpo).
std::string textoIntervalo(const EstadoLimite& r, char decimalSeparator);

// Messages of the moment routines.
namespace MensagemMomento {
extern const char* const AlmaEsbeltaY;
extern const char* const ElementoEsbeltoX;
extern const char* const MesaCantoneira;
extern const char* const KpgNegativo;
extern const char* const TuboEsbelto;
}  // namespace MensagemMomento
