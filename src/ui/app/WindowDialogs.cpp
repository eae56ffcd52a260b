/*
 * Answers the questions of a running calculation by showing message boxes or the program's modal
 * windows. Windows are fetched by class name through the registry, and two of the answers are
 * handed to the flow functions.
 */
#include "WindowDialogs.h"

#include "Flow.h"
#include "Windows.h"
#include "core/app/DesignCase.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"
#include "ui/kit/Window.h"
#include "ui/member_data/Traca3.h"

void WindowDialogs::message(const std::string& text) { showMessage(QString::fromStdString(text)); }

bool WindowDialogs::askYesNo(const std::string& text) { return confirmed(QString::fromStdString(text)); }

void WindowDialogs::askDesignForce() { execWindow(reg_.find(QStringLiteral("TForcadecalculo"))); }

void WindowDialogs::askStiffenerSpacing()
{
    // Asked by a calculation under way: the spacing must be given, so the
    // window cannot be abandoned there.
    auto* janela = static_cast<Window*>(reg_.find(QStringLiteral("TEnrijece")));
    if (!janela)
        return;
    janela->setCancelable(false);
    janela->exec();
    // The registry keeps this window for later use, so it must become cancelable again once the
    // calculation has its answer.
    janela->setCancelable(true);
}

bool WindowDialogs::retypeNetArea(const std::string& text)
{
    if (!confirmed(QString::fromStdString(text) + QStringLiteral("\n\nDeseja digitar An novamente?")))
        return false;
    auto* janela = static_cast<TTracao3*>(reg_.find(QStringLiteral("TTracao3")));
    if (!janela)
        return false;
    // Set before every exec(), since the same window object is reused and would otherwise keep the
    // previous value.
    janela->comparaComAg = reg_.state.Ag > 0;
    return janela->exec() == QDialog::Accepted;
}

void WindowDialogs::rejectSection() { rejeitaPerfil(reg_); }

void WindowDialogs::declineSection() { abandonaPerfil(reg_); }

char WindowDialogs::decimalSeparator() const { return userDecimalSeparator(); }
