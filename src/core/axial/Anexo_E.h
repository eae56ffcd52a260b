// Local buckling factor Q (annex E): Qs of the unstiffened elements (flanges,
// angle legs), Qa of the stiffened ones (webs, box and tube walls) from an
// effective area Aef found by iteration, and Q. Each element's steps are a
// record (RegistroQs, RegistroLargura with every pass of the iteration); the
// working values of the last element are also left in DesignCase::Anexo_E.
#pragma once

#include <string>

#include "core/records/Registros.h"

struct DesignCase;
class UserDialogs;

// Constants of the effective-width formula of a stiffened element,
// b_ef = C1·t/√f·(1 − C2/(√f·b/t)), f in MPa.
struct ConstantesLargura {
    double C1, C2;
};
// Walls of a rectangular tube (and of the box in bending); under bending
// with compression the other pair.
ConstantesLargura constantesTubo(bool flexocompressao);
// The other stiffened elements (webs, box elements, the U web in bending).
ConstantesLargura constantesEnrijecido(bool flexocompressao);

// Effective width (cm) of an element of thickness t (cm) and slenderness
// b/t under the stress f (MPa).
double Largura_Efetiva(double f, double t, double b_t, ConstantesLargura c);

// Passes of the effective-width iteration after which it gives up and tells
// the user, keeping the last width.
constexpr int maxPassesLarguraEfetiva = 100;

// Sets Qs, Qa, Aef and Q for the current section, taking the dimensions from
// the compression window (axial kinds) or the flexure window (the others),
// and returns the record of every element. May open the design-force
// dialog, once per slender stiffened element.
RegistroQ Fator_Q(DesignCase& dc, UserDialogs& ui);

// Qs of an unstiffened element of width b and thickness t (cm) for the steel
// fy (kN/cm²): flange of an I, H, U; angle leg.
RegistroQs Qs_Mesa(double b, double t, double fy);
RegistroQs Qs_Cantoneira(double b, double t, double fy);

// Effective width of a stiffened element (b, t), n alike, of a section of
// gross area Ag (cm²), with the design force Nd_E (kN) taken when the
// element is slender. Without the non-convergence message, which needs the
// user's separator (avisoLarguraNaoConvergiu).
RegistroLargura Largura_Elemento(double b, double t, int n, double Ag, double fy,
                                 ConstantesLargura c, double Nd_E);

// The message of an iteration that did not converge, b_ef in cm.
std::string avisoLarguraNaoConvergiu(double b_ef, char decimalSeparator);

// Unstiffened elements of width b and thickness t (cm); write Qs.
void Qs_Mesa(DesignCase& dc, double b, double t);        // flanges of I, H, U
void Qs_Cantoneira(DesignCase& dc, double b, double t);  // angle legs

// Stiffened elements, n alike, of width b and thickness t (cm); write Aef
// (cm²) and Qa. The design force is asked for when the element is slender.
void Qa_Enrijecido(DesignCase& dc, UserDialogs& ui, double b, double t, int n);
// Two elements (b, t) and (b2, t2), n alike each: the welded box.
void Qa_Enrijecido(DesignCase& dc, UserDialogs& ui, double b, double t, double b2, double t2,
                   int n);
// Walls of a rectangular tube.
void Qa_Parede_Tubo(DesignCase& dc, UserDialogs& ui, double b, double t, int n);
