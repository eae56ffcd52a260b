// Section properties of the axial section windows: the shapes computed from
// their dimensions (welded I/H, welded box, rectangular tube, solid
// rectangle, circular tube, solid circle) and the radii of gyration of the
// property windows, where Ag and the inertias are typed from tables. Each
// operation reads its window's group of the design-case state and writes Ag,
// Ix, rx, Iy, ry one after the other, so a floating-point fault leaves the
// properties computed before it stored. Units: cm, cm², cm⁴.
#pragma once

struct DesignCase;

// Welded I/H (Perfil_H_Soldado): from h, bf, tf, tw; d enters nothing.
void Propriedades_H_Soldado(DesignCase& dc);
// Welded box (Perfil_Caixa): two flanges A × tf, two webs tw between them,
// each web's outer face e inside the flange tip.
void Propriedades_Caixa(DesignCase& dc);
// Rectangular tube of uniform wall (Perfil_Retangul).
void Propriedades_Retangul(DesignCase& dc);
// Solid rectangle (Perfil_Ret_Cheia), A along X, B along Y.
void Propriedades_Ret_Cheia(DesignCase& dc);
// Circular tube (Perfil_Tubu) with the program's π; Iy = Ix, ry = rx.
void Propriedades_Tubu(DesignCase& dc);
// Solid circle (Perfil_Circular_Che) with the program's π; Iy = Ix, ry = rx.
void Propriedades_Circular_Che(DesignCase& dc);

// Property windows: rx = sqrt(Ix/Ag), ry = sqrt(Iy/Ag) from the typed values.
void Raios_de_Giracao(DesignCase& dc);
// Double equal angles, where ry is typed: rx = sqrt(Ix/Ag), Iy = Ag·ry².
void Raios_Cantoneira_Dupla_Iguais(DesignCase& dc);

// Area and inertias of the welded I/H and of the box, also for the flexure
// windows' shapes.
double Ag_H_Soldado(double h, double bf, double tf, double tw);
double Ix_H_Soldado(double h, double bf, double tf, double tw);
double Iy_H_Soldado(double h, double bf, double tf, double tw);
double Ag_Caixa(double A, double B, double tw, double tf);
double Ix_Caixa(double A, double B, double tw, double tf);
double Iy_Caixa(double A, double B, double tw, double tf, double e);
