// Start-up benchmark (not a test): starts the program's windows, or one bare
// Qt window for comparison, and quits as soon as the first window is shown.
// scripts/bench-startup.sh times several runs of each.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>

#include "core/app/DesignCase.h"
#include "ui/app/Abertura.h"
#include "ui/app/Windows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    DesignCase state;
    std::unique_ptr<Windows> windows;
    std::unique_ptr<QWidget> plain;
    QWidget* first = nullptr;
    if (bare) {
        plain = std::make_unique<QWidget>();
        first = plain.get();
    } else {
        windows = std::make_unique<Windows>(state);
        first = windows->Form1;
    }
    first->show();
    // Quit once the first paint of the window has been processed.
    QTimer::singleShot(0, &app, [] { QApplication::exit(0); });
    return QApplication::exec();
}
