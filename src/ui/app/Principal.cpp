/*
 * Runs the main window as a small stage machine: choose the effort, choose the section, choose the
 * steel and calculate. Each step's button stores the choice in the case, calls the flow functions
 * that open the data windows, and moves on through the etapas table only when these finish. Which
 * controls are enabled is itself state: textoDoCaso() reads it to tell what can be saved. The file
 * commands compare that text with salvo_, the text last saved or opened, to know whether work
 * would be lost. Closing passes through the same question and ends in the encerrado signal.
 */
#include "Principal.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QFileInfo>
#include <iterator>
#include <QLocale>
#include <QTimer>
#include <QGridLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Flow.h"
#include "Sobre.h"
#include "Windows.h"
#include "core/app/Acos.h"
#include "core/app/DesignCase.h"
#include "core/app/Itens.h"
#include "core/app/RegrasEntrada.h"
#include "core/case_file/CasoArquivo.h"
#include "ui/catalogue/Catalogo_Perfis.h"
#include "ui/direct/VerificacaoDireta.h"
#include "ui/kit/Arquivos.h"
#include "ui/kit/Fields.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"

namespace {
// The radio button ids index this table directly, so the buttons must stay in its order, with
// "Outro" after the tabled steels.
const auto& steels = Acos::tabela;

// The name a message or the caption shows for a file: its last part, its
// bytes escaped where they are not text.
QString nomeDoArquivo(const QByteArray& caminho)
{
    // Works on the raw bytes, since a file name need not be valid text. "/casos/viga" gives
    // "viga"; a path without a slash is shown whole.
    const qsizetype barra = caminho.lastIndexOf('/');
    return nomeLegivel(barra < 0 ? caminho : caminho.mid(barra + 1));
}
constexpr int Outro = Acos::Outro;

QStringList itemList(const char* const* items, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::fromUtf8(items[i]);
    return list;
}
// The row of an item is the number stored in dc.Tipo_Esforco, and for the sections below in
// dc.Tipo_Perfil, so the order of these lists is part of the data.
const QStringList effortItems = itemList(Itens::esforcos, Itens::numeroEsforcos);
const QStringList sectionItems = itemList(Itens::perfis, Itens::numeroPerfis);

// The stages of the main window: the controls usable on entering each,
// and, after its step ("Esforço." or "Perfil."), the controls usable and
// the stage that follows.
constexpr ControlesDaEtapa esforco{true, false, false};
constexpr ControlesDaEtapa perfil{false, true, false};
constexpr ControlesDaEtapa calculo{false, false, true};
struct LinhaEtapa {
    ControlesDaEtapa entrada;
    ControlesDaEtapa seguinte;
    int etapaSeguinte;
};
// Indexed by dc.Etapa, so the rows must follow the order of the Etapas values. From Inicio,
// "Esforço." opens the section controls and the stage becomes OutroPerfil; "Perfil." then opens
// the calculation and the stage stays. MesmoPerfil goes from the effort straight to the
// calculation, without the section step.
const LinhaEtapa etapas[] = {
    /* Inicio */ {esforco, perfil, Etapas::OutroPerfil},
    /* RetornoAoInicio */ {esforco, perfil, Etapas::OutroPerfil},
    /* OutroPerfil */ {perfil, calculo, Etapas::OutroPerfil},
    /* MesmoPerfil */ {esforco, calculo, Etapas::MesmoPerfil},
};

// Opens a case once the main window is up, so that a message about a bad
// file shows over it.
class AbreAoMostrar : public QObject {
public:
    // The window is the parent, so this object goes with it even if the window is never shown.
    AbreAoMostrar(TForm3* janela, QByteArray caminho) : QObject(janela), janela_(janela), caminho_(std::move(caminho))
    {
        janela->installEventFilter(this);
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == janela_ && evento->type() == QEvent::Show) {
            janela_->removeEventFilter(this);
            // The zero timer waits for the event loop, after the Show event has been handled. The
            // lambda carries copies because this object may be gone by then, and the window as
            // context cancels the call if it is destroyed first.
            QTimer::singleShot(0, janela_, [janela = janela_, caminho = caminho_] { janela->abreCaso(caminho); });
            // Deferred, since the object is still inside its own event filter.
            deleteLater();
        }
        return false;
    }

private:
    TForm3* janela_;
    QByteArray caminho_;
};

