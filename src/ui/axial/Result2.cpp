/*
 * Builds the results window for bars in compression and supplies the controls that the flexure and
 * shear windows reuse. A table describes the labels; build() creates them and the buttons, and
 * arrange() places them for this window alone. The results button sends the check's outcome to the
 * labels by object name. The close button restores the captions, returns the case to its first
 * stage and hands over to closeResults.
 */
#include "Result2.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "core/app/DesignCase.h"
#include "ui/app/PainelSolicitacao.h"
#include "core/axial/Compressao.h"
#include "core/results/Resultados.h"
#include "ui/app/Flow.h"
#include "ui/app/Windows.h"
#include "ui/axial/ResultLabels.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Numbers.h"

namespace {
const QString igual = QStringLiteral(" = ");

// The labels of the window: number, text, pixel size, bold, and for the
// small ones whether raised (superscript) or lowered (subscript).
enum class Tipo { Texto, Titulo, Valor, Indice, Expoente };
// One row of the table. The number n serves twice: as the index into labels_ and as the ending of
// the object name, so row 7 becomes "Label7".
struct Rotulo {
    int n;
    const char* text;
    Tipo tipo;
};
// Numbers must be unique and lie from 1 to 39: build() writes to labels_[n] without a check, and
// labels_ has 40 slots. A repeated number would replace the stored pointer while the first label
// stayed a child of the window. The blanks within the texts, as in "c ", count, because the rows
// are laid out without spacing.
const Rotulo rotulos[] = {
    {1, "Nn = ", Tipo::Valor},
    {2, "Nn = ", Tipo::Valor},
    {3, "Resistências de Cálculo - Flambagem por Flexão:", Tipo::Titulo},
    {4, "a) Resistência de Cálculo em torno do eixo X:", Tipo::Texto},
    {5, "b) Resistência de Cálculo em torno do eixo Y:", Tipo::Texto},
    {6, "Características Geométricas:", Tipo::Titulo},
    {7, "Ag = ", Tipo::Texto},
    {8, "Aef = ", Tipo::Texto},
    {9, "Ix = ", Tipo::Texto},
    {10, "rx = ", Tipo::Texto},
    {11, "Iy = ", Tipo::Texto},
    {12, "ry = ", Tipo::Texto},
    {13, " = ", Tipo::Valor},
    {14, " = ", Tipo::Valor},
    {15, "cm", Tipo::Texto},
    {16, "2", Tipo::Expoente},
    {17, "cm", Tipo::Texto},
    {18, "2", Tipo::Expoente},
    {19, "cm", Tipo::Texto},
    {20, "4", Tipo::Expoente},
    {21, "cm", Tipo::Texto},
    {22, "4", Tipo::Expoente},
    {23, "λ", Tipo::Valor},
    {24, "x", Tipo::Indice},
    {25, "λ", Tipo::Valor},
    {26, "y", Tipo::Indice},
    {27, "ρ", Tipo::Valor},
    {28, "x", Tipo::Indice},
    {29, "Qs = ", Tipo::Texto},
    {30, "Qa = ", Tipo::Texto},
    {31, "Q = ", Tipo::Texto},
    {32, "ρ", Tipo::Valor},
    {33, " = ", Tipo::Valor},
    {34, "y", Tipo::Indice},
    {35, " = ", Tipo::Valor},
    {36, "φ", Tipo::Valor},
    {37, "c ", Tipo::Indice},
    {38, "φ", Tipo::Valor},
    {39, "c ", Tipo::Indice},
};
}  // namespace

// Only this constructor calls arrange(). A derived window comes in through the protected one and
// installs its own layout; a widget holds one top-level layout, so the two must not both be set.
TResultado2::TResultado2(DesignCase& state, Windows& windows)
    : TResultado2(QStringLiteral("TResultado2"), state, windows)
{
    arrange();
}

