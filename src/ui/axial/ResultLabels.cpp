#include "ResultLabels.h"

#include <QBoxLayout>
#include <QLabel>

#include "core/results/Resultados.h"

QLabel* pixelLabel(QWidget* parent, const QString& name, const QString& text, int pixelSize,
                   bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

QLabel* scriptLabel(QWidget* parent, const QString& name, const QString& text, int basePixelSize,
                    bool raised)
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

QString faixaRica(const std::string& texto)
{
    QString rica = QString::fromStdString(texto).toHtmlEscaped();
    rica.replace(QStringLiteral("λp"), QStringLiteral("λ<sub>p</sub>"));
    rica.replace(QStringLiteral("λr"), QStringLiteral("λ<sub>r</sub>"));
    return rica;
}

void mostraResultados(QWidget* window, const ResultadoCaso& resultado)
{
    for (const LinhaResultado& linha : resultado.linhas) {
        if (linha.rotulo.empty())
            continue;
        if (auto* label = window->findChild<QLabel*>(QString::fromStdString(linha.rotulo)))
            label->setText(linha.tipo == LinhaResultado::Tipo::Intervalo ? faixaRica(linha.texto)
                                                                          : QString::fromStdString(linha.texto));
    }
}
