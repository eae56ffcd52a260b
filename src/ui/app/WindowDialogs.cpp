#include "WindowDialogs.h"

#include "core/app/DesignCase.h"

#include "Numbers.h"
#include "MessageBoxes.h"
#include "Windows.h"
#include "ui/sections/SectionNavigation.h"

void WindowDialogs::message(const std::string& text) { showMessage(QString::fromStdString(text)); }

bool WindowDialogs::askYesNo(const std::string& text) { return confirmed(QString::fromStdString(text)); }

void WindowDialogs::askDesignForce() { execWindow(reg_.find(QStringLiteral("TForcadecalculo"))); }

void WindowDialogs::askStiffenerSpacing() { execWindow(reg_.find(QStringLiteral("TEnrijece"))); }

void WindowDialogs::rejectSection() { rejeitaPerfil(reg_); }

void WindowDialogs::declineSection()
{
    // Back to the stage where a section is chosen.
    reg_.state.Etapa = 1;
    abandonaPerfil(reg_);
}

char WindowDialogs::decimalSeparator() const { return userDecimalSeparator(); }
