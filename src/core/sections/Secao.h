// The section as the calculations read it: the dimension group that one of
// its windows fills, under the standard's generic symbols, with the shared
// properties. One adapter per section type reads a group once; the local-
// buckling factor, the moment and shear routines and the buckling-curve
// rules all take their dimensions from it.
#pragma once

#include "core/sections/TipoPerfil.h"

struct DesignCase;

// Which fields a type fills (both groups unless marked):
//   I/H and U      d (H or d), h (clear web H − 2D or d − 2tf, or h), bf, tf,
//                  tw; flexure: d0
//   angles         A (the leg of the window's A), L (the other leg), e;
//                  double angles: t (gap c); flexure: x, Y0
//   box            d = B, h = B − 2tf, bf = A, tf, tw, e
//   rect. tube     axial: d = B, bf = A, e
//   solid rect.    axial: d = B, bf = A; flexure: d = H, bf = B
//   circular tube  R, e
//   solid circle   axial: d = D
// The moduli, It and rt are the flexure window's.
struct SecaoMomento {
    int tipo = -1;  // Tipo_Perfil
    bool janela = false;  // the group has a window for the type: its fields were read
    double Ag = 0, Ix = 0, Iy = 0, Cw = 0;  // cm², cm⁴, cm⁴, cm⁶
    double d = 0;   // total height, cm
    double h = 0;   // clear web height between the flanges, cm
    double bf = 0;  // flange width, cm
    double tf = 0;  // flange thickness, cm
    double tw = 0;  // web thickness, cm
    double e = 0;   // box: inset of the webs; angle: leg; tube: wall (cm)
    double A = 0, L = 0;   // angle: the window's A leg and the other one, cm
    double t = 0;          // double angle: gap between the angles, cm
    double x = 0, Y0 = 0;  // double angle: centroid x and Y0, cm
    double R = 0;   // circular tube: outer radius, cm
    double d0 = 0;  // rolled I/H and U: d0 of the shear area, cm (0: none given)
    double Wx = 0, Wy = 0, Zx = 0, Zy = 0;  // cm³
    double It = 0;  // cm⁴
    double rt = 0;  // cm
};

// The group of a section type as the state holds it.
SecaoMomento secaoDoGrupo(const DesignCase& dc, int tipoPerfil, GrupoSecao grupo);

// The flexure group of Tipo_Perfil: the section of the moment and shear
// routines.
SecaoMomento secaoMomento(const DesignCase& dc);
