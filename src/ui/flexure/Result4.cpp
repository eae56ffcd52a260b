#include "Result4.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/results/Resultados.h"
#include "core/flexure/Cisalhamento.h"
#include "ui/app/Escolha.h"
#include "ui/app/FaultGuard.h"
#include "ui/app/Numbers.h"
#include "ui/app/Windows.h"
#include "ui/axial/ResultLabels.h"
#include "ui/charts/BotaoGrafico.h"
#include "ui/memorial/BotaoMemorial.h"

namespace {
const QString Vn = QStringLiteral("Vn = ");
const QString kN = QStringLiteral(" kN");
}  // namespace

TResultado4::TResultado4(DesignCase& state, Windows& windows)
    : TResultado3(QStringLiteral("TResultado4"), state, windows)
{
    setWindowTitle(QStringLiteral("Barras fletidas - Força cortante."));
    label(3)->setText(QStringLiteral("Resistências de cálculo à força cortante:"));
    for (int n : {37, 39})
        label(n)->setText(QStringLiteral("v "));
    resetLayout();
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
    auto linha = [&](std::initializer_list<QLabel*> ls, int indent) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(indent, 0, 0, 0);
        addTight(row, ls);
        row->addStretch();
        for (QLabel* l : ls)
            l->show();
        return row;
    };
    // Room for the longest values and ranges: no later text is clipped.
    for (QLabel* l : {Label1, Label2})
        l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("Vn = 99999999,99 kN")));
    for (QLabel* l : {Label40, Label41})
        l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("λp < λ = 99999,99 < λr")));

    layout->addLayout(linha({label(3)}, 0));
    layout->addSpacing(16);
    layout->addLayout(linha({label(4)}, 12));
    layout->addLayout(linha({label(36), label(37), Label1}, 18));
    layout->addSpacing(4);
    layout->addLayout(linha({label(8), Label40}, 18));
    layout->addSpacing(16);
    layout->addLayout(linha({label(5)}, 12));
    layout->addLayout(linha({label(38), label(39), Label2}, 18));
    layout->addSpacing(4);
    layout->addLayout(linha({label(10), Label41}, 18));
    layout->addStretch();

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(0, 20, 0, 0);
    botoes->addStretch();
    botoes->addWidget(Button1);
    botoes->addStretch();
    botoes->addWidget(Button2);
    botoes->addStretch();
    poeBotaoGrafico(botoes, Button1, BitBtnGrafico, Button2);
    poeBotaoMemorial(botoes, BitBtnGrafico, BitBtnMemorial, Button2);
    layout->addLayout(botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TResultado4::Button1Click()
{
    BusyCursor busy;
    bool calculado = false;
    guarded([&] {
        const ResultadoCaso r = Calcula_Resultados(dc, reg.dialogs());
        BitBtnMemorial->resultados(r);
        mostraResultados(this, r);
        calculado = r.calculado;
    });
    BitBtnGrafico->setEnabled(calculado && isVisible());
    BitBtnMemorial->setEnabled(calculado && isVisible());
}

void TResultado4::resetCaptions()
{
    Label1->setText(Vn);
    Label2->setText(Vn);
    Label40->clear();
    Label41->clear();
}

void TResultado4::Button2Click()
{
    execWindow(reg.Escolha1);
    finish();
    resetCaptions();
    BitBtnGrafico->setEnabled(false);
    BitBtnMemorial->limpa();
    dc.Intervalo_Vx.clear();
    dc.Intervalo_Vy.clear();
    Button1->setFocus();
}
