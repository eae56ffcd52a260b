#include "Result3.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/results/Resultados.h"
#include "core/flexure/Anexo_D.h"
#include "ui/app/Escolha.h"
#include "ui/app/FaultGuard.h"
#include "ui/app/Numbers.h"
#include "ui/app/Windows.h"
#include "ui/axial/ResultLabels.h"
#include "ui/charts/BotaoGrafico.h"
#include "ui/memorial/BotaoMemorial.h"

namespace {
constexpr int detalhe = 13;  // pixel size of the limit-state rows

const QString FLT = QStringLiteral("FLT: Mn = ");
const QString FLM = QStringLiteral("FLM: Mn = ");
const QString FLA = QStringLiteral("FLA: Mn = ");
const QString Mn = QStringLiteral("Mn = ");
const QString kNcm = QStringLiteral(" kN.cm");
const QString intervalo = QStringLiteral("Intervalo: ");

void setPixelSize(QLabel* label, int pixelSize)
{
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
}
}  // namespace

const QString naoSeAplica = QString::fromUtf8(textoNaoSeAplica);

QString textoFaixa(const std::string& text) { return faixaRica(intervaloGrego(text)); }

TResultado3::TResultado3(DesignCase& state, Windows& windows)
    : TResultado3(QStringLiteral("TResultado3"), state, windows)
{
}

TResultado3::TResultado3(const QString& className, DesignCase& state, Windows& windows)
    : TResultado2(className, state, windows)
{
    setWindowTitle(QStringLiteral("Barras fletidas - Momento fletor."));
    build();
    resetLayout();
    arrange();
    Button1->setFocus();
}

void TResultado3::build()
{
    label(3)->setText(QStringLiteral("Resistências de Cálculo ao momento fletor - Vigas com contenção lateral"));
    label(6)->setText(QStringLiteral("Discriminação das resistências nominais:"));
    Label29->setText(QStringLiteral("a) Em relação ao eixo X:"));
    Label30->setText(QStringLiteral("b) Em relação ao eixo Y:"));
    for (int n : {37, 39})
        label(n)->setText(QStringLiteral("b "));
    // The property labels of the base window become the limit-state rows:
    // one size, none of the base's offsets.
    for (int n : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
        setPixelSize(label(n), detalhe);
        label(n)->setContentsMargins(0, 0, 0, 0);
    }
    for (int n : {8, 10, 12, 14, 16, 18})
        label(n)->setText(intervalo);

    Label46 = pixelLabel(this, QStringLiteral("Label46"),
                         QStringLiteral("descontínua - Estado limite de flambagem lateral com torção:"),
                         FontPx::text, true);
    QLabel** faixas[] = {&Label40, &Label41, &Label42, &Label43, &Label44, &Label45};
    for (int i = 0; i < 6; ++i) {
        *faixas[i] = pixelLabel(this, QStringLiteral("Label%1").arg(40 + i), QString(), detalhe);
        (*faixas[i])->setTextFormat(Qt::RichText);
        // An empty range keeps its row.
        (*faixas[i])->setMinimumHeight(QFontMetrics((*faixas[i])->font()).height());
    }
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

    layout->addLayout(linha({label(3)}, 0));
    layout->addLayout(linha({Label46}, 0));
    layout->addSpacing(8);
    layout->addLayout(linha({label(4)}, 12));
    layout->addLayout(linha({label(36), label(37), Label1}, 18));
    layout->addLayout(linha({label(5)}, 12));
    layout->addLayout(linha({label(38), label(39), Label2}, 18));
    layout->addSpacing(14);
    layout->addLayout(linha({label(6)}, 0));

    // Room for the longest values and ranges, so that no later text is
    // clipped and the window keeps its size.
    const QFontMetrics grande(Label1->font());
    for (QLabel* l : {Label1, Label2})
        l->setMinimumWidth(grande.horizontalAdvance(QStringLiteral("Mn = 99999999,99 kN.cm")));
    const QFontMetrics pequena(label(7)->font());
    const int valor = pequena.horizontalAdvance(QStringLiteral("FLT: Mn = 99999999,99 kN.cm"));
    const int faixa = pequena.horizontalAdvance(QStringLiteral("λp < λ = 99999,99 < λr"));

    auto* grid = new QGridLayout;
    grid->setContentsMargins(12, 10, 0, 8);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(6);
    const int colunas[2][7] = {{29, 7, 8, 9, 10, 11, 12}, {30, 13, 14, 15, 16, 17, 18}};
    QLabel* const intervalos[2][3] = {{Label40, Label41, Label42}, {Label43, Label44, Label45}};
    for (int c = 0; c < 2; ++c) {
        grid->addLayout(linha({label(colunas[c][0])}, 0), 0, c);
        for (int k = 0; k < 3; ++k) {
            QLabel* valorLabel = label(colunas[c][1 + 2 * k]);
            QLabel* intervaloLabel = label(colunas[c][2 + 2 * k]);
            QLabel* faixaLabel = intervalos[c][k];
            valorLabel->setMinimumWidth(valor);
            faixaLabel->setMinimumWidth(faixa);
            auto* bloco = new QVBoxLayout;
            bloco->setSpacing(2);
            bloco->setContentsMargins(0, k == 0 ? 6 : 10, 0, 0);
            bloco->addLayout(linha({valorLabel}, 12));
            bloco->addLayout(linha({intervaloLabel, faixaLabel}, 12));
            grid->addLayout(bloco, 1 + k, c);
        }
    }
    layout->addLayout(grid);
    layout->addStretch();

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(0, 14, 0, 0);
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

void TResultado3::hideOwnLabels()
{
    for (QLabel* l : {Label40, Label41, Label42, Label43, Label44, Label45, Label46})
        l->hide();
}

void TResultado3::Button1Click()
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

void TResultado3::resetCaptions()
{
    Label1->setText(Mn);
    Label2->setText(Mn);
    label(7)->setText(FLT);
    label(13)->setText(FLT);
    label(9)->setText(FLM);
    label(15)->setText(FLM);
    label(11)->setText(FLA);
    label(17)->setText(FLA);
    for (int n : {8, 10, 12, 14, 16, 18})
        label(n)->setText(intervalo);
    for (QLabel* l : {Label40, Label41, Label42, Label43, Label44, Label45})
        l->setText(QStringLiteral(" "));
}

void TResultado3::Button2Click()
{
    // The chooser opens over this window, which goes once it is answered.
    execWindow(reg.Escolha1);
    resetCaptions();
    BitBtnGrafico->setEnabled(false);
    BitBtnMemorial->limpa();
    Button1->setFocus();
    finish();
    dc.Mn_FLT_x = dc.Mn_FLM_x = dc.Mn_FLA_x = 0;
    dc.Mn_FLT_y = dc.Mn_FLM_y = dc.Mn_FLA_y = 0;
    dc.Intervalo_FLT_x.clear();
    dc.Intervalo_FLM_x.clear();
    dc.Intervalo_FLA_x.clear();
    dc.Intervalo_FLT_y.clear();
    dc.Intervalo_FLM_y.clear();
    dc.Intervalo_FLA_y.clear();
}
