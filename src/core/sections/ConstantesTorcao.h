// Torsion constant J and warping constant Cw from the dimensions, for the
// sections whose properties the program computes. Thin-walled formulas
// unless marked; units cm, cm⁴, cm⁶.
#pragma once

// Σ b·t³/3 of the plates of an I/H: two flanges bf × tf, web h × tw.
double J_I(double bf, double tf, double h, double tw);
// rt of a doubly symmetric I/H, as its lateral-torsional buckling check
// reads it: radius of gyration, about the web's axis, of the compression
// flange bf × tf plus one third of the compressed web (h/6 × tw).
double rt_I(double bf, double tf, double h, double tw);
// rt of a welded box by the same definition: radius of gyration, about the
// vertical axis, of the compression flange A × tf plus one third of each
// compressed web (h/6 × tw, centre line at xw from the axis).
double rt_Caixao(double A, double tf, double h, double tw, double xw);
// Cw = Iy·(d − tf)²/4 of a doubly symmetric I/H.
double Cw_I(double Iy, double d, double tf);
// U: Σ b·t³/3 of two flanges bf × tf and the web h × tw.
double J_U(double bf, double tf, double h, double tw);
// U: Cw = tf·b'³·h'²/12·(3·b'·tf + 2·h'·tw)/(6·b'·tf + h'·tw),
// b' = bf − tw/2, h' = d − tf.
double Cw_U(double d, double bf, double tf, double tw);
// U: distance from the centroid to the shear centre along the symmetry
// axis, measured on the mid-lines (x̄ + e0).
double x0_U(double d, double bf, double tf, double tw);
// One angle: (A + B − t)·t³/3.
double J_Cantoneira(double A, double B, double t);
// Closed single cell: 4·Am²/Σ(bi/ti). Box and rectangular tube on the wall
// mid-lines: width bm, height hm, wall thicknesses of the two flanges tf and
// the two webs tw.
double J_Celula(double bm, double hm, double tf, double tw);
// Circular tube: 2·I (exact for a closed ring), R outer radius, e wall.
double J_TuboCircular(double R, double e);
// Solid rectangle b ≥ t: β·b·t³, β = (1 − 0.63·t/b + 0.052·(t/b)⁵)/3.
double J_Retangulo(double b, double t);
// Solid circle: π·D⁴/32.
double J_Circulo(double D);