// Enter typed in an editable list (its line edit) presses a button, and
// goes no further: the list and the window would act on it again.
class EnterPressiona : public QObject {
public:
    EnterPressiona(QComboBox* lista, QPushButton* botao) : QObject(lista), botao_(botao)
    {
        // Both get the filter because the keys of an editable list may arrive at its line edit
        // rather than at the list.
        lista->installEventFilter(this);
        if (lista->lineEdit())
            lista->lineEdit()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
            return false;
        // With the button disabled, Enter does nothing but is still consumed.
        if (botao_->isEnabled())
            botao_->click();
        return true;
    }

private:
    QPushButton* botao_;
};

QComboBox* makeCombo(QWidget* parent, const QString& name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    // The list is editable so that it can show a prompt; this keeps typed text from becoming an
    // item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(250);
    return combo;
}

void setNoSelection(QComboBox* combo, const QString& text)
{
    // The order matters: dropping the selection empties the edit text, so the prompt has to be
    // written afterwards. As the prompt is not an item, chosenItem() then gives -1.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

// The item the user chose in an editable list: the selected one while the
// list shows its text, else the item whose text was typed; -1 when there is
// none.
int chosenItem(const QComboBox* combo)
{
    const int index = combo->currentIndex();
    if (index >= 0 && combo->itemText(index) == combo->currentText())
        return index;
    // Reached when the text was changed after a selection or typed from scratch. The match is
    // exact and sensitive to case, so part of a name counts as no choice.
    return combo->findText(combo->currentText());
}

// A stress of "Outro" outside the usual range of structural steels: Yes
// keeps it; No puts the focus in its field to retype it.
bool confirmaFaixaUsual(QLineEdit* campo, const QString& nome, double mpa, int de, int ate)
{
    // Both limits belong to the range: for fy, 200 and 700 pass without a question.
    if (mpa >= de && mpa <= ate)
        return true;
    QLocale local;
    // Without this, 3450 could appear as "3.450" and be read as a decimal number.
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    if (confirmed(QStringLiteral("%1 = %2 MPa está fora da faixa usual dos aços estruturais (%3 a %4 MPa). Confirma?")
                      .arg(nome, local.toString(mpa, 'g', QLocale::FloatingPointShortest))
                      .arg(de)
                      .arg(ate)))
        return true;
    campo->setFocus();
    campo->selectAll();
    return false;
}

// Nothing chosen in a list: the user is told and stays there to choose.
void askToChoose(QComboBox* combo, const QString& message)
{
    showMessage(message);
    combo->setFocus();
    if (QLineEdit* edit = combo->lineEdit())
        edit->selectAll();
}
}  // namespace

