// Files as the windows name them: written through Gravacao, and their names
// shown whatever bytes they hold.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/app/Gravacao.h"

class QWidget;

// Writes `bytes` at `caminho` (a name as the toolkit holds it).
Gravacao::Resultado gravaBytes(const QString& caminho, const QByteArray& bytes);
// Writes at a path given as the system's bytes.
Gravacao::Resultado gravaBytes(const QByteArray& caminho, const QByteArray& bytes);

// A file name's bytes as text: what is not UTF-8, and control characters,
// escaped (\xFF, \n).
QString nomeLegivel(const QByteArray& bytes);
// A name as the toolkit holds it, shown the same way.
QString nomeLegivel(const QString& nome);

// The file dialogs of a case file (Qt's own, "OpenDialog1" and "SaveDialog1",
// showing the case files only): the name chosen, or empty when the user
// gave up. `atual` is preselected when a case is saved under a new name.
QString escolheCasoParaAbrir(QWidget* janela);
QString escolheCasoParaSalvar(QWidget* janela, const QString& atual = QString());
