/*
 * Builds the bending section window, a drawing beside a two-column grid of entry lines, and runs
 * its press. Labels, edit boxes and units sit in three hashes keyed by the edit's name; acrescenta
 * fills them with hidden widgets, and dispoe places and shows those its table names. A press goes
 * through leCampos, the confirmation and passoEsbeltez, which passes the virtual passosProprios to
 * confirmaSecao as the step a derived window can supply. Apart from the press, calculaTorcao
 * connects dimension boxes to preencheTorcao, which refreshes It and rt while the user types.
 */
#include "Perfil_H_Lam_Flexao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "ui/app/Adicional.h"
#include "ui/app/Flow.h"
#include "ui/app/Windows.h"
#include "ui/catalogue/CatalogoJanelas.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/Fields.h"
#include "ui/kit/Form.h"
#include "ui/kit/Labels.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"
#include "ui/sections/Unidades.h"

namespace {
constexpr int larguraEdit = 121;
constexpr int alturaEdit = 24;
constexpr int linhasGrade = 8;

// The base layout's entry lines: edit box and its label.
const char* const linhasBase[][2] = {
    {"Edit1", "Label2"},  {"Edit2", "Label3"},   {"Edit3", "Label4"},   {"Edit4", "Label5"},
    {"Edit5", "Label6"},  {"Edit6", "Label7"},   {"Edit7", "Label8"},   {"Edit8", "Label9"},
    {"Edit9", "Label10"}, {"Edit10", "Label11"}, {"Edit11", "Label12"}, {"Edit12", "Label13"},
    {"Edit13", "Label14"}, {"Edit18", "Label18"},
};
}  // namespace

TPerfil_H_La_Flexao::TPerfil_H_La_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_H_La_Flexao"),
                          QStringLiteral("Dados do perfil: Perfil \"H\" ou \"I\" Laminado"),
                          DesenhoFlexao::H_Laminado, state, windows)
{
    // The shared constructor leaves every line hidden, so each concrete constructor calls dispoe
    // itself, after any acrescenta its table depends on.
    dispoe(entradasDoTipo(TipoPerfil::H_Laminado));
}

TPerfil_H_La_Flexao::TPerfil_H_La_Flexao(const QString& className, const QString& caption,
                                         DesenhoFlexao desenho, DesignCase& state, Windows& windows)
    : Window(className, state, windows)
{
    setWindowTitle(caption);
    QFont negrito = font();
    negrito.setBold(true);
    setFont(negrito);

    auto* corpo = new QHBoxLayout(this);
    corpo->setContentsMargins(12, 12, 16, 12);
    corpo->setSpacing(16);
    Image1 = makeLabel(QStringLiteral("Image1"), QString());
    drawOnFirstShow(Image1, [desenho] { return desenhoFlexao(desenho); });
    Image1->setFixedSize(larguraDesenhoFlexao, alturaDesenhoFlexao);
    Image1->setFrameShape(QFrame::StyledPanel);
    corpo->addWidget(Image1, 0, Qt::AlignTop);

    auto* lado = new QVBoxLayout;
    corpo->addLayout(lado, 1);
    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("Características geométricas do perfil em cm."));
    QFont italico = negrito;
    italico.setItalic(true);
    Label1->setFont(italico);
    lado->addWidget(Label1);
    lado->addSpacing(6);

    grade_ = new QGridLayout;
    grade_->setHorizontalSpacing(4);
    grade_->setVerticalSpacing(6);
    // Two columns of label, edit box and unit, 18 pixels apart.
    grade_->setColumnMinimumWidth(3, 18);
    grade_->setColumnStretch(7, 1);  // a single column stays at the left
    lado->addLayout(grade_);
    lado->addStretch();
    // The pairs hold the edit first and the label second, the reverse of acrescenta's parameters,
    // hence index 1 before index 0.
    for (const auto& linha : linhasBase)
        acrescenta(QLatin1String(linha[1]), QLatin1String(linha[0]));

    BitBtn1 = confirmButton(this, "BitBtn1", QStringLiteral("Continuar!"));
    BitBtn1->setMinimumWidth(110);
    // The chosen shape is not remembered as in the axial window, since no property window follows
    // that would need it.
    BitBtn2 = criaBotaoCatalogo(this, dc, reg, [this](const CatalogueEntry&, const CamposPreenchidos&) {
        BitBtn1->setFocus(Qt::OtherFocusReason);
    });
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BitBtn2);
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(makeCancelButton());
    lado->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, &TPerfil_H_La_Flexao::BitBtn1Click);

    resize(608, 331);
}

