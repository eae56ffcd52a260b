// The section drawings of the axial section windows: the section, its
// dimensions marked by the letters of the window's entry labels, and the X
// (horizontal) and Y (vertical) axes through the centroid.
#pragma once

#include <QPixmap>

enum class SectionShape {
    H_Laminado,            // H, B, D, e
    H_Soldado,             // d, h, bf, tf, tw
    U_Laminado,            // d, bf, tf, tw
    Caixao,                // A, B, tw, tf, e
    Cantoneira_Iguais,     // A, A, e
    Cantoneira_Desiguais,  // A along Y, B along X, e
    Dupla_Iguais,          // A, e, c
    Dupla_Desiguais,       // A vertical, B horizontal, e, c
    Tubo_Retangular,       // A along X, B along Y, e
    Retangular_Cheia,      // A along X, B along Y
    Tubo_Circular,         // R, e
    Circular_Cheia,        // D
};

QPixmap sectionDrawing(SectionShape shape);

// Size of every drawing, in pixels.
constexpr int larguraDesenhoSecao = 300;
constexpr int alturaDesenhoSecao = 210;
