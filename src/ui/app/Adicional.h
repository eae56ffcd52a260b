// "Características Geométricas": the properties a section window computed,
// shown before it goes on.
#pragma once

#include "ui/kit/Window.h"

class TAdicional : public Window {
    Q_OBJECT
public:
    TAdicional(DesignCase& state, Windows& windows);

    // Fills the five lines and shows the window modally. The third pair is
    // "rx = "/"ry = ", "Wx = "/"Wy = " or "Zx = "/"Zy = " by section window.
    void mostra(double Ag, double Ix, double Iy, const QString& prefixo3, double valor3,
                const QString& prefixo5, double valor5);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
};