// The class name has to reach the base here, before build() runs, because build() reads
// objectName() to choose the effort kind.
TResultado2::TResultado2(const QString& className, DesignCase& state, Windows& windows)
    : Window(className, state, windows)
{
    setWindowTitle(QStringLiteral("Barras comprimidas."));
    QFont f = font();
    f.setPixelSize(FontPx::text);
    setFont(f);
    build();
    Button1->setFocus();
    // The handlers are virtual and are called at the click, when the object is complete, so a
    // derived window's override is the one that runs.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TResultado2::build()
{
    for (const Rotulo& r : rotulos) {
        const QString name = QStringLiteral("Label%1").arg(r.n);
        const QString text = QString::fromUtf8(r.text);
        // A reference to the slot, so that each case below stores the new label straight into the
        // array. For example, {24, "x", Indice} becomes Label24, a lowered x sized for the value
        // font, and {16, "2", Expoente} becomes Label16, a raised 2 sized for the text font.
        QLabel*& l = labels_[static_cast<size_t>(r.n)];
        switch (r.tipo) {
        case Tipo::Texto: l = pixelLabel(this, name, text, FontPx::text); break;
        case Tipo::Titulo: l = pixelLabel(this, name, text, FontPx::text, true); break;
        case Tipo::Valor: l = pixelLabel(this, name, text, FontPx::value); break;
        case Tipo::Indice: l = scriptLabel(this, name, text, FontPx::value, false); break;
        case Tipo::Expoente: l = scriptLabel(this, name, text, FontPx::text, true); break;
        }
    }
    // The units stand a little apart from the values they follow.
    for (int n : {15, 17, 19, 21})
        labels_[static_cast<size_t>(n)]->setContentsMargins(4, 0, 0, 0);
    // Position matters: entry n - 1 must be the member LabelN. Entry 12, for instance, is Label13
    // and receives labels_[13].
    QLabel** const nomeados[] = {
        &Label1,  &Label2,  &Label3,  &Label4,  &Label5,  &Label6,  &Label7,  &Label8,  &Label9,
        &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18,
    };
    for (size_t n = 1; n <= std::size(nomeados); ++n)
        *nomeados[n - 1] = labels_[n];
    // From here the numbers have gaps, so the members are set one by one. Labels 19 to 28, 32 and
    // 34 have no member and are reached through labels_ or by their object name.
    Label29 = labels_[29];
    Label30 = labels_[30];
    Label31 = labels_[31];
    Label33 = labels_[33];
    Label35 = labels_[35];
    Label36 = labels_[36];
    Label37 = labels_[37];
    Label38 = labels_[38];
    Label39 = labels_[39];

    // The flexure and shear windows are built on this one.
    const int esforco = objectName() == QLatin1String("TResultado3")   ? Esforco::Flexao
                        : objectName() == QLatin1String("TResultado4") ? Esforco::Cisalhamento
                                                                       : Esforco::Compressao;
    // Created here but not placed, so that a derived window has the same buttons ready for its own
    // layout.
    buttons_ = createResultButtons(this, dc, esforco, true);
    Button1 = buttons_.results;
    Button2 = buttons_.close;
    BitBtnGrafico = buttons_.chart;
    BitBtnMemorial = buttons_.memorial;
}

// Needs build() to have run, since it only places the labels and buttons made there.
void TResultado2::arrange()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 14, 12);
    layout->setSpacing(4);
    // A row of labels that touch each other, given by their numbers. The row has no parent until
    // the caller adds it to a layout.
    auto linha = [&](std::initializer_list<size_t> ns, int indent) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(indent, 0, 0, 0);
        for (size_t n : ns)
            row->addWidget(labels_[n], 0, Qt::AlignTop);
        row->addStretch();
        return row;
    };
    // Both resistances reserve the width of a long value, so that the fixed-size window does not
    // jump when results arrive.
    const QFontMetrics big(Label1->font());
    for (QLabel* l : {Label1, Label2})
        l->setMinimumWidth(big.horizontalAdvance(QStringLiteral("Nn = 9999999,99 kN")));

    layout->addWidget(Label3);
    layout->addLayout(linha({4}, 12));
    // Labels 36, 37 and 1 read together as "φc Nn = ".
    layout->addLayout(linha({36, 37, 1}, 18));
    layout->addLayout(linha({5}, 12));
    layout->addLayout(linha({38, 39, 2}, 18));
    layout->addSpacing(12);
    layout->addWidget(Label6);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(22, 8, 0, 8);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(12);
    // Room for long values, so that the window does not grow at once.
    const int largura = QFontMetrics(Label9->font()).horizontalAdvance(QStringLiteral("Aef = 99999999,99 cm2"));
    grid->setColumnMinimumWidth(0, largura);
    grid->setColumnMinimumWidth(1, largura);
    // After the areas in row 0, the left column holds the quantities about x and the right one
    // those about y: inertia, radius, λ and ρ. Labels 23, 24 and 13, for instance, read "λx = ".
    grid->addLayout(linha({7, 15, 16}, 0), 0, 0);
    grid->addLayout(linha({8, 17, 18}, 0), 0, 1);
    grid->addLayout(linha({9, 19, 20}, 0), 1, 0);
    grid->addLayout(linha({11, 21, 22}, 0), 1, 1);
    grid->addLayout(linha({10}, 0), 2, 0);
    grid->addLayout(linha({12}, 0), 2, 1);
    grid->addLayout(linha({23, 24, 13}, 0), 3, 0);
    grid->addLayout(linha({25, 26, 14}, 0), 3, 1);
    grid->addLayout(linha({27, 28, 33}, 0), 4, 0);
    grid->addLayout(linha({32, 34, 35}, 0), 4, 1);
    layout->addLayout(grid);

    auto* fatores = new QHBoxLayout;
    fatores->setContentsMargins(22, 0, 0, 0);
    fatores->setSpacing(24);
    for (QLabel* l : {Label29, Label30, Label31}) {
        // Room for three decimals in each factor.
        l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("Qs = 0,000")));
        fatores->addWidget(l);
    }
    fatores->addStretch();
    layout->addLayout(fatores);
    layout->addStretch();

    layout->addWidget(buttons_.solicitacao);
    QHBoxLayout* botoes = resultButtonRow(buttons_);
    botoes->setContentsMargins(0, 12, 0, 0);
    layout->addLayout(botoes);
    // The window takes its layout's size hint and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TResultado2::hideLabels()
{
    // Slot 0 is never filled and stays null, hence the test. A label hidden explicitly stays
    // hidden when its window is shown, so a derived window must show each one it wants.
    for (QLabel* l : labels_)
        if (l)
            l->hide();
}

