// The program's message boxes, in Portuguese whatever the system language,
// captioned with the application title.
#pragma once

#include <QString>

class QWidget;

// Information box: no icon, one OK button.
void showMessage(const QString& text);
// Confirmation box: question icon, "Sim" and "Não". Returns 6 for Yes and 7
// for No; Escape and the close box count as No.
int askConfirmation(const QString& text);
inline bool confirmed(const QString& text) { return askConfirmation(text) != 7; }
// The standard error box: error icon, one OK button.
void showError(const QString& text);
// "Salvar" / "Descartar" / "Cancelar" for unsaved work, with the question
// icon; Escape and the close box cancel.
enum class RespostaSalvar { Salvar, Descartar, Cancelar };
RespostaSalvar askToSaveChanges(const QString& text);
