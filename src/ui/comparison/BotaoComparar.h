// The "Comparar normas" button of the results windows: usable once
// "Resultados" has shown results and until "Fechar"; it opens the
// comparison of the last run by both editions.
#pragma once

#include <QPushButton>

#include "core/results/Resultados.h"

struct DesignCase;

class BotaoComparar : public QPushButton {
    Q_OBJECT
public:
    // The button ("BitBtnComparar"), disabled, of the results window `janela`.
    BotaoComparar(QWidget* janela, DesignCase& dc);

    void resultados(const ResultadoCaso& r) { ultimo_ = r; }
    void limpa();
    void abre();

private:
    DesignCase& dc_;
    ResultadoCaso ultimo_;
};
