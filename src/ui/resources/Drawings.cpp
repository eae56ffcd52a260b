#include "Drawings.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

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

QPixmap programIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 120));
    p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.12, size * 0.12);
    p.setBrush(QColor(220, 225, 235));
    const double s = size;
    p.drawRect(QRectF(0.18 * s, 0.18 * s, 0.64 * s, 0.12 * s));  // top flange
    p.drawRect(QRectF(0.45 * s, 0.30 * s, 0.10 * s, 0.40 * s));  // web
    p.drawRect(QRectF(0.18 * s, 0.70 * s, 0.64 * s, 0.12 * s));  // bottom flange
    return pixmap;
}
