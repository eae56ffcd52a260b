#include "Adicional.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/kit/Numbers.h"

namespace {
// A value label followed by "cm" and its raised exponent.
QWidget* withUnit(Window* owner, QLabel* value, QLabel* cm, QLabel* power)
{
    auto* box = new QWidget(owner);
    // As tall as its text, so that the exponent stays beside "cm" however
    // tall the row is.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QFont small = power->font();
    small.setPixelSize(9);
    power->setFont(small);
    row->addWidget(value, 0, Qt::AlignBottom);
    row->addSpacing(4);
    row->addWidget(cm, 0, Qt::AlignBottom);
    row->addWidget(power, 0, Qt::AlignTop);
    row->addStretch();
    return box;
}

// The unit after the third pair: a radius of gyration in cm, a section
// modulus (Wx, Zx, …) in cm³.
QString unidade(const QString& prefixo)
{
    return prefixo.startsWith(QLatin1Char('r')) ? QStringLiteral(" cm") : QStringLiteral(" cm³");
}
}  // namespace

TAdicional::TAdicional(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TAdicional"), state, windows)
{
    setWindowTitle(QStringLiteral("Características Geométricas"));
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(14, 14, 14, 12);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(14);

    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("Ag = "));
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("Ix = "));
    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("rx = "));
    Label4 = makeLabel(QStringLiteral("Label4"), QStringLiteral("Iy = "));
    Label5 = makeLabel(QStringLiteral("Label5"), QStringLiteral("ry = "));

    auto* agRow = new QHBoxLayout;
    agRow->addStretch();
    agRow->addWidget(withUnit(this, Label1, makeLabel(QStringLiteral("Label6"), QStringLiteral("cm")),
                              makeLabel(QStringLiteral("Label9"), QStringLiteral("2"))));
    agRow->addStretch();
    grid->addLayout(agRow, 0, 0, 1, 3);

    grid->addWidget(withUnit(this, Label2, makeLabel(QStringLiteral("Label7"), QStringLiteral("cm")),
                             makeLabel(QStringLiteral("Label11"), QStringLiteral("4  "))), 1, 0);
    grid->addWidget(withUnit(this, Label4, makeLabel(QStringLiteral("Label8"), QStringLiteral("cm")),
                             makeLabel(QStringLiteral("Label10"), QStringLiteral("4"))), 1, 2);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Label5, 2, 2);
    for (QLabel* l : {Label3, Label5})
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->setRowStretch(3, 1);  // the room left goes above the button
    grid->setColumnMinimumWidth(1, 16);
    grid->setColumnMinimumWidth(0, 100);
    grid->setColumnMinimumWidth(2, 100);

    auto* fechar = makeButton(QStringLiteral("Button1"), QStringLiteral("Fechar"));
    QFont bold = fechar->font();
    bold.setBold(true);
    fechar->setFont(bold);
    fechar->setDefault(true);
    fechar->setAutoDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(fechar);
    row->addStretch();
    grid->addLayout(row, 4, 0, 1, 3);
    connect(fechar, &QPushButton::clicked, this, &Window::finish);

    // Wide enough for the caption beside the title bar's icon and menu
    // button, in a title font somewhat larger than the window's.
    QFont titulo = QApplication::font();
    titulo.setBold(true);
    if (titulo.pointSizeF() > 0)
        titulo.setPointSizeF(titulo.pointSizeF() * 1.2);
    const int legenda = QFontMetrics(titulo).horizontalAdvance(windowTitle()) + 80;
    sizeOnFirstShow(QSize(std::max(245, legenda), 0));
}

void TAdicional::mostra(double Ag, double Ix, double Iy, const QString& prefixo3, double valor3,
                        const QString& prefixo5, double valor5)
{
    Label1->setText(QStringLiteral("Ag = ") + fmt2q(Ag));
    Label2->setText(QStringLiteral("Ix = ") + fmt2q(Ix));
    Label4->setText(QStringLiteral("Iy = ") + fmt2q(Iy));
    Label3->setText(prefixo3 + fmt2q(valor3) + unidade(prefixo3));
    Label5->setText(prefixo5 + fmt2q(valor5) + unidade(prefixo5));
    // Centred on the window that opened it, where the user is looking.
    QWidget* origem = QApplication::activeModalWidget();
    if (!origem)
        origem = QApplication::activeWindow();
    fitToContents();
    if (origem && origem != this)
        move(origem->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    exec();
}
