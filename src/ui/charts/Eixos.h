// Axes of the charts with the user's decimal separator. Qt's value axis
// writes its labels printf-wise, with a point whatever the locale; these
// axes place their own labels, written as every number of the program.
#pragma once

#include <QString>
#include <vector>

class QCategoryAxis;

// Round ticks over [min, max]: a step of 1, 2, 2.5 or 5 times a power of
// ten, about `alvo` of them. The ends are moved out to a tick, or kept where
// a curve ends (`estende` false).
struct Escala {
    double min;
    double max;
    double passo;
    int decimais;  // enough to tell the ticks apart
    std::vector<double> marcas;
};
Escala escala(double min, double max, int alvo = 6, bool estende = true);

// A number of an axis or a tooltip: fixed decimals, the user's separator,
// no thousands separator.
QString numero(double valor, int decimais);

// A value axis of the scale, titled, whose labels stand at the ticks.
QCategoryAxis* eixoDeValores(const Escala& e, const QString& titulo);
