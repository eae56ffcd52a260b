/*
 * Shows the modal message boxes and turns the button that ended each one into the caller's answer.
 * The public functions differ in icon, buttons and return type, and go through run(), which sets
 * the Portuguese captions, the parent and the Enter and Escape buttons. run() blocks until the box
 * is answered.
 */
#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "core/app/Constants.h"

namespace {
QWidget* boxParent()
{
    // The active modal window comes first, so that a box raised from a dialog opened over another
    // stands on the top one. With no active window either, the result is null and the box has no
    // parent.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

int run(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QStringLiteral("Tarvena"), text, buttons, boxParent());
    box.setObjectName(QStringLiteral("MessageBox"));
    // button() gives null for a button the box was not built with, hence the test before each
    // caption.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setText(QStringLiteral("OK"));
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("Sim"));
    if (QAbstractButton* no = box.button(QMessageBox::No))
        no->setText(QStringLiteral("Não"));
    if (QAbstractButton* save = box.button(QMessageBox::Save))
        save->setText(QStringLiteral("Salvar"));
    if (QAbstractButton* discard = box.button(QMessageBox::Discard))
        discard->setText(QStringLiteral("Descartar"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("Cancelar"));
    if (buttons & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    if (buttons & QMessageBox::Save)
        box.setDefaultButton(QMessageBox::Save);
    // Escape and the close box answer "Não": backing out never moves on.
    if (buttons & QMessageBox::No)
        box.setEscapeButton(QMessageBox::No);
    return box.exec();
}
}  // namespace

void showMessage(const QString& text)
{
    run(QMessageBox::NoIcon, text, QMessageBox::Ok);
}

int askConfirmation(const QString& text)
{
    return run(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::No
        ? Const::Nao
        : Const::Sim;
}

void showError(const QString& text)
{
    run(QMessageBox::Critical, text, QMessageBox::Ok);
}

RespostaSalvar askToSaveChanges(const QString& text)
{
    switch (run(QMessageBox::Question, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save: return RespostaSalvar::Salvar;
    case QMessageBox::Discard: return RespostaSalvar::Descartar;
    // Cancel ends here, and so does Escape through the escape button set in run().
    default: return RespostaSalvar::Cancelar;
    }
}
