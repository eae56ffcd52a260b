/*
 * Chooses round ticks for a range and builds a chart axis from them. escala fixes step, ends,
 * decimals and ticks together, and eixoDeValores turns that result into labelled categories,
 * writing each label through numero.
 */
#include "Eixos.h"

#include <QCategoryAxis>
#include <cmath>

#include "core/app/Format.h"
#include "ui/kit/Numbers.h"

Escala escala(double min, double max, int alvo, bool estende)
{
    // Written this way, an empty, reversed or NaN range is also widened, so the logarithm below
    // gets a positive step.
    if (!(max > min))
        max = min + 1;
    const double bruto = (max - min) / alvo;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    double passo = 10 * potencia;
    for (double m : {1.0, 2.0, 2.5, 5.0}) {
        if (m * potencia >= bruto) {
            passo = m * potencia;
            break;
        }
    }
    Escala e;
    e.passo = passo;
    // For 0 to 1400 with six steps, the raw 233.3 becomes 250. Extended, the axis ends at 1500;
    // otherwise it ends at 1400 with the last tick at 1250. The 1e-9 keeps rounding error from
    // adding or losing a tick.
    const double primeira = estende ? std::floor(min / passo + 1e-9) : std::ceil(min / passo - 1e-9);
    const double ultima = estende ? std::ceil(max / passo - 1e-9) : std::floor(max / passo + 1e-9);
    e.min = estende ? primeira * passo : min;
    e.max = estende ? ultima * passo : max;
    // 2.5·10^k needs one decimal more than its power.
    const double casas = -std::floor(std::log10(passo) + 1e-9);
    e.decimais = std::max(0, int(casas) + (std::fmod(passo / potencia, 1.0) != 0 ? 1 : 0));
    for (double i = primeira; i <= ultima; ++i)
        e.marcas.push_back(i * passo);
    return e;
}

QString numero(double valor, int decimais)
{
    // -0,00 reads as a fault to a student.
    if (std::fabs(valor) < 0.5 * std::pow(10.0, -decimais))
        valor = 0;
    return QString::fromStdString(formatShown(valor, decimais, userDecimalSeparator()));
}

QCategoryAxis* eixoDeValores(const Escala& e, const QString& titulo)
{
    auto* eixo = new QCategoryAxis;
    eixo->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    eixo->setRange(e.min, e.max);
    // The first tick is the end of a sliver of a category, so that it gets
    // its label too.
    eixo->setStartValue(std::min(e.min, e.marcas.empty() ? e.min : e.marcas.front()) - e.passo * 1e-6);
    for (double m : e.marcas)
        eixo->append(numero(m, e.decimais), m);
    eixo->setTitleText(titulo);
    return eixo;
}
