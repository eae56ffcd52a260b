// "Dados estruturais para flexão": the lateral-torsional buckling data of a
// beam (Cb and the unbraced lengths Lbx, Lby).
#pragma once

#include "ui/kit/Window.h"

class TFlexao_01 : public Window {
    Q_OBJECT
public:
    TFlexao_01(DesignCase& state, Windows& windows);

    QLineEdit* Edit1 = nullptr;  // Cb
    QLineEdit* Edit2 = nullptr;  // Lbx, cm
    QLineEdit* Edit3 = nullptr;  // Lby, cm
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtnCb = nullptr;  // "Calcular Cb...": the 2008 formula

private:
    void BitBtn1Click();
};
