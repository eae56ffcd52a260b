// The flexure section windows take the section for bending, shear and the
// combined actions: dimensions and properties typed from section tables, or
// dimensions from which the core computes the properties. TPerfil_H_La_Flexao
// (rolled I/H) is the base of the other seven, which rearrange its entry
// lines, add a few and bring their own steps after "Confirma os dados?".
#pragma once

#include <QHash>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/sections/FlexaoPropriedades.h"
#include "ui/kit/Window.h"
#include "ui/resources/FlexureDrawings.h"
#include "ui/sections/Entradas.h"

class QGridLayout;

class TPerfil_H_La_Flexao : public Window {
    Q_OBJECT
public:
    TPerfil_H_La_Flexao(DesignCase& state, Windows& windows);

    QLabel* Label1 = nullptr;  // heading
    QLabel* Image1 = nullptr;  // section drawing
    QPushButton* BitBtn1 = nullptr;
    // "Catálogo...": in the windows of the rolled I/H, the U and the double
    // angles; it fills their fields with a shape of the catalogue.
    QPushButton* BitBtn2 = nullptr;

protected:
    TPerfil_H_La_Flexao(const QString& className, const QString& caption, DesenhoFlexao desenho,
                        DesignCase& state, Windows& windows);

    // An entry line that the base layout does not have.
    void acrescenta(const QString& labelName, const QString& editName);
    // Shows and places the window's entry lines and hides every other one;
    // the lines reset to "0" start with it.
    void dispoe(const std::vector<Entrada>& entradas);

    // The entry lines of a type's flexure window.
    std::vector<Entrada> entradasDoTipo(TipoPerfil tipo);

    // What the window shows or asks once the row's properties and curve
    // rule have run, before the slenderness.
    virtual void passosProprios();
    // The geometric-properties window with the pair of moduli given.
    void mostraPropriedades(const QString& simboloX, double moduloX, const QString& simboloY,
                            double moduloY);

    // The number in an entry box, or `vazio` when it holds none.
    using ValorDe = std::function<double(const char* edit, double vazio)>;
    // It and rt computed from the dimensions as the user types them (not as
    // the program writes them or the window goes), shown in `editIt` and
    // `editRt`; a field holding a text the window did not write was typed by
    // the user and is left as it is.
    void calculaTorcao(std::initializer_list<const char*> dimensoes, const char* editIt, const char* editRt,
                       std::function<TorcaoDasDimensoes(const ValorDe&)> torcao);

private:
    void BitBtn1Click();
    // Reads the entries in order, storing each at once; false after the
    // message of a text that is not a number (focus on Edit1) or of a value
    // out of its range (focus in its field, not stored).
    bool leCampos();
    // The row's steps: properties, curve rule, passosProprios, slenderness.
    void passoEsbeltez();
    void focaPrimeiro();
    void preencheTorcao();

    QGridLayout* grade_ = nullptr;
    QHash<QString, QLabel*> rotulos_;  // label of each edit box
    QHash<QString, QLabel*> unidades_;  // unit beside each edit box
    QHash<QString, QLineEdit*> edits_;
    std::vector<Entrada> entradas_;
    // What calculaTorcao was given, and the texts it last wrote.
    std::function<TorcaoDasDimensoes(const ValorDe&)> torcao_;
    const char* editIt_ = nullptr;
    const char* editRt_ = nullptr;
    QString textoIt_, textoRt_;
};