// The edit name is the key in all three hashes, and a repeated name would replace the earlier line
// there. The base uses Edit1 to Edit13 and Edit18, so Edit14 is free for a derived window.
void TPerfil_H_La_Flexao::acrescenta(const QString& labelName, const QString& editName)
{
    QLabel* rotulo = makeLabel(labelName, QString());
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit* edit = makeEdit(editName);
    edit->setFixedSize(larguraEdit, alturaEdit);
    rotulo->setBuddy(edit);
    QLabel* unidade = makeLabel(QStringLiteral("Unidade") + editName, QString());
    rotulos_.insert(editName, rotulo);
    edits_.insert(editName, edit);
    unidades_.insert(editName, unidade);
    rotulo->hide();
    edit->hide();
    unidade->hide();
}

void TPerfil_H_La_Flexao::dispoe(const std::vector<Entrada>& entradas)
{
    // The hashes always share their keys, because acrescenta fills them together; walking one of
    // them therefore reaches every label and unit.
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
        grade_->removeWidget(it.value());
        grade_->removeWidget(rotulos_.value(it.key()));
        grade_->removeWidget(unidades_.value(it.key()));
        it.value()->hide();
        rotulos_.value(it.key())->hide();
        unidades_.value(it.key())->hide();
    }
    entradas_ = entradas;
    QWidget* anterior = nullptr;
    for (const Entrada& e : entradas_) {
        const QString nome = QLatin1String(e.edit);
        // Each name in the table must already have been added, by linhasBase or acrescenta:
        // value() gives null for an unknown key, and the pointers are used at once.
        QLineEdit* edit = edits_.value(nome);
        QLabel* rotulo = rotulos_.value(nome);
        QLabel* unidade = unidades_.value(nome);
        rotulo->setText(QLatin1String(e.texto));
        unidade->setText(unidadeDoCampo(rotulo->text()));
        edit->setToolTip(dicaDoCampo(rotulo->text(), e.descricao));
        if (e.limpeza == Limpeza::Zero)
            edit->setText(QStringLiteral("0"));
        // A left entry takes columns 0, 1 and 2, a right one 4, 5 and 6. Column 3 is the gap
        // between them and column 7 takes up the spare width.
        const int coluna = e.coluna == Esquerda ? 0 : 4;
        grade_->addWidget(rotulo, e.linha, coluna);
        grade_->addWidget(edit, e.linha, coluna + 1);
        grade_->addWidget(unidade, e.linha, coluna + 2);
        rotulo->show();
        edit->show();
        unidade->show();
        if (anterior)
            setTabOrder(anterior, edit);
        anterior = edit;
    }
    if (anterior)
        setTabOrder(anterior, BitBtn1);
    QPushButton* cancelar = findChild<QPushButton*>(QStringLiteral("BotaoCancelar"));
    setTabOrder(BitBtn1, cancelar);
    setTabOrder(cancelar, BitBtn2);
    // Empty rows keep their height so every window lines up the same way.
    for (int linha = 0; linha < linhasGrade; ++linha)
        grade_->setRowMinimumHeight(linha, alturaEdit);
}

bool TPerfil_H_La_Flexao::leCampos()
{
    return leEntradas(dc, this, entradas_, QStringLiteral("Campos com números inválidos!"));
}

