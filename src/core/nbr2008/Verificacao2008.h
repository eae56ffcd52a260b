// The checks of NBR 8800:2008 on one member: tension (5.2), compression
// (5.3, Annexes E and F), bending (5.4.2, Annexes G and H), shear (5.4.3)
// and bending with axial force (5.5.1.2). Pure functions of named inputs
// returning the records of Registros2008.h; nothing here reads the state.
#pragma once

#include <string>

#include "core/nbr2008/Registros2008.h"
#include "core/sections/Secao.h"

// Section properties the 2008 edition needs besides the dimensions.
struct Propriedades2008 {
    double J = 0;    // torsion constant, cm⁴
    double Cw = 0;   // warping constant, cm⁶
    std::string origemJ, origemCw;  // how they were obtained, for the memorial
};

struct Barra2008 {
    double KxLx = 0, KyLy = 0;  // flexural buckling lengths, cm
    double KzLz = 0;            // torsional buckling length, cm; 0: the larger of the two
    double Lx = 0, Ly = 0;      // member lengths between braced points (B1, single angles), cm
    double Lb = 0;              // unbraced length of FLT, cm
    double Cb = 1;
    double a = 0;               // stiffener spacing, cm; 0: none
    double An = 0, Ct = 1;      // tension
    double Cmx = 1, Cmy = 1;    // B1
    bool momentosSegundaOrdem = false;  // the typed moments are already of second order
    bool mesaComprimida = true;  // double angles: the horizontal legs in compression
    double Lv = 0;              // circular tube shear: zero to maximum shear, cm; 0: span/2
};

struct Aco2008 {
    double fy = 0, fu = 0;  // kN/cm²
};

struct Esforcos2008 {
    double Nd = 0;           // kN, magnitude
    double Mdx = 0, Mdy = 0; // kN.cm
    double Vdx = 0, Vdy = 0; // kN
};

struct Entradas2008 {
    SecaoMomento secao;  // the dimensions and moduli, as the 1986 routines read them
    Propriedades2008 prop;
    Barra2008 barra;
    Aco2008 aco;
    Esforcos2008 esforcos;
};

RegistroTracao2008 tracao2008(const Entradas2008& in);
ResultadoCompressao2008 compressao2008(const Entradas2008& in);
ResultadoMomento2008 momento2008(const Entradas2008& in);
RegistroCisalhamento2008 cisalhamento2008(const Entradas2008& in, char direcao);
// N + M: NRd and the moments come from the records given.
RegistroInteracao2008 interacao2008(const Entradas2008& in, double NRd, bool tracao,
                                   const ResultadoMomento2008& m);

// Every check of the effort kind (Esforco::*) on the member.
Resultado2008 verifica2008(const Entradas2008& in, int tipoEsforco);

// The utilisation of the effort kind: design force over design resistance
// (the left-hand side for N + M); none without a design force or a value.
std::optional<double> razao2008(const Resultado2008& r, const Esforcos2008& f);
