// Section properties computed by the flexure section windows from the
// dimensions typed into them: the welded I/H, the welded box, the solid
// rectangle and the circular tube. Each reads its window's group of the
// design-case state and writes Ag, Ix, Iy (shared) and the moduli of the
// group, one property after the other, so a floating-point fault leaves the
// properties computed before it stored. Units: cm, cm², cm³, cm⁴.
#pragma once

struct DesignCase;

// Welded I/H (Perfil_H_Soldado_Flexao): Ag, Ix, Iy, Wx, Wy, Zx, Zy; the total
// height d enters only the moduli about x.
void Propriedades_H_Soldado_Flexao(DesignCase& dc);

// It and rt of the welded I/H from the dimensions typed (J_I and rt_I of
// ConstantesTorcao); both 0 while a dimension is not a positive number or
// the web does not fit in the height.
struct TorcaoDasDimensoes {
    double It = 0, rt = 0;
};
TorcaoDasDimensoes Torcao_H_Soldado_Flexao(double d, double h, double bf, double tf, double tw);

// It and rt of the welded box from the dimensions typed: It by Bredt of the
// cell between the web and flange centre lines (J_Celula; the flange
// projections e outside the webs are left out, as the 2008 check does), rt
// by rt_Caixao. The box's own limit states read √(It·Ag) and ry; rt enters
// no box limit state and is given for the record. Both 0 while a dimension
// is not a positive number (e may be 0) or the plates do not fit.
TorcaoDasDimensoes Torcao_Caixao_Flexao(double A, double B, double tw, double tf, double e);

// It and rt of the solid rectangle, height H and width B, bent about the
// horizontal axis: It = β·b·t³ by the closed approximation of the
// Saint-Venant series (J_Retangulo, t the smaller side). Its limit state reads
// √(It·Ag) and ry, not rt; rt is given for the record by the definition the
// welded windows use, the radius of gyration of the compressed half
// (H/2 × B) about the vertical axis: B/√12. Both 0 while a dimension is not
// a positive number.
TorcaoDasDimensoes Torcao_Ret_Cheia_Flexao(double H, double B);

// It and rt of the circular tube, outer radius R and wall e: It = π(D⁴ − d⁴)/32,
// the polar moment of the ring (J_TuboCircular). Its limit states read no rt;
// rt is given for the record as the radius of gyration of the compressed half
// ring about the vertical axis, which is that of the whole ring:
// √((R² + ri²)/4). Both 0 while a dimension is not a positive number or the
// wall is thicker than the radius.
TorcaoDasDimensoes Torcao_Circ_Flexao(double R, double e);

// Whether a value given is the one computed from the dimensions, as far as
// the window shows it (three decimals).
bool calculadoDasDimensoes(double valor, double calculado);

// Welded box (Perfil_Caixa_Flexao): Ag, Ix, Iy, Wx, Wy, Zx, Zy.
void Propriedades_Caixa_Flexao(DesignCase& dc);

// Solid rectangle (Perfil_Ret_Cheia_Flexao): Ag, Ix, Iy, Wx, Wy; Zx and Zy
// are typed.
void Propriedades_Ret_Cheia_Flexao(DesignCase& dc);

// Circular tube (Perfil_Circ_Flexao), with the program's π: Ag, Ix = Iy,
// Wx = Wy; Zx and Zy are typed.
void Propriedades_Circ_Flexao(DesignCase& dc);
