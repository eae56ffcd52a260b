#include <QApplication>
#include <QDialog>

#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"
#include "ui/sections/SectionNavigation.h"

namespace {
// Asks a window to close; one showing modally closes when its running
// handler returns. A window not on screen is left alone.
void fecha(QDialog* window)
{
    if (window && window->isVisible())
        window->done(QDialog::Accepted);
}
}  // namespace

void abandonaPerfil(Windows& reg)
{
    fecha(reg.find(QStringLiteral("TResultado2")));
    if (reg.state.Tipo_Esforco == Esforco::Compressao) {
        // The results window's hourglass is still up; the user types a new
        // section under the normal cursor.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        execWindow(reg.axialSectionWindow(reg.state.Tipo_Perfil));
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    else
        fecha(reg.flexureSectionWindow(reg.state.Tipo_Perfil));
}
