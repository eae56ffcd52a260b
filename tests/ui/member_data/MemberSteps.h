// Helpers of the member-data window tests.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "ModalDriver.h"
#include "core/app/DesignCase.h"

// Clicks a button after the driver's step has returned: a click that opens a
// modal window would otherwise hold the driver's timer inside that window.
inline void clickLater(QWidget* window, const QString& buttonName)
{
    QTimer::singleShot(0, window, [window, buttonName] { clickButton(window, buttonName); });
}

// The objectName of the widget that has (or will have) the focus in a window.
inline QString focusName(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    return focus ? focus->objectName() : QString();
}

inline QString editText(QWidget* window, const QString& name)
{
    return child<QLineEdit>(window, name)->text();
}

// A member-data field of the state by its name.
inline double& field(DesignCase& dc, const QString& name)
{
    static const struct {
        const char* name;
        double DesignCase::*member;
    } fields[] = {
        {"Kx", &DesignCase::Kx}, {"Lx", &DesignCase::Lx}, {"Ky", &DesignCase::Ky},
        {"Ly", &DesignCase::Ly}, {"Ct", &DesignCase::Ct}, {"An", &DesignCase::An},
        {"Cb", &DesignCase::Cb}, {"Lbx", &DesignCase::Lbx}, {"Lby", &DesignCase::Lby},
        {"a", &DesignCase::a}, {"Nd", &DesignCase::Nd}, {"Mdx", &DesignCase::Mdx},
        {"Mdy", &DesignCase::Mdy}, {"Cmx", &DesignCase::Cmx}, {"Cmy", &DesignCase::Cmy},
        {"Nd_E", &DesignCase::Nd_E},
    };
    for (const auto& f : fields)
        if (name == QLatin1String(f.name))
            return dc.*f.member;
    qFatal("no field %s", qPrintable(name));
}

// Every member-data field set to a value no dialog writes in the tests.
inline void markFields(DesignCase& dc, double sentinel)
{
    for (const char* name : {"Kx", "Lx", "Ky", "Ly", "Ct", "An", "Cb", "Lbx", "Lby", "a", "Nd", "Mdx",
                             "Mdy", "Cmx", "Cmy", "Nd_E"})
        field(dc, QLatin1String(name)) = sentinel;
}
