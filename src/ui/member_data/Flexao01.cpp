#include "Flexao01.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogFields.h"
#include "core/app/DesignCase.h"
#include "ui/app/MessageBoxes.h"
#include "ui/resources/SupportCases.h"

TFlexao_01::TFlexao_01(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TFlexao_01"), state, windows)
{
    setWindowTitle(QStringLiteral("Dados estruturais para flexão"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 0, 14, 10);
    outer->setSpacing(4);

    QLabel* top = makeLabel(QStringLiteral("Label5"), QString());
    top->setFixedHeight(20);
    outer->addWidget(top);
    QLabel* units = makeLabel(QStringLiteral("Label4"), QStringLiteral("Os valores devem estar em cm."));
    QFont boldItalic = font();
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    units->setFont(boldItalic);
    units->setAlignment(Qt::AlignCenter);
    outer->addWidget(units);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 10, 8, 10);
    grid->setHorizontalSpacing(8);
    QFont bold = font();
    bold.setBold(true);
    const char* const names[] = {"Label1", "Label2", "Label3"};
    const char* const texts[] = {"Cb = ", "Lbx = ", "Lby = "};
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        QLabel* label = makeLabel(QString::fromLatin1(names[i]), QString::fromLatin1(texts[i]));
        label->setFont(bold);
        *edits[i] = makeEdit(QStringLiteral("Edit%1").arg(i + 1));
        (*edits[i])->setFixedWidth(121);
        grid->addWidget(label, i, 0);
        grid->addWidget(*edits[i], i, 1);
    }
    BitBtn1 = makeButton(QStringLiteral("BitBtn1"), QStringLiteral("Continuar!"));
    BitBtn1->setIcon(checkMarkIcon());
    BitBtn1->setDefault(true);
    grid->setColumnMinimumWidth(2, 16);
    grid->addWidget(BitBtn1, 1, 3);
    grid->setColumnStretch(4, 1);
    outer->addLayout(grid);

    const char* const notes[][2] = {
        {"Label8", "Obs:"},
        {"Label6", "Lbx - refere-se ao comprimento sem contenção lateral da "},
        {"Label7", "viga para FLT em torno do eixo x (flexão em relação ao eixo y);"},
        {"Label9", "Lby - refere-se ao comprimento sem contenção lateral da "},
        {"Label10", "viga para FLT em torno do eixo y (flexão em relação ao eixo x);"},
    };
    for (const auto& note : notes)
        outer->addWidget(makeLabel(QString::fromLatin1(note[0]), QString::fromUtf8(note[1])));

    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Edit3);
    QWidget::setTabOrder(Edit3, BitBtn1);
    sizeOnFirstShow(QSize(328, 250));
    move(261, 162);

    connect(BitBtn1, &QPushButton::clicked, this, &TFlexao_01::BitBtn1Click);
}

void TFlexao_01::BitBtn1Click()
{
    if (!storeNumber(Edit1, dc.Cb) || !storeNumber(Edit2, dc.Lbx) || !storeNumber(Edit3, dc.Lby)) {
        showMessage(QStringLiteral("Campos com números inválidos!"));
        Edit1->setFocus();
        return;
    }
    if (!confirmed(QStringLiteral("Confirma os dados?"))) {
        Edit1->setFocus();
        return;
    }
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit1->setFocus();
    finish();
}
