/*
 * Compares a finished 1986 run with a 2008 check of the same case and lets the user edit the extra
 * 2008 inputs. mostra keeps the run, loads the inputs from dc_.Norma2008, calculates into
 * comparacao_ and has preenche write it to the table and labels. recalcular goes the other way
 * first: leEntradas puts the typed inputs into dc_, then mostra runs again on the kept run.
 * Closing also passes through leEntradas, so the state shared with the rest of the program holds
 * what was typed.
 */
#include "TComparacao.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/app/Format.h"
#include "core/nbr2008/Adaptador2008.h"
#include "core/nbr2008/Memorial2008.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/Numbers.h"
#include "ui/memorial/BotaoMemorial.h"
#include "ui/memorial/JanelaMemorial.h"

namespace {
QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in one of the
    // edits would then press one of them.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* campo(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setPlaceholderText(QStringLiteral("padrão"));
    return e;
}

// Zero and negative values give an empty text, so the field shows its "padrão" placeholder. This
// mirrors leEntradas, which reads an empty field as 0.
QString numeroOuVazio(double v) { return v > 0 ? QString::fromStdString(formatShown(v, 2, userDecimalSeparator())) : QString(); }
}  // namespace

TComparacao::TComparacao(QWidget* parent, DesignCase& dc) : QDialog(parent), dc_(dc)
{
    setObjectName(QStringLiteral("TComparacao"));
    setWindowTitle(QStringLiteral("Comparação NBR 8800:1986 × NBR 8800:2008"));
    auto* layout = new QVBoxLayout(this);

    LabelSubtitulo = new QLabel(this);
    LabelSubtitulo->setObjectName(QStringLiteral("LabelSubtitulo"));
    QFont negrito = LabelSubtitulo->font();
    negrito.setBold(true);
    LabelSubtitulo->setFont(negrito);
    layout->addWidget(LabelSubtitulo);

    // Starts with no rows; preenche sets the row count from the comparison. The five columns match
    // the indexes 0 to 4 it writes.
    TabelaComparacao = new QTableWidget(0, 5, this);
    TabelaComparacao->setObjectName(QStringLiteral("TabelaComparacao"));
    TabelaComparacao->setHorizontalHeaderLabels({QStringLiteral("Estado limite / resistência"),
                                                 QStringLiteral("NBR 8800:1986"), QStringLiteral("NBR 8800:2008"),
                                                 QStringLiteral("Diferença"), QStringLiteral("Por que diferem")});
    TabelaComparacao->verticalHeader()->setVisible(false);
    TabelaComparacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelaComparacao->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabelaComparacao->setWordWrap(false);
    TabelaComparacao->horizontalHeader()->setStretchLastSection(true);
    TabelaComparacao->setMinimumSize(980, 300);
    layout->addWidget(TabelaComparacao, 1);

    auto* legenda = new QLabel(QStringLiteral("* governa na edição; valores de cálculo (1986: φ × nominal; 2008: nominal ÷ γ)."),
                               this);
    legenda->setObjectName(QStringLiteral("LabelLegenda"));
    layout->addWidget(legenda);

    LabelVeredicto1986 = new QLabel(this);
    LabelVeredicto1986->setObjectName(QStringLiteral("LabelVeredicto1986"));
    LabelVeredicto2008 = new QLabel(this);
    LabelVeredicto2008->setObjectName(QStringLiteral("LabelVeredicto2008"));
    layout->addWidget(LabelVeredicto1986);
    layout->addWidget(LabelVeredicto2008);
    LabelNotas = new QLabel(this);
    LabelNotas->setObjectName(QStringLiteral("LabelNotas"));
    LabelNotas->setWordWrap(true);
    layout->addWidget(LabelNotas);

    auto* dados = new QGroupBox(QStringLiteral("Dados da NBR 8800:2008 (vazio: o padrão, dito no memorial)"), this);
    dados->setObjectName(QStringLiteral("GroupBox2008"));
    auto* linha = new QHBoxLayout(dados);
    auto* form = new QFormLayout;
    EditJ = campo(dados, "EditJ");
    EditCw = campo(dados, "EditCw");
    EditKzLz = campo(dados, "EditKzLz");
    EditJ->setToolTip(QStringLiteral("Constante de torção J (cm⁴); vazio ou zero: o valor padrão"));
    EditCw->setToolTip(QStringLiteral("Constante de empenamento Cw (cm⁶); vazio ou zero: o valor padrão"));
    EditKzLz->setToolTip(QStringLiteral("Comprimento de flambagem por torção Kz·Lz (cm); vazio ou zero: o valor padrão"));
    form->addRow(QStringLiteral("J (cm⁴):"), EditJ);
    form->addRow(QStringLiteral("Cw (cm⁶):"), EditCw);
    form->addRow(QStringLiteral("Kz·Lz (cm):"), EditKzLz);
    linha->addLayout(form);
    auto* flexo = new QVBoxLayout;
    RadioB1 = new QRadioButton(QStringLiteral("Barra de estrutura indeslocável (B1)"), dados);
    RadioB1->setObjectName(QStringLiteral("RadioB1"));
    RadioSegundaOrdem = new QRadioButton(QStringLiteral("Momentos já de 2ª ordem"), dados);
    RadioSegundaOrdem->setObjectName(QStringLiteral("RadioSegundaOrdem"));
    // The exclusive group keeps the two choices apart: checking one unchecks the other, so
    // leEntradas needs to read just RadioSegundaOrdem.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(RadioB1);
    grupo->addButton(RadioSegundaOrdem);
    flexo->addWidget(RadioB1);
    flexo->addWidget(RadioSegundaOrdem);
    flexo->addStretch();
    linha->addLayout(flexo);
    BitBtnRecalcular = botao(dados, "BitBtnRecalcular", QStringLiteral("Recalcular"));
    linha->addWidget(BitBtnRecalcular, 0, Qt::AlignBottom);
    layout->addWidget(dados);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtnMemorial = botao(this, "BitBtnMemorial", QStringLiteral("Memorial"));
    BitBtnFechar = botao(this, "BitBtnFechar", QStringLiteral("Fechar"));
    botoes->addWidget(BitBtnMemorial);
    botoes->addWidget(BitBtnFechar);
    layout->addLayout(botoes);

    setTabOrder(TabelaComparacao, EditJ);
    setTabOrder(EditJ, EditCw);
    setTabOrder(EditCw, EditKzLz);
    setTabOrder(EditKzLz, RadioB1);
    setTabOrder(RadioB1, RadioSegundaOrdem);
    setTabOrder(RadioSegundaOrdem, BitBtnRecalcular);
    setTabOrder(BitBtnRecalcular, BitBtnMemorial);
    setTabOrder(BitBtnMemorial, BitBtnFechar);

    connect(BitBtnRecalcular, &QPushButton::clicked, this, &TComparacao::recalcular);
    connect(BitBtnMemorial, &QPushButton::clicked, this, &TComparacao::memorial);
    // reject is virtual, so this connection reaches TComparacao::reject and the entries are read
    // before the dialog closes.
    connect(BitBtnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

bool TComparacao::mostra(const ResultadoCaso& r1986)
{
    // When recalcular calls, r1986 refers to r1986_ itself. Clearing the member before this
    // assignment would empty the argument too.
    r1986_ = r1986;
    EditJ->setText(numeroOuVazio(dc_.Norma2008.J));
    EditCw->setText(numeroOuVazio(dc_.Norma2008.Cw));
    EditKzLz->setText(numeroOuVazio(dc_.Norma2008.KzLz));
    // The choice between B1 and second-order moments is open for Flexocompressao alone. For other
    // efforts the radios are greyed but still show the stored choice, and leEntradas writes that
    // same choice back.
    const bool flexocompressao = dc_.Tipo_Esforco == Esforco::Flexocompressao;
    RadioB1->setEnabled(flexocompressao);
    RadioSegundaOrdem->setEnabled(flexocompressao);
    (dc_.Norma2008.momentosSegundaOrdem ? RadioSegundaOrdem : RadioB1)->setChecked(true);
    bool ok = false;
    {
        // The inner braces end the busy cursor's life before the table is filled. If guarded
        // reports a failure, preenche is skipped and the table and labels keep their earlier
        // contents.
        BusyCursor busy;
        ok = guarded([&] { comparacao_ = montaComparacao(dc_, r1986_, verifica2008(dc_), userDecimalSeparator()); });
    }
    if (ok)
        preenche();
    return ok;
}

void TComparacao::preenche()
{
    const char sep = userDecimalSeparator();
    LabelSubtitulo->setText(QString::fromStdString(comparacao_.subtitulo));
    // Fixes the number of rows before the items go in. On a second run setItem replaces the item
    // already in a cell, and the table owns and deletes the old one.
    TabelaComparacao->setRowCount(int(comparacao_.linhas.size()));
    int i = 0;
    for (const LinhaComparacao& l : comparacao_.linhas) {
        // The unit carries its own leading space, so a quantity without a unit ends right after
        // its number. For "kN" in a governing row, the cell reads as the number, then " kN", then
        // " *".
        const std::string u = l.unidade.empty() ? "" : " " + l.unidade;
        // Writes one cell of row i. It captures i by reference, so the counter must go up after
        // the five cells of a line are written.
        auto celula = [&](int coluna, const std::string& texto, bool negrito, bool direita) {
            auto* item = new QTableWidgetItem(QString::fromStdString(texto));
            if (negrito) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            if (direita)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            TabelaComparacao->setItem(i, coluna, item);
        };
        celula(0, l.nome, l.resistencia, false);
        // A value that tests false gets no unit, and valorComparacao alone decides what the cell
        // shows. The text is bold for a governing line and for a design resistance, so the star is
        // what tells the two apart.
        celula(1, valorComparacao(l.v1986, l.decimais, sep) + (l.v1986 ? u : "") + (l.governa1986 ? " *" : ""),
               l.governa1986 || l.resistencia, true);
        celula(2, valorComparacao(l.v2008, l.decimais, sep) + (l.v2008 ? u : "") + (l.governa2008 ? " *" : ""),
               l.governa2008 || l.resistencia, true);
        celula(3, diferencaTexto(l, sep), false, true);
        celula(4, l.temMotivo() ? l.motivo : "", false, false);
        ++i;
    }
    TabelaComparacao->resizeColumnsToContents();
    LabelVeredicto1986->setText(QString::fromStdString("Verificação NBR 8800:1986: " + comparacao_.v1986.texto));
    LabelVeredicto2008->setText(QString::fromStdString("Verificação NBR 8800:2008: " + comparacao_.v2008.texto));
    QStringList notas;
    for (const std::string& n : comparacao_.notas)
        notas << QString::fromStdString(n);
    LabelNotas->setText(notas.join(QLatin1Char('\n')));
    // An empty label would still take a line of the layout, so it is hidden when there are no
    // notes.
    LabelNotas->setVisible(!notas.isEmpty());
}

bool TComparacao::leEntradas()
{
    struct Entrada {
        QLineEdit* edit;
        double* campo;
        const char* nome;
    };
    // Ties each edit to the state field it fills and to the name used in its message. The order
    // here is also the order of checking.
    const Entrada entradas[] = {{EditJ, &dc_.Norma2008.J, "J"},
                                {EditCw, &dc_.Norma2008.Cw, "Cw"},
                                {EditKzLz, &dc_.Norma2008.KzLz, "Kz·Lz"}};
    // Starts at zero, so a field left empty ends as 0, which stands for the default value.
    double valores[3] = {};
    for (int k = 0; k < 3; ++k) {
        const QString texto = entradas[k].edit->text().trimmed();
        if (texto.isEmpty())
            continue;
        const auto v = readNumber(texto);
        // Zero passes and a negative number or unreadable text is refused. The first refusal stops
        // the loop with the field focused and its text selected, ready to be retyped.
        if (!v || *v < 0) {
            QMessageBox::warning(this, QStringLiteral("Tarvena"),
                                 QStringLiteral("%1: informe um número maior ou igual a zero (vazio ou zero: o valor padrão).")
                                     .arg(QString::fromUtf8(entradas[k].nome)));
            entradas[k].edit->setFocus();
            entradas[k].edit->selectAll();
            return false;
        }
        valores[k] = *v;
    }
    // The state is written after all three values have passed. With J = 12 and Cw = -1 the loop
    // returns at Cw, and dc_ keeps its old J as well.
    for (int k = 0; k < 3; ++k)
        *entradas[k].campo = valores[k];
    dc_.Norma2008.momentosSegundaOrdem = RadioSegundaOrdem->isChecked();
    return true;
}

void TComparacao::recalcular()
{
    // A refused entry leaves the shown comparison as it was, since the message has already been
    // given.
    if (leEntradas())
        mostra(r1986_);
}

void TComparacao::reject()
{
    // QDialog::reject is what closes the dialog, so skipping it on a refused value keeps the
    // window open at that field.
    if (leEntradas())
        QDialog::reject();
}

void TComparacao::memorial()
{
    // The memorial window is a direct child of this dialog, made at the first request and found
    // again by its type afterwards.
    auto* janela = findChild<TMemorial*>(QString(), Qt::FindDirectChildrenOnly);
    if (!janela)
        janela = new TMemorial(this);
    bool pronto = false;
    {
        BusyCursor busy;
        // The memorial is built from dc_, so it uses the 2008 inputs that leEntradas last stored
        // there. The window is opened after the busy cursor is gone, and not at all when guarded
        // reports a failure.
        pronto = guarded([&] { janela->mostra(Monta_Memorial2008(dc_, userDecimalSeparator()), dc_, arquivoDoCasoAtual()); });
    }
    if (pronto)
        janela->exec();
}
