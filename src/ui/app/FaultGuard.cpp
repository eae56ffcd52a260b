/*
 * Tells the user which kind of floating-point fault stopped a calculation.
 */
#include "FaultGuard.h"

#include "MessageBoxes.h"

void reportFault(const FloatingPointFault& fault)
{
    // Override cursors stack, so a single restore could leave an hourglass over the message.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    switch (fault.kind()) {
    case FaultKind::DivisionByZero:
        showError(QStringLiteral("Divisão por zero."));
        break;
    case FaultKind::InvalidOperation:
        showError(QStringLiteral("Operação de ponto flutuante inválida."));
        break;
    case FaultKind::Overflow:
        showError(QStringLiteral("Estouro de ponto flutuante."));
        break;
    }
}
