#include "Valores_de_Cm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogFields.h"
#include "core/app/DesignCase.h"
#include "ui/app/MessageBoxes.h"
#include "ui/resources/SupportCases.h"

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
    QFont bold = font();
    bold.setBold(true);
    // Cmx and Cmy are coefficients: their unit labels stay empty.
    const char* const labels[][4] = {
        {"Label1", "Cmx = ", "Label3", ""},
        {"Label2", "Cmy = ", "Label4", ""},
    };
    QLineEdit** edits[] = {&Edit1, &Edit2};
    for (int i = 0; i < 2; ++i) {
        QLabel* label = makeLabel(QString::fromLatin1(labels[i][0]), QString::fromLatin1(labels[i][1]),
                                  GroupBox1);
        QLabel* unit = makeLabel(QString::fromLatin1(labels[i][2]), QString::fromLatin1(labels[i][3]),
                                 GroupBox1);
        label->setFont(bold);
        unit->setFont(bold);
        *edits[i] = makeEdit(QStringLiteral("Edit%1").arg(i + 1), GroupBox1);
        (*edits[i])->setFixedWidth(121);
        grid->addWidget(label, i, 0);
        grid->addWidget(*edits[i], i, 1);
        grid->addWidget(unit, i, 2);
    }
    grid->setColumnStretch(3, 1);
    outer->addWidget(GroupBox1);

    BitBtn1 = makeButton(QStringLiteral("BitBtn1"), QStringLiteral("OK!"));
    BitBtn1->setIcon(checkMarkIcon());
    BitBtn1->setDefault(true);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(BitBtn1);
    buttonRow->addStretch();
    outer->addLayout(buttonRow);

    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, BitBtn1);
    sizeOnFirstShow(QSize(332, 190));

    connect(BitBtn1, &QPushButton::clicked, this, &TValoresdeCm::BitBtn1Click);
}

void TValoresdeCm::BitBtn1Click()
{
    if (!storeNumber(Edit1, dc.Cmx) || !storeNumber(Edit2, dc.Cmy)) {
        showMessage(QStringLiteral("Campos com números inválidos!"));
        Edit1->setFocus();
        return;
    }
    if (!confirmed(QStringLiteral("Confirma os dados?"))) {
        Edit1->setFocus();
        return;
    }
    finish();
    Edit1->clear();
    Edit2->clear();
    Edit1->setFocus();
}