TForm3::TForm3(DesignCase& state, Windows& windows) : Window(QStringLiteral("TForm3"), state, windows)
{
    setWindowTitle(QStringLiteral("Estruturas Tarvena"));
    setAutoFillBackground(true);
    // Child widgets inherit this black palette, which is why the menu bar gets a light one of its
    // own below.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);

    auto* outer = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QPalette menuPalette = bar->palette();
    menuPalette.setColor(QPalette::Window, QColor(240, 240, 240));
    menuPalette.setColor(QPalette::WindowText, Qt::black);
    bar->setPalette(menuPalette);
    bar->setAutoFillBackground(true);
    outer->setMenuBar(bar);
    buildMenu(bar);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(40);
    grid->setVerticalSpacing(18);
    outer->addLayout(grid);

    ComboBox2 = makeCombo(this, QStringLiteral("ComboBox2"));
    ComboBox2->addItems(effortItems);
    setNoSelection(ComboBox2, QStringLiteral("Tipo de esforço"));
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox2, ComboBox2->lineEdit()})
        w->setToolTip(QStringLiteral("O esforço a verificar na barra; Enter pressiona \"Esforço.\""));
    Button2 = makeButton(QStringLiteral("Button2"), QStringLiteral("&Esforço."));
    grid->addWidget(ComboBox2, 0, 0);
    grid->addWidget(Button2, 0, 1);

    ComboBox1 = makeCombo(this, QStringLiteral("ComboBox1"));
    ComboBox1->addItems(sectionItems);
    setNoSelection(ComboBox1, QStringLiteral("Tipo de perfil"));
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox1->lineEdit()})
        w->setToolTip(QStringLiteral("A forma da seção da barra; Enter pressiona \"Perfil.\""));
    Button3 = makeButton(QStringLiteral("Button3"), QStringLiteral("&Perfil."));
    grid->addWidget(ComboBox1, 1, 0);
    grid->addWidget(Button3, 1, 1);

    RadioGroup1 = new QGroupBox(QStringLiteral(" Tipos de Aço "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* steelLayout = new QVBoxLayout(RadioGroup1);
    steel = new QButtonGroup(this);
    const QStringList steelItems = {QStringLiteral("MR-250"), QStringLiteral("AR-290"),
                                    QStringLiteral("AR-345"), QStringLiteral("AR-COR-345-A ou B"),
                                    QStringLiteral("Outro")};
    for (int i = 0; i < steelItems.size(); ++i) {
        auto* radio = new QRadioButton(steelItems[i], RadioGroup1);
        radio->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        steel->addButton(radio, i);
        steelLayout->addWidget(radio);
    }
    // Done before idToggled is connected, so RadioGroup1Click() does not run here; the two stress
    // fields are therefore disabled by hand further down.
    steel->button(0)->setChecked(true);
    grid->addWidget(RadioGroup1, 2, 0);

    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("&Calcular!"));
    grid->addWidget(Button1, 2, 1, Qt::AlignBottom);

    auto* stress = new QGridLayout;
    stress->setHorizontalSpacing(4);
    Edit1 = makeEdit(QStringLiteral("Edit1"));
    Edit2 = makeEdit(QStringLiteral("Edit2"));
    Edit1->setFixedWidth(80);
    Edit2->setFixedWidth(80);
    stress->addWidget(makeLabel(QStringLiteral("Label1"), QStringLiteral("fy = ")), 0, 0);
    stress->addWidget(Edit1, 0, 1);
    stress->addWidget(makeLabel(QStringLiteral("Label3"), QStringLiteral("MPa")), 0, 2);
    stress->addWidget(makeLabel(QStringLiteral("Label2"), QStringLiteral("fu = ")), 1, 0);
    stress->addWidget(Edit2, 1, 1);
    stress->addWidget(makeLabel(QStringLiteral("Label4"), QStringLiteral("MPa")), 1, 2);
    stress->setColumnStretch(3, 1);
    grid->addLayout(stress, 3, 0);
    grid->setRowStretch(4, 1);
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
    Edit1->setToolTip(QStringLiteral("Tensão de escoamento fy do aço \"Outro\" (MPa, em geral de 200 a 700)"));
    Edit2->setToolTip(QStringLiteral("Tensão de ruptura fu do aço \"Outro\" (MPa, em geral de 300 a 900)"));

    // An editable list hands its keys to its edit box directly.
    for (QWidget* campo : std::initializer_list<QWidget*>{ComboBox2, ComboBox2->lineEdit(), ComboBox1,
                                                         ComboBox1->lineEdit(), Edit1, Edit2})
        campo->installEventFilter(this);

    QWidget::setTabOrder(ComboBox2, Button2);
    QWidget::setTabOrder(Button2, ComboBox1);
    QWidget::setTabOrder(ComboBox1, Button3);
    QWidget::setTabOrder(Button3, steel->button(0));
    QWidget::setTabOrder(steel->button(0), Edit1);
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Button1);

    sizeOnFirstShow(QSize(450, 400));
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm3::Button3Click);
    // Enter in a list presses its step's button, once.
    new EnterPressiona(ComboBox2, Button2);
    new EnterPressiona(ComboBox1, Button3);
    // One change of steel emits this twice, for the button released and for the one checked; only
    // the second matters. It also fires when the code checks a button, not just on a click.
    connect(steel, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RadioGroup1Click();
    });
}

