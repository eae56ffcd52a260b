// Tarvena: the design check of one steel member at a time.
#include <QApplication>
#include <QLocale>

#include "ProgramIdentity.h"
#include "core/app/DesignCase.h"
#include "ui/app/Abertura.h"
#include "ui/app/QtTranslations.h"
#include "ui/app/Windows.h"
#include "ui/resources/Drawings.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvena"));
    // No display name: Qt would append it to every caption in the title bar
    // ("Sobre — Tarvena"), changing the program's captions and clipping
    // those of windows sized to fit them.
    QApplication::setApplicationVersion(QStringLiteral(TARVENA_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Tarvena"));
    QApplication::setOrganizationDomain(QStringLiteral(TARVENA_ORGANIZATION_DOMAIN));
    QApplication::setDesktopFileName(QStringLiteral(TARVENA_APP_ID));
    QApplication::setWindowIcon(programWindowIcon());
    installQtTranslations(app, QLocale());
    // The splash is hidden, not closed, while the program runs; it ends
    // through "Fechar" or "Cancelar".
    QApplication::setQuitOnLastWindowClosed(false);

    DesignCase state;
    Windows windows(state);
    windows.Form1->show();
    return QApplication::exec();
}
