#include "Drawings.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>

#include "ProgramIdentity.h"

namespace {
class DrawOnShow : public QObject {
public:
    DrawOnShow(QLabel* label, std::function<QPixmap()> draw)
        : QObject(label), label_(label), draw_(std::move(draw))
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Show) {
            label_->removeEventFilter(this);
            label_->setPixmap(draw_());
            deleteLater();
        }
        return false;
    }

private:
    QLabel* label_;
    std::function<QPixmap()> draw_;
};
}  // namespace

void drawOnFirstShow(QLabel* label, std::function<QPixmap()> draw)
{
    for (DrawOnShow* pending : label->findChildren<DrawOnShow*>(QString(), Qt::FindDirectChildrenOnly)) {
        label->removeEventFilter(pending);
        pending->deleteLater();
    }
    if (label->isVisible())
        label->setPixmap(draw());
    else
        new DrawOnShow(label, std::move(draw));
}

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