void TForm3::buildMenu(QMenuBar* bar)
{
    QMenu* arquivo = bar->addMenu(QStringLiteral("&Arquivo"));
    arquivo->setObjectName(QStringLiteral("Arquivo1"));
    auto add = [this](QMenu* menu, const QString& name, const QString& text, const QKeySequence& key,
                      auto handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setShortcut(key);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    add(arquivo, QStringLiteral("Limpar1"), QStringLiteral("&Limpar"), QKeySequence(Qt::CTRL | Qt::Key_L),
        &TForm3::Limpar1Click);
    // Kept in a member because eventFilter() compares the keys typed in the fields with this
    // action's shortcuts.
    abrir_ = add(arquivo, QStringLiteral("Abrir1"), QStringLiteral("A&brir"),
                         QKeySequence(Qt::CTRL | Qt::Key_A), &TForm3::Abrir1Click);
    // Ctrl+A, as the menu shows it, and the desktop's own Open key.
    abrir_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(QKeySequence::Open)});
    add(arquivo, QStringLiteral("Salvar1"), QStringLiteral("&Salvar"), QKeySequence(Qt::CTRL | Qt::Key_S),
        [this] { Salvar1Click(); });
    add(arquivo, QStringLiteral("SalvarComo1"), QStringLiteral("Salvar c&omo..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SalvarComo1Click(); });
    arquivo->addSeparator();
    // Leads to the same question about unsaved changes as the window's close button.
    add(arquivo, QStringLiteral("Fechar1"), QStringLiteral("&Fechar"), QKeySequence(Qt::ALT | Qt::Key_F4),
        &TForm3::Fechar1Click);

    QMenu* ferramentas = bar->addMenu(QStringLiteral("&Ferramentas"));
    ferramentas->setObjectName(QStringLiteral("Ferramentas1"));
    QAction* catalogo = ferramentas->addAction(QStringLiteral("&Catálogo de perfis"));
    catalogo->setObjectName(QStringLiteral("Catalogodeperfis1"));
    connect(catalogo, &QAction::triggered, this, [this] { browseCatalogue(dc, reg); });
    QAction* direta = ferramentas->addAction(QStringLiteral("&Verificação direta..."));
    direta->setObjectName(QStringLiteral("Verificacaodireta1"));
    direta->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    addAction(direta);
    connect(direta, &QAction::triggered, this, [this] { janelaDireta(reg).exec(); });
    addToolsMenu(ferramentas, reg);
}

// Works only on the three pairs of controls. Edit1 and Edit2 belong to RadioGroup1Click(), as they
// depend on the steel and not on the stage. The enabled state of Button1 and Button3 is read back
// by textoDoCaso(), so each button must change together with its list or group.
void TForm3::mostraControles(const ControlesDaEtapa& controles)
{
    ComboBox2->setEnabled(controles.esforco);
    Button2->setEnabled(controles.esforco);
    ComboBox1->setEnabled(controles.perfil);
    Button3->setEnabled(controles.perfil);
    RadioGroup1->setEnabled(controles.calculo);
    Button1->setEnabled(controles.calculo);
}

void TForm3::prepareStart() { entraNaEtapa(Etapas::Inicio); }

// A number outside the table changes nothing. Entering the current stage again is allowed and just
// restores its first controls, which is how voltaAEtapa() undoes an abandoned step.
void TForm3::entraNaEtapa(int etapa)
{
    if (etapa < 0 || etapa >= static_cast<int>(std::size(etapas)))
        return;
    mostraControles(etapas[etapa].entrada);
    dc.Etapa = etapa;
}

void TForm3::Proxima_Etapa()
{
    if (dc.Etapa < 0 || dc.Etapa >= static_cast<int>(std::size(etapas)))
        return;
    const LinhaEtapa& linha = etapas[dc.Etapa];
    // Controls are enabled before the focus moves, since a disabled control cannot take it.
    mostraControles(linha.seguinte);
    if (linha.seguinte.perfil) {
        ComboBox1->setFocus();
    } else if (QAbstractButton* checked = steel->checkedButton()) {
        checked->setFocus();
    } else {
        RadioGroup1->setFocus();
    }
    dc.Etapa = linha.etapaSeguinte;
}

void TForm3::fillEffortList(bool onlyAxial)
{
    // The rows kept are the first two, so their indexes still mean the same effort kinds in both
    // forms of the list. Filling an empty list selects its first row, hence the prompt is restored
    // last.
    ComboBox2->clear();
    ComboBox2->setEditText(QString());
    ComboBox2->addItems(onlyAxial ? effortItems.mid(0, 2) : effortItems);
    setNoSelection(ComboBox2, QStringLiteral("Tipo de esforço"));
}

void TForm3::selectSteel(int index)
{
    steel->button(index)->setChecked(true);
    // Checking a button that is already checked emits no signal, so the stress fields are brought
    // up to date by a direct call.
    RadioGroup1Click();
}

void TForm3::Button2Click()
{
    const int esforco = chosenItem(ComboBox2);
    if (esforco < 0) {
        askToChoose(ComboBox2, QStringLiteral("Escolha o tipo de esforço."));
        return;
    }
    // Stored before the data windows open, because the flow functions receive only the windows and
    // take the chosen kind from the case.
    dc.Tipo_Esforco = esforco;
    if (!pedeDadosDoEsforco(reg)) {
        voltaAEtapa(ComboBox2);
        return;
    }
    Proxima_Etapa();
}

void TForm3::Button3Click()
{
    const int perfil = chosenItem(ComboBox1);
    if (perfil < 0) {
        askToChoose(ComboBox1, QStringLiteral("Escolha o tipo de perfil."));
        return;
    }
    dc.Tipo_Perfil = perfil;
    // When the section does not apply, no window was opened and the controls are as they were, so
    // moving the focus is enough. After an abandoned window they have to be set again.
    switch (abreJanelaDoPerfil(reg)) {
    case AberturaPerfil::NaoAplicavel:
        showMessage(QStringLiteral("Não aplicável este perfil ao esforço. Faça outra escolha."));
        ComboBox1->setFocus();
        return;
    case AberturaPerfil::Cancelada:
        voltaAEtapa(ComboBox1);
        return;
    case AberturaPerfil::Concluida:
        break;
    }
    Proxima_Etapa();
}

// An abandoned step: the controls of the stage the window is in (a section
// window may have fixed the section list), the focus on the step's list.
void TForm3::voltaAEtapa(QComboBox* lista)
{
    entraNaEtapa(dc.Etapa);
    lista->setFocus();
}

void TForm3::Button1Click()
{
    const int grade = steel->checkedId();
    if (grade < 0) {
        showMessage(QStringLiteral("Escolha o aço."));
        steel->button(0)->setFocus();
        return;
    }
    if (grade < Outro) {
        dc.fy = steels[grade].fy;
        dc.fu = steels[grade].fu;
    } else if (grade == Outro) {
        // Typed in MPa, stored in kN/cm², each refused out of its range.
        const auto fy = readNumber(Edit1->text());
        if (fy && refuseOutOfRange(dc, this, Edit1, &dc.fy, Acos::deMPa(*fy)))
            return;
        // fy must be in the case before fu is checked: the test for an inverted pair below
        // compares fu with dc.fy. Typed as 345 MPa, it is stored as 34.5 kN/cm².
        if (fy)
            dc.fy = Acos::deMPa(*fy);
        // fu is read only once fy is a number, so the message and the focus go to the first field
        // that fails.
        const auto fu = fy ? readNumber(Edit2->text()) : std::nullopt;
        if (!fy || !fu) {
            refuseNotANumber(fy ? Edit2 : Edit1, QStringLiteral("É necessário inserir um número."));
            return;
        }
        if (const auto recusa = verificaCampo(dc, "TForm3", "fu", Acos::deMPa(*fu))) {
            // An inverted pair is stored as typed, with the focus on fy.
            const bool invertidos = Acos::deMPa(*fu) < dc.fy;
            // For fy = 400 and fu = 300 the comparison is 30 < 40, so the refused fu of 30 is
            // stored and the user corrects fy. After another refusal dc.fu keeps its earlier value
            // and the focus goes to fu.
            if (invertidos)
                dc.fu = Acos::deMPa(*fu);
            showMessage(QString::fromStdString(recusa->mensagem));
            QLineEdit* campo = invertidos ? Edit1 : Edit2;
            campo->setFocus();
            campo->selectAll();
            return;
        }
        // A value outside the usual range of structural steels is asked
        // about: 3450 for 345 is a slip of the keyboard.
        if (!confirmaFaixaUsual(Edit1, QStringLiteral("fy"), *fy, 200, 700)
            || !confirmaFaixaUsual(Edit2, QStringLiteral("fu"), *fu, 300, 900))
            return;
        // fu waits for both confirmations; answering No to either leaves without opening the
        // results.
        dc.fu = Acos::deMPa(*fu);
        // The accepted values now live in the case, so the fields are emptied and stay closed
        // until RadioGroup1Click() runs again with "Outro" checked.
        Edit1->setEnabled(false);
        Edit2->setEnabled(false);
        Edit1->clear();
        Edit2->clear();
    }
    execWindow(reg.resultsWindow(dc.Tipo_Esforco));
}

void TForm3::RadioGroup1Click()
{
    const bool outro = steel->checkedId() == Outro;
    Edit1->setEnabled(outro);
    Edit2->setEnabled(outro);
}

void TForm3::resetSectionList()
{
    setNoSelection(ComboBox1, QStringLiteral("Tipo de perfil"));
}

void TForm3::resetEffortList()
{
    setNoSelection(ComboBox2, QStringLiteral("Tipo de esforço"));
}

void TForm3::resetSteel()
{
    selectSteel(0);
}

// Only the list is disabled; Button3 is left alone. The next call to mostraControles() sets both
// again.
void TForm3::fixaListaDePerfis()
{
    ComboBox1->setEnabled(false);
}

void TForm3::Limpar1Click()
{
    // Asked before anything is reset, so that cancelling leaves the window and the case untouched.
    if (!podeDeixarOCaso())
        return;
    resetSectionList();
    resetEffortList();
    resetSteel();
    // The list may have been cut to the axial kinds, and a new case needs all of them.
    fillEffortList(false);
    // Has to come before the text is taken below: textoDoCaso() judges by the enabled controls,
    // which must already be those of the first stage.
    entraNaEtapa(Etapas::Inicio);
    // A new case: no file, and what the window still holds is not unsaved
    // work of its own.
    arquivo_.clear();
    salvo_ = textoDoCaso().texto;
    setWindowTitle(QStringLiteral("Estruturas Tarvena"));
}

void TForm3::Abrir1Click()
{
    if (!podeDeixarOCaso())
        return;
    const QString caminho = escolheCasoParaAbrir(this);
    if (!caminho.isEmpty())
        abreCaso(caminho);
}

// The result matters to podeDeixarOCaso(): a cancelled dialog or a failed write gives false, and
// the case is then not abandoned.
bool TForm3::Salvar1Click()
{
    if (!arquivo_.isEmpty())
        return salvaCaso(arquivo_);
    return SalvarComo1Click();
}

bool TForm3::SalvarComo1Click()
{
    const QString caminho =
        escolheCasoParaSalvar(this, arquivo_.isEmpty() ? QString() : QFile::decodeName(arquivo_));
    return !caminho.isEmpty() && salvaCaso(caminho);
}

bool TForm3::podeDeixarOCaso()
{
    const EscritaCaso atual = textoDoCaso();
    // Whole texts are compared, so a value changed and then put back counts as unchanged. A case
    // that cannot be written yet, such as one whose section is still to be chosen, is left without
    // a question.
    if (!atual.ok || atual.texto == salvo_)
        return true;
    switch (askToSaveChanges(QStringLiteral("Salvar as alterações do caso?"))) {
    case RespostaSalvar::Salvar: return Salvar1Click();
    case RespostaSalvar::Descartar: return true;
    case RespostaSalvar::Cancelar: break;
    }
    return false;
}

// Paths travel as bytes, so a name that is not valid text still reaches its file; the QString
// forms only encode and pass on.
void TForm3::abreAoMostrar(const QString& caminho) { abreAoMostrar(QFile::encodeName(caminho)); }
void TForm3::abreAoMostrar(const QByteArray& caminho) { new AbreAoMostrar(this, caminho); }

bool TForm3::abreCaso(const QString& caminho) { return abreCaso(QFile::encodeName(caminho)); }

// Asks nothing about unsaved work; Abrir1Click() does that before calling. A file that cannot be
// read leaves the case, the current file and the title as they were.
bool TForm3::abreCaso(const QByteArray& caminho)
{
    const QString nome = nomeDoArquivo(caminho);
    const LeituraCaso lido = leArquivoCaso(caminho.toStdString(), nome.toStdString(), userDecimalSeparator());
    if (!lido.ok) {
        showMessage(QString::fromStdString(lido.erro));
        return false;
    }
    carregaCaso(lido, nome);
    arquivo_ = caminho;
    // The reference is the text this window would write, not the bytes of the file, so a file laid
    // out differently does not count as changed. It must follow carregaCaso(), which sets the
    // controls that textoDoCaso() reads.
    salvo_ = textoDoCaso().texto;
    return true;
}

// The opened case replaces the state; the window goes to the Calculation
// view with the effort, the section and the steel of the case selected.
void TForm3::carregaCaso(const LeituraCaso& lido, const QString& nome)
{
    dc = lido.caso;
    // The full list comes first: a list cut to two rows could not select a later kind, and
    // refilling it would drop a selection already made.
    fillEffortList(false);
    ComboBox2->setCurrentIndex(dc.Tipo_Esforco);
    ComboBox1->setCurrentIndex(dc.Tipo_Perfil);
    selectSteel(lido.aco);
    const auto mpa = [](double kNcm2) {
        QString texto = QString::fromStdString(textoMPa(kNcm2));
        return texto.replace(QLatin1Char('.'), QLocale().decimalPoint());
    };
    if (lido.aco == Outro) {
        Edit1->setText(mpa(dc.fy));
        Edit2->setText(mpa(dc.fu));
    } else {
        // Stresses typed for an earlier "Outro" must not remain beside a tabled steel.
        Edit1->clear();
        Edit2->clear();
    }

    // Fields that their windows keep from one use to the next show the
    // opened values.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto texto = [&locale](double v) { return locale.toString(v, 'g', QLocale::FloatingPointShortest); };
    const auto mostra = [](QWidget* janela, const char* campo, const QString& valor) {
        // A window that is not found, or one without that field, is passed over.
        if (auto* edit = janela ? janela->findChild<QLineEdit*>(QLatin1String(campo)) : nullptr)
            edit->setText(valor);
    };
    if (dc.Tipo_Esforco != Esforco::Flexao && dc.Tipo_Esforco != Esforco::Cisalhamento) {
        mostra(reg.find(QStringLiteral("TTraComp1")), "Edit1", texto(dc.Kx));
        mostra(reg.find(QStringLiteral("TTraComp2")), "Edit1", texto(dc.Ky));
    }
    // The comparison relies on the numbering of the kinds: it takes in Flexao and those numbered
    // after it.
    if (dc.Tipo_Esforco >= Esforco::Flexao && dc.Tipo_Perfil == Perfil::Cantoneira_Dupla_Abas_Iguais)
        mostra(reg.find(QStringLiteral("TCantoneira_Dupla_Iguais_Flexao")), "Edit14",
               texto(dc.Cant_Dupla_Iguais_Flexao.x));

    // Puts the stage where the section step is pending and then takes that step: the table gives
    // the calculation controls, the stage stays OutroPerfil and the focus goes to the checked
    // steel.
    dc.Etapa = Etapas::OutroPerfil;
    Proxima_Etapa();
    setWindowTitle(QStringLiteral("Estruturas Tarvena — ") + nome);
}

// The case the window shows, as its file's text: with the steel selected in
// the Calculation view; the last one calculated or opened in the Effort
// view. Not ok (with the message) when there is none.
EscritaCaso TForm3::textoDoCaso() const
{
    EscritaCaso falta;
    // A copy, so that asking for the text never alters the case; the steel selected in the window
    // enters dc only through Button1Click() or an opened file.
    DesignCase caso = dc;
    // An enabled Button3 means that the section step is still open, so Tipo_Perfil may belong to
    // an earlier case.
    if (Button3->isEnabled()) {
        falta.erro = mensagemDeSalvar("o perfil ainda não foi escolhido");
        return falta;
    }
    if (Button1->isEnabled()) {
        const int grade = steel->checkedId();
        if (grade >= 0 && grade < Outro) {
            caso.fy = steels[grade].fy;
            caso.fu = steels[grade].fu;
        } else {
            // Also reached when no steel is checked, as the id is then -1.
            const auto fy = readNumber(Edit1->text());
            const auto fu = readNumber(Edit2->text());
            if (!fy || !fu) {
                falta.erro = "É necessário inserir um número.";
                return falta;
            }
            caso.fy = Acos::deMPa(*fy);
            caso.fu = Acos::deMPa(*fu);
        }
    } else if (!(dc.fy > 0)) {
        // Neither button is enabled here, so the window is in the Effort view and the steel can
        // only come from the case itself; without a positive fy there is none.
        falta.erro = mensagemDeSalvar("ainda não há um caso calculado ou aberto");
        return falta;
    }
    return escreveCaso(caso);
}

bool TForm3::salvaCaso(const QString& caminho) { return salvaCaso(QFile::encodeName(caminho)); }

bool TForm3::salvaCaso(const QByteArray& caminho)
{
    const QString nome = nomeDoArquivo(caminho);
    const EscritaCaso escrita = textoDoCaso();
    if (!escrita.ok) {
        showMessage(QString::fromStdString(escrita.erro));
        // In the Calculation view with "Outro" selected, a missing stress is the likely cause, so
        // the user is taken to its first field.
        if (Button1->isEnabled() && steel->checkedId() == Outro)
            Edit1->setFocus();
        return false;
    }

    // Written beside the target and renamed over it: a failure leaves the
    // previous file as it was.
    const Gravacao::Resultado gravado = gravaBytes(caminho, QByteArray::fromStdString(escrita.texto));
    if (!gravado.ok) {
        showMessage(QStringLiteral("Não foi possível salvar o caso \"%1\": %2.")
                        .arg(nome, QString::fromStdString(gravado.motivo)));
        return false;
    }
    // The file and the reference text change only after a successful write, so a failed save still
    // counts as unsaved. The text kept is the very one written.
    arquivo_ = caminho;
    salvo_ = escrita.texto;
    setWindowTitle(QStringLiteral("Estruturas Tarvena — ") + nome);
    return true;
}

bool TForm3::eventFilter(QObject* objeto, QEvent* evento)
{
    // Qt offers a shortcut key to the focused field first, and a text box would claim Ctrl+A for
    // selecting everything. Ignoring the event and returning true keeps it from the field, so the
    // key goes on to open a case.
    if (evento->type() == QEvent::ShortcutOverride && abrir_) {
        const QKeySequence tecla(static_cast<QKeyEvent*>(evento)->keyCombination());
        if (abrir_->shortcuts().contains(tecla)) {
            evento->ignore();
            return true;
        }
    }
    return Window::eventFilter(objeto, evento);
}

// The window does not close itself: it announces the end, and the listener to the signal acts on
// it.
void TForm3::Fechar1Click()
{
    if (podeDeixarOCaso())
        emit encerrado();
}

void TForm3::closeEvent(QCloseEvent* event)
{
    // Refused every time, even when the user agrees to leave, so that the signal is the single way
    // out.
    event->ignore();
    Fechar1Click();
}
