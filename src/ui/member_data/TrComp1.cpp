/*
 * Asks for the support condition and buckling length of the X axis, and supplies the window that
 * the Y axis reuses. The constructor builds the controls, and leVinculo turns the chosen option or
 * typed coefficient, plus the length, into values written straight into the design case.
 * Button1Click then runs the slenderness check if a section exists, resets the controls and opens
 * the Y window on top. The outcome of that second window decides whether this one finishes or is
 * rejected.
 */
#include "TrComp1.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/app/DesignCase.h"
#include "core/app/UserDialogs.h"
#include "core/member_data/Esbeltez.h"
#include "ui/app/Sobre.h"
#include "ui/app/Windows.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/Fields.h"
#include "ui/kit/Labels.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"
#include "ui/resources/SupportCases.h"

namespace {
// Buckling coefficients of the support cases A to F.
constexpr double coeficientes[] = {0.5, 0.7, 1.0, 1.0, 2.0, 2.0};
// Button id of "Outro", one past the last index of the coefficient table. Ids 0 to 5 therefore
// index the table directly, and adding a support case means changing the table, this value and the
// button texts together.
constexpr int outro = 6;
}  // namespace

TTraComp1::TTraComp1(DesignCase& state, Windows& windows)
    : TTraComp1(QStringLiteral("TTraComp1"), state, windows)
{
}

// Builds the whole window for either axis. The class name is a parameter so that a derived window
// registers under its own name, then only replaces the texts that mention the axis.
TTraComp1::TTraComp1(const QString& className, DesignCase& state, Windows& windows)
    : Window(className, state, windows)
{
    setWindowTitle(QStringLiteral("Dados do Perfil - Vínculos em relação ao eixo X"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(40, 12, 16, 14);
    outer->setSpacing(12);
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* ferramentas = bar->addMenu(QStringLiteral("&Ferramentas"));
    ferramentas->setObjectName(QStringLiteral("Ferramentas1"));
    addToolsMenu(ferramentas, reg);
    outer->setMenuBar(bar);

    GroupBox1 = new QGroupBox(QStringLiteral(" Vínculo da peça em relação ao eixo X "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* options = new QGridLayout(GroupBox1);
    options->setHorizontalSpacing(36);
    QFont bold = font();
    bold.setPixelSize(13);
    bold.setBold(true);
    options_ = new QButtonGroup(this);
    // Addresses of the member pointers, so that the loop can fill RadioButton1 to RadioButton7
    // while giving each button an id equal to its position.
    QRadioButton** buttons[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4,
                                &RadioButton5, &RadioButton6, &RadioButton7};
    const char* const texts[] = {"A", "B", "C", "D", "E", "F", "Outro"};
    for (int i = 0; i < 7; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(texts[i]), GroupBox1);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        radio->setFont(bold);
        options_->addButton(radio, i);
        *buttons[i] = radio;
        // The six cases fill the grid column by column, three to a column: E has i = 4 and lands
        // in row 1, column 1. "Outro" is left out here and placed in the third column, above its
        // field.
        if (i < outro)
            options->addWidget(radio, i % 3, i / 3);
    }
    Edit1 = makeEdit(QStringLiteral("Edit1"), GroupBox1);
    Edit1->setFixedWidth(64);
    Edit1->setEnabled(false);
    Edit1->setToolTip(QStringLiteral("Coeficiente de flambagem K da opção \"Outro\" (sem unidade, em geral de 0,5 a 2,0)"));
    options->addWidget(RadioButton7, 0, 2);
    options->addWidget(Edit1, 1, 2, 2, 1, Qt::AlignTop);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(GroupBox1);
    groupRow->addStretch();
    outer->addLayout(groupRow);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Panel1->setFixedSize(439, 260);
    Image1 = makeLabel(QStringLiteral("Image1"), QString(), Panel1);
    Image1->setFixedSize(300, 248);
    // The figure is handed over as a function so that it is drawn at the first show, not during
    // construction. Its size must match the fixed size of the label.
    drawOnFirstShow(Image1, [] { return supportCasesFigure(300, 248); });
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->addWidget(Image1, 0, Qt::AlignCenter);
    auto* panelRow = new QHBoxLayout;
    panelRow->addWidget(Panel1);
    panelRow->addStretch();
    outer->addLayout(panelRow);
    outer->addStretch();

    auto* lengthRow = new QHBoxLayout;
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("Comprimento de flambagem no eixo X:"));
    Edit2 = makeEdit(QStringLiteral("Edit2"));
    Edit2->setFixedWidth(80);
    Edit2->setToolTip(QStringLiteral("Comprimento da barra entre os pontos travados em relação ao eixo X (cm)"));
    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("cm"));
    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("Próxima tela"));
    Button1->setDefault(true);
    lengthRow->addWidget(Label2);
    lengthRow->addWidget(Edit2);
    lengthRow->addWidget(Label3);
    lengthRow->addStretch();
    lengthRow->addWidget(Button1);
    QPushButton* cancelar = makeCancelButton();
    lengthRow->addWidget(cancelar);
    outer->addLayout(lengthRow);

    // Links each option to the next, six links for seven buttons. The calls after the loop
    // continue the chain from the last button.
    for (int i = 0; i < 6; ++i)
        QWidget::setTabOrder(options_->button(i), options_->button(i + 1));
    QWidget::setTabOrder(RadioButton7, Edit1);
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Button1);
    QWidget::setTabOrder(Button1, cancelar);

    sizeOnFirstShow(QSize(550, 500));

    connect(options_, &QButtonGroup::idToggled, this, [this](int, bool) { RadioButtonClick(); });
    // Button1Click is virtual, so this one connection also reaches the override of a derived
    // window. A second connect there would run the handler twice per click.
    connect(Button1, &QPushButton::clicked, this, &TTraComp1::Button1Click);
}

