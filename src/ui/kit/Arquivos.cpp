/*
 * Connects Qt's strings and dialogs to the core's file functions. File names go through
 * QFile::encodeName to become the system's bytes, and contents are passed on as views without a
 * copy. The two public dialog functions share one helper, which differs by whether it opens or
 * saves.
 */
#include "Arquivos.h"

#include <QFile>
#include <QFileDialog>
#include <string_view>

#include "core/app/NomeArquivo.h"

Gravacao::Resultado gravaBytes(const QByteArray& caminho, const QByteArray& bytes)
{
    // The view carries an explicit length, so zero bytes inside the contents do not cut the file
    // short.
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

namespace {
QString escolheCaso(QWidget* janela, bool salvar, const QString& atual)
{
    QFileDialog dialog(janela);
    dialog.setObjectName(salvar ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("Casos Tarvena (*.tarvena)"));
    if (salvar) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Added when the typed name has no suffix: "viga" is returned as "viga.tarvena".
        dialog.setDefaultSuffix(QStringLiteral("tarvena"));
        if (!atual.isEmpty())
            dialog.selectFile(atual);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
}  // namespace

QString escolheCasoParaAbrir(QWidget* janela)
{
    return escolheCaso(janela, false, QString());
}

QString escolheCasoParaSalvar(QWidget* janela, const QString& atual)
{
    return escolheCaso(janela, true, atual);
}
