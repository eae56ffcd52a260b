/*
 * Collects Cb and the two unbraced lengths for the bending check. Cb can be typed or brought from
 * the TCalculaCb dialog, which fills in the edit box and leaves the design state alone.
 * BitBtn1Click() passes the three boxes with their state fields to storeAndConfirm(), then empties
 * them and ends the modal run. Cancelling skips that handler, so the typed texts remain.
 */
#include "Flexao01.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CalculaCb.h"
#include "core/app/DesignCase.h"
#include "ui/kit/Fields.h"
#include "ui/kit/Form.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"

TFlexao_01::TFlexao_01(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TFlexao_01"), state, windows)
{
    setWindowTitle(QStringLiteral("Dados estruturais para flexão"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 0, 14, 10);
    outer->setSpacing(4);

    // An empty label of fixed height, which serves as the space above the units line.
    QLabel* top = makeLabel(QStringLiteral("Label5"), QString());
    top->setFixedHeight(20);
    outer->addWidget(top);
    QLabel* units = makeLabel(QStringLiteral("Label4"), QStringLiteral("Lbx e Lby em cm; Cb é adimensional."));
    QFont boldItalic = font();
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    units->setFont(boldItalic);
    units->setAlignment(Qt::AlignCenter);
    outer->addWidget(units);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 10, 8, 10);
    grid->setHorizontalSpacing(8);
    addValueRows(grid, this,
                 {
                     {"Label1", "Cb = ", "Edit1", &Edit1},
                     {"Label2", "Lbx = ", "Edit2", &Edit2},
                     {"Label3", "Lby = ", "Edit3", &Edit3},
                 },
                 121);
    BitBtn1 = confirmButton(this, "BitBtn1", QStringLiteral("Continuar!"));
    // Column 2 is the unit column; these rows have no unit, so its minimum width becomes the gap
    // between the edit boxes and the buttons.
    grid->setColumnMinimumWidth(2, 16);
    grid->addWidget(BitBtn1, 1, 3);
    QPushButton* cancelar = makeCancelButton();
    grid->addWidget(cancelar, 2, 3);
    // Cb by the formula of NBR 8800:2008 from the moments of the segment.
    BitBtnCb = new QPushButton(QStringLiteral("Calcular Cb..."), this);
    BitBtnCb->setObjectName(QStringLiteral("BitBtnCb"));
    BitBtnCb->setAutoDefault(false);
    // The three buttons share column 3, one beside each value row; this one stands in row 0, next
    // to the Cb box it fills.
    grid->addWidget(BitBtnCb, 0, 3);
    // An empty column takes the spare width, so the fields and buttons stay together at the left.
    grid->setColumnStretch(4, 1);
    outer->addLayout(grid);

    const char* const notes[][2] = {
        {"Label8", "Obs:"},
        {"Label6", "Lbx - refere-se ao comprimento sem contenção lateral da "},
        {"Label7", "viga para FLT em torno do eixo x (flexão em relação ao eixo y);"},
        {"Label9", "Lby - refere-se ao comprimento sem contenção lateral da "},
        {"Label10", "viga para FLT em torno do eixo y (flexão em relação ao eixo x);"},
    };
    // The texts hold accented letters and need fromUtf8(); the names are plain ASCII.
    for (const auto& note : notes)
        outer->addWidget(makeLabel(QString::fromLatin1(note[0]), QString::fromUtf8(note[1])));

    Edit1->setToolTip(QStringLiteral("Coeficiente Cb do diagrama de momentos na FLT (sem unidade, 1,0 a favor da segurança)"));
    Edit2->setToolTip(QStringLiteral("Comprimento sem contenção lateral Lbx (cm)"));
    Edit3->setToolTip(QStringLiteral("Comprimento sem contenção lateral Lby (cm)"));
    // Each call places its second widget right after the first, so the chain must be built from
    // front to back. The Cb button comes last although it stands in the top row: Tab leads from
    // the fields straight to the confirm button.
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Edit3);
    QWidget::setTabOrder(Edit3, BitBtn1);
    QWidget::setTabOrder(BitBtn1, cancelar);
    QWidget::setTabOrder(cancelar, BitBtnCb);
    sizeOnFirstShow(QSize(328, 250));
    centreOnOpener();

    connect(BitBtn1, &QPushButton::clicked, this, &TFlexao_01::BitBtn1Click);
    connect(BitBtnCb, &QPushButton::clicked, this, [this] {
        TCalculaCb dialogo(this);
        // Both tests are needed: the optional is dereferenced next, and a cancelled dialog must
        // leave the box as it was.
        if (dialogo.exec() == QDialog::Accepted && dialogo.Cb()) {
            // The box receives three decimals in the user's separator, the form readNumber()
            // expects. A Cb of 1.31579 becomes "1,316" with a comma locale, and that rounded text
            // is what gets read on confirming.
            Edit1->setText(fmt3q(*dialogo.Cb()));
            Edit1->setFocus();
        }
    });
}

void TFlexao_01::BitBtn1Click()
{
    // The order of the pairs follows the rows on the screen. On false the window stays open,
    // before the lines that clear the boxes.
    if (!storeAndConfirm(dc, this, {{Edit1, &dc.Cb}, {Edit2, &dc.Lbx}, {Edit3, &dc.Lby}},
                         QStringLiteral("Campos com números inválidos!")))
        return;
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit1->setFocus();
    finish();
}
