// Where the user is sent when he declines a section.
#pragma once

struct Windows;

// The section-rejection step after a declined slenderness: back to the
// window where a section of the current type is entered (axial kinds), or
// that window closed (flexure kinds).
void rejeitaPerfil(Windows& reg);
void rejeitaPerfilAxial(Windows& reg);
void rejeitaPerfilFlexao(Windows& reg);

// The decline steps after the compression warning: the results window closes
// and the section window of the current type is reopened (compression) or
// closed (bending with compression).
void abandonaPerfil(Windows& reg);
