#include "BotaoGrafico.h"

#include <QHBoxLayout>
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

void poeBotaoGrafico(QHBoxLayout* botoes, QPushButton* anterior, QPushButton* grafico, QPushButton* seguinte)
{
    grafico->setFont(anterior->font());
    grafico->setMinimumSize(anterior->minimumSize());
    // The rows are stretch, button, stretch, button, stretch.
    const int i = botoes->indexOf(anterior);
    botoes->insertWidget(i + 2, grafico);
    botoes->insertStretch(i + 3);
    QWidget::setTabOrder(anterior, grafico);
    QWidget::setTabOrder(grafico, seguinte);
}
