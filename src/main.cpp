// Tarvena: the design check of one steel member at a time.
#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "core/app/DesignCase.h"
#include "ui/app/Abertura.h"
#include "ui/app/QtTranslations.h"
#include "ui/app/Windows.h"
#include "ui/resources/Drawings.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvena"));
    QApplication::setWindowIcon(QIcon(programIcon(64)));
    installQtTranslations(app, QLocale());
    // The splash is hidden, not closed, while the program runs; it ends
    // through "Fechar" or "Cancelar".
    QApplication::setQuitOnLastWindowClosed(false);

    DesignCase state;
    Windows windows(state);
    windows.Form1->show();
    return QApplication::exec();
}
