/*
 * Gives the program's dialogs their common behaviour: when they may be closed, how large they are
 * and where they appear. Two flags, closable_ and cancelable_, decide what Escape, the close event
 * and reject() do, while finish() goes through done() and is not held back by them. The size is
 * measured at the first show, or earlier by fitToContents(), and then follows layout requests
 * upwards. The make functions create named child controls for the derived windows.
 */
#include "Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

#include "ui/help/Ajuda.h"
#include <algorithm>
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

void Window::setCancelable(bool cancelable)
{
    cancelable_ = cancelable;
    // The button is null until makeCancelButton() has run; a window without one still gets the
    // flag.
    if (cancel_)
        cancel_->setVisible(cancelable);
}

QPushButton* Window::makeCancelButton(QWidget* parent)
{
    cancel_ = makeButton(QStringLiteral("BotaoCancelar"), QStringLiteral("Cancelar"), parent);
    connect(cancel_, &QPushButton::clicked, this, &Window::reject);
    cancelable_ = true;
    return cancel_;
}

void Window::sizeOnFirstShow(QSize least)
{
    least_ = least;
}

void Window::fitToContents()
{
    // Polishing applies the style and fonts first; the size hints measured next depend on them.
    ensurePolished();
    QSize size = sizeHint().expandedTo(minimumSizeHint());
    if (!sized_) {
        size = size.expandedTo(least_);
        // WA_Resized is set by an explicit resize(), so a size chosen by the window counts as a
        // lower bound here; Qt's default size does not.
        if (testAttribute(Qt::WA_Resized))
            size = size.expandedTo(this->size());
    } else {
        size = size.expandedTo(this->size());  // grows, never shrinks
    }
    // Skipping an unchanged size spares needless layout work, since event() calls this on each
    // layout request once the window is sized.
    if (!sized_ || size != minimumSize() || size != maximumSize())
        setFixedSize(size);
    sized_ = true;
}

void Window::showEvent(QShowEvent* event)
{
    if (!sized_)
        fitToContents();
    if (centre_) {
        QWidget* origem = QApplication::activeModalWidget();
        // The window must not be centred on itself, so when it is already the active modal one,
        // the active window is tried instead.
        if (!origem || origem == this)
            origem = QApplication::activeWindow();
        if (origem && origem != this) {
            QRect alvo(QPoint(), frameGeometry().size());
            alvo.moveCenter(origem->frameGeometry().center());
            if (QScreen* tela = origem->screen()) {
                const QRect livre = tela->availableGeometry();
                // Keeps the frame inside the free area: on a screen from 0 to 1919, a frame 400
                // wide that would start at 1700 is moved to 1519. The max comes last, so a window
                // too large for the screen keeps its left edge visible; the next line does the
                // same for the top.
                alvo.moveLeft(std::max(livre.left(), std::min(alvo.left(), livre.right() - alvo.width())));
                alvo.moveTop(std::max(livre.top(), std::min(alvo.top(), livre.bottom() - alvo.height())));
            }
            move(alvo.topLeft());
        }
    }
    QDialog::showEvent(event);
}

bool Window::event(QEvent* event)
{
    // The base class handles the event first, so a first show has already set sized_ before it is
    // tested below.
    const bool handled = QDialog::event(event);
    // A text that became longer than the room it had: the window grows.
    if (sized_ && event->type() == QEvent::LayoutRequest)
        fitToContents();
    return handled;
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // F1: the help page of this window, over it.
    if (event->key() == Qt::Key_F1 && objectName() != QLatin1String("TAjuda")) {
        event->accept();
        TAjuda ajuda(dc, reg, paginaDeAjuda(objectName()));
        ajuda.exec();
        return;
    }
    // Swallowed here, because QDialog answers Escape with reject().
    if (event->key() == Qt::Key_Escape && !closable_ && !cancelable_) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent* event)
{
    if (closable_) {
        QDialog::closeEvent(event);
    } else if (cancelable_) {
        event->accept();
        reject();
    } else {
        event->ignore();
    }
}

void Window::reject()
{
    // The last gate for each path that rejects, whether key, close event or button: with both
    // flags off the modal run goes on.
    if (closable_ || cancelable_)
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
    // QDialog makes its buttons auto-default; turned off, a focused button does not take Enter
    // from the default one.
    button->setAutoDefault(false);
    return button;
}

void focusAndSelect(QRadioButton* button)
{
    button->setFocus(Qt::OtherFocusReason);
    // toggled is emitted on a change of state, so a button that was already checked does not emit
    // it again.
    button->setChecked(true);
}
