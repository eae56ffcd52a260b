// TResultado1, "Barras tracionadas.": the design tensile resistances for
// yielding of the gross section and rupture of the effective net section,
// with the section's properties.
#pragma once

#include "ui/app/ResultButtons.h"
#include "ui/kit/Window.h"

class BotaoMemorial;
class QLabel;
class QPushButton;

class TResultado1 : public Window {
    Q_OBJECT
public:
    TResultado1(DesignCase& state, Windows& windows);

    QLabel* Label1 = nullptr;   // φt·Nn, yielding
    QLabel* Label19 = nullptr;  // φt·Nn, rupture
    QLabel* Label2 = nullptr;   // Ag
    QLabel* Label22 = nullptr;  // Ae
    QLabel* Label3 = nullptr;   // Ix
    QLabel* Label6 = nullptr;   // Iy
    QLabel* Label4 = nullptr;   // rx
    QLabel* Label7 = nullptr;   // ry
    QLabel* Label9 = nullptr;   // λx
    QLabel* Label10 = nullptr;  // λy
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    BotaoMemorial* BitBtnMemorial = nullptr;  // "Memorial"

private:
    ResultButtons buttons_;

    void Button1Click();
    void Button2Click();
};
