// The buckling-length windows: one per axis, each with the six support cases
// of the figure or a typed coefficient, and the buckling length. TTraComp1
// (X axis) opens TTraComp2 (Y axis) itself.
#pragma once

#include "ui/kit/Window.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TTraComp1 : public Window {
    Q_OBJECT
public:
    TTraComp1(DesignCase& state, Windows& windows);

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // A .. F, then "Outro"
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QLineEdit* Edit1 = nullptr;  // coefficient for "Outro"
    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;  // buckling length, cm
    QLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    TTraComp1(const QString& className, DesignCase& state, Windows& windows);

    // "Próxima tela".
    virtual void Button1Click();

    // Steps 1 and 2 of "Próxima tela": the coefficient and the length of the
    // axis, each stored as soon as it is read. False when the handler ends
    // on an input error.
    bool leVinculo(double& K, double& L);
    // Step 4: the length emptied and option A selected for the next use.
    void preparaProximoUso();

private:
    void RadioButtonClick();

    QButtonGroup* options_ = nullptr;
};
