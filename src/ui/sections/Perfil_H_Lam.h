// The base section window TPerfil_H_La (rolled I/H dimensions) and the flow
// every axial section window shares: reading the entry lines, "Confirma os
// dados?", the geometric-properties display, the slenderness step and the
// hand-over to a property window. The other axial section windows derive
// from it and relabel, hide or add entry lines.
#pragma once

#include <QList>
#include <initializer_list>
#include <utility>

#include "ui/app/Window.h"
#include "ui/resources/SectionDrawings.h"

class QFrame;
class QGridLayout;

class TPerfil_H_La : public Window {
    Q_OBJECT
public:
    TPerfil_H_La(DesignCase& state, Windows& windows);

    // Puts the focus on the first entry field, Edit1.
    void focoPrimeiroCampo();
    // Whether the last showing of this window ended with a completed section
    // (false when it was left through a declined slenderness).
    bool concluido() const { return concluido_; }

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    virtual void BitBtn1Click();

    // Entry lines: a bold label, a 71-pixel edit box and the field's unit,
    // stacked under the drawing in the order given by ordenaLinhas
    // (creation order at first).
    QLineEdit* adicionaLinha(const QString& labelName, const QString& editName, const QString& text);
    void rotulaLinha(QLineEdit* edit, const QString& text);
    QLabel* rotulo(QLineEdit* edit) const;
    // Shows exactly these lines, top to bottom; hides the others.
    void ordenaLinhas(std::initializer_list<QLineEdit*> visiveis);
    void desenha(SectionShape shape);

    // Reads the fields in order, storing each value at once; on a text that
    // is not a number shows the message, focuses Edit1 and returns false.
    bool leCampos(std::initializer_list<std::pair<QLineEdit*, double*>> campos);
    // "Confirma os dados?"; on No focuses Edit1 and returns false.
    bool confirma();
    // "Ag = ", "Ix = ", "rx = ", "Iy = ", "ry = " in TAdicional, shown modally.
    void mostraPropriedades();
    // Slenderness about X, then Y; a declined section ends with the focus on
    // Edit1. Otherwise the window closes as completed, "Dados Adicionais" is
    // asked when due, and the listed fields are emptied.
    void etapaEsbeltez(std::initializer_list<QLineEdit*> limpar);
    // Empties the fields and focuses Edit1.
    void limpa(std::initializer_list<QLineEdit*> campos);
    // A dimension window's Yes: empties its fields, focuses Edit1 and shows
    // the property window modally; true when that window completed the
    // section (the dimension window then closes), false after a declined
    // slenderness (it stays open, empty, for another section).
    bool passaAPropriedades(TPerfil_H_La* janela, std::initializer_list<QLineEdit*> limpar);
    // A property window's press: reads Ix, Iy (or ry) and Ag, confirms,
    // derives the radii, runs the slenderness step.
    void fluxoPropriedades(std::initializer_list<std::pair<QLineEdit*, double*>> campos,
                           void (*raios)(DesignCase&), std::initializer_list<QLineEdit*> limpar);

private:
    struct Linha {
        QLabel* label;
        QLineEdit* edit;
        QLabel* unidade;
    };
    QList<Linha> linhas_;
    QGridLayout* grade_ = nullptr;
    bool concluido_ = false;
};
