// TResultado6, "Barras sujeitas à flexão composta." for bending with
// compression: the stress and stability interactions with their values
// compared with 1, the loads, the design resistances, the Euler loads and
// the moment-amplification terms.
#pragma once

#include "ResultadoCombinado.h"

class QLabel;

class TResultado6 : public ResultadoCombinado {
    Q_OBJECT
public:
    TResultado6(DesignCase& state, Windows& windows);

    QLabel* Label3 = nullptr;   // sign of the stress interaction
    QLabel* Label5 = nullptr;   // sign of the stability interaction
    QLabel* Label9 = nullptr;   // Nd
    QLabel* Label13 = nullptr;  // φc·Nn of the stability interaction
    QLabel* Label18 = nullptr;  // Mdx
    QLabel* Label21 = nullptr;  // φb·Mnx
    QLabel* Label26 = nullptr;  // Mdy
    QLabel* Label29 = nullptr;  // φb·Mny
    QLabel* Label34 = nullptr;  // Nex
    QLabel* Label37 = nullptr;  // Ney
    QLabel* Label38 = nullptr;  // Reducao_Nex
    QLabel* Label39 = nullptr;  // Reducao_Ney
    QLabel* Label40 = nullptr;  // value line of the stress interaction
    QLabel* Label41 = nullptr;  // value line of the stability interaction
    QLabel* Label45 = nullptr;  // φc·Nn of the stress interaction

protected:
    void limpaValores() override;
    void esqueceResultados() override;
};
