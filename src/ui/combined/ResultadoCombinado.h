// What the two combined-action results windows share: the row of buttons at
// their foot, "Resultados" writing the check's lines (or emptying the values
// when the check calculated nothing) and "Fechar" through the chooser.
#pragma once

#include "ui/app/ResultButtons.h"
#include "ui/kit/Window.h"

class BotaoMemorial;
class QBoxLayout;
class QVBoxLayout;
class QPushButton;

class ResultadoCombinado : public Window {
    Q_OBJECT
public:
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtnGrafico = nullptr;  // "Gráfico"
    BotaoMemorial* BitBtnMemorial = nullptr;  // "Memorial"

protected:
    // The window titled, in a font of `pixelSize` pixels, its column of
    // rows started (layout_).
    ResultadoCombinado(const QString& className, int pixelSize, DesignCase& state, Windows& windows);

    // Puts the buttons, in a font of `pixelSize` pixels, at the foot of the
    // window's layout.
    void poeBotoes(QBoxLayout* layout, int pixelSize);
    // The window's values as before any result.
    virtual void limpaValores() = 0;
    // What "Fechar" forgets of the state besides the window's values.
    virtual void esqueceResultados() = 0;

    QVBoxLayout* layout_ = nullptr;

private:
    void Button1Click();
    void Button2Click();

    ResultButtons buttons_;
};
