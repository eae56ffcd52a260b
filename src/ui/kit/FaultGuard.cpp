/*
 * Brings the normal cursor back before showing the error box for a fault.
 */
#include "FaultGuard.h"

#include "MessageBoxes.h"

void reportFault(const FloatingPointFault& fault)
{
    // Override cursors are stacked, so one restore might not be enough.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    showError(QString::fromUtf8(textoFalha(fault.kind())));
}
