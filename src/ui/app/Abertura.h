// The introductory screens: the splash TForm1, the credits TForm2 and the
// notice to the user TForm4, which leads to the main window in stage 0.
#pragma once

#include "ui/kit/Window.h"

class QPushButton;
class QVBoxLayout;

class TForm1 : public Window {
    Q_OBJECT
public:
    TForm1(DesignCase& state, Windows& windows);

private:
    void Button1Click();
    void Button2Click();
};

class TForm2 : public Window {
    Q_OBJECT
public:
    TForm2(DesignCase& state, Windows& windows);

protected:
    TForm2(const QString& className, DesignCase& state, Windows& windows);
    void addLine(const QString& name, const QString& text, int indent);
    QVBoxLayout* lines = nullptr;
    QPushButton* Button1 = nullptr;

    void Button1Click();
};

class TForm4 : public TForm2 {
    Q_OBJECT
public:
    TForm4(DesignCase& state, Windows& windows);

private:
    void OKClick();
};
