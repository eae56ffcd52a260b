// The internal-values window: the constants every calculation uses.
#pragma once

#include "ui/kit/Window.h"

class QPlainTextEdit;

class TValoresInternos : public Window {
    Q_OBJECT
public:
    TValoresInternos(DesignCase& state, Windows& windows);

    static QString memoText();
    QPlainTextEdit* Memo1 = nullptr;
};
