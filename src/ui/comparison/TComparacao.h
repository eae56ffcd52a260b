// TComparacao: the member of the results window by both editions side by
// side — one row per limit state and design resistance (1986, 2008,
// difference), the governing one of each edition in bold with "*", the
// verdict of each edition, why they differ; the 2008 inputs the 1986
// program did not ask (J, Cw, Kz·Lz, B1 or moments already of second order),
// "Recalcular" with them, and the 2008 memorial.
#pragma once

#include <QDialog>

#include "core/app/DesignCase.h"
#include "core/nbr2008/Comparacao.h"
#include "core/results/Resultados.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TComparacao : public QDialog {
    Q_OBJECT
public:
    // `dc` is the state of the program: the 2008 inputs typed here are kept
    // in it (Norma2008).
    TComparacao(QWidget* parent, DesignCase& dc);

    // The comparison of the results window's last run. False when a
    // floating-point fault stopped it (reported already).
    bool mostra(const ResultadoCaso& r1986);

    const Comparacao& comparacao() const { return comparacao_; }

    QLabel* LabelSubtitulo = nullptr;
    QTableWidget* TabelaComparacao = nullptr;
    QLabel* LabelVeredicto1986 = nullptr;
    QLabel* LabelVeredicto2008 = nullptr;
    QLabel* LabelNotas = nullptr;
    QLineEdit* EditJ = nullptr;
    QLineEdit* EditCw = nullptr;
    QLineEdit* EditKzLz = nullptr;
    QRadioButton* RadioB1 = nullptr;           // "Barra de estrutura indeslocável (B1)"
    QRadioButton* RadioSegundaOrdem = nullptr; // "Momentos já de 2ª ordem"
    QPushButton* BitBtnRecalcular = nullptr;
    QPushButton* BitBtnMemorial = nullptr;
    QPushButton* BitBtnFechar = nullptr;

    // "Fechar", Escape or the title bar: what was typed is kept in the state
    // (a bad value is refused where typed and the window stays).
    void reject() override;

private:
    void preenche();
    // Reads the 2008 data into the state; false (after the message) when a
    // value is refused.
    bool leEntradas();
    void recalcular();
    void memorial();

    DesignCase& dc_;
    ResultadoCaso r1986_;
    Comparacao comparacao_;
};
