/*
 * Holds the last run given to resultados and opens the comparison dialog on it. Storing a run
 * leaves the button disabled; the owner enables it, and limpa drops the run and disables it again.
 */
#include "BotaoComparar.h"

#include "TComparacao.h"

BotaoComparar::BotaoComparar(QWidget* janela, DesignCase& dc)
    : QPushButton(QStringLiteral("Comparar normas"), janela), dc_(dc)
{
    setObjectName(QStringLiteral("BitBtnComparar"));
    setAutoDefault(false);
    setEnabled(false);
    connect(this, &QPushButton::clicked, this, &BotaoComparar::abre);
}

void BotaoComparar::limpa()
{
    ultimo_ = ResultadoCaso();
    setEnabled(false);
}

void BotaoComparar::abre()
{
    QWidget* janela = parentWidget();
    auto* comparacao = janela->findChild<TComparacao*>(QString(), Qt::FindDirectChildrenOnly);
    if (!comparacao)
        comparacao = new TComparacao(janela, dc_);
    if (comparacao->mostra(ultimo_))
        comparacao->exec();
}