void TTraComp1::RadioButtonClick()
{
    Edit1->setEnabled(RadioButton7->isChecked());
}

bool TTraComp1::leVinculo(double& K, double& L)
{
    // checkedId gives -1 when no option is chosen, which fails the range test and goes to the
    // typed coefficient. Option E has id 4 and takes 2.0 from the table.
    const int option = options_->checkedId();
    if (option >= 0 && option < outro) {
        K = coeficientes[option];
    } else {
        // "Outro", or nothing chosen: the typed coefficient, if any.
        const auto typed = readNumber(Edit1->text());
        // The same unreadable field has two meanings. With "Outro" chosen the coefficient itself
        // is missing, so the field is refused; with no option chosen the user is asked to pick
        // one.
        if (!typed && option == outro) {
            refuseNotANumber(Edit1, QStringLiteral("Digite um número para o coeficiente K."));
            return false;
        }
        if (!typed) {
            showMessage(QStringLiteral("Selecione uma das opções de vinculação!"));
            return false;
        }
        if (refuseOutOfRange(dc, this, Edit1, &K, *typed))
            return false;
        K = *typed;
    }
    // K has been written by now, so a length refused below leaves the new coefficient in the
    // design case beside the old length.
    const auto length = readNumber(Edit2->text());
    if (!length) {
        refuseNotANumber(Edit2, QStringLiteral("Inserir o comprimento de flambagem da peça para o referido eixo!"));
        return false;
    }
    if (refuseOutOfRange(dc, this, Edit2, &L, *length))
        return false;
    L = *length;
    return true;
}

void TTraComp1::preparaProximoUso()
{
    Edit2->clear();
    focusAndSelect(RadioButton1);
}

void TTraComp1::Button1Click()
{
    // Kx and Lx are passed by reference, so the check below already works with the new values.
    if (!leVinculo(dc.Kx, dc.Lx))
        return;
    // Before a section is entered there is nothing to check; the section
    // window runs the check once the properties exist.
    if (problemaTemSecao(dc) && haSecaoX(dc)) {
        // Starts as false, so a check that ends without giving an answer does not count as a
        // refusal. A refused section does not stop the chain: the Y window still opens.
        bool recusada = false;
        guarded([&] { recusada = Esbeltez_X_Recusada(dc, reg.dialogs()); });
        if (recusada)
            guarded([this] { reg.dialogs().rejectSection(); });
    }
    // Reset before the Y window opens, since the values are already in the design case and this
    // window remains visible beneath the other one.
    preparaProximoUso();
    // The X window stays beneath the Y window until that one closes.
    // Abandoning the Y window abandons the chain.
    if (!execWindow(reg.find(QStringLiteral("TTraComp2")))) {
        reject();
        return;
    }
    finish();
}
