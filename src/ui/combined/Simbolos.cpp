/*
 * Builds an engineering symbol as a row of labels without gaps, one label for each part, with the
 * subscripts smaller and pushed down by a top margin.
 */
#include "Simbolos.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ui/kit/Labels.h"

QWidget* simbolo(QWidget* parent, std::initializer_list<ParteSimbolo> partes, int pixelSize)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Integer arithmetic: at 16 pixels a subscript gets 16 * 11 / 16 = 11 pixels and a top margin
    // of 8.
    const int indice = pixelSize * 11 / 16;
    QLabel* anterior = nullptr;
    for (const ParteSimbolo& p : partes) {
        QLabel* label = pixelLabel(box, QString::fromLatin1(p.name), p.text, p.indice ? indice : pixelSize);
        if (p.indice) {
            label->setContentsMargins(0, pixelSize / 2, 0, 0);
            // Two subscripts in a row ("d ", "x ") read as one: the first
            // one's trailing space leaves no gap.
            if (anterior)
                anterior->setFixedWidth(QFontMetrics(anterior->font()).horizontalAdvance(anterior->text().trimmed()));
        }
        row->addWidget(label, 0, Qt::AlignTop);
        // A main letter resets this to null, so in φ "c " N "n " the "c " keeps its trailing space
        // as a gap before N.
        anterior = p.indice ? label : nullptr;
    }
    return box;
}
