/*
 * Builds the buttons at the foot of a results window and carries out a check and the closing.
 * createResultButtons makes the buttons and the design-force panel and fixes the tab order, and
 * resultButtonRow lays the same buttons out. runCheck passes one calculation's results to the
 * buttons, the window and the panel, and closeResults clears them again. The ResultButtons struct
 * ties the four together; its chart pointer may be null, so each use tests it.
 */
#include "ResultButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "Flow.h"
#include "PainelSolicitacao.h"
#include "Windows.h"
#include "core/results/Resultados.h"
#include "ui/charts/BotaoGrafico.h"
#include "ui/comparison/BotaoComparar.h"
#include "ui/kit/FaultGuard.h"
#include "ui/memorial/BotaoMemorial.h"

namespace {
QPushButton* resultButton(QWidget* window, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, window);
    button->setObjectName(name);
    // QPushButton is auto-default inside a dialog, so Enter in a field would press one by itself;
    // Enter is left to the panel's confirma signal.
    button->setAutoDefault(false);
    return button;
}
}  // namespace

ResultButtons createResultButtons(QWidget* window, DesignCase& dc, int tipoEsforco, bool withChart, int pixelSize)
{
    ResultButtons b;
    b.results = resultButton(window, QStringLiteral("Button1"), QStringLiteral("Resultados"));
    b.close = resultButton(window, QStringLiteral("Button2"), QStringLiteral("Fechar"));
    if (withChart)
        b.chart = criaBotaoGrafico(window, dc);
    b.memorial = new BotaoMemorial(window, dc);
    b.comparar = new BotaoComparar(window, dc);
    for (QPushButton* button : {b.results, b.chart, static_cast<QPushButton*>(b.memorial), static_cast<QPushButton*>(b.comparar), b.close}) {
        if (!button)
            continue;
        QFont f = button->font();
        if (pixelSize > 0)
            f.setPixelSize(pixelSize);
        f.setBold(true);
        button->setFont(f);
        button->setMinimumSize(90, 27);
    }
    b.solicitacao = new PainelSolicitacao(window, dc, tipoEsforco, pixelSize);
    QObject::connect(b.solicitacao, &PainelSolicitacao::confirma, b.results, &QPushButton::click);
    // back() on an empty container is undefined, so a panel without fields adds no link to the tab
    // order.
    if (!b.solicitacao->campos().empty())
        QWidget::setTabOrder(b.solicitacao->campos().back(), b.results);
    QWidget* previous = b.results;
    for (QPushButton* button : {b.chart, static_cast<QPushButton*>(b.memorial), static_cast<QPushButton*>(b.comparar), b.close}) {
        if (!button)
            continue;
        // Each link starts from the last button that exists: without a chart, the focus goes from
        // "Resultados" straight to the memorial.
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    return b;
}

QHBoxLayout* resultButtonRow(const ResultButtons& buttons)
{
    auto* row = new QHBoxLayout;
    // One stretch before the first button and one after each keep the gaps even: four buttons
    // share five stretches.
    row->addStretch();
    for (QPushButton* button :
         {buttons.results, buttons.chart, static_cast<QPushButton*>(buttons.memorial), static_cast<QPushButton*>(buttons.comparar),
          buttons.close}) {
        if (!button)
            continue;
        row->addWidget(button);
        row->addStretch();
    }
    return row;
}

void runCheck(Windows& reg, QWidget* window, const ResultButtons& buttons,
              const std::function<void(const ResultadoCaso&)>& show)
{
    // le() comes first: when it refuses the forces typed, the earlier results and the state of the
    // buttons stay as they were.
    if (buttons.solicitacao && !buttons.solicitacao->le())
        return;
    BusyCursor busy;
    // Set only as the last step inside the guard, so a check stopped halfway leaves it false and
    // the buttons below are disabled.
    bool calculado = false;
    if (buttons.solicitacao)
        buttons.solicitacao->limpa();
    guarded([&] {
        const ResultadoCaso r = Calcula_Resultados(reg.state, reg.dialogs());
        buttons.memorial->resultados(r);
        buttons.comparar->resultados(r);
        show(r);
        if (buttons.solicitacao)
            buttons.solicitacao->mostra(r);
        calculado = r.calculado;
    });
    // A window closed by the check (a declined section) offers nothing.
    const bool usable = calculado && window->isVisible();
    if (buttons.chart)
        buttons.chart->setEnabled(usable);
    buttons.memorial->setEnabled(usable);
    buttons.comparar->setEnabled(usable);
}

void closeResults(Windows& reg, QDialog* window, const ResultButtons& buttons)
{
    // The chooser opens over the window, which goes once it is answered.
    escolheProximoProcedimento(reg);
    window->done(QDialog::Accepted);
    if (buttons.chart)
        buttons.chart->setEnabled(false);
    // The window object is kept and shown again later, so its buttons must drop the old results
    // here.
    buttons.memorial->limpa();
    buttons.comparar->limpa();
    if (buttons.solicitacao)
        buttons.solicitacao->limpa();
    buttons.results->setFocus();
}
