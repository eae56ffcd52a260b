/*
 * Lays out the results of bending with compression: two interaction expressions, each followed by
 * a comparison sign, a "1" and a value line, then a grid of loads, resistances and reduction
 * terms. The constructor creates every label once, and the helpers hand the value labels back
 * through reference parameters into the members. Values start empty or as a bare " = ", and
 * limpaValores() brings them back to that state. On "Fechar" the base class calls
 * esqueceResultados() and then limpaValores(), so the stored signs and the shown values go
 * together.
 */
#include "Result6.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Simbolos.h"
#include "core/app/DesignCase.h"
#include "core/combined/Flexocompressao.h"
#include "core/results/Resultados.h"
#include "ui/app/Windows.h"
#include "ui/axial/ResultLabels.h"
#include "ui/flexure/Result3.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Numbers.h"
#include "ui/resources/InteractionDrawings.h"

namespace {
constexpr int valor = 16;    // values and symbols
constexpr int pequeno = 12;  // headings
// Text of a grid value without a result: linha starts each value with it and limpaValores() writes
// it back.
const QString igual = QStringLiteral(" = ");

// The picture of an expression, its comparison sign and the "1".
QHBoxLayout* expressaoComSinal(QWidget* owner, const char* image, Expressao e, QLabel*& sinal,
                               const char* sinalName, const char* umName)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(6, 0, 0, 0);
    auto* picture = new QLabel(owner);
    picture->setObjectName(QString::fromLatin1(image));
    picture->setPixmap(desenhoExpressao(e));
    row->addWidget(picture);
    // Assigned through the caller's reference, so the window's member points at this label once
    // the function returns.
    sinal = pixelLabel(owner, QString::fromLatin1(sinalName), QString(), valor, true);
    // The sign is empty until a result comes. Reserving the width of " > " now keeps the "1" from
    // moving when the sign appears.
    sinal->setMinimumWidth(QFontMetrics(sinal->font()).horizontalAdvance(QStringLiteral(" > ")));
    sinal->setAlignment(Qt::AlignCenter);
    row->addWidget(sinal);
    row->addWidget(pixelLabel(owner, QString::fromLatin1(umName), QStringLiteral("1"), valor, true));
    // Takes the spare width, so that picture, sign and "1" stay together at the left.
    row->addStretch();
    return row;
}

// Makes an empty value line to go under an expression, indented by 16 pixels.
QLabel* linhaDeResultado(QWidget* owner, const char* name)
{
    QLabel* l = pixelLabel(owner, QString::fromLatin1(name), QString(), pequeno, true);
    l->setContentsMargins(16, 0, 0, 0);
    // One line of text is reserved while the label is empty, so the rows below do not move when a
    // value is written.
    l->setMinimumHeight(QFontMetrics(l->font()).height());
    return l;
}

}  // namespace