void TResultado2::Button1Click()
{
    // Filled also after a declined section; the window then closes.
    runCheck(reg, this, buttons_, [this](const ResultadoCaso& r) { mostraResultados(this, r); });
}

// Cuts the value labels back to their captions, because the window is kept between uses and would
// otherwise reopen with the last case's numbers. Units and headings are left as they are.
void TResultado2::resetCaptions()
{
    Label1->setText(QStringLiteral("Rc = "));
    Label2->setText(QStringLiteral("Rc = "));
    Label7->setText(QStringLiteral("Ag = "));
    Label8->setText(QStringLiteral("Aef = "));
    Label9->setText(QStringLiteral("Ix = "));
    Label10->setText(QStringLiteral("rx = "));
    Label11->setText(QStringLiteral("Iy = "));
    Label12->setText(QStringLiteral("ry = "));
    for (QLabel* l : {Label13, Label14, Label33, Label35})
        l->setText(igual);
    Label29->setText(QStringLiteral("Qs = "));
    Label30->setText(QStringLiteral("Qa = "));
    Label31->setText(QStringLiteral("Q = "));
}

void TResultado2::Button2Click()
{
    resetCaptions();
    // The stage goes back to the start before closeResults runs, so whatever follows the closing
    // already sees the case at Inicio.
    dc.Etapa = Etapas::Inicio;
    closeResults(reg, this, buttons_);
}
