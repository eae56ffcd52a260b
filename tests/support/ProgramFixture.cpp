/*
 * Builds and tears down one run of the program for a test. The windows are created on a reference
 * to the design case, so the case is made before them and released after them.
 */
#include "ProgramFixture.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include "ui/app/Principal.h"

void ProgramFixture::useCommaLocale()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void ProgramFixture::startProgram()
{
    dc = std::make_unique<DesignCase>();
    reg = std::make_unique<Windows>(*dc);
}

TForm3* ProgramFixture::showMainWindow()
{
    TForm3* main = reg->Form3;
    main->prepareStart();
    main->setWindowModality(Qt::NonModal);
    main->show();
    if (!QTest::qWaitForWindowActive(main))
        qWarning("the main window did not become active");
    return main;
}

QString ProgramFixture::stopProgram()
{
    // A copy, taken before the errors are cleared below; an armed step or an open modal window
    // must also be noted before the reset.
    QStringList problems = driver.errors;
    if (!driver.finished())
        problems << QStringLiteral("steps armed but not run");
    if (QWidget* modal = QApplication::activeModalWidget())
        problems << QStringLiteral("modal window left open: %1").arg(modal->objectName());
    driver.reset();
    driver.errors.clear();
    reg.reset();
    dc.reset();
    return problems.join(QLatin1Char('\n'));
}
