#include "ResultButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "Flow.h"
#include "Windows.h"
#include "core/results/Resultados.h"
#include "ui/charts/BotaoGrafico.h"
#include "ui/kit/FaultGuard.h"

namespace {
QPushButton* resultButton(QWidget* window, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, window);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}
}  // namespace

ResultButtons createResultButtons(QWidget* window, const DesignCase& dc, bool withChart, int pixelSize)
{
    ResultButtons b;
    b.results = resultButton(window, QStringLiteral("Button1"), QStringLiteral("Resultados"));
    b.close = resultButton(window, QStringLiteral("Button2"), QStringLiteral("Fechar"));
    if (withChart)
        b.chart = criaBotaoGrafico(window, dc);
    for (QPushButton* button : {b.results, b.chart, b.close}) {
        if (!button)
            continue;
        QFont f = button->font();
        if (pixelSize > 0)
            f.setPixelSize(pixelSize);
        f.setBold(true);
        button->setFont(f);
        button->setMinimumSize(90, 27);
    }
    QWidget* previous = b.results;
    for (QPushButton* button : {b.chart, b.close}) {
        if (!button)
            continue;
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    return b;
}

QHBoxLayout* resultButtonRow(const ResultButtons& buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : {buttons.results, buttons.chart, buttons.close}) {
        if (!button)
            continue;
        row->addWidget(button);
        row->addStretch();
    }
    return row;
}

bool runCheck(Windows& reg, const std::function<void(const ResultadoCaso&)>& show)
{
    BusyCursor busy;
    bool calculado = false;
    guarded([&] {
        const ResultadoCaso r = Calcula_Resultados(reg.state, reg.dialogs());
        show(r);
        calculado = r.calculado;
    });
    return calculado;
}

void closeResults(Windows& reg, QDialog* window, const ResultButtons& buttons)
{
    // The chooser opens over the window, which goes once it is answered.
    escolheProximoProcedimento(reg);
    window->done(QDialog::Accepted);
    if (buttons.chart)
        buttons.chart->setEnabled(false);
    buttons.results->setFocus();
}
