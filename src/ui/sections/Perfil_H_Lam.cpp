/*
 * Builds the entry window for a section's dimensions and takes it from the button press to a
 * completed section. The constructor makes the lines once; dispoe then picks from a table which of
 * them are shown, read and emptied, and derived constructors call it again with their own table. A
 * press runs leCampos and confirma, then either passaAPropriedades, which opens a second window
 * modally, or concluiSecao, which ends the section here. The two windows communicate through
 * concluido_, cleared before the second one opens and set by concluiSecao.
 */
#include "Perfil_H_Lam.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/DesignCase.h"
#include "ui/app/Adicional.h"
#include "ui/app/Flow.h"
#include "ui/app/Windows.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/Fields.h"
#include "ui/kit/Form.h"
#include "ui/kit/Labels.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"
#include "ui/resources/SectionDrawings.h"
#include "ui/sections/Perfil_H_L1.h"
#include "ui/sections/Unidades.h"

namespace {
constexpr int larguraCampo = 71;
}  // namespace

TPerfil_H_La::TPerfil_H_La(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TPerfil_H_La"), state, windows)
{
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil \"I\" ou \"H\" Laminado"));
    auto* coluna = new QVBoxLayout(this);

    Label1 = makeLabel(QStringLiteral("Label1"), QString());
    coluna->addWidget(Label1);
    Label3 = makeLabel(QStringLiteral("Label3"),
                       QStringLiteral("Forneça os dados da seção transversal do perfil na unidade cm:"));
    QFont negrito = Label3->font();
    negrito.setBold(true);
    Label3->setFont(negrito);
    coluna->addWidget(Label3);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* painel = new QHBoxLayout(Panel1);
    painel->setContentsMargins(2, 2, 2, 2);
    Image1 = makeLabel(QStringLiteral("Image1"), QString(), Panel1);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFixedSize(larguraDesenhoSecao, alturaDesenhoSecao);
    painel->addWidget(Image1);
    auto* centro = new QHBoxLayout;
    centro->addStretch();
    centro->addWidget(Panel1);
    centro->addStretch();
    coluna->addLayout(centro);

    auto* caixaLinhas = new QHBoxLayout;
    grade_ = new QGridLayout;
    grade_->setHorizontalSpacing(6);
    grade_->setVerticalSpacing(6);
    caixaLinhas->addStretch();
    caixaLinhas->addLayout(grade_);
    caixaLinhas->addStretch();
    coluna->addLayout(caixaLinhas);
    coluna->addStretch();

    // grade_ must exist by now, because adicionaLinha places its widgets there. The buttons must
    // likewise be made before dispoe, which ends its tab chain on them.
    Edit1 = adicionaLinha(QStringLiteral("Label2"), QStringLiteral("Edit1"), QStringLiteral("H = "));
    Edit2 = adicionaLinha(QStringLiteral("Label4"), QStringLiteral("Edit2"), QStringLiteral("B = "));
    Edit3 = adicionaLinha(QStringLiteral("Label5"), QStringLiteral("Edit3"), QStringLiteral("D = "));
    Edit4 = adicionaLinha(QStringLiteral("Label6"), QStringLiteral("Edit4"), QStringLiteral("e = "));

    BitBtn1 = confirmButton(this, "BitBtn1", QStringLiteral("OK!"));
    BitBtn1->setMinimumWidth(75);
    BitBtn2 = criaBotaoCatalogo(this, dc, reg, [this](const CatalogueEntry& perfil, const CamposPreenchidos& campos) {
        // Only the address is kept, so the catalogue entry has to stay alive until
        // passaAPropriedades reads it.
        escolhido_ = &perfil;
        preenchidos_ = campos;
        BitBtn1->setFocus(Qt::OtherFocusReason);
    });
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BitBtn2);
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(makeCancelButton());
    coluna->addLayout(botoes);

    dispoe(entradasDoTipo(TipoPerfil::H_Laminado));
    desenha(SectionShape::H_Laminado);
    // The call is virtual and made at press time, so a derived BitBtn1Click runs although the
    // connection is made in the base constructor.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    resize(550, 450);
}

QLineEdit* TPerfil_H_La::adicionaLinha(const QString& labelName, const QString& editName, const QString& text)
{
    QLabel* label = makeLabel(labelName, text);
    QFont negrito = label->font();
    negrito.setBold(true);
    label->setFont(negrito);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit* edit = makeEdit(editName);
    edit->setFixedWidth(larguraCampo);
    label->setBuddy(edit);
    QLabel* unidade = makeLabel(QStringLiteral("Unidade") + editName, unidadeDoCampo(text));
    // The size before the append is the new row: Edit1 gets 0, Edit4 gets 3 and a line added by a
    // derived window gets 4. The table's own row replaces it in dispoe.
    const int linha = static_cast<int>(linhas_.size());
    grade_->addWidget(label, linha, 0);
    grade_->addWidget(edit, linha, 1);
    grade_->addWidget(unidade, linha, 2);
    linhas_.append({label, edit, unidade});
    return edit;
}

QLabel* TPerfil_H_La::rotulo(QLineEdit* edit) const
{
    for (const Linha& l : linhas_)
        if (l.edit == edit)
            return l.label;
    return nullptr;
}

