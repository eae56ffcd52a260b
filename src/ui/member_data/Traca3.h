// "Dados Adicionais": the net-area data of a tension member (Ct, An).
#pragma once

#include "ui/kit/Window.h"

class TTracao3 : public Window {
    Q_OBJECT
public:
    TTracao3(DesignCase& state, Windows& windows);

    QLineEdit* Edit1 = nullptr;  // Ct
    QLineEdit* Edit2 = nullptr;  // An, cm²
    QPushButton* Button1 = nullptr;
    // Whether the section of An is known (its Ag is the one An must not
    // exceed), set by whoever opens the window.
    bool comparaComAg = false;

private:
    void Button1Click();
};
