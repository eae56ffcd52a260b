/*
 * Lets the user pick the axial force Nd_E, either computed from the gross section or typed, and
 * stores it in the shared design case. Showing the window may preset the typed option from a
 * design force already in the case, and toggling an option switches the field on or off. The OK
 * handler reads the chosen source, asks for confirmation, and only then passes a typed force on to
 * the compression check and closes.
 */
#include "Nd_forcadecalculo.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/app/DesignCase.h"
#include "core/axial/Tracao.h"
#include "ui/kit/Fields.h"
#include "ui/kit/Form.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"

TForcadecalculo::TForcadecalculo(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TForcadecalculo"), state, windows)
{
    setWindowTitle(QStringLiteral("Escolha da força normal de cálculo"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 6, 8, 14);
    outer->setSpacing(12);

    GroupBox1 = new QGroupBox(QStringLiteral(" Força normal de cálculo para Anexo E "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);
    grid->setContentsMargins(16, 20, 16, 20);
    grid->setVerticalSpacing(22);
    RadioButton1 = new QRadioButton(QStringLiteral("Nd = 0,9 x Ag x fy "), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Nd = "), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    // The group makes the two options exclusive across the window and reports their toggles
    // through one signal. Neither starts checked, so the field starts disabled to match.
    options_ = new QButtonGroup(this);
    options_->addButton(RadioButton1, 0);
    options_->addButton(RadioButton2, 1);
    Edit1 = makeEdit(QStringLiteral("Edit1"), GroupBox1);
    Edit1->setFixedWidth(133);
    Edit1->setToolTip(QStringLiteral("Força normal de cálculo de tração Nd (kN)"));
    Edit1->setEnabled(false);
    grid->addWidget(RadioButton1, 0, 0, 1, 3);
    grid->addWidget(RadioButton2, 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(makeLabel(QStringLiteral("Label1"), QStringLiteral(" kN "), GroupBox1), 1, 2);
    grid->setColumnStretch(3, 1);
    outer->addWidget(GroupBox1);

    BitBtn1 = confirmButton(this, "BitBtn1", QStringLiteral("OK!"));
    outer->addLayout(centredRow(BitBtn1));

    QWidget::setTabOrder(RadioButton1, RadioButton2);
    QWidget::setTabOrder(RadioButton2, Edit1);
    QWidget::setTabOrder(Edit1, BitBtn1);
    sizeOnFirstShow(QSize(330, 205));

    // Choosing the other option toggles both buttons, so the handler runs twice per change. That
    // is harmless because it reads the current state and ignores the arguments.
    connect(options_, &QButtonGroup::idToggled, this, [this](int, bool) { RadioButtonClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &TForcadecalculo::BitBtn1Click);
}

void TForcadecalculo::showEvent(QShowEvent* e)
{
    // Only a nonzero force given for a compression case is offered. Checking the button also
    // enables the field, through the toggle signal. The sign is dropped and the user's decimal
    // separator is put in: -250.5 appears as 250,5 where the separator is a comma.
    if (dc.Informada.Nd && dc.Nd != 0 && dc.Tipo_Esforco == Esforco::Compressao) {
        RadioButton2->setChecked(true);
        QString texto = QString::number(std::fabs(dc.Nd), 'g', 15);
        texto.replace(QLatin1Char('.'), QLatin1Char(userDecimalSeparator()));
        Edit1->setText(texto);
    }
    Window::showEvent(e);
}

void TForcadecalculo::RadioButtonClick()
{
    Edit1->setEnabled(RadioButton2->isChecked());
}

void TForcadecalculo::BitBtn1Click()
{
    if (RadioButton1->isChecked()) {
        dc.Nd_E = Escoamento_Secao_Bruta(dc.Ag, dc.fy);  // kN
    } else {
        // Also with no option chosen: the disabled, empty field is read.
        const auto typed = readNumber(Edit1->text());
        if (!typed) {
            showMessage(QStringLiteral("Campo com número inválido!"));
            if (Edit1->isEnabled())
                Edit1->setFocus();
            return;
        }
        // A design compressive force that is zero or negative would only
        // end in a floating-point fault of the effective-width formula.
        if (refuseOutOfRange(dc, this, Edit1, &dc.Nd_E, *typed))
            return;
        dc.Nd_E = *typed;
    }
    // Nd_E is already stored when the question is asked. Answering no keeps the window open and
    // skips the copy to Nd below.
    if (!confirmed(QStringLiteral("Confirma os dados?"))) {
        focusAndSelect(RadioButton1);
        return;
    }
    // A force typed for a compression check without a design force is its
    // design force.
    if (RadioButton2->isChecked() && dc.Tipo_Esforco == Esforco::Compressao && !dc.Informada.Nd) {
        dc.Nd = dc.Nd_E;
        dc.Informada.Nd = true;
    }
    // The design force is settled before this point because the reset below works on RadioButton1,
    // while the test above needs the user's choice still in place.
    finish();
    focusAndSelect(RadioButton1);
    Edit1->clear();
}
