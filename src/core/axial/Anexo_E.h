// Local buckling factor Q (annex E): Qs of the unstiffened elements (flanges,
// angle legs), Qa of the stiffened ones (webs, box and tube walls) from an
// effective area Aef found by iteration, and Q. The working values are kept
// in DesignCase::Anexo_E.
#pragma once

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
// the compression window (axial kinds) or the flexure window (the others).
// May open the design-force dialog, once per slender stiffened element.
void Fator_Q(DesignCase& dc, UserDialogs& ui);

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
