#include "Traca3.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "DialogFields.h"
#include "core/app/DesignCase.h"
#include "ui/app/MessageBoxes.h"

TTracao3::TTracao3(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TTracao3"), state, windows)
{
    setWindowTitle(QStringLiteral("Dados Adicionais"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(32, 22, 32, 22);
    grid->setVerticalSpacing(8);
    QFont bold = font();
    bold.setBold(true);
    QLabel* ct = makeLabel(QStringLiteral("Label1"), QStringLiteral("Ct = "));
    QLabel* an = makeLabel(QStringLiteral("Label2"), QStringLiteral("An = "));
    ct->setFont(bold);
    an->setFont(bold);
    Edit1 = makeEdit(QStringLiteral("Edit1"));
    Edit2 = makeEdit(QStringLiteral("Edit2"));
    Edit1->setFixedWidth(90);
    Edit2->setFixedWidth(90);
    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("OK!"));
    Button1->setDefault(true);
    grid->addWidget(ct, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(an, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->setRowMinimumHeight(2, 18);
    grid->addWidget(Button1, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Button1);
    sizeOnFirstShow(QSize(219, 140));

    connect(Button1, &QPushButton::clicked, this, &TTracao3::Button1Click);
}

void TTracao3::Button1Click()
{
    if (!storeNumber(Edit1, dc.Ct) || !storeNumber(Edit2, dc.An)) {
        showMessage(QStringLiteral("Digite valores para Ct e An!"));
        Edit1->setFocus();
        return;
    }
    Edit1->clear();
    Edit2->clear();
    Edit1->setFocus();
    finish();
}
