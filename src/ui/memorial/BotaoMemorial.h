// The "Memorial" button of the results windows: it keeps what the last
// "Resultados" showed and opens the memorial of that run. It is usable once
// "Resultados" has shown results and until "Fechar" clears them.
#pragma once

#include <QPushButton>

#include "core/results/Resultados.h"

struct DesignCase;

class BotaoMemorial : public QPushButton {
    Q_OBJECT
public:
    // The button ("BitBtnMemorial"), disabled, of the results window `janela`.
    BotaoMemorial(QWidget* janela, const DesignCase& dc);

    // "Resultados" has run: the results it showed. The window enables the
    // button once they are on screen.
    void resultados(const ResultadoCaso& r) { ultimo_ = r; }
    // "Fechar": nothing to show any more.
    void limpa();

    // Opens the memorial window of the last run (the click).
    void abre();

private:
    const DesignCase& dc_;
    ResultadoCaso ultimo_;
};

// The name of the case file the main window last opened or saved; empty
// when there is none.
QString arquivoDoCasoAtual();
