/*
 * Collects the net-area coefficient Ct and the net area An and stores them in the design case. The
 * constructor lays out the two fields, and the OK handler stores them, compares An with the gross
 * area when the opener has set comparaComAg, and closes only if both steps pass.
 */
#include "Traca3.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/app/DesignCase.h"
#include "ui/kit/Fields.h"
#include "ui/kit/Form.h"
#include "core/axial/Tracao.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"

TTracao3::TTracao3(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TTracao3"), state, windows)
{
    setWindowTitle(QStringLiteral("Dados Adicionais"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(32, 22, 32, 22);
    grid->setVerticalSpacing(8);
    // Creates the rows and fills Edit1 and Edit2 through their addresses, so it has to come before
    // the tooltips and the tab order that use them.
    addValueRows(grid, this, {{"Label1", "Ct = ", "Edit1", &Edit1}, {"Label2", "An = ", "Edit2", &Edit2, "Label3", "cm²"}}, 90);
    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("OK!"));
    Button1->setDefault(true);
    grid->setRowMinimumHeight(2, 18);
    grid->addWidget(Button1, 3, 1, Qt::AlignLeft);
    QPushButton* cancelar = makeCancelButton();
    grid->addWidget(cancelar, 3, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    Edit1->setToolTip(QStringLiteral("Coeficiente de redução da área líquida Ct (sem unidade, de 0 a 1)"));
    Edit2->setToolTip(QStringLiteral("Área líquida An, no máximo igual à área bruta Ag (cm²)"));
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Button1);
    QWidget::setTabOrder(Button1, cancelar);
    sizeOnFirstShow(QSize(219, 140));

    connect(Button1, &QPushButton::clicked, this, &TTracao3::Button1Click);
}

void TTracao3::Button1Click()
{
    if (!storeFieldsOrRefuse(dc, this, {{Edit1, &dc.Ct}, {Edit2, &dc.An}},
                             QStringLiteral("Digite valores para Ct e An!")))
        return;
    // With the section known, a net area above the gross one is refused here.
    if (comparaComAg && !(dc.An <= dc.Ag)) {
        showMessage(QString::fromStdString(avisoAreaLiquida(dc, userDecimalSeparator())));
        Edit2->setFocus();
        Edit2->selectAll();
        return;
    }
    // Fields are emptied only on success, so after a refusal the user can correct what was typed.
    Edit1->clear();
    Edit2->clear();
    Edit1->setFocus();
    finish();
}
