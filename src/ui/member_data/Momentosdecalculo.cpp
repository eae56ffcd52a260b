#include "Momentosdecalculo.h"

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
    QFont bold = font();
    bold.setBold(true);
    struct Row {
        const char* label;
        const char* text;
        const char* unitLabel;
        const char* unit;
        QLineEdit** edit;
        const char* editName;
    };
    const Row rows[] = {
        {"Label5", "Nd = ", "Label6", "kN", &Edit3, "Edit3"},
        {"Label1", "Mdx = ", "Label3", "kN.cm", &Edit1, "Edit1"},
        {"Label2", "Mdy = ", "Label4", "kN.cm", &Edit2, "Edit2"},
    };
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        QLabel* label = makeLabel(QString::fromLatin1(r.label), QString::fromLatin1(r.text), GroupBox1);
        QLabel* unit = makeLabel(QString::fromLatin1(r.unitLabel), QString::fromLatin1(r.unit), GroupBox1);
        label->setFont(bold);
        unit->setFont(bold);
        *r.edit = makeEdit(QString::fromLatin1(r.editName), GroupBox1);
        (*r.edit)->setFixedWidth(121);
        grid->addWidget(label, i, 0);
        grid->addWidget(*r.edit, i, 1);
        grid->addWidget(unit, i, 2);
    }
    outer->addWidget(GroupBox1);

    BitBtn1 = makeButton(QStringLiteral("BitBtn1"), QStringLiteral("OK!"));
    BitBtn1->setIcon(checkMarkIcon());
    BitBtn1->setDefault(true);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(BitBtn1);
    buttonRow->addStretch();
    outer->addLayout(buttonRow);

    QWidget::setTabOrder(Edit3, Edit1);
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, BitBtn1);
    sizeOnFirstShow(QSize(338, 250));

    connect(BitBtn1, &QPushButton::clicked, this, &TMomentos::BitBtn1Click);
}

void TMomentos::BitBtn1Click()
{
    if (!storeNumber(Edit3, dc.Nd) || !storeNumber(Edit1, dc.Mdx) || !storeNumber(Edit2, dc.Mdy)) {
        showMessage(QStringLiteral("Campos com números inválidos!"));
        Edit3->setFocus();
        return;
    }
    if (!confirmed(QStringLiteral("Confirma os dados?"))) {
        Edit3->setFocus();
        return;
    }
    finish();
    Edit3->clear();
    Edit1->clear();
    Edit2->clear();
    Edit3->setFocus();
}
