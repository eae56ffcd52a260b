/*
 * Builds a disabled button that opens the charts of `janela`; `dc` is captured by reference, so it
 * must outlive the button.
 */
#include "BotaoGrafico.h"

#include <QPushButton>

#include "Grafico.h"

QPushButton* criaBotaoGrafico(QWidget* janela, const DesignCase& dc)
{
    auto* botao = new QPushButton(QStringLiteral("Gráfico"), janela);
    botao->setObjectName(QStringLiteral("BitBtnGrafico"));
    botao->setAutoDefault(false);
    botao->setEnabled(false);
    QObject::connect(botao, &QPushButton::clicked, janela, [janela, &dc] { abreGrafico(janela, dc); });
    return botao;
}
