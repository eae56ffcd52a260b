#include "Gravacao.h"

#include <QSaveFile>

QString gravaArquivo(const QString& caminho, const QByteArray& bytes)
{
    // Unbuffered, a short write (a full disk) shows in write()'s count: a
    // buffered QSaveFile may commit the part that fitted.
    QSaveFile arquivo(caminho);
    const bool aberto = arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const bool escrito = aberto && arquivo.write(bytes) == bytes.size();
    if (aberto && !escrito)
        arquivo.cancelWriting();
    if (escrito && arquivo.commit())
        return QString();
    switch (aberto && !escrito ? QFileDevice::WriteError : arquivo.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError: return QStringLiteral("a pasta não permite criar o arquivo");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError: return QStringLiteral("a gravação falhou (disco cheio?)");
    case QFileDevice::RenameError: return QStringLiteral("o arquivo anterior não pôde ser substituído");
    default: return QStringLiteral("erro ao gravar o arquivo");
    }
}
