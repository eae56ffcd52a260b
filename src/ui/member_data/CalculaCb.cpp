/*
 * Asks for the four moments of a segment and works out Cb from them. The constructor builds the
 * fields and connects the buttons; calcula() checks the fields, computes and shows the result.
 * "Calcular" stops there with the dialog open, while "OK" also keeps the value in Cb_ and accepts.
 * The caller reads it through Cb() after exec().
 */
#include "CalculaCb.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/nbr2008/Norma2008.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/Numbers.h"

TCalculaCb::TCalculaCb(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TCalculaCb"));
    setWindowTitle(QStringLiteral("Calcular Cb"));
    auto* layout = new QVBoxLayout(this);
    auto* nota = new QLabel(QStringLiteral("Momentos em valor absoluto no trecho destravado (kN.cm):\n"
                                           "Cb = 12,5·Mmax / (2,5·Mmax + 3·MA + 4·MB + 3·MC) ≤ 3,0"),
                            this);
    nota->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(nota);
    auto* form = new QFormLayout;
    auto campo = [this, form](const char* nome, const QString& rotulo) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        // section() takes the text before " = ", so the label "MA (a 1/4) = " puts "MA (a 1/4)" in
        // the tool tip.
        e->setToolTip(QStringLiteral("Momento fletor em valor absoluto, %1 (kN.cm)").arg(rotulo.section(QLatin1String(" = "), 0, 0)));
        form->addRow(rotulo, e);
        return e;
    };
    EditMmax = campo("EditMmax", QStringLiteral("Mmax (máximo) = "));
    EditMA = campo("EditMA", QStringLiteral("MA (a 1/4) = "));
    EditMB = campo("EditMB", QStringLiteral("MB (a 1/2) = "));
    EditMC = campo("EditMC", QStringLiteral("MC (a 3/4) = "));
    layout->addLayout(form);
    LabelCb = new QLabel(QStringLiteral("Cb = "), this);
    LabelCb->setObjectName(QStringLiteral("LabelCb"));
    layout->addWidget(LabelCb);
    auto* botoes = new QHBoxLayout;
    auto botao = [this, botoes](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        // With auto-default off, Enter stays with "OK", made the default below, whichever button
        // has the focus.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BitBtnCalcular = botao("BitBtnCalcular", QStringLiteral("Calcular"));
    BitBtnOk = botao("BitBtnOk", QStringLiteral("OK"));
    BitBtnCancelar = botao("BitBtnCancelar", QStringLiteral("Cancelar"));
    BitBtnOk->setDefault(true);
    layout->addLayout(botoes);
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));

    connect(BitBtnCalcular, &QPushButton::clicked, this, [this] { calcula(); });
    connect(BitBtnOk, &QPushButton::clicked, this, [this] {
        // Computes afresh rather than using the label, so the value kept matches the fields as
        // they stand now. On a refused field the dialog stays open and Cb_ is unchanged.
        if (const auto cb = calcula()) {
            Cb_ = cb;
            accept();
        }
    });
    connect(BitBtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<double> TCalculaCb::calcula()
{
    struct Campo {
        QLineEdit* edit;
        const char* nome;
    };
    // Mmax must come first: the loop compares each later moment with v[0].
    const Campo campos[] = {{EditMmax, "Mmax"}, {EditMA, "MA"}, {EditMB, "MB"}, {EditMC, "MC"}};
    double v[4] = {};
    for (int k = 0; k < 4; ++k) {
        const auto lido = readNumber(campos[k].edit->text().trimmed());
        QString problema;
        // Zero passes for the quarter-point moments; Mmax has the stricter test below, which also
        // keeps the denominator of the formula above zero.
        if (!lido || *lido < 0)
            problema = QStringLiteral("%1: informe o momento em valor absoluto (um número maior ou igual a zero).");
        else if (k == 0 && *lido <= 0)
            problema = QStringLiteral("%1: o momento máximo deve ser maior que zero.");
        else if (k > 0 && *lido > v[0])
            problema = QStringLiteral("%1: não pode ser maior que Mmax.");
        // Stops at the first bad field and selects its text, so that typing replaces it; the label
        // keeps what it showed.
        if (!problema.isEmpty()) {
            QMessageBox::warning(this, QStringLiteral("Tarvena"), problema.arg(QLatin1String(campos[k].nome)));
            campos[k].edit->setFocus();
            campos[k].edit->selectAll();
            return std::nullopt;
        }
        v[k] = *lido;
    }
    std::optional<double> cb;
    // cb stays empty unless the assignment is reached, and the label is then left alone. By the
    // formula in the note, Mmax 100, MA 50, MB 100 and MC 50 give 1250 / 950, shown as 1,316 with
    // a comma locale.
    guarded([&] { cb = Cb2008(v[0], v[1], v[2], v[3]); });
    if (cb)
        LabelCb->setText(QStringLiteral("Cb = ") + fmt3q(*cb));
    return cb;
}
