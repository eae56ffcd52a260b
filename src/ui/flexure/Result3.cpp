/*
 * Turns the labels inherited from TResultado2 into a window of bending resistances: one large
 * value per axis and, below, three limit-state rows per axis. Construction has a fixed order: the
 * controls are given their texts and collected in the table estados_, the captions are reset, the
 * inherited labels are hidden, and the layout comes last because it reads estados_. The protected
 * constructor stops before the layout, so that a derived window can place the same controls its
 * own way.
 */
#include "Result3.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "ui/app/PainelSolicitacao.h"
#include "core/flexure/Anexo_D.h"
#include "core/results/Resultados.h"
#include "ui/app/Flow.h"
#include "ui/app/Windows.h"
#include "ui/axial/ResultLabels.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Numbers.h"

namespace {
constexpr int detalhe = 13;  // pixel size of the limit-state rows

const QString FLT = QStringLiteral("FLT: Mn = ");
const QString FLM = QStringLiteral("FLM: Mn = ");
const QString FLA = QStringLiteral("FLA: Mn = ");
const QString Mn = QStringLiteral("Mn = ");
const QString kNcm = QStringLiteral(" kN.cm");
const QString intervalo = QStringLiteral("Intervalo: ");

// Works on a copy of the label's font, so family and weight stay as they were and just the size
// changes.
void setPixelSize(QLabel* label, int pixelSize)
{
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
}
}  // namespace

const QString naoSeAplica = QString::fromUtf8(textoNaoSeAplica);

// The stored letters become Greek first and faixaRica then makes rich text of the result, which is
// why build() sets the range labels to Qt::RichText.
QString textoFaixa(const std::string& text) { return faixaRica(intervaloGrego(text)); }

TResultado3::TResultado3(DesignCase& state, Windows& windows)
    : TResultado3(QStringLiteral("TResultado3"), state, windows)
{
    arrange();
}

// Leaves the widget without a layout: Qt accepts one layout per widget, and TResultado4 installs
// its own once this constructor has returned.
TResultado3::TResultado3(const QString& className, DesignCase& state, Windows& windows)
    : TResultado2(className, state, windows)
{
    setWindowTitle(QStringLiteral("Barras fletidas - Momento fletor."));
    build();
    hideLabels();
    Button1->setFocus();
}

void TResultado3::build()
{
    Label3->setText(QStringLiteral("Resistências de Cálculo ao momento fletor - Vigas com contenção lateral"));
    Label6->setText(QStringLiteral("Discriminação das resistências nominais:"));
    Label29->setText(QStringLiteral("a) Em relação ao eixo X:"));
    Label30->setText(QStringLiteral("b) Em relação ao eixo Y:"));
    for (QLabel* indice : {Label37, Label39})
        indice->setText(QStringLiteral("b "));

    Label46 = pixelLabel(this, QStringLiteral("Label46"),
                         QStringLiteral("descontínua - Estado limite de flambagem lateral com torção:"),
                         FontPx::text, true);
    // The table holds the addresses of the members, so one loop both creates the labels and
    // assigns them: i = 0 fills Label40 and i = 5 fills Label45.
    QLabel** faixas[] = {&Label40, &Label41, &Label42, &Label43, &Label44, &Label45};
    for (int i = 0; i < 6; ++i) {
        *faixas[i] = pixelLabel(this, QStringLiteral("Label%1").arg(40 + i), QString(), detalhe);
        (*faixas[i])->setTextFormat(Qt::RichText);
        // An empty range keeps its row.
        (*faixas[i])->setMinimumHeight(QFontMetrics((*faixas[i])->font()).height());
    }
    // The property labels of the base window become the limit-state rows.
    const LinhaEstadoLimite estados[2][3] = {
        {{Label7, Label8, Label40}, {Label9, Label10, Label41}, {Label11, Label12, Label42}},
        {{Label13, Label14, Label43}, {Label15, Label16, Label44}, {Label17, Label18, Label45}},
    };
    // The first index is the axis, the second the limit state: estados_[1][2] is FLA about Y, made
    // of Label17, Label18 and Label45.
    for (int eixo = 0; eixo < 2; ++eixo)
        for (int k = 0; k < 3; ++k) {
            estados_[eixo][k] = estados[eixo][k];
            // One size, none of the base's offsets.
            for (QLabel* l : {estados[eixo][k].valor, estados[eixo][k].legenda}) {
                setPixelSize(l, detalhe);
                l->setContentsMargins(0, 0, 0, 0);
            }
        }
    // Runs after estados_ is filled, whose pointers start null, and before the clearing below,
    // because it writes a blank into the range labels.
    resetCaptions();
    // The range labels hold nothing until the first result.
    for (QLabel* l : {Label40, Label41, Label42, Label43, Label44, Label45})
        l->clear();
}