void TPerfil_H_La_Flexao::BitBtn1Click()
{
    if (!leCampos())
        return;
    // The values are already in dc at this point; a No only moves the focus, and the next press
    // stores them again.
    if (!confirmed(QStringLiteral("Confirma os dados?"))) {
        focaPrimeiro();
        return;
    }
    guarded([this] { passoEsbeltez(); });
}

std::vector<Entrada> TPerfil_H_La_Flexao::entradasDoTipo(TipoPerfil tipo)
{
    // A type has separate rows for axial and bending windows; the Flexao group selects the bending
    // one, which must exist for this type.
    return entradasDe(dc, tipoSecao(static_cast<int>(tipo), GrupoSecao::Flexao)->campos);
}

// The rolled section has nothing of its own to show here; windows that compute their properties
// override this to display them.
void TPerfil_H_La_Flexao::passosProprios() {}

void TPerfil_H_La_Flexao::mostraPropriedades(const QString& simboloX, double moduloX,
                                             const QString& simboloY, double moduloY)
{
    reg.Adicional->mostra(dc.Ag, dc.Ix, dc.Iy, simboloX, moduloX, simboloY, moduloY);
}

// A section declined for its slenderness (bending with tension or with
// compression) has already closed this window; it keeps its fields.
void TPerfil_H_La_Flexao::passoEsbeltez()
{
    const TipoSecao& secao = *tipoSecaoDaJanela(objectName().toLatin1().constData());
    if (confirmaSecao(dc, secao, reg.dialogs(), [this] { passosProprios(); }) == Desfecho::Recusada) {
        focaPrimeiro();
        return;
    }
    // The rejection below is set after finish, so it is the result that stays when the additional
    // data are abandoned.
    finish();
    // Abandoning "Dados Adicionais" abandons the section's chain.
    if (!Pede_Dados_Adicionais(reg))
        setResult(QDialog::Rejected);
    limpaEntradas(this, entradas_);
    focaPrimeiro();
}

void TPerfil_H_La_Flexao::focaPrimeiro() { edits_.value(QStringLiteral("Edit1"))->setFocus(); }

void TPerfil_H_La_Flexao::calculaTorcao(std::initializer_list<const char*> dimensoes, const char* editIt,
                                        const char* editRt, std::function<TorcaoDasDimensoes(const ValorDe&)> torcao)
{
    // The function is stored before any box is connected, so preencheTorcao cannot run without
    // one. The two names are kept as pointers, not copied, and must outlive the window, as string
    // literals do.
    torcao_ = std::move(torcao);
    editIt_ = editIt;
    editRt_ = editRt;
    for (const char* nome : dimensoes)
        connect(findChild<QLineEdit*>(QLatin1String(nome)), &QLineEdit::textEdited, this,
                &TPerfil_H_La_Flexao::preencheTorcao);
}

void TPerfil_H_La_Flexao::preencheTorcao()
{
    // This runs on each edit, so boxes are often still empty or half typed; a text that is no
    // number yields the caller's default instead of a message.
    const ValorDe valor = [this](const char* nome, double vazio) {
        return readNumber(findChild<QLineEdit*>(QLatin1String(nome))->text()).value_or(vazio);
    };
    const TorcaoDasDimensoes t = torcao_(valor);
    const auto mostra = [this](const char* nome, double v, QString& ultimo) {
        QLineEdit* edit = findChild<QLineEdit*>(QLatin1String(nome));
        // If the window last wrote "1.5" and the box still shows it, it may be replaced; once the
        // user types "2", it stays. Clearing the box hands it back to the window at the next edit
        // of a dimension.
        if (!edit->text().isEmpty() && edit->text() != ultimo)
            return;  // typed by the user
        // Zero, a negative result and NaN all fail the test and leave the box empty. ultimo refers
        // to textoIt_ or textoRt_, so the text is remembered for the next comparison.
        ultimo = v > 0 ? fmt3q(v) : QString();
        edit->setText(ultimo);
    };
    mostra(editIt_, t.It, textoIt_);
    mostra(editRt_, t.rt, textoRt_);
}
