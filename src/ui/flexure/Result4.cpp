/*
 * Reuses the controls that TResultado3 has built to show, for each of two directions, a shear
 * resistance and the slenderness range of the web. The constructor rewrites the titles and
 * subscripts, hides the labels TResultado3 added and installs a layout that places some of the
 * controls. Those left out remain hidden children of the window.
 */
#include "Result4.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "ui/app/PainelSolicitacao.h"
#include "core/flexure/Cisalhamento.h"
#include "core/results/Resultados.h"
#include "ui/app/Flow.h"
#include "ui/app/Windows.h"
#include "ui/axial/ResultLabels.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Numbers.h"

namespace {
const QString Vn = QStringLiteral("Vn = ");
const QString kN = QStringLiteral(" kN");
}  // namespace

// The base constructor has already made the labels and written the moment captions, so the shear
// texts have to be set after it.
TResultado4::TResultado4(DesignCase& state, Windows& windows)
    : TResultado3(QStringLiteral("TResultado4"), state, windows)
{
    setWindowTitle(QStringLiteral("Barras fletidas - Força cortante."));
    Label3->setText(QStringLiteral("Resistências de cálculo à força cortante:"));
    for (QLabel* indice : {Label37, Label39})
        indice->setText(QStringLiteral("v "));
    hideOwnLabels();
    arrange();
    resetCaptions();
    Button1->setFocus();
}

void TResultado4::arrange()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 14, 12);
    layout->setSpacing(4);
    // Room for the longest values and ranges: no later text is clipped.
    for (QLabel* l : {Label1, Label2})
        l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("Vn = 99999999,99 kN")));
    // The web's range along each direction, after "Intervalo: ".
    for (QLabel* l : {Label40, Label41})
        l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("λp < λ = 99999,99 < λr")));

    layout->addLayout(labelRow({Label3}, 0));
    layout->addSpacing(16);
    layout->addLayout(labelRow({Label4}, 12));
    layout->addLayout(labelRow({Label36, Label37, Label1}, 18));
    layout->addSpacing(4);
    // Label8 and Label10 still read "Intervalo: ", written while the base was being constructed;
    // nothing in this class sets them again.
    layout->addLayout(labelRow({Label8, Label40}, 18));
    layout->addSpacing(16);
    layout->addLayout(labelRow({Label5}, 12));
    layout->addLayout(labelRow({Label38, Label39, Label2}, 18));
    layout->addSpacing(4);
    layout->addLayout(labelRow({Label10, Label41}, 18));
    layout->addStretch();

    layout->addWidget(buttons_.solicitacao);
    QHBoxLayout* botoes = resultButtonRow(buttons_);
    botoes->setContentsMargins(0, 20, 0, 0);
    layout->addLayout(botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Shares its name with the base's function but does not override it: neither is virtual, so
// build() in the base still runs its own.
void TResultado4::resetCaptions()
{
    Label1->setText(Vn);
    Label2->setText(Vn);
    Label40->clear();
    Label41->clear();
}

// Clears the two web ranges in the case. The base handler is not called, so its resets of the
// moments do not run here.
void TResultado4::Button2Click()
{
    closeResults(reg, this, buttons_);
    resetCaptions();
    dc.Intervalo_Vx.clear();
    dc.Intervalo_Vy.clear();
}
