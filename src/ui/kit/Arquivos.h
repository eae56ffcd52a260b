// Files as the windows name them: written through Gravacao, and their names
// shown whatever bytes they hold.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/app/Gravacao.h"

// Writes `bytes` at `caminho` (a name as the toolkit holds it).
Gravacao::Resultado gravaBytes(const QString& caminho, const QByteArray& bytes);
// Writes at a path given as the system's bytes.
Gravacao::Resultado gravaBytes(const QByteArray& caminho, const QByteArray& bytes);

// A file name's bytes as text: what is not UTF-8, and control characters,
// escaped (\xFF, \n).
QString nomeLegivel(const QByteArray& bytes);
// A name as the toolkit holds it, shown the same way.
QString nomeLegivel(const QString& nome);
