/*
 * Answers the calculations' questions with message boxes, flow functions or modal windows looked
 * up by class name. A window question returns once that window closes, and a name missing from the
 * registry opens nothing.
 */
#include "WindowDialogs.h"

#include "Flow.h"
#include "Windows.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"

void WindowDialogs::message(const std::string& text) { showMessage(QString::fromStdString(text)); }

bool WindowDialogs::askYesNo(const std::string& text) { return confirmed(QString::fromStdString(text)); }

void WindowDialogs::askDesignForce() { execWindow(reg_.find(QStringLiteral("TForcadecalculo"))); }

void WindowDialogs::askStiffenerSpacing() { execWindow(reg_.find(QStringLiteral("TEnrijece"))); }

void WindowDialogs::rejectSection() { rejeitaPerfil(reg_); }

void WindowDialogs::declineSection() { abandonaPerfil(reg_); }

char WindowDialogs::decimalSeparator() const { return userDecimalSeparator(); }
