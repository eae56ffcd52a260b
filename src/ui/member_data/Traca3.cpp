#include "Traca3.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/app/DesignCase.h"
#include "ui/kit/Fields.h"
#include "ui/kit/Form.h"
#include "ui/kit/MessageBoxes.h"

TTracao3::TTracao3(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TTracao3"), state, windows)
{
    setWindowTitle(QStringLiteral("Dados Adicionais"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(32, 22, 32, 22);
    grid->setVerticalSpacing(8);
    addValueRows(grid, this, {{"Label1", "Ct = ", "Edit1", &Edit1}, {"Label2", "An = ", "Edit2", &Edit2}}, 90);
    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("OK!"));
    Button1->setDefault(true);
    grid->setRowMinimumHeight(2, 18);
    grid->addWidget(Button1, 3, 1, Qt::AlignLeft);
    QPushButton* cancelar = makeCancelButton();
    grid->addWidget(cancelar, 3, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Button1);
    QWidget::setTabOrder(Button1, cancelar);
    sizeOnFirstShow(QSize(219, 140));

    connect(Button1, &QPushButton::clicked, this, &TTracao3::Button1Click);
}

void TTracao3::Button1Click()
{
    const Entry entry = storeFields(dc, this, {{Edit1, &dc.Ct}, {Edit2, &dc.An}});
    if (entry == Entry::NotANumber) {
        showMessage(QStringLiteral("Digite valores para Ct e An!"));
        Edit1->setFocus();
    }
    if (entry != Entry::Stored)
        return;
    Edit1->clear();
    Edit2->clear();
    Edit1->setFocus();
    finish();
}
