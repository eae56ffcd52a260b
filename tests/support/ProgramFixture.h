// One run of the program for each test function: a fresh zeroed state,
// every window, and the driver of the modal windows. A window test derives
// from it besides QObject and calls it from init() and cleanup().
#pragma once

#include <QString>
#include <memory>

#include "ModalDriver.h"
#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"

class TForm3;

class ProgramFixture {
protected:
    std::unique_ptr<DesignCase> dc;
    std::unique_ptr<Windows> reg;
    ModalDriver driver;

    // The comma decimal separator of the program's users (initTestCase).
    static void useCommaLocale();
    // A fresh program (init).
    void startProgram();
    // The main window in stage 0, shown without a modal run so that the
    // test keeps control.
    TForm3* showMainWindow();
    // Ends the program. Returns what went wrong — a step that did not run, a
    // modal window left open — or an empty text (cleanup).
    QString stopProgram();
};
