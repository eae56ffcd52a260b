// The drawing of a catalogue shape to scale: its outline (root fillets and
// rounded toes included), the X and Y axes through the centroid and the
// overall dimensions in mm.
#pragma once

#include <QWidget>

struct CatalogueEntry;

class DesenhoPerfil : public QWidget {
    Q_OBJECT
public:
    explicit DesenhoPerfil(QWidget* parent = nullptr);

    // The shape drawn; nullptr draws nothing.
    void setShape(const CatalogueEntry* entry);
    const CatalogueEntry* shape() const { return entry_; }

    QSize sizeHint() const override { return {280, 280}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CatalogueEntry* entry_ = nullptr;
};
