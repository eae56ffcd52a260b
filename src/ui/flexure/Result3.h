// TResultado3, "Barras fletidas - Momento fletor.": the design moment
// resistances φb·Mn about both axes and, below them, the nominal moment of
// each limit state (FLT, FLM, FLA) with the slenderness range it fell in.
//
// It lays out the controls of TResultado2 its own way: the property labels
// become the rows of the limit states, each with its range label (Label40
// to Label45); Label46 is the second title line. It is the base of the
// shear results window.
#pragma once

#include <string>

#include "core/results/Resultados.h"
#include "ui/axial/Result2.h"

// A range text as the results windows show it, in rich text: the stored
// "lr < l = 78,44 < lt" reads λp < λ = 78,44 < λr, with p and r as
// subscripts ("lr" is the plastic limit λp, "lt" the elastic limit λr).
QString textoFaixa(const std::string& text);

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
    // For the shear results window: the same controls under its class name,
    // not laid out.
    TResultado3(const QString& className, DesignCase& state, Windows& windows);

    void Button2Click() override;

    // Hides Label40 to Label46 as hideLabels() hides the inherited labels.
    void hideOwnLabels();

    // A limit state's row: "FLT: Mn = ..." and, under it, "Intervalo: "
    // and the range.
    struct LinhaEstadoLimite {
        QLabel* valor;
        QLabel* legenda;
        QLabel* faixa;
    };
    // About X, then Y; FLT, FLM, FLA.
    LinhaEstadoLimite estados_[2][3]{};

private:
    void build();
    void arrange();
    void resetCaptions();
};
