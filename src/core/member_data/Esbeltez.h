// Slenderness limits: 240 for the tension kinds, 200 for the compression
// kinds, no limit for bending and shear.
#pragma once

struct DesignCase;
class UserDialogs;

// Radius of gyration and slenderness about X (rx, lambda_x); when the limit
// of the effort kind is exceeded, tells the user, asks whether to keep the
// section (Resposta_Esbeltez) and, on No, runs the section-rejection step.
// Returns true when the user rejected the section in this call.
bool Esbeltez_X(DesignCase& dc, UserDialogs& ui);
bool Esbeltez_Y(DesignCase& dc, UserDialogs& ui);
// The same check and question as an outcome: true when the user declined the
// section; the caller navigates after it has returned.
bool Esbeltez_X_Recusada(DesignCase& dc, UserDialogs& ui);
bool Esbeltez_Y_Recusada(DesignCase& dc, UserDialogs& ui);

// Whether a section exists to check about the axis (Ag and the moment of
// inertia positive). The buckling-length windows skip the check without one.
bool haSecaoX(const DesignCase& dc);
bool haSecaoY(const DesignCase& dc);
// Whether the problem under way has its section already: the one kept from
// the previous problem. Before a section is chosen the properties in the
// state belong to an earlier problem, and the section window checks.
bool problemaTemSecao(const DesignCase& dc);

// The slenderness limit of an effort kind; 0 where none applies.
double limiteEsbeltez(int tipoEsforco);
