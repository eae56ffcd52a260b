// The About window, and the "Ferramentas" menu that the main window and the
// buckling-length windows share.
#pragma once

#include "ui/kit/Window.h"

class QMenu;

class TAboutBox : public Window {
    Q_OBJECT
public:
    TAboutBox(DesignCase& state, Windows& windows);
};

// Adds "Valores internos" and "Sobre..." to a window's "Ferramentas" menu.
void addToolsMenu(QMenu* menu, Windows& windows);
