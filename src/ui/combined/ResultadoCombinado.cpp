/*
 * Puts the foot buttons in a combined-action results window and answers two of them. A derived
 * window calls poeBotoes once its rows are in layout_; that fills buttons_, which both click
 * handlers then pass to the shared helpers. Button1Click runs the check and either writes its
 * lines or empties the values, while Button2Click closes, forgets the results and empties the
 * values through the derived class's two overrides.
 */
#include "ResultadoCombinado.h"

#include <QBoxLayout>
#include <QVBoxLayout>
#include <QPushButton>

#include "core/app/DesignCase.h"
#include "core/results/Resultados.h"
#include "ui/app/PainelSolicitacao.h"
#include "ui/app/Windows.h"
#include "ui/axial/ResultLabels.h"

ResultadoCombinado::ResultadoCombinado(const QString& className, int pixelSize, DesignCase& state,
                                       Windows& windows)
    : Window(className, state, windows)
{
    setWindowTitle(QStringLiteral("Barras sujeitas à flexão composta."));
    QFont f = font();
    f.setPixelSize(pixelSize);
    setFont(f);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(10, 8, 14, 12);
    layout_->setSpacing(6);
}

void ResultadoCombinado::poeBotoes(QBoxLayout* layout, int pixelSize)
{
    // The effort comes from the object name: "TResultado5" gives Flexotracao and another name
    // gives Flexocompressao, so the name must be set before this call.
    buttons_ = createResultButtons(this, dc,
                                   objectName() == QLatin1String("TResultado5") ? Esforco::Flexotracao
                                                                                : Esforco::Flexocompressao,
                                   true, pixelSize);
    Button1 = buttons_.results;
    Button2 = buttons_.close;
    BitBtnGrafico = buttons_.chart;
    BitBtnMemorial = buttons_.memorial;
    layout->addWidget(buttons_.solicitacao);
    layout->addLayout(resultButtonRow(buttons_));
    connect(Button1, &QPushButton::clicked, this, &ResultadoCombinado::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &ResultadoCombinado::Button2Click);
}

void ResultadoCombinado::Button1Click()
{
    // A check that calculated nothing (a refused net area, a section given
    // up) leaves nothing of it shown.
    runCheck(reg, this, buttons_, [this](const ResultadoCaso& r) {
        if (r.calculado)
            mostraResultados(this, r);
        else
            limpaValores();
    });
}

void ResultadoCombinado::Button2Click()
{
    closeResults(reg, this, buttons_);
    esqueceResultados();
    limpaValores();
}
