// Base of every window of the program: a dialog created the first time it
// is needed (see Windows), shown modally with exec() and hidden when done,
// keeping its contents. It has no title-bar buttons unless a window asks for
// a close box. A window of the data chain (the effort dialogs, the section
// windows) can be abandoned: Escape, the window manager's close and its
// "Cancelar" end it as rejected. Elsewhere Escape and the close do nothing.
// Its size is fixed: a user cannot resize or maximise it.
#pragma once

#include <QDialog>

struct DesignCase;
struct Windows;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Window : public QDialog {
    Q_OBJECT
public:
    Window(const QString& className, DesignCase& state, Windows& windows);

    // Closes the window from the program (ends its modal run).
    void finish() { done(QDialog::Accepted); }
    // Whether Escape, the close box and "Cancelar" abandon the window; the
    // button shows only while they do.
    void setCancelable(bool cancelable);
    bool cancelable() const { return cancelable_; }

protected:
    // Windows with a close box (the internal-values and About windows) allow
    // closing.
    void setClosable(bool closable);

    // The window takes its size when it is first shown: its contents, at
    // least `least` and at least a size given with resize(). Measuring every
    // text of every window at start-up would load fonts the user may never
    // see. The size is then fixed, and grows only when a longer text needs
    // the room, so that nothing is ever clipped.
    void sizeOnFirstShow(QSize least);
    // Each time it is shown the window stands centred on the window that
    // opened it (the active one), within that window's screen.
    void centreOnOpener() { centre_ = true; }
    // Takes that size now, or grows to what the contents need now (to place
    // the window before it is shown).
    void fitToContents();
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

    // Controls named by the program's names (the objectName contract).
    QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent = nullptr);
    QLineEdit* makeEdit(const QString& name, QWidget* parent = nullptr);
    QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent = nullptr);
    // The "Cancelar" button of a cancelable window (objectName BotaoCancelar).
    QPushButton* makeCancelButton(QWidget* parent = nullptr);

    DesignCase& dc;
    Windows& reg;

private:
    bool closable_ = false;
    bool cancelable_ = false;
    QPushButton* cancel_ = nullptr;
    bool sized_ = false;
    bool centre_ = false;
    QSize least_;
};

// Focusing a radio button selects it and runs its handler, as the program's
// windows expect when they preselect an option.
void focusAndSelect(QRadioButton* button);
