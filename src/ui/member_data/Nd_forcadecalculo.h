// "Escolha da força normal de cálculo": the design axial force Nd_E that the
// local-buckling factor needs for slender stiffened elements, either
// 0,9·Ag·fy or a typed value. The compression check's design force Nd, when
// given, is the typed value it opens with; a value typed here when none was
// given becomes that design force.
#pragma once

#include "ui/kit/Window.h"

class QButtonGroup;
class QGroupBox;

class TForcadecalculo : public Window {
    Q_OBJECT
public:
    TForcadecalculo(DesignCase& state, Windows& windows);

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // Nd = 0,9 x Ag x fy
    QRadioButton* RadioButton2 = nullptr;  // typed Nd
    QLineEdit* Edit1 = nullptr;            // Nd, kN
    QPushButton* BitBtn1 = nullptr;

protected:
    // Opens with the design force of the results window, when one was given.
    void showEvent(QShowEvent* e) override;

private:
    void RadioButtonClick();
    void BitBtn1Click();

    QButtonGroup* options_ = nullptr;
};
