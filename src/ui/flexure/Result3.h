// TResultado3, "Barras fletidas - Momento fletor.": the design moment
// resistances φb·Mn about both axes and, below them, the nominal moment of
// each limit state (FLT, FLM, FLA) with the slenderness range it fell in.
//
// It lays out the controls of TResultado2 its own way and adds the range
// labels Label40 to Label45 and the second title line Label46. It is the
// base of the shear results window.
#pragma once

#include <string>

#include "ui/axial/Result2.h"

// A range text as the results windows show it, in rich text: the stored
// "lr < l = 78,44 < lt" reads λp < λ = 78,44 < λr, with p and r as
// subscripts ("lr" is the plastic limit λp, "lt" the elastic limit λr).
QString textoFaixa(const std::string& text);

// The limit states that the moment resistance evaluates for a section type,
// FLT, FLM, FLA about x and about y. One it does not evaluate reads "não se
// aplica" (never a zero, which a real resistance may be).
struct EstadosAvaliados {
    bool x[3];
    bool y[3];
    // φb·Mny: no limit state about y, no resistance about y.
    bool momentoY() const { return y[0] || y[1] || y[2]; }
};
EstadosAvaliados estadosAvaliados(int tipoPerfil);

// The text of a value that does not apply to the section.
extern const QString naoSeAplica;

class TResultado3 : public TResultado2 {
    Q_OBJECT
public:
    TResultado3(DesignCase& state, Windows& windows);

    QLabel* Label40 = nullptr;  // range of FLT about x
    QLabel* Label41 = nullptr;  // FLM about x
    QLabel* Label42 = nullptr;  // FLA about x
    QLabel* Label43 = nullptr;  // FLT about y
    QLabel* Label44 = nullptr;  // FLM about y
    QLabel* Label45 = nullptr;  // FLA about y
    QLabel* Label46 = nullptr;  // second line of the title

protected:
    // For the shear results window: the same controls under its class name.
    TResultado3(const QString& className, DesignCase& state, Windows& windows);

    void Button1Click() override;
    void Button2Click() override;

    // Hides Label40 to Label46 as resetLayout() hides the inherited labels.
    void hideOwnLabels();

private:
    void build();
    void arrange();
    void writeResults();
    void resetCaptions();
};
