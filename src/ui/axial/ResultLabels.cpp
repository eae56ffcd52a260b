/*
 * Puts each named result line into the window's child label of that name; lines with no name or no
 * matching label are passed over.
 */
#include "ResultLabels.h"

#include <QLabel>

#include "core/results/Resultados.h"

QString faixaRica(const std::string& texto)
{
    // Escaping comes first, so the "<" of a range stays text while the subscript tags added below
    // work.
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
