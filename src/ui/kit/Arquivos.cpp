#include "Arquivos.h"

#include <QFile>
#include <string_view>

#include "core/app/NomeArquivo.h"

Gravacao::Resultado gravaBytes(const QByteArray& caminho, const QByteArray& bytes)
{
    return Gravacao::grava(caminho.toStdString(), std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

Gravacao::Resultado gravaBytes(const QString& caminho, const QByteArray& bytes)
{
    return gravaBytes(QFile::encodeName(caminho), bytes);
}

QString nomeLegivel(const QByteArray& bytes)
{
    return QString::fromStdString(nomeLegivel(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

QString nomeLegivel(const QString& nome) { return nomeLegivel(QFile::encodeName(nome)); }
