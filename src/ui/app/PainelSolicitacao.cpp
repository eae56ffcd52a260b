/*
 * Fills the strip of a results window that shows the case, takes the design forces and gives the
 * verdict. The effort kind passed to the constructor decides which state fields get an edit box;
 * campos_ and edits_ then run in parallel, one index for both. Data go both ways: le() checks the
 * typed texts and stores them in the case, atualiza() writes the case back into the labels and
 * fields. mostra() refreshes first and then turns a calculated result into coloured verdict lines,
 * which limpa() takes away.
 */
#include "PainelSolicitacao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/app/Acos.h"
#include "core/app/DesignCase.h"
#include "core/app/RegrasEntrada.h"
#include "core/results/Resultados.h"
#include "ui/kit/Labels.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"

namespace {
// The first letter decides: "Mdx" and "Mdy" give kN.cm, "Nd" and "Vdx" give kN. A new field must
// keep to this naming or its unit comes out wrong.
const char* unidadeDe(const char* nome) { return nome[0] == 'M' ? "kN.cm" : "kN"; }

// A value as the user typed it (as the memorial's data show it).
QString digitado(double v)
{
    // Fifteen significant digits bring back a typed decimal without its binary tail: 34.5 gives
    // "34.5", then "34,5" where the separator is a comma.
    QString t = QString::number(v, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(userDecimalSeparator()));
    return t;
}
}  // namespace

PainelSolicitacao::PainelSolicitacao(QWidget* window, DesignCase& dc, int tipoEsforco, int pixelSize)
    : QWidget(window), dc_(dc), esforco_(tipoEsforco)
{
    setObjectName(QStringLiteral("PainelSolicitacao"));
    // The fields keep raw pointers into dc, so that object must outlive the panel; assigning a
    // whole new case to it leaves them valid.
    auto& inf = dc.Informada;
    switch (tipoEsforco) {
    case Esforco::Tracao:
    case Esforco::Compressao: campos_ = {{"Nd", &dc.Nd, &inf.Nd}}; break;
    case Esforco::Flexao: campos_ = {{"Mdx", &dc.Mdx, &inf.Mdx}, {"Mdy", &dc.Mdy, &inf.Mdy}}; break;
    case Esforco::Cisalhamento: campos_ = {{"Vdx", &dc.Vdx, &inf.Vdx}, {"Vdy", &dc.Vdy, &inf.Vdy}}; break;
    // The combined actions leave campos_ empty: no row is built, and le() succeeds without storing
    // anything.
    default: break;
    }
    const int px = pixelSize > 0 ? pixelSize : FontPx::text;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 4);
    layout->setSpacing(6);
    LabelCaso = pixelLabel(this, QStringLiteral("LabelCaso"), QString(), px);
    layout->addWidget(LabelCaso);
    if (!campos_.empty()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(pixelLabel(this, QStringLiteral("LabelSolicitacao"), QStringLiteral("Solicitação de cálculo:"),
                                  px, true));
        for (const Campo& c : campos_) {
            const QString nome = QString::fromLatin1(c.nome);
            row->addSpacing(8);
            row->addWidget(pixelLabel(this, QStringLiteral("Label") + nome, nome + QStringLiteral(" ="), px));
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("Edit") + nome);
            QFont f = edit->font();
            f.setPixelSize(px);
            edit->setFont(f);
            // Measured in the field's own font, so eight digits and two decimals fit at whatever
            // pixel size was asked for.
            edit->setFixedWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("99999999,99")) + 12);
            edit->setAccessibleName(QStringLiteral("Solicitação de cálculo ") + nome);
            edit->setToolTip(QStringLiteral("Solicitação de cálculo %1 (%2)").arg(nome, QString::fromLatin1(unidadeDe(c.nome))));
            // Enter is only passed on as the panel's own signal; reading the fields and computing
            // are left to whoever is connected.
            connect(edit, &QLineEdit::returnPressed, this, &PainelSolicitacao::confirma);
            row->addWidget(edit);
            row->addWidget(pixelLabel(this, QStringLiteral("Unidade") + nome, QString::fromLatin1(unidadeDe(c.nome)), px));
            edits_.push_back(edit);
        }
        row->addStretch();
        layout->addLayout(row);
        for (std::size_t i = 1; i < edits_.size(); ++i)
            QWidget::setTabOrder(edits_[i - 1], edits_[i]);
    }
    LabelVeredito = pixelLabel(this, QStringLiteral("LabelVeredito"), QString(), px, true);
    LabelVeredito->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(LabelVeredito);
    // Comes last because it writes LabelCaso and relayout() touches LabelVeredito, so both must
    // exist by now.
    atualiza();
}

void PainelSolicitacao::showEvent(QShowEvent* e)
{
    // The case may have changed while the window was hidden, so the texts are renewed before it
    // appears.
    atualiza();
    QWidget::showEvent(e);
}

