// "Calcular Cb": the factor Cb of NBR 8800:2008 (5.4.2.3) from the absolute
// moments of the unbraced segment, Mmax and those at its quarter points MA,
// MB, MC, for a doubly symmetric section (Rm = 1); at most 3.0. "OK" gives
// the value to the Cb field of the window that opened it; "Cancelar" and
// Escape leave that field as it was.
#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class TCalculaCb : public QDialog {
    Q_OBJECT
public:
    explicit TCalculaCb(QWidget* parent);

    // The Cb computed when the dialog was accepted.
    std::optional<double> Cb() const { return Cb_; }

    QLineEdit* EditMmax = nullptr;
    QLineEdit* EditMA = nullptr;
    QLineEdit* EditMB = nullptr;
    QLineEdit* EditMC = nullptr;
    QLabel* LabelCb = nullptr;
    QPushButton* BitBtnCalcular = nullptr;
    QPushButton* BitBtnOk = nullptr;
    QPushButton* BitBtnCancelar = nullptr;

private:
    std::optional<double> calcula();
    std::optional<double> Cb_;
};
