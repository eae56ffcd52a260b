/*
 * Base dialog of the program's windows: modal, without a parent, and locked against closing unless
 * setClosable(true) is called. One flag, closable_, decides the title-bar buttons and is tested
 * again for Escape, close events and reject. Calls to done() do not pass through these tests, so
 * code can still close a locked window.
 */
#include "Window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

Window::Window(const QString& className, DesignCase& state, Windows& windows)
    : QDialog(nullptr), dc(state), reg(windows)
{
    setObjectName(className);
    setModal(true);
    setClosable(false);
}

void Window::setClosable(bool closable)
{
    closable_ = closable;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closable)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Qt hides a visible window when its flags change, so this belongs before the window is shown.
    setWindowFlags(flags);
}

// Only records the request; the next showEvent applies it once, so later shows keep the size the
// user chose.
void Window::sizeOnFirstShow(QSize least, bool fixed)
{
    least_ = least;
    fixedSize_ = fixed;
    sized_ = false;
}

void Window::showEvent(QShowEvent* event)
{
    if (!sized_) {
        sized_ = true;
        // Takes the larger of each dimension: a hint of 300x500 with a least size of 400x200 gives
        // 400x500.
        const QSize size = sizeHint().expandedTo(least_);
        if (fixedSize_)
            setFixedSize(size);
        else
            resize(size);
    }
    QDialog::showEvent(event);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !closable_) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent* event)
{
    if (closable_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void Window::reject()
{
    if (closable_)
        QDialog::reject();
}

QLabel* Window::makeLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent ? parent : this);
    label->setObjectName(name);
    return label;
}

QLineEdit* Window::makeEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent ? parent : this);
    edit->setObjectName(name);
    return edit;
}

QPushButton* Window::makeButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent ? parent : this);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so Enter would otherwise click one.
    button->setAutoDefault(false);
    return button;
}

void focusAndSelect(QRadioButton* button)
{
    button->setFocus(Qt::OtherFocusReason);
    button->setChecked(true);
}
