// "Esforços solicitantes de cálculo.": the design axial force and bending
// moments of a combined action (Nd, Mdx, Mdy).
#pragma once

#include "ui/kit/Window.h"

class QGroupBox;

class TMomentos : public Window {
    Q_OBJECT
public:
    TMomentos(DesignCase& state, Windows& windows);

    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit3 = nullptr;  // Nd, kN (read first)
    QLineEdit* Edit1 = nullptr;  // Mdx, kN.cm
    QLineEdit* Edit2 = nullptr;  // Mdy, kN.cm
    QPushButton* BitBtn1 = nullptr;

private:
    void BitBtn1Click();
};
