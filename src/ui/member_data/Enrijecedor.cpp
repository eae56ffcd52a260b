/*
 * Asks for the distance a between stiffeners and hands it to the design state. The constructor
 * lays out the single field with its two buttons; confirming goes through BitBtn1Click(), which
 * ends the modal run as accepted once storeAndConfirm() agrees. Cancelling goes through
 * Window::reject() and leaves the typed text in place.
 */
#include "Enrijecedor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/DesignCase.h"
#include "ui/kit/Fields.h"
#include "ui/kit/Form.h"
#include "ui/kit/MessageBoxes.h"

TEnrijece::TEnrijece(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TEnrijece"), state, windows)
{
    setWindowTitle(QStringLiteral("Verificação ao Cisalhamento"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);

    QLabel* title = makeLabel(QStringLiteral("Label1"),
                              QStringLiteral("Distância entre enrijecedores deve ser inserida em cm."));
    // A copy of the window's font with the changes made on it, so the other labels keep the plain
    // one.
    QFont boldItalic = font();
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    title->setFont(boldItalic);
    title->setAlignment(Qt::AlignCenter);
    outer->addWidget(title);
    outer->addStretch();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(24, 0, 16, 0);
    QLabel* a = makeLabel(QStringLiteral("Label3"), QStringLiteral("a = "));
    QFont large = font();
    large.setPixelSize(16);
    a->setFont(large);
    Edit1 = makeEdit(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(121);
    Edit1->setToolTip(QStringLiteral("Distância entre enrijecedores transversais da alma (cm)"));
    BitBtn1 = confirmButton(this, "BitBtn1", QStringLiteral("Continua."));
    row->addWidget(a);
    row->addWidget(Edit1);
    row->addStretch();
    row->addWidget(BitBtn1);
    // Creating this button also makes the window cancelable, which lets Escape and the close event
    // end it.
    QPushButton* cancelar = makeCancelButton();
    row->addWidget(cancelar);
    outer->addLayout(row);
    outer->addStretch();

    QLabel* hint = makeLabel(QStringLiteral("Label2"),
                             QStringLiteral("Caso não haja espaçadores, inserir o valor do vão da peça."));
    hint->setAlignment(Qt::AlignCenter);
    outer->addWidget(hint);

    QWidget::setTabOrder(Edit1, BitBtn1);
    // A lower bound, not the final size: a longer text or larger font makes the window bigger when
    // it is first shown.
    sizeOnFirstShow(QSize(414, 170));

    connect(BitBtn1, &QPushButton::clicked, this, &TEnrijece::BitBtn1Click);
}

void TEnrijece::BitBtn1Click()
{
    // Pairs the edit box with the state field it feeds. On false the window stays open with the
    // text as typed.
    if (!storeAndConfirm(dc, this, {{Edit1, &dc.a}}, QStringLiteral("Campo com número inválido!")))
        return;
    // The same window object can be shown again, so the box is emptied and given the focus for the
    // next run.
    Edit1->clear();
    Edit1->setFocus();
    finish();
}
