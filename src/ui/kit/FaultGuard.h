// The one place where a floating-point fault of a calculation is caught: the
// default cursor comes back, the standard error box names the fault, and the
// program goes on. Fields written before the fault keep their new values.
#pragma once

#include <QApplication>
#include <QCursor>

#include "core/app/Checked.h"

void reportFault(const FloatingPointFault& fault);

// Runs a handler's work under the guard. Returns false when it stopped on a
// fault.
template <typename Work>
bool guarded(Work&& work)
{
    try {
        work();
        return true;
    } catch (const FloatingPointFault& fault) {
        reportFault(fault);
        return false;
    }
}

// The hourglass while a calculation runs; the default cursor afterwards,
// whatever way the calculation ends.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
