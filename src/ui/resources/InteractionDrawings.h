// Pictures of the interaction expressions of bending with tension and with
// compression, and of the moment-amplification terms, typeset by the program
// with stacked fractions and subscripts.
#pragma once

#include <QPixmap>

enum class Expressao {
    Flexotracao,         // Nd/(φt Nn) + Mdx/(φb Mnx) + Mdy/(φb Mny)
    Tensoes,             // Nd/(φc Nn) + Mdx/(φb Mnx) + Mdy/(φb Mny)
    Estabilidade,        // Nd/(φc Nn) + Cmx Mdx/((1 − Nd/(0,73 Nex)) φb Mnx) + …y
    ReducaoX,            // (1 − Nd/(0,73 Nex))
    ReducaoY,            // (1 − Nd/(0,73 Ney))
};

// The picture at the given main font size in pixels; 0,73 is written with
// the decimal separator of the user's locale.
QPixmap desenhoExpressao(Expressao expressao, int pixelSize = 16);
