/*
 * Builds the results window for combined tension and bending, and empties it again. The
 * constructor stacks the interaction equation with its sign, a message line, a grid of symbols and
 * values, and the buttons, in the order they are added to the layout. Labels filled later start
 * blank or with a bare equals sign and have room reserved, so the window keeps its shape. Clearing
 * is split in two: esqueceResultados empties results held in `dc`, while limpaValores touches only
 * the labels.
 */
#include "Result5.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Simbolos.h"
#include "core/app/DesignCase.h"
#include "core/combined/Flexotracao.h"
#include "core/results/Resultados.h"
#include "ui/app/Windows.h"
#include "ui/axial/ResultLabels.h"
#include "ui/flexure/Result3.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Numbers.h"
#include "ui/resources/InteractionDrawings.h"

namespace {
constexpr int valor = 16;    // value lines and symbols
constexpr int pequeno = 12;  // headings
// Shared by the constructor and limpaValores, so a cleared value line looks just like a new one.
const QString igual = QStringLiteral(" = ");
}  // namespace

TResultado5::TResultado5(DesignCase& state, Windows& windows)
    : ResultadoCombinado(QStringLiteral("TResultado5"), valor, state, windows)
{
    // The blocks appear from top to bottom in the order of the calls below, so moving a call moves
    // its block.
    QVBoxLayout* layout = layout_;
    layout->addWidget(pixelLabel(this, QStringLiteral("Label1"),
                             QStringLiteral("Resultados para o esforço de Flexo-tração:"), pequeno, true));
    auto* equacao = pixelLabel(this, QStringLiteral("Label2"), QStringLiteral("Equação de interação: "), pequeno);
    equacao->setContentsMargins(14, 0, 0, 0);
    layout->addWidget(equacao);

    // The row reads as one expression: the picture, the sign in Label3, then the fixed 1. The
    // closing stretch takes the spare width and keeps the three together at the left.
    auto* expressao = new QHBoxLayout;
    expressao->setContentsMargins(24, 0, 0, 0);
    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(desenhoExpressao(Expressao::Flexotracao));
    expressao->addWidget(image1);
    Label3 = pixelLabel(this, QStringLiteral("Label3"), QString(), valor, true);
    // Label3 starts empty; reserving the width of " > " keeps the 1 from shifting when a sign is
    // written.
    Label3->setMinimumWidth(QFontMetrics(Label3->font()).horizontalAdvance(QStringLiteral(" > ")));
    Label3->setAlignment(Qt::AlignCenter);
    expressao->addWidget(Label3);
    expressao->addWidget(pixelLabel(this, QStringLiteral("Label4"), QStringLiteral("1"), valor, true));
    expressao->addStretch();
    layout->addLayout(expressao);

    Label33 = pixelLabel(this, QStringLiteral("Label33"), QString(), 13, true);
    Label33->setContentsMargins(40, 0, 0, 0);
    // An empty label could shrink, so one line of its font is held to stop the blocks below from
    // moving when text arrives.
    Label33->setMinimumHeight(QFontMetrics(Label33->font()).height());
    layout->addWidget(Label33);
    layout->addSpacing(6);
    auto* obtidos = pixelLabel(this, QStringLiteral("Label5"), QStringLiteral("Resultados obtidos:"), pequeno);
    obtidos->setContentsMargins(14, 0, 0, 0);
    layout->addWidget(obtidos);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(40, 4, 0, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    // Makes the value label, stores it through the reference in the member passed as `value`, and
    // puts it beside its symbol in row r. The member is unset until its call has run, and a row
    // number used twice would lay two pairs over each other.
    auto linha = [&](int r, QWidget* s, QLabel*& value, const char* name) {
        value = pixelLabel(this, QString::fromLatin1(name), igual, valor);
        grid->addWidget(s, r, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(value, r, 1);
    };
    const QString phi = QStringLiteral("φ");
    // The rows go in pairs, each quantity followed by its φ product: 0 with 1, 3 with 4, and 5
    // with 6. Row 2 is skipped here because Label32 takes it.
    linha(0, simbolo(this, {{"Label6", QStringLiteral("N"), false}, {"Label7", QStringLiteral("d "), true}}, valor),
          Label8, "Label8");
    linha(1, simbolo(this, {{"Label9", phi, false}, {"Label10", QStringLiteral("t "), true},
                            {"Label12", QStringLiteral("N"), false}, {"Label13", QStringLiteral("n "), true}},
                     valor),
          Label11, "Label11");
    Label32 = pixelLabel(this, QStringLiteral("Label32"), QString(), 13);
    Label32->setMinimumHeight(QFontMetrics(Label32->font()).height());
    // The text spans both columns, so a long message does not have to fit in the symbol or value
    // column alone.
    grid->addWidget(Label32, 2, 0, 1, 2);
    linha(3, simbolo(this, {{"Label14", QStringLiteral("M"), false}, {"Label15", QStringLiteral("d "), true},
                            {"Label16", QStringLiteral("x "), true}},
                     valor),
          Label17, "Label17");
    linha(4, simbolo(this, {{"Label18", phi, false}, {"Label19", QStringLiteral("b "), true},
                            {"Label21", QStringLiteral("M"), false}, {"Label22", QStringLiteral("nx "), true}},
                     valor),
          Label20, "Label20");
    linha(5, simbolo(this, {{"Label23", QStringLiteral("M"), false}, {"Label24", QStringLiteral("d "), true},
                            {"Label25", QStringLiteral("y "), true}},
                     valor),
          Label26, "Label26");
    linha(6, simbolo(this, {{"Label27", phi, false}, {"Label28", QStringLiteral("b "), true},
                            {"Label30", QStringLiteral("M"), false}, {"Label31", QStringLiteral("ny "), true}},
                     valor),
          Label29, "Label29");
    // Spare width goes to the values, leaving the symbols only as wide as they need.
    grid->setColumnStretch(1, 1);
    // Room for the longest values, so that nothing is clipped later.
    grid->setColumnMinimumWidth(1, QFontMetrics(font()).horizontalAdvance(QStringLiteral(" = 99999999,99 kN.cm")));
    layout->addLayout(grid);
    layout->addStretch();

    poeBotoes(layout, pequeno);
    // The layout now fixes the window to its size hint: the user cannot resize it, and a label
    // that outgrows its reserved room would resize the whole window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(349);
    Button1->setFocus();
}

// Only these two fields of `dc` are emptied; the labels keep showing the old text until
// limpaValores runs.
void TResultado5::esqueceResultados()
{
    dc.Sinal_Interacao.clear();
    dc.Estado_Limite_Tracao.clear();
}

// Returns the labels to their state after construction: three blank, and the six value lines back
// to the equals sign. The minimum sizes set in the constructor still apply, so the layout does not
// collapse.
void TResultado5::limpaValores()
{
    Label3->clear();
    Label32->clear();
    Label33->clear();
    for (QLabel* l : {Label8, Label11, Label17, Label20, Label26, Label29})
        l->setText(igual);
}
