/*
 * Takes the design axial force and the two design bending moments into the state. The constructor
 * builds three value rows in a group box with the confirm and cancel buttons under it.
 * BitBtn1Click() hands the boxes and their state fields to storeAndConfirm() and, on success, ends
 * the run and empties the boxes for the next one.
 */
#include "Momentosdecalculo.h"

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

TMomentos::TMomentos(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TMomentos"), state, windows)
{
    setWindowTitle(QStringLiteral("Esforços solicitantes de cálculo."));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 12, 24, 14);
    outer->setSpacing(14);

    GroupBox1 = new QGroupBox(QStringLiteral(" Momentos Fletores de Cálculo "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);
    grid->setContentsMargins(20, 18, 20, 18);
    grid->setVerticalSpacing(20);
    // The rows show Nd first although its box is Edit3; the tab order and the pairs in
    // BitBtn1Click() follow this same order, not the numbers in the names.
    addValueRows(grid, GroupBox1,
                 {
                     {"Label5", "Nd = ", "Edit3", &Edit3, "Label6", "kN"},
                     {"Label1", "Mdx = ", "Edit1", &Edit1, "Label3", "kN.cm"},
                     {"Label2", "Mdy = ", "Edit2", &Edit2, "Label4", "kN.cm"},
                 },
                 121);
    outer->addWidget(GroupBox1);

    BitBtn1 = confirmButton(this, "BitBtn1", QStringLiteral("OK!"));
    QPushButton* cancelar = makeCancelButton();
    outer->addLayout(centredRow(BitBtn1, cancelar));

    Edit3->setToolTip(QStringLiteral("Força normal de cálculo Nd (kN)"));
    Edit1->setToolTip(QStringLiteral("Momento fletor de cálculo em torno do eixo X, Mdx (kN.cm)"));
    Edit2->setToolTip(QStringLiteral("Momento fletor de cálculo em torno do eixo Y, Mdy (kN.cm)"));
    QWidget::setTabOrder(Edit3, Edit1);
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, BitBtn1);
    QWidget::setTabOrder(BitBtn1, cancelar);
    // The least size at first show; the contents may ask for more.
    sizeOnFirstShow(QSize(338, 250));

    connect(BitBtn1, &QPushButton::clicked, this, &TMomentos::BitBtn1Click);
}

void TMomentos::BitBtn1Click()
{
    // Each box must stay paired with its own field: Edit3 feeds Nd, Edit1 Mdx and Edit2 Mdy.
    if (!storeAndConfirm(dc, this, {{Edit3, &dc.Nd}, {Edit1, &dc.Mdx}, {Edit2, &dc.Mdy}},
                         QStringLiteral("Campos com números inválidos!")))
        return;
    // Hides the window and ends its event loop, but exec() returns to its caller after this
    // handler has finished. The boxes are therefore already empty by then, and the caller has to
    // take the values from the state.
    finish();
    Edit3->clear();
    Edit1->clear();
    Edit2->clear();
    // Qt remembers the focus of a hidden window, so the next showing starts in the Nd box.
    Edit3->setFocus();
}
