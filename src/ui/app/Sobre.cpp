/*
 * Lays out the About window and fills the tools menu that opens it. The constructor stacks a
 * sunken panel, holding the icon and texts in a grid, above a centred OK button wired to
 * Window::finish. addToolsMenu adds two actions that look their window up by class name in the
 * Windows registry when triggered, so neither window is built just because a menu exists.
 */
#include "Sobre.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "ProgramIdentity.h"
#include "Valores_Internos.h"
#include "Windows.h"
#include "ui/resources/Drawings.h"

TAboutBox::TAboutBox(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TAboutBox"), state, windows)
{
    setWindowTitle(QStringLiteral("Sobre"));
    setClosable(true);
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    layout->addWidget(panel);

    auto* grid = new QGridLayout(panel);
    auto* icon = makeLabel(QStringLiteral("ProgramIcon"), QString(), panel);
    icon->setPixmap(programIcon(64));
    icon->setFixedSize(65, 57);
    // The pixmap is stretched to the label's fixed 65 by 57 box, whatever size it comes in.
    icon->setScaledContents(true);
    // The icon spans rows 0 and 1, beside the product name and the version; the two texts below
    // span both columns.
    grid->addWidget(icon, 0, 0, 2, 1);
    grid->addWidget(makeLabel(QStringLiteral("ProductName"),
                              QStringLiteral("Dimensionamento de Estruturas em Aço"), panel), 0, 1);
    // The two pieces are joined by the compiler, so TARVENA_VERSION has to be a string literal,
    // not a variable.
    grid->addWidget(makeLabel(QStringLiteral("Version"), QStringLiteral("Versão " TARVENA_VERSION), panel), 1, 1);
    grid->addWidget(makeLabel(QStringLiteral("Copyright"),
                              QStringLiteral("Estruturas Tarvena — NBR 8800/1986"), panel), 2, 0, 1, 2);
    auto* comments = makeLabel(QStringLiteral("Comments"),
                               QStringLiteral("Programa de uso estritamente educacional: verifique "
                                              "sempre os resultados obtidos."), panel);
    comments->setWordWrap(true);
    grid->addWidget(comments, 3, 0, 1, 2);

    auto* ok = makeButton(QStringLiteral("OKButton"), QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addStretch();
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &Window::finish);
    setMinimumWidth(340);
}

void addToolsMenu(QMenu* menu, Windows& windows)
{
    QAction* valores = menu->addAction(QStringLiteral("Valores &internos"));
    valores->setObjectName(QStringLiteral("Valoresinternos1"));
    // The lambda holds a reference, so the registry must outlive the menu; with the menu as
    // context object, the connection ends when the menu is destroyed.
    QObject::connect(valores, &QAction::triggered, menu, [&windows] {
        execWindow(windows.find(QStringLiteral("TValoresInternos")));
    });
    QAction* sobre = menu->addAction(QStringLiteral("S&obre..."));
    sobre->setObjectName(QStringLiteral("Sobre1"));
    QObject::connect(sobre, &QAction::triggered, menu, [&windows] {
        execWindow(windows.find(QStringLiteral("TAboutBox")));
    });
}
