// Writing a file the program owns: beside the target, checked, then renamed
// over it, so that a failure leaves the previous file as it was.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `caminho`; an empty text when written, else why not
// ("a gravação falhou (disco cheio?)").
QString gravaArquivo(const QString& caminho, const QByteArray& bytes);