void PainelSolicitacao::atualiza()
{
    const auto n = [](double v) { return digitado(v); };
    QString caso = QStringLiteral("Aço ") + QString::fromUtf8(Acos::nome(Acos::indiceDe(dc_.fy, dc_.fu)))
        + QStringLiteral(": fy = ") + n(dc_.fy) + QStringLiteral(" kN/cm², fu = ") + n(dc_.fu)
        + QStringLiteral(" kN/cm²");
    // The combined kinds are in both this test and the next, so they get the buckling lengths and
    // the unbraced lengths.
    const bool barra = esforco_ == Esforco::Tracao || esforco_ == Esforco::Compressao
        || esforco_ == Esforco::Flexotracao || esforco_ == Esforco::Flexocompressao;
    const bool fletida = esforco_ == Esforco::Flexao || esforco_ == Esforco::Flexotracao
        || esforco_ == Esforco::Flexocompressao;
    if (barra)
        caso += QStringLiteral("\nComprimentos de flambagem: Kx·Lx = ") + n(dc_.Kx) + QStringLiteral("·")
            + n(dc_.Lx) + QStringLiteral(" cm, Ky·Ly = ") + n(dc_.Ky) + QStringLiteral("·") + n(dc_.Ly)
            + QStringLiteral(" cm");
    if (fletida)
        caso += QStringLiteral("\nComprimentos sem contenção lateral: Lbx = ") + n(dc_.Lbx)
            + QStringLiteral(" cm, Lby = ") + n(dc_.Lby) + QStringLiteral(" cm; Cb = ") + n(dc_.Cb);
    if (esforco_ == Esforco::Cisalhamento && dc_.a > 0)
        caso += QStringLiteral("\nDistância entre enrijecedores: a = ") + n(dc_.a) + QStringLiteral(" cm");
    LabelCaso->setText(caso);
    relayout();
    for (std::size_t i = 0; i < campos_.size(); ++i) {
        // A field being typed in keeps its text.
        if (edits_[i]->hasFocus())
            continue;
        // The flag decides, not the value: a force given as 0 is shown, a force not given leaves
        // the field empty.
        edits_[i]->setText(*campos_[i].informada ? fmt2q(*campos_[i].valor) : QString());
    }
}

bool PainelSolicitacao::le()
{
    // Read all first: nothing is stored unless every field is accepted.
    std::vector<std::pair<bool, double>> lidos;
    for (std::size_t i = 0; i < campos_.size(); ++i) {
        QLineEdit* edit = edits_[i];
        const QString nome = QString::fromLatin1(campos_[i].nome);
        const QString texto = edit->text().trimmed();
        if (texto.isEmpty()) {
            // Every accepted field adds one entry, empty ones included, so the index in lidos
            // matches campos_ in the storing loop. An empty field skips the range check.
            lidos.emplace_back(false, 0.0);
            continue;
        }
        const auto valor = readNumber(texto);
        if (!valor) {
            showMessage(QStringLiteral("A solicitação de cálculo ") + nome
                        + QStringLiteral(" não é um número válido. Deixe o campo vazio se não houver."));
            edit->setFocus();
            edit->selectAll();
            return false;
        }
        if (const auto recusa = verificaCampo(dc_, "TSolicitacao", campos_[i].nome, *valor)) {
            showMessage(QString::fromStdString(recusa->mensagem));
            edit->setFocus();
            edit->selectAll();
            return false;
        }
        lidos.emplace_back(true, *valor);
    }
    // With "1200" in Mdx and nothing in Mdy, this stores Mdx = 1200 as given and Mdy = 0 as not
    // given; an earlier Mdy does not survive.
    for (std::size_t i = 0; i < campos_.size(); ++i) {
        *campos_[i].informada = lidos[i].first;
        *campos_[i].valor = lidos[i].first ? lidos[i].second : 0.0;
    }
    return true;
}

void PainelSolicitacao::mostra(const ResultadoCaso& r)
{
    atualiza();
    if (!r.calculado) {
        limpa();
        return;
    }
    QStringList linhas;
    bool comparada = false;
    for (const VerificacaoResultado& v : r.verificacoes) {
        if (v.solicitacao)
            linhas << QString::fromStdString(textoComparacao(v));
        else if (!v.satisfeita)  // a slenderness limit exceeded
            linhas << QString::fromStdString(v.nome + ": " + v.texto + " — " + palavraVeredito(false));
        comparada = comparada || v.solicitacao;
    }
    // Slenderness lines alone do not count as a comparison, so this text can stand below an
    // exceeded limit.
    if (!comparada)
        linhas << QString::fromUtf8(textoSemSolicitacao);
    // Without a design force to judge there is no closing line, and the empty style below also
    // removes the colour of an earlier verdict.
    const Veredito veredito = r.veredito();
    if (veredito != Veredito::SemSolicitacao)
        linhas << QStringLiteral("Verificação do perfil: ")
                + QString::fromUtf8(palavraVeredito(veredito == Veredito::Atende));
    LabelVeredito->setText(linhas.join(QLatin1Char('\n')));
    // The window grows to the verdict's lines at once: none is clipped.
    relayout();
    LabelVeredito->setStyleSheet(veredito == Veredito::Atende      ? QStringLiteral("color: #1a7f37;")
                                 : veredito == Veredito::NaoAtende ? QStringLiteral("color: #c62828;")
                                                                   : QString());
}

void PainelSolicitacao::limpa()
{
    LabelVeredito->clear();
    LabelVeredito->setStyleSheet(QString());
    relayout();
}

// Goes from the inside out: the label's size hint is renewed, then the panel's layout, then the
// window's, each needing the one before it. A window without a layout is passed over.
void PainelSolicitacao::relayout()
{
    LabelVeredito->updateGeometry();
    if (layout())
        layout()->activate();
    if (QLayout* l = window()->layout())
        l->activate();
}
