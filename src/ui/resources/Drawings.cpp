#include "Drawings.h"

#include <QDir>
#include <QFileInfo>

#include "ProgramIdentity.h"

QIcon programWindowIcon()
{
    // The PNGs rendered from tarvena.svg at build time, one per size.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons/hicolor"));
    for (const QString& size : sizes.entryList(QDir::Dirs)) {
        const QString file = sizes.filePath(size + QStringLiteral("/apps/" TARVENA_APP_ID ".png"));
        if (QFileInfo::exists(file))
            icon.addFile(file);
    }
    return icon;
}

QPixmap programIcon(int size)
{
    return programWindowIcon().pixmap(size, size);
}
