// The base section window TPerfil_H_La (rolled I/H dimensions) and the flow
// every axial section window shares: reading the entry lines, "Confirma os
// dados?", the geometric-properties display, the slenderness step and the
// hand-over to a property window. The other axial section windows derive
// from it and relabel, hide or add entry lines.
#pragma once

#include <QList>
#include <functional>
#include <vector>

#include "ui/catalogue/CatalogoJanelas.h"
#include "ui/kit/Window.h"
#include "ui/resources/SectionDrawings.h"
#include "ui/sections/Entradas.h"

class QFrame;
class QGridLayout;

class TPerfil_H_La : public Window {
    Q_OBJECT
public:
    TPerfil_H_La(DesignCase& state, Windows& windows);

    // Puts the focus on the first entry field, Edit1.
    void focoPrimeiroCampo();

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // "Catálogo...": in the dimension windows of the rolled I/H, the U and
    // the angles; it fills their fields with a shape of the catalogue, and
    // the property window after them when the fields are left as filled.
    QPushButton* BitBtn2 = nullptr;

protected:
    virtual void BitBtn1Click();

    // Entry lines: a bold label, a 71-pixel edit box and the field's unit,
    // stacked under the drawing. A line is made once; the window's table
    // (dispoe) shows it with its text and field.
    QLineEdit* adicionaLinha(const QString& labelName, const QString& editName, const QString& text);
    QLabel* rotulo(QLineEdit* edit) const;
    // Shows exactly the table's lines, each in its row, with its label's text;
    // hides the others. The table's fields are then the ones read and emptied.
    void dispoe(const std::vector<Entrada>& entradas);
    void desenha(SectionShape shape);

    // Reads the table's fields in order, storing each value at once; on a
    // text that is not a number shows the message, focuses Edit1 and returns
    // false; a value out of its range is refused with its message, the focus
    // in its field, and is not stored.
    bool leCampos();
    // "Confirma os dados?"; on No focuses Edit1 and returns false.
    bool confirma();
    // "Ag = ", "Ix = ", "rx = ", "Iy = ", "ry = " in TAdicional, shown modally.
    void mostraPropriedades();
    // The section's row in the table of section kinds (this window's or its
    // property window's).
    const TipoSecao& secao() const;
    // The entry lines of a type's dimension window or property window.
    std::vector<Entrada> entradasDoTipo(TipoPerfil tipo, bool propriedades = false);
    // The row's steps once the data are confirmed, `entre` shown before the
    // slenderness; a declined section ends with the focus on Edit1.
    // Otherwise the window closes as completed, "Dados Adicionais" is asked
    // when due, and the table's fields are emptied.
    void concluiSecao(const std::function<void()>& entre = {});
    // Empties the table's fields and focuses Edit1.
    void limpa();
    // A dimension window's Yes: empties its fields, focuses Edit1 and shows
    // the property window modally; true when that window completed the
    // section (the dimension window then closes), false after a declined
    // slenderness (it stays open, empty, for another section).
    bool passaAPropriedades(TPerfil_H_La* janela);
    // A property window's press: reads Ix, Iy (or ry) and Ag, confirms,
    // runs the row's steps (the radii, the slenderness).
    void fluxoPropriedades();

private:
    struct Linha {
        QLabel* label;
        QLineEdit* edit;
        QLabel* unidade;
    };
    QList<Linha> linhas_;
    std::vector<Entrada> entradas_;
    QGridLayout* grade_ = nullptr;
    bool concluido_ = false;
    const CatalogueEntry* escolhido_ = nullptr;  // the shape last filled in
    CamposPreenchidos preenchidos_;              // and the texts it wrote
};
