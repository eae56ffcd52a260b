// TResultado2, "Barras comprimidas.": the design compressive resistances
// about both axes, with the section's properties, slenderness, reduction
// factors and local-buckling factors.
//
// It is the base of the flexure and shear results windows. Every label of
// the window, Label1 to Label39, is a direct child of it, named, and reached
// by label(n); a derived window builds its own arrangement of them with
// resetLayout() and its own handlers of the two buttons.
#pragma once

#include <array>

#include "ui/app/Window.h"

class BotaoMemorial;
class QLabel;
class QPushButton;

class TResultado2 : public Window {
    Q_OBJECT
public:
    TResultado2(DesignCase& state, Windows& windows);

    QLabel* label(int n) const { return labels_.at(n); }

    QLabel* Label1 = nullptr;   // φc·Nn about x
    QLabel* Label2 = nullptr;   // φc·Nn about y
    QLabel* Label7 = nullptr;   // Ag
    QLabel* Label8 = nullptr;   // Aef
    QLabel* Label9 = nullptr;   // Ix
    QLabel* Label10 = nullptr;  // rx
    QLabel* Label11 = nullptr;  // Iy
    QLabel* Label12 = nullptr;  // ry
    QLabel* Label13 = nullptr;  // λx
    QLabel* Label14 = nullptr;  // λy
    QLabel* Label33 = nullptr;  // ρx
    QLabel* Label35 = nullptr;  // ρy
    QLabel* Label29 = nullptr;  // Qs
    QLabel* Label30 = nullptr;  // Qa
    QLabel* Label31 = nullptr;  // Q
    QPushButton* Button1 = nullptr;  // "Resultados"
    QPushButton* Button2 = nullptr;  // "Fechar"
    QPushButton* BitBtnGrafico = nullptr;  // "Gráfico"
    BotaoMemorial* BitBtnMemorial = nullptr;  // "Memorial"

protected:
    // For the derived windows: the same controls under another class name.
    TResultado2(const QString& className, DesignCase& state, Windows& windows);

    // Handlers of "Resultados" and "Fechar"; the derived windows override them.
    virtual void Button1Click();
    virtual void Button2Click();

    // Removes the window's arrangement, keeping every control, and hides the
    // labels, so that a derived window can lay out those it shows.
    void resetLayout();

private:
    void build();
    void arrange();
    void resetCaptions();

    std::array<QLabel*, 40> labels_{};  // index = the label's number; 0 unused
};
