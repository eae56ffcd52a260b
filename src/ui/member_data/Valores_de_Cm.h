// "Valores de Cmx e Cmy.": the equivalent-moment coefficients of bending
// with compression.
#pragma once

#include "ui/kit/Window.h"

class QGroupBox;

class TValoresdeCm : public Window {
    Q_OBJECT
public:
    TValoresdeCm(DesignCase& state, Windows& windows);

    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;  // Cmx
    QLineEdit* Edit2 = nullptr;  // Cmy
    QPushButton* BitBtn1 = nullptr;

private:
    void BitBtn1Click();
};
