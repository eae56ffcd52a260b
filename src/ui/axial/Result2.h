// TResultado2, "Barras comprimidas.": the design compressive resistances
// about both axes, with the section's properties, slenderness, reduction
// factors and local-buckling factors.
//
// It is the base of the flexure and shear results windows. Every label of
// the window, Label1 to Label39, is a direct child of it, named; a derived
// window lays out those it shows, by name, and brings its own handler of
// "Fechar".
#pragma once

#include <array>

#include "ui/app/ResultButtons.h"
#include "ui/kit/Window.h"

class BotaoMemorial;
class QLabel;
class QPushButton;

class TResultado2 : public Window {
    Q_OBJECT
public:
    TResultado2(DesignCase& state, Windows& windows);

    QLabel* Label1 = nullptr;   // φc·Nn about x
    QLabel* Label2 = nullptr;   // φc·Nn about y
    QLabel* Label3 = nullptr;   // title
    QLabel* Label4 = nullptr;   // heading of the resistance about x
    QLabel* Label5 = nullptr;   // heading of the resistance about y
    QLabel* Label6 = nullptr;   // heading of the properties
    QLabel* Label7 = nullptr;   // Ag
    QLabel* Label8 = nullptr;   // Aef
    QLabel* Label9 = nullptr;   // Ix
    QLabel* Label10 = nullptr;  // rx
    QLabel* Label11 = nullptr;  // Iy
    QLabel* Label12 = nullptr;  // ry
    QLabel* Label13 = nullptr;  // λx
    QLabel* Label14 = nullptr;  // λy
    QLabel* Label15 = nullptr;  // unit of Ag
    QLabel* Label16 = nullptr;  // its exponent
    QLabel* Label17 = nullptr;  // unit of Aef
    QLabel* Label18 = nullptr;  // its exponent
    QLabel* Label33 = nullptr;  // ρx
    QLabel* Label35 = nullptr;  // ρy
    QLabel* Label29 = nullptr;  // Qs
    QLabel* Label30 = nullptr;  // Qa
    QLabel* Label31 = nullptr;  // Q
    QLabel* Label36 = nullptr;  // φ of the resistance about x
    QLabel* Label37 = nullptr;  // its index
    QLabel* Label38 = nullptr;  // φ of the resistance about y
    QLabel* Label39 = nullptr;  // its index
    QPushButton* Button1 = nullptr;  // "Resultados"
    QPushButton* Button2 = nullptr;  // "Fechar"
    QPushButton* BitBtnGrafico = nullptr;  // "Gráfico"
    BotaoMemorial* BitBtnMemorial = nullptr;  // "Memorial"

protected:
    // For the derived windows: the same controls under another class name,
    // not laid out.
    TResultado2(const QString& className, DesignCase& state, Windows& windows);

    // Handlers of "Resultados" and "Fechar"; the derived windows override them.
    virtual void Button1Click();
    virtual void Button2Click();

    // Hides every label, so that a derived window shows those it lays out.
    void hideLabels();

    ResultButtons buttons_;

private:
    void build();
    void arrange();
    void resetCaptions();

    std::array<QLabel*, 40> labels_{};  // index = the label's number; 0 unused
};
