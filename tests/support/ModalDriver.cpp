/*
 * Runs queued steps against modal windows by polling with a timer. The poll looks only at the
 * front step; when the active modal widget matches, it removes the step and posts its action as a
 * separate event. The pending_ flag covers the gap between the two, so the next step cannot match
 * too early. A step that waits too long records an error, drops the rest of the queue and closes
 * the open windows. The free functions are for typing and clicking inside a window.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {
constexpr int pollMs = 5;
// Counted in polls, not by a clock: with 5 ms added per poll, a step fails on its poll number
// 1001.
constexpr int stepTimeoutMs = 5000;
}  // namespace

ModalDriver::ModalDriver()
{
    timer_.setInterval(pollMs);
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
}

void ModalDriver::expect(const QString& name, Action action)
{
    steps_.push_back({name, std::move(action)});
    timer_.start();
}

void ModalDriver::answerBox(QMessageBox::StandardButton button)
{
    expect(QStringLiteral("box"), [this, button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        boxTexts << box->text();
        boxCaptions << box->windowTitle();
        boxIcons << box->icon();
        QAbstractButton* b = box->button(button);
        if (!b) {
            errors << QStringLiteral("box \"%1\" has no such button").arg(box->text());
            // Pressing the first button instead lets the box close, so the blocked program can go
            // on and the error gets reported.
            b = box->buttons().value(0);
        }
        b->click();
    });
}

void ModalDriver::poll()
{
    if (pending_)
        return;
    if (steps_.empty()) {
        timer_.stop();
        return;
    }
    Step& step = steps_.front();
    QWidget* modal = QApplication::activeModalWidget();
    const bool matches = modal && modal->isVisible()
        && (step.name == QLatin1String("box") ? qobject_cast<QMessageBox*>(modal) != nullptr
                                              : modal->objectName() == step.name);
    if (matches) {
        // The action runs from its own event, not from this timer's: an
        // action that opens another modal window blocks, and the timer must
        // go on polling for the steps of that window.
        Action action = std::move(step.action);
        // The action has to be moved out first, because step refers to the element removed here.
        steps_.pop_front();
        pending_ = true;
        QTimer::singleShot(0, this, [this, action = std::move(action), window = QPointer<QWidget>(modal)] {
            // Cleared before the action runs, since the action may block in a nested window whose
            // own steps need the poll to go on.
            pending_ = false;
            // The window may have been destroyed since the match; its action is then dropped.
            if (window)
                action(window);
        });
        return;
    }
    step.waitedMs += pollMs;
    if (step.waitedMs > stepTimeoutMs) {
        errors << QStringLiteral("timed out waiting for %1 (active modal: %2)")
                      .arg(step.name, modal ? modal->objectName() : QStringLiteral("none"));
        reset();
    }
}

bool ModalDriver::waitFinished(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while ((!steps_.empty() || pending_) && t.elapsed() < timeoutMs)
        QTest::qWait(pollMs);
    return steps_.empty();
}

void ModalDriver::reset()
{
    steps_.clear();
    boxTexts.clear();
    boxCaptions.clear();
    boxIcons.clear();
    timer_.stop();
    // Closing one window may uncover another, so the loop repeats, with a limit of 20 in case one
    // will not close.
    for (int guard = 0; guard < 20; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->hide();
    }
}

void typeInto(QWidget* window, const QString& editName, const QString& text)
{
    auto* edit = window->findChild<QLineEdit*>(editName);
    if (!edit)
        qFatal("no edit %s in %s", qPrintable(editName), qPrintable(window->objectName()));
    edit->setFocus();
    edit->selectAll();
    edit->clear();
    // Key events pass through the edit's validator and emit textEdited, which setText would not
    // do.
    QTest::keyClicks(edit, text);
}

void clickButton(QWidget* window, const QString& buttonName)
{
    auto* button = window->findChild<QAbstractButton*>(buttonName);
    if (!button)
        qFatal("no button %s in %s", qPrintable(buttonName), qPrintable(window->objectName()));
    clickButton(button);
}

void clickButton(QAbstractButton* button)
{
    // Radio and check buttons react only on their indicator and text, which
    // a stretched one does not have at its centre.
    const bool indicator = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
    const QPoint at = indicator ? QPoint(6, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}