void TPerfil_H_La::dispoe(const std::vector<Entrada>& entradas)
{
    // Every line leaves the grid first, so a second call starts clean and a line can move to
    // another row. removeWidget drops only the layout item; the widget and its text remain.
    for (const Linha& l : linhas_) {
        grade_->removeWidget(l.label);
        grade_->removeWidget(l.edit);
        grade_->removeWidget(l.unidade);
        l.label->hide();
        l.edit->hide();
        l.unidade->hide();
    }
    entradas_ = entradas;
    QWidget* anterior = nullptr;
    for (const Entrada& e : entradas_) {
        for (const Linha& l : linhas_) {
            // An entry whose name matches no line is passed over, so a derived window must call
            // adicionaLinha before dispoe.
            if (l.edit->objectName() != QLatin1String(e.edit))
                continue;
            l.label->setText(QString::fromUtf8(e.texto));
            l.unidade->setText(unidadeDoCampo(l.label->text()));
            l.edit->setToolTip(dicaDoCampo(l.label->text(), e.descricao));
            grade_->addWidget(l.label, e.linha, 0);
            grade_->addWidget(l.edit, e.linha, 1);
            grade_->addWidget(l.unidade, e.linha, 2);
            l.label->show();
            l.edit->show();
            l.unidade->show();
            // Tabbing follows the order of the table, not the grid rows, and then goes on to
            // BitBtn1, cancel and the catalogue button.
            if (anterior)
                setTabOrder(anterior, l.edit);
            anterior = l.edit;
        }
    }
    if (anterior)
        setTabOrder(anterior, BitBtn1);
    QPushButton* cancelar = findChild<QPushButton*>(QStringLiteral("BotaoCancelar"));
    setTabOrder(BitBtn1, cancelar);
    setTabOrder(cancelar, BitBtn2);
}

void TPerfil_H_La::desenha(SectionShape shape)
{
    drawOnFirstShow(Image1, [shape] { return sectionDrawing(shape); });
}

void TPerfil_H_La::focoPrimeiroCampo()
{
    Edit1->setFocus(Qt::OtherFocusReason);
}

bool TPerfil_H_La::leCampos()
{
    return leEntradas(dc, this, entradas_, QStringLiteral("Digite números para as dimensões do perfil!"));
}

bool TPerfil_H_La::confirma()
{
    if (confirmed(QStringLiteral("Confirma os dados?")))
        return true;
    focoPrimeiroCampo();
    return false;
}

void TPerfil_H_La::mostraPropriedades()
{
    reg.Adicional->mostra(dc.Ag, dc.Ix, dc.Iy, QStringLiteral("rx = "), dc.rx, QStringLiteral("ry = "), dc.ry);
}

// The object name is the key, which is why derived constructors set their own; it must have a row,
// as the result is dereferenced.
const TipoSecao& TPerfil_H_La::secao() const
{
    return *tipoSecaoDaJanela(objectName().toLatin1().constData());
}

std::vector<Entrada> TPerfil_H_La::entradasDoTipo(TipoPerfil tipo, bool propriedades)
{
    const TipoSecao& s = *tipoSecao(static_cast<int>(tipo), GrupoSecao::Axial);
    return entradasDe(dc, propriedades ? s.propriedades : s.campos);
}

void TPerfil_H_La::concluiSecao(const std::function<void()>& entre)
{
    if (confirmaSecao(dc, secao(), reg.dialogs(), entre) == Desfecho::Recusada) {
        // The rejection step has already sent the user back; a window that
        // is still open waits for another section.
        if (isVisible())
            focoPrimeiroCampo();
        return;
    }
    concluido_ = true;
    finish();
    // Abandoning "Dados Adicionais" abandons the section's chain.
    if (!Pede_Dados_Adicionais(reg)) {
        // The section counted as completed a moment ago; both marks are turned back so that
        // passaAPropriedades does not report it as done.
        concluido_ = false;
        setResult(QDialog::Rejected);
    }
    limpa();
}

void TPerfil_H_La::limpa()
{
    limpaEntradas(this, entradas_);
    focoPrimeiroCampo();
}

bool TPerfil_H_La::passaAPropriedades(TPerfil_H_La* janela)
{
    // A shape from the catalogue whose dimensions went through as filled
    // brings its properties along.
    bool intactos = escolhido_ != nullptr;
    // Texts are compared, not numbers: a field filled with "30.0" and retyped as "30" counts as
    // changed, and the properties must then be typed by hand.
    for (const auto& [edit, texto] : preenchidos_)
        intactos = intactos && findChild<QLineEdit*>(edit)->text() == texto;
    if (intactos)
        guarded([&] {
            for (const auto& [edit, texto] : propriedadesDoPerfil(janela->objectName(), *escolhido_, dc))
                janela->findChild<QLineEdit*>(edit)->setText(texto);
        });
    // The choice serves one press. If the pointer stayed set with preenchidos_ empty, the loop
    // above would find nothing changed and the next section would receive this shape's properties.
    escolhido_ = nullptr;
    preenchidos_.clear();
    // Emptying has to wait until the texts have been compared. The values themselves are already
    // in dc, stored by leCampos.
    limpa();
    // The property window is reused, so the flag may still be true from an earlier section.
    janela->concluido_ = false;
    // There are three outcomes: Rejected closes this window too, a declined section leaves it open
    // with the focus on Edit1, and a completed one returns true so that the caller closes it.
    if (janela->exec() == QDialog::Rejected) {
        reject();
        return false;
    }
    if (!janela->concluido_)
        focoPrimeiroCampo();
    return janela->concluido_;
}

void TPerfil_H_La::fluxoPropriedades()
{
    // leCampos stores each value as it reads it, so a No in confirma leaves dc already changed;
    // the fields keep their texts and the next press writes over those values.
    if (!leCampos() || !confirma())
        return;
    guarded([&] { concluiSecao(); });
}

void TPerfil_H_La::BitBtn1Click()
{
    if (!leCampos() || !confirma())
        return;
    // False needs no further step here: the window has either been rejected already or is waiting
    // for another section.
    if (passaAPropriedades(reg.Perfil_H_La1))
        finish();
}