void TResultado3::arrange()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 14, 12);
    layout->setSpacing(4);

    layout->addLayout(labelRow({Label3}, 0));
    layout->addLayout(labelRow({Label46}, 0));
    layout->addSpacing(8);
    layout->addLayout(labelRow({Label4}, 12));
    layout->addLayout(labelRow({Label36, Label37, Label1}, 18));
    layout->addLayout(labelRow({Label5}, 12));
    layout->addLayout(labelRow({Label38, Label39, Label2}, 18));
    layout->addSpacing(14);
    layout->addLayout(labelRow({Label6}, 0));

    // Room for the longest values and ranges, so that no later text is
    // clipped and the window keeps its size.
    const QFontMetrics grande(Label1->font());
    for (QLabel* l : {Label1, Label2})
        l->setMinimumWidth(grande.horizontalAdvance(QStringLiteral("Mn = 99999999,99 kN.cm")));
    const QFontMetrics pequena(Label7->font());
    const int valor = pequena.horizontalAdvance(QStringLiteral("FLT: Mn = 99999999,99 kN.cm"));
    const int faixa = pequena.horizontalAdvance(QStringLiteral("λp < λ = 99999,99 < λr"));

    // The columns are the axes, with the title in row 0 and limit state k in row 1 + k, so FLA
    // about Y lands in row 3, column 1.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(12, 10, 0, 8);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(6);
    QLabel* const titulos[2] = {Label29, Label30};
    for (int c = 0; c < 2; ++c) {
        grid->addLayout(labelRow({titulos[c]}, 0), 0, c);
        for (int k = 0; k < 3; ++k) {
            const LinhaEstadoLimite& e = estados_[c][k];
            e.valor->setMinimumWidth(valor);
            e.faixa->setMinimumWidth(faixa);
            auto* bloco = new QVBoxLayout;
            bloco->setSpacing(2);
            bloco->setContentsMargins(0, k == 0 ? 6 : 10, 0, 0);
            bloco->addLayout(labelRow({e.valor}, 12));
            bloco->addLayout(labelRow({e.legenda, e.faixa}, 12));
            grid->addLayout(bloco, 1 + k, c);
        }
    }
    layout->addLayout(grid);
    layout->addStretch();

    layout->addWidget(buttons_.solicitacao);
    QHBoxLayout* botoes = resultButtonRow(buttons_);
    botoes->setContentsMargins(0, 14, 0, 0);
    layout->addLayout(botoes);
    // The window takes the layout's size hint and cannot be resized by hand, so the minimum widths
    // set above help decide how wide it is.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// A child hidden explicitly stays hidden when its window is shown. Without this, the labels that
// TResultado4 leaves out of its layout could appear over its other controls.
void TResultado3::hideOwnLabels()
{
    for (QLabel* l : {Label40, Label41, Label42, Label43, Label44, Label45, Label46})
        l->hide();
}

void TResultado3::resetCaptions()
{
    Label1->setText(Mn);
    Label2->setText(Mn);
    const QString* const nomes[3] = {&FLT, &FLM, &FLA};
    for (const auto& eixo : estados_)
        for (int k = 0; k < 3; ++k) {
            eixo[k].valor->setText(*nomes[k]);
            eixo[k].legenda->setText(intervalo);
            eixo[k].faixa->setText(QStringLiteral(" "));
        }
}

// The captions and the values in the case are reset together, so that neither keeps a moment or a
// range of the results just closed.
void TResultado3::Button2Click()
{
    closeResults(reg, this, buttons_);
    resetCaptions();
    dc.Mn_FLT_x = dc.Mn_FLM_x = dc.Mn_FLA_x = 0;
    dc.Mn_FLT_y = dc.Mn_FLM_y = dc.Mn_FLA_y = 0;
    dc.Intervalo_FLT_x.clear();
    dc.Intervalo_FLM_x.clear();
    dc.Intervalo_FLA_x.clear();
    dc.Intervalo_FLT_y.clear();
    dc.Intervalo_FLM_y.clear();
    dc.Intervalo_FLA_y.clear();
}
