// Drives the program's modal windows from a test: steps are armed before the
// click that blocks, and each waits for its window to become the active modal
// widget, acts on it (type, click, answer) and lets the program go on. A step
// that never sees its window fails the test instead of hanging it.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QAbstractButton;
class QWidget;

class ModalDriver : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(QWidget*)>;

    ModalDriver();

    // When the window named `name` (objectName; "box" for any message box)
    // is the active modal widget, run `action` on it.
    void expect(const QString& name, Action action);
    // Expects a message box, records its text and presses a button.
    void answerBox(QMessageBox::StandardButton button);
    void ok() { answerBox(QMessageBox::Ok); }
    void yes() { answerBox(QMessageBox::Yes); }
    void no() { answerBox(QMessageBox::No); }

    // True when every armed step has run.
    bool finished() const { return steps_.empty() && !pending_; }
    // Processes events until every step has run or the time is up.
    bool waitFinished(int timeoutMs = 5000);
    // Forgets the steps not run and the boxes seen (not the errors); closes
    // any modal window still open.
    void reset();

    QStringList boxTexts;     // texts of the answered message boxes, in order
    QStringList boxCaptions;  // their captions
    QList<QMessageBox::Icon> boxIcons;
    QStringList errors;       // steps that timed out

private:
    void poll();

    struct Step {
        QString name;
        Action action;
        int waitedMs = 0;
    };
    std::deque<Step> steps_;
    bool pending_ = false;  // an action waits for its turn to run
    QTimer timer_;
};

// Typing and clicking by objectName inside a window.
void typeInto(QWidget* window, const QString& editName, const QString& text);
void clickButton(QWidget* window, const QString& buttonName);
void clickButton(QAbstractButton* button);
template <typename T>
T* child(QWidget* window, const QString& name)
{
    return window->findChild<T*>(name);
}
