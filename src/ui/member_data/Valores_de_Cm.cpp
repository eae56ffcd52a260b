/*
 * Asks for the two equivalent-moment coefficients and writes them to Cmx and Cmy in the design
 * case. The constructor builds two labelled fields with an OK and a cancel button, and the OK
 * handler leaves reading, storing and confirming to a shared helper. The window closes only when
 * that helper succeeds.
 */
#include "Valores_de_Cm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/DesignCase.h"
#include "ui/kit/Fields.h"
#include "ui/kit/Form.h"
#include "ui/kit/MessageBoxes.h"

TValoresdeCm::TValoresdeCm(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TValoresdeCm"), state, windows)
{
    setWindowTitle(QStringLiteral("Valores de Cmx e Cmy."));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 8, 10, 14);
    outer->setSpacing(12);

    GroupBox1 = new QGroupBox(QStringLiteral(" Inserir os valores de Cmx e Cmy "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);
    grid->setContentsMargins(16, 18, 16, 18);
    grid->setVerticalSpacing(16);
    // Cmx and Cmy are coefficients: their unit labels stay empty.
    addValueRows(grid, GroupBox1,
                 {
                     {"Label1", "Cmx = ", "Edit1", &Edit1, "Label3", ""},
                     {"Label2", "Cmy = ", "Edit2", &Edit2, "Label4", ""},
                 },
                 121);
    // The empty fourth column takes the spare width, which keeps labels and fields together on the
    // left.
    grid->setColumnStretch(3, 1);
    outer->addWidget(GroupBox1);

    BitBtn1 = confirmButton(this, "BitBtn1", QStringLiteral("OK!"));
    QPushButton* cancelar = makeCancelButton();
    outer->addLayout(centredRow(BitBtn1, cancelar));

    Edit1->setToolTip(QStringLiteral("Coeficiente de equivalência de momentos Cmx (sem unidade, de 0,4 a 1,0)"));
    Edit2->setToolTip(QStringLiteral("Coeficiente de equivalência de momentos Cmy (sem unidade, de 0,4 a 1,0)"));
    // Each call places its second widget right after its first, so the pairs must be listed in the
    // order the focus should travel.
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, BitBtn1);
    QWidget::setTabOrder(BitBtn1, cancelar);
    sizeOnFirstShow(QSize(332, 190));

    connect(BitBtn1, &QPushButton::clicked, this, &TValoresdeCm::BitBtn1Click);
}

void TValoresdeCm::BitBtn1Click()
{
    // On false the handler stops with the window open and the typed text untouched, ready to be
    // corrected.
    if (!storeAndConfirm(dc, this, {{Edit1, &dc.Cmx}, {Edit2, &dc.Cmy}},
                         QStringLiteral("Campos com números inválidos!")))
        return;
    finish();
    // The window object is used again, so the fields are emptied for the next opening.
    Edit1->clear();
    Edit2->clear();
    Edit1->setFocus();
}
