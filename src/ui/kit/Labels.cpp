/*
 * Makes the named labels of the windows, sets them side by side without gaps and puts off drawing
 * their pictures until they are seen. A deferred picture waits in a small event filter owned by
 * its label, which draws once and then deletes itself.
 */
#include "Labels.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

QLabel* pixelLabel(QWidget* parent, const QString& name, const QString& text, int pixelSize, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

// For a 16-pixel letter the lowered label gets a top margin of 16 - 10 / 2 = 11 pixels.
QLabel* scriptLabel(QWidget* parent, const QString& name, const QString& text, int basePixelSize, bool raised)
{
    QLabel* label = pixelLabel(parent, name, text, FontPx::script);
    // Lowered scripts sit on the base line of the letter; raised ones at its top.
    if (!raised)
        label->setContentsMargins(0, basePixelSize - FontPx::script / 2, 0, 0);
    return label;
}

void addTight(QBoxLayout* row, std::initializer_list<QLabel*> labels)
{
    for (QLabel* label : labels)
        row->addWidget(label, 0, Qt::AlignTop);
}

QHBoxLayout* labelRow(std::initializer_list<QLabel*> labels, int indent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(indent, 0, 0, 0);
    addTight(row, labels);
    row->addStretch();
    // Children added to a parent already on screen stay hidden until shown explicitly.
    for (QLabel* label : labels)
        label->show();
    return row;
}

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
            // The filter comes off before drawing, so a later show does not draw again.
            // deleteLater is needed because this object is still running its own method.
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
    // A label already on screen would get no Show event to wait for, so it is drawn at once.
    if (label->isVisible())
        label->setPixmap(draw());
    else
        new DrawOnShow(label, std::move(draw));
}
