/*
 * Builds the results window for bars in tension and answers its two buttons. The constructor
 * creates the labels and lays them out once, under fixed object names. The results button runs the
 * check through runCheck, and mostraResultados then writes each line of the outcome into the label
 * of that name, so the names given here must match those the core uses. The close button puts the
 * bare captions back before closeResults takes over, because the window object is kept and used
 * again.
 */
#include "Result1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/DesignCase.h"
#include "core/results/Resultados.h"
#include "ui/app/Flow.h"
#include "ui/app/PainelSolicitacao.h"
#include "ui/app/ResultButtons.h"
#include "ui/app/Windows.h"
#include "ui/axial/ResultLabels.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Numbers.h"

namespace {
const QString kN = QStringLiteral(" kN");
const QString cm = QStringLiteral(" cm");
}  // namespace

// Builds the window from top to bottom through small local helpers, one for each kind of line. The
// helpers for values take the label member by reference and assign it, so a member is null until
// its helper has run.
TResultado1::TResultado1(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TResultado1"), state, windows)
{
    setWindowTitle(QStringLiteral("Barras tracionadas."));
    // Set before anything is measured: the column width further down is taken from font().
    QFont f = font();
    f.setPixelSize(FontPx::text);
    setFont(f);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 14, 12);
    layout->setSpacing(4);
    // A line of plain text. No pointer to it is kept; the indent is the label's own left margin.
    auto texto = [&](const char* name, const QString& text, int indent, bool bold = false) {
        QLabel* l = pixelLabel(this, QString::fromLatin1(name), text, FontPx::text, bold);
        l->setContentsMargins(indent, 0, 0, 0);
        layout->addWidget(l);
    };
    // φt followed by a resistance label.
    auto resistencia = [&](const char* phi, const char* t, QLabel*& value, const char* name) {
        value = pixelLabel(this, QString::fromLatin1(name), QStringLiteral("Nn = "), FontPx::value);
        // Measured in the label's own font with a long sample value. The window follows its
        // layout's size, so without this minimum it would widen when the first result replaces the
        // short caption.
        value->setMinimumWidth(QFontMetrics(value->font()).horizontalAdvance(QStringLiteral("Nn = 9999999,99 kN")));
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(20, 0, 0, 0);
        // The row has no spacing, so the blank after the index t is what separates it from the
        // value: it reads "φt Nn = ".
        addTight(row, {pixelLabel(this, QString::fromLatin1(phi), QStringLiteral("φ"), FontPx::value),
                       scriptLabel(this, QString::fromLatin1(t), QStringLiteral("t "), FontPx::value, false),
                       value});
        row->addStretch();
        layout->addLayout(row);
    };

    texto("Label5", QStringLiteral("Resistências de Cálculo:"), 0, true);
    texto("Label8", QStringLiteral("a) Estado limite último de escoamento da seção bruta:"), 12);
    resistencia("Label11", "Label12", Label1, "Label1");
    texto("Label13", QStringLiteral("b) Estado limite último de ruptura da seção líquida efetiva:"), 12);
    resistencia("Label14", "Label15", Label19, "Label19");
    layout->addSpacing(10);
    texto("Label16", QStringLiteral("Características Geométricas:"), 0, true);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 6, 0, 6);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(12);
    // Width of a long property text, used as the minimum of both grid columns.
    const int largura = QFontMetrics(font()).horizontalAdvance(QStringLiteral("Ix = 99999999,99"));
    // A property label with an optional unit "cm" and its raised power.
    auto propriedade = [&](int r, int c, QLabel*& value, const char* name, const QString& text,
                           const char* unidade = nullptr, const char* potencia = nullptr,
                           const QString& expoente = QString()) {
        // The value holds caption and number in one label, while the unit and its exponent are
        // separate labels. The names of those two go together: a caller that gives unidade must
        // give potencia as well. The radii rx and ry give neither and get no unit label.
        value = pixelLabel(this, QString::fromLatin1(name), text, FontPx::text);
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        addTight(row, {value});
        if (unidade) {
            QLabel* cmLabel = pixelLabel(this, QString::fromLatin1(unidade), QStringLiteral("cm"), FontPx::text);
            cmLabel->setContentsMargins(4, 0, 0, 0);  // a little apart from the value
            addTight(row, {cmLabel, scriptLabel(this, QString::fromLatin1(potencia), expoente, FontPx::text, true)});
        }
        row->addStretch();
        grid->addLayout(row, r, c);
    };
    // Label2 takes row 0, column 0 and reads "Ag = " followed by cm with a raised 2; the moments
    // of inertia below use the exponent 4. Quantities about x stand on the left and those about y
    // on the right.
    propriedade(0, 0, Label2, "Label2", QStringLiteral("Ag = "), "Label17", "Label18", QStringLiteral("2"));
    propriedade(0, 1, Label22, "Label22", QStringLiteral("Ae = "), "Label20", "Label21", QStringLiteral("2"));
    propriedade(1, 0, Label3, "Label3", QStringLiteral("Ix ="), "Label23", "Label24", QStringLiteral("4"));
    propriedade(1, 1, Label6, "Label6", QStringLiteral("Iy ="), "Label25", "Label26", QStringLiteral("4"));
    propriedade(2, 0, Label4, "Label4", QStringLiteral("rx ="));
    propriedade(2, 1, Label7, "Label7", QStringLiteral("ry ="));
    // λ followed by "x = …" in the same size.
    auto esbeltez = [&](int c, const char* lambda, QLabel*& value, const char* name, const QString& text) {
        // These go in grid row 3, directly under the three rows, 0 to 2, filled by propriedade.
        value = pixelLabel(this, QString::fromLatin1(name), text, FontPx::value);
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        addTight(row, {pixelLabel(this, QString::fromLatin1(lambda), QStringLiteral("λ"), FontPx::value), value});
        row->addStretch();
        grid->addLayout(row, 3, c);
    };
    esbeltez(0, "Label27", Label9, "Label9", QStringLiteral("x = "));
    esbeltez(1, "Label28", Label10, "Label10", QStringLiteral("y = "));
    // Room for long values, so that the window does not grow at once.
    grid->setColumnMinimumWidth(0, largura);
    grid->setColumnMinimumWidth(1, largura);
    layout->addLayout(grid);
    layout->addStretch();

    // The effort kind ties the buttons to tension. The last argument is false here and true in
    // TResultado2, which also takes a chart button from the result.
    buttons_ = createResultButtons(this, dc, Esforco::Tracao, false);
    Button1 = buttons_.results;
    Button2 = buttons_.close;
    BitBtnMemorial = buttons_.memorial;
    layout->addWidget(buttons_.solicitacao);
    layout->addLayout(resultButtonRow(buttons_));
    // Keeps the window at its layout's size hint: the user cannot resize it, and it follows its
    // contents when a label needs more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Button1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &TResultado1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TResultado1::Button2Click);
}

void TResultado1::Button1Click()
{
    // A refused net area shows its message and no result.
    runCheck(reg, this, buttons_, [this](const ResultadoCaso& r) { mostraResultados(this, r); });
}

// The registry keeps this window after it is closed, so the numbers of the last case would still
// be there at the next opening. The ten labels that carry values are cut back to their captions;
// headings and units are not touched. closeResults comes last, once the texts are reset.
void TResultado1::Button2Click()
{
    Label1->setText(QStringLiteral("Rc = "));
    Label19->setText(QStringLiteral("Rc = "));
    Label2->setText(QStringLiteral("Ag = "));
    Label3->setText(QStringLiteral("Ix = "));
    Label4->setText(QStringLiteral("rx = "));
    Label9->setText(QStringLiteral("x = "));
    Label6->setText(QStringLiteral("Iy = "));
    Label7->setText(QStringLiteral("ry = "));
    Label10->setText(QStringLiteral("y = "));
    Label22->setText(QStringLiteral("Ae = "));
    closeResults(reg, this, buttons_);
}
