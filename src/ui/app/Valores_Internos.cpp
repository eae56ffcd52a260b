/*
 * Shows a fixed text in a read-only memo that fills the window. The constructor measures that text
 * in the memo's own font and sizes the window to it, because the scroll bars are turned off.
 */
#include "Valores_Internos.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TValoresInternos::TValoresInternos(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TValoresInternos"), state, windows)
{
    setWindowTitle(QStringLiteral("Valores internos"));
    setClosable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setPlainText(memoText());
    // Read-only but enabled: the text keeps its normal contrast and can be
    // selected and copied.
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(Memo1);
    const QFontMetrics fm(Memo1->font());
    int width = 0;
    for (const QString& line : memoText().split(QLatin1Char('\n')))
        width = std::max(width, fm.horizontalAdvance(line));
    // The memo text has ten lines, hence ten line spacings plus 16 pixels. With a spacing of 15
    // the height is 166; with 13 it would be 146, so the minimum of 154 applies. A longer memo
    // needs a larger factor.
    resize(std::max(449, width + 24), std::max(154, fm.lineSpacing() * 10 + 16));
    centreOnOpener();
}

// The figures are typed into the text, not read from the calculation, so a constant changed there
// has to be changed here as well.
QString TValoresInternos::memoText()
{
    return QStringLiteral(
        "\n"
        "\n"
        "    Valores utilizados nos cálculos internos e não acessíveis aos usuários:\n"
        "\n"
        "E = 20.500 kN/cm²  (Módulo de Elasticidade Longitudinal do Aço)\n"
        "G = 7.892,5 kN/cm²    (Módulo de Elasticidade Transversal do Aço)\n"
        "Fr = 11,5 kN/cm²     (Tensão Residual do Aço)\n"
        "\n"
        "Para os limites de esbeltez, são utilizadas as classes 2, 3 e 4, com aplicação\n"
        "direta das formulações.");
}
