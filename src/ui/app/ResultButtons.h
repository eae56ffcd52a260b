// The row of buttons at the foot of every results window: "Resultados",
// the buttons that act on the results shown ("Gráfico", "Memorial",
// "Comparar normas"), then
// "Fechar"; bold, spaced evenly, in that tab order; what "Resultados" and
// "Fechar" do to them. A button that every results window gets is added
// here.
#pragma once

#include <functional>

class BotaoComparar;
class BotaoMemorial;
class PainelSolicitacao;
struct DesignCase;
struct ResultadoCaso;
struct Windows;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

struct ResultButtons {
    QPushButton* results = nullptr;    // Button1, "Resultados"
    QPushButton* chart = nullptr;      // BitBtnGrafico, "Gráfico"; none in the tension window
    BotaoMemorial* memorial = nullptr;  // BitBtnMemorial, "Memorial"
    BotaoComparar* comparar = nullptr;  // BitBtnComparar, "Comparar normas"
    QPushButton* close = nullptr;      // Button2, "Fechar"
    // Above the row: the case, the design forces typed, the verdict.
    PainelSolicitacao* solicitacao = nullptr;
};

// The buttons of a results window of the effort `tipoEsforco`, named, and
// the panel of its design forces (the window lays it out above the row;
// the fields come before "Resultados" in the tab order, Enter in one is
// "Resultados"); `pixelSize` 0 keeps the window's font size.
ResultButtons createResultButtons(QWidget* window, DesignCase& dc, int tipoEsforco, bool withChart,
                                  int pixelSize = 0);

// A new row holding the buttons (a window that lays itself out again takes
// a new row).
QHBoxLayout* resultButtonRow(const ResultButtons& buttons);

// "Resultados": the design forces typed are read (a refused one stops it),
// then the check under the hourglass and the fault guard; `show` writes what
// it found into `window`, unless a fault stopped it, and the verdict is
// shown. The buttons that act on the results are usable when the check
// calculated.
void runCheck(Windows& reg, QWidget* window, const ResultButtons& buttons,
              const std::function<void(const ResultadoCaso&)>& show);

// "Fechar": the chooser over the window, then the window goes, the results
// forgotten by its buttons and the focus back on "Resultados" for the next
// time.
void closeResults(Windows& reg, QDialog* window, const ResultButtons& buttons);
