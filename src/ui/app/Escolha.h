// The chooser TEscolha1: what to do after a results window — a new problem,
// another section for the same problem, or the same section with other
// conditions. It prepares the main window and the stage for it.
#pragma once

#include "ui/kit/Window.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

class TEscolha1 : public Window {
    Q_OBJECT
public:
    TEscolha1(DesignCase& state, Windows& windows);

    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* choice = nullptr;
    QPushButton* Button1 = nullptr;

private:
    void Button1Click();
};
