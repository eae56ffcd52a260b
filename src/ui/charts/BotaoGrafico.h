// The "Gráfico" button of the results windows: it opens the chart window of
// its window for the state. It is usable once "Resultados" has shown results
// and until "Fechar" clears them.
#pragma once

struct DesignCase;
class QPushButton;
class QWidget;

// The button ("BitBtnGrafico"), disabled, wired to open the charts.
QPushButton* criaBotaoGrafico(QWidget* janela, const DesignCase& dc);
