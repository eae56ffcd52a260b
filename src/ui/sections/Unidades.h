// The unit shown beside an entry field of a section window, from the symbol
// of its label: every length in cm, the area in cm², the section moduli in
// cm³, the moments of inertia and the torsion constant in cm⁴, the warping
// constant in cm⁶.
#pragma once

#include <QString>

// "Ag = " gives "cm²", "Wx = " "cm³", "Iy= " "cm⁴"; an empty label nothing.
QString unidadeDoCampo(const QString& rotulo);

// The tooltip of an entry field of a section window: what the value is
// (`descricao`, or the meaning of the label's symbol) and its unit.
QString dicaDoCampo(const QString& rotulo, const char* descricao);