// Adds the rows from top to bottom, so the order of the calls is the order on screen. The buttons
// come last.
TResultado6::TResultado6(DesignCase& state, Windows& windows)
    : ResultadoCombinado(QStringLiteral("TResultado6"), valor, state, windows)
{
    // The base constructor has already installed this layout on the window, so the rows are only
    // appended to it.
    QVBoxLayout* layout = layout_;
    layout->addWidget(pixelLabel(this, QStringLiteral("Label1"), QStringLiteral("Interação de tensões:"), pequeno, true));
    layout->addLayout(expressaoComSinal(this, "Image1", Expressao::Tensoes, Label3, "Label3", "Label4"));
    Label40 = linhaDeResultado(this, "Label40");
    layout->addWidget(Label40);
    layout->addWidget(
        pixelLabel(this, QStringLiteral("Label2"), QStringLiteral("Interação de estabilidade:"), pequeno, true));
    layout->addLayout(expressaoComSinal(this, "Image2", Expressao::Estabilidade, Label5, "Label5", "Label6"));
    Label41 = linhaDeResultado(this, "Label41");
    layout->addWidget(Label41);
    layout->addSpacing(4);
    layout->addWidget(pixelLabel(this, QStringLiteral("Label10"),
                             QStringLiteral("Discriminação dos resultados obtidos:"), pequeno, true));

    auto* grid = new QGridLayout;
    grid->setContentsMargins(14, 2, 0, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    // Puts a symbol in column c and its value in column c + 1: c = 0 fills columns 0 and 1, c = 3
    // fills columns 3 and 4. The new value label is stored in the member passed as `value`.
    auto linha = [&](int r, int c, QWidget* s, QLabel*& value, const char* name) {
        value = pixelLabel(this, QString::fromLatin1(name), igual, valor);
        grid->addWidget(s, r, c, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(value, r, c + 1);
    };
    const QString phi = QStringLiteral("φ");
    const QString N = QStringLiteral("N");
    const QString M = QStringLiteral("M");
    // Each heading spans the two columns of its side, the symbol's and the value's.
    grid->addWidget(pixelLabel(this, QStringLiteral("Label42"), QStringLiteral("Interação de tensões:"), pequeno), 0, 0, 1, 2);
    grid->addWidget(pixelLabel(this, QStringLiteral("Label48"), QStringLiteral("Interação de estabilidade:"), pequeno), 0, 3, 1, 2);
    // The same symbol stands on both sides of row 1 because each interaction shows its own
    // resistance: Label45 for stress on the left, Label13 for stability on the right.
    linha(1, 0, simbolo(this, {{"Label43", phi, false}, {"Label44", QStringLiteral("c "), true},
                               {"Label46", N, false}, {"Label47", QStringLiteral("n "), true}}, valor),
          Label45, "Label45");
    linha(1, 3, simbolo(this, {{"Label11", phi, false}, {"Label12", QStringLiteral("c "), true},
                               {"Label14", N, false}, {"Label15", QStringLiteral("n "), true}}, valor),
          Label13, "Label13");
    grid->addWidget(pixelLabel(this, QStringLiteral("Label49"), QStringLiteral("Gerais:"), pequeno), 2, 0, 1, 2);
    linha(3, 0, simbolo(this, {{"Label7", N, false}, {"Label8", QStringLiteral("d "), true}}, valor), Label9, "Label9");
    linha(4, 0, simbolo(this, {{"Label16", M, false}, {"Label17", QStringLiteral("dx "), true}}, valor),
          Label18, "Label18");
    linha(5, 0, simbolo(this, {{"Label19", phi, false}, {"Label20", QStringLiteral("b "), true},
                               {"Label22", M, false}, {"Label23", QStringLiteral("nx "), true}}, valor),
          Label21, "Label21");
    linha(3, 3, simbolo(this, {{"Label24", M, false}, {"Label25", QStringLiteral("dy "), true}}, valor),
          Label26, "Label26");
    linha(4, 3, simbolo(this, {{"Label27", phi, false}, {"Label28", QStringLiteral("b "), true},
                               {"Label30", M, false}, {"Label31", QStringLiteral("ny "), true}}, valor),
          Label29, "Label29");
    // The right side goes on to row 6 while the left one ends at row 5, so both reduction terms
    // can share row 7.
    linha(5, 3, simbolo(this, {{"Label32", N, false}, {"Label33", QStringLiteral("ex "), true}}, valor),
          Label34, "Label34");
    linha(6, 3, simbolo(this, {{"Label35", N, false}, {"Label36", QStringLiteral("ey "), true}}, valor),
          Label37, "Label37");
    // Like linha, with a picture in the place of the symbol and the row fixed at 7.
    auto reducao = [&](int c, const char* image, Expressao e, QLabel*& value, const char* name) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QString::fromLatin1(image));
        picture->setPixmap(desenhoExpressao(e));
        linha(7, c, picture, value, name);
    };
    reducao(0, "Image3", Expressao::ReducaoX, Label38, "Label38");
    reducao(3, "Image4", Expressao::ReducaoY, Label39, "Label39");
    // Room for the longest values, so that nothing is clipped later.
    const int largura = QFontMetrics(font()).horizontalAdvance(QStringLiteral(" = 9999999,99 kN.cm"));
    // Columns 1 and 4 hold the values that linha places. The width is measured in the window's
    // font, which the base constructor set to the same pixel size as those values.
    grid->setColumnMinimumWidth(1, largura);
    grid->setColumnMinimumWidth(4, largura);
    // Nothing is placed in column 2; it is the gap between the two sides.
    grid->setColumnMinimumWidth(2, 12);
    layout->addLayout(grid);
    layout->addStretch();

    // Has to come after the other rows, because it appends to the end of the layout, and before
    // setFocus(), because Button1 is null until it runs.
    poeBotoes(layout, pequeno);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(538);
    Button1->setFocus();
}

// Empties only the two signs kept in the design case. The base calls this on closing, not when a
// check calculated nothing.
void TResultado6::esqueceResultados()
{
    dc.Sinal_Tensoes.clear();
    dc.Sinal_Estabilidade.clear();
}

// Labels that hold a whole text by themselves become empty; those that follow a symbol go back to
// " = ".
void TResultado6::limpaValores()
{
    for (QLabel* l : {Label3, Label5, Label40, Label41})
        l->clear();
    // The two loops cover the 15 value labels, 4 and 11. A value label added to the window needs a
    // place in one of them, or it would still show the old result after "Fechar".
    for (QLabel* l : {Label9, Label13, Label18, Label21, Label26, Label29, Label34, Label37, Label38, Label39,
                      Label45})
        l->setText(igual);
}
