// TResultado5, "Barras sujeitas à flexão composta." for bending with
// tension: the interaction expression, its value compared with 1, the loads,
// the design resistances and the governing tension limit state.
#pragma once

#include "ResultadoCombinado.h"

class QLabel;

class TResultado5 : public ResultadoCombinado {
    Q_OBJECT
public:
    TResultado5(DesignCase& state, Windows& windows);

    QLabel* Label3 = nullptr;   // comparison sign
    QLabel* Label8 = nullptr;   // Nd
    QLabel* Label11 = nullptr;  // φt·Nn
    QLabel* Label17 = nullptr;  // Mdx
    QLabel* Label20 = nullptr;  // φb·Mnx
    QLabel* Label26 = nullptr;  // Mdy
    QLabel* Label29 = nullptr;  // φb·Mny
    QLabel* Label32 = nullptr;  // governing tension limit state
    QLabel* Label33 = nullptr;  // value line

protected:
    void limpaValores() override;
    void esqueceResultados() override;
};
