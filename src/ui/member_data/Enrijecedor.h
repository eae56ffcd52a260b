// "Verificação ao Cisalhamento": the distance between the web stiffeners
// (a), asked by the shear chain and by the shear calculation.
#pragma once

#include "ui/kit/Window.h"

class TEnrijece : public Window {
    Q_OBJECT
public:
    TEnrijece(DesignCase& state, Windows& windows);

    QLineEdit* Edit1 = nullptr;  // a, cm
    QPushButton* BitBtn1 = nullptr;

private:
    void BitBtn1Click();
};
