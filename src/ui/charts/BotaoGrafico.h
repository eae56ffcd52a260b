// The "Gráfico" button of the results windows: it opens the chart window of
// its window for the state. It is usable once "Resultados" has shown results
// and until "Fechar" clears them.
#pragma once

struct DesignCase;
class QHBoxLayout;
class QPushButton;
class QWidget;

// The button ("BitBtnGrafico"), disabled, wired to open the charts.
QPushButton* criaBotaoGrafico(QWidget* janela, const DesignCase& dc);

// Puts the button in the window's row of buttons right after `anterior`,
// looking like it, and in the tab order between `anterior` and `seguinte`.
void poeBotaoGrafico(QHBoxLayout* botoes, QPushButton* anterior, QPushButton* grafico, QPushButton* seguinte);
