// TResultado4, "Barras fletidas - Força cortante.": the design shear
// resistances φv·Vn along both directions, each with the slenderness range
// of the web that governs it. It takes the controls of TResultado3 and lays
// out the few it uses.
#pragma once

#include "Result3.h"

class TResultado4 : public TResultado3 {
    Q_OBJECT
public:
    TResultado4(DesignCase& state, Windows& windows);

protected:
    void Button2Click() override;

private:
    void arrange();
    void resetCaptions();
};
