/*
 * Holds a copy of the last results and, on a click, builds their memorial and shows it in a
 * TMemorial. limpa discards that copy and disables the button. The case itself is held by
 * reference, so it must outlive the button and is read as it stands at the click.
 */
#include "BotaoMemorial.h"

#include <QApplication>

#include "JanelaMemorial.h"
#include "core/app/DesignCase.h"
#include "core/memorial/MemorialCaso.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/Numbers.h"

namespace {
// The main window's title after a case file was opened or saved.
const QString prefixoDoTitulo = QStringLiteral("Estruturas Tarvena — ");
}  // namespace

BotaoMemorial::BotaoMemorial(QWidget* janela, const DesignCase& dc)
    : QPushButton(QStringLiteral("Memorial"), janela), dc_(dc)
{
    setObjectName(QStringLiteral("BitBtnMemorial"));
    setAutoDefault(false);
    setEnabled(false);
    connect(this, &QPushButton::clicked, this, &BotaoMemorial::abre);
}

void BotaoMemorial::limpa()
{
    ultimo_ = ResultadoCaso();
    setEnabled(false);
}

void BotaoMemorial::abre()
{
    QWidget* janela = parentWidget();
    // The empty name matches any TMemorial directly under the window, so one dialog is created per
    // results window and then reused.
    auto* memorial = janela->findChild<TMemorial*>(QString(), Qt::FindDirectChildrenOnly);
    if (!memorial)
        memorial = new TMemorial(janela);
    bool pronto = false;
    {
        // This block ends the busy cursor's lifetime before exec() starts waiting for the user.
        BusyCursor busy;
        pronto = guarded([&] {
            memorial->mostra(Monta_Memorial(dc_, ultimo_, userDecimalSeparator()), dc_, arquivoDoCasoAtual());
        });
    }
    if (pronto)
        memorial->exec();
}

QString arquivoDoCasoAtual()
{
    // The file name is whatever follows the prefix in the title of TForm3, so both strings must
    // keep matching the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("TForm3") && w->windowTitle().startsWith(prefixoDoTitulo))
            return w->windowTitle().mid(prefixoDoTitulo.size());
    return {};
}
