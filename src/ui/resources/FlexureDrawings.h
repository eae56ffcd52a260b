// The section drawings of the flexure section windows: the section, its
// dimensions marked by the letters of the window's entry labels, and the X
// (horizontal) and Y (vertical) axes.
#pragma once

#include <QPixmap>

enum class DesenhoFlexao {
    H_Laminado,       // H, B, D, e
    H_Soldado,        // d, h, tw, bf, tf
    U_Laminado,       // H, B, D, e
    Dupla_Iguais,     // A, e, t, x
    Dupla_Desiguais,  // A, B, e, t, x
    Caixao,           // A, B, tw, tf, e
    Retangular_Cheio, // H, B
    Circular,         // R, e
};

QPixmap desenhoFlexao(DesenhoFlexao desenho);

// Size of every drawing, in pixels.
constexpr int larguraDesenhoFlexao = 230;
constexpr int alturaDesenhoFlexao = 270;
