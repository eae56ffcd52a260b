// The help window "Ajuda": a browser of the Portuguese help pages shipped
// as resources, opened by F1 on the page of the window it was pressed in.
#pragma once

#include "ui/kit/Window.h"

class QTextBrowser;

class TAjuda : public Window {
    Q_OBJECT
public:
    TAjuda(DesignCase& state, Windows& windows, const QString& pagina);

    QTextBrowser* Navegador = nullptr;
};

// The page of a window (by its class name): "qrc:/ajuda/....html".
QString paginaDeAjuda(const QString& janela);
