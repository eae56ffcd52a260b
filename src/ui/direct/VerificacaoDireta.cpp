/*
 * Shows a whole check on one window: the form on the left builds a DesignCase, and the tabs on the
 * right show it by both editions. montaCampos rebuilds the fields for the chosen effort and
 * section, leFormulario reads them into a case, recalcula runs verificaDireto and mostraResultados
 * writes the outcome. resultado_ keeps the last case that calculated, and atual_ says whether it
 * still matches the form. Code that fills several fields sets preenchendo_ first and calls
 * recalcula once at the end. The memorials and charts wait behind their own flags until their tab
 * is in front.
 */
#include "VerificacaoDireta.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStringListModel>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cmath>

#include "PerfisQueAtendem.h"
#include "core/app/Acos.h"
#include "core/app/Constants.h"
#include "core/app/Itens.h"
#include "core/app/RegrasEntrada.h"
#include "core/case_file/CasoArquivo.h"
#include "core/catalogue/Catalogue.h"
#include "core/memorial/Memorial.h"
#include "core/results/Dimensionamento.h"
#include "core/sections/TipoPerfil.h"
#include "ui/app/Windows.h"
#include "ui/catalogue/Catalogo_Perfis.h"
#include "ui/charts/Grafico.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/Arquivos.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/Numbers.h"

namespace {
// Shared by the fields of the form, the steel strengths and the annex E force, so unreadable text
// gets the same message in all of them.
const QString naoNumero = QStringLiteral("É necessário inserir um número.");

// The member-data dialogs of each effort's chain, in its order.
std::vector<const char*> janelasDaBarra(int esforco)
{
    // The names work as keys: montaCampos asks camposDaJanela for the fields of each, and
    // leFormulario hands the same name to verificaCampo to find the rule. An effort outside the
    // list has no member data.
    switch (esforco) {
    case Esforco::Tracao: return {"TTraComp1", "TTraComp2", "TTracao3"};
    case Esforco::Compressao: return {"TTraComp1", "TTraComp2"};
    case Esforco::Flexao: return {"TFlexao_01"};
    case Esforco::Cisalhamento: return {"TEnrijece"};
    case Esforco::Flexotracao: return {"TTraComp1", "TTraComp2", "TTracao3", "TFlexao_01"};
    case Esforco::Flexocompressao: return {"TTraComp1", "TTraComp2", "TFlexao_01", "TValoresdeCm"};
    default: return {};
    }
}

// The design forces each effort compares with its resistances.
std::vector<const char*> forcasDoEsforco(int esforco)
{
    // These names must be ones that campoDoCaso can resolve, because the form reads and writes the
    // case through them.
    switch (esforco) {
    case Esforco::Tracao:
    case Esforco::Compressao: return {"Nd"};
    case Esforco::Flexao: return {"Mdx", "Mdy"};
    case Esforco::Cisalhamento: return {"Vdx", "Vdy"};
    case Esforco::Flexotracao:
    case Esforco::Flexocompressao: return {"Nd", "Mdx", "Mdy"};
    default: return {};
    }
}

// The design forces without a guided window of their own yet.
double* forcaSemJanela(DesignCase& dc, const std::string& nome)
{
    // A non-null result also tells leFormulario that the field has no window rule and takes the
    // plain range check. The pointer leads into dc, so it is good for as long as that case lives.
    if (nome == "Vdx")
        return &dc.Vdx;
    if (nome == "Vdy")
        return &dc.Vdy;
    return nullptr;
}

double* campoDoCaso(DesignCase& dc, const std::string& nome)
{
    // Looks at the two shear forces first and leaves other names to campoPorNome. Callers
    // dereference the result without testing it, so a name added to the form must resolve here.
    if (double* f = forcaSemJanela(dc, nome))
        return f;
    return campoPorNome(dc, nome);
}

// The symbol and the unit of a field, from its name in the state.
QString simbolo(const std::string& nome)
{
    // Cuts the group in front of the first dot, so a name like "Grupo.tw" shows as "tw". A name
    // without a dot is returned whole.
    const auto ponto = nome.find('.');
    return QString::fromStdString(ponto == std::string::npos ? nome : nome.substr(ponto + 1));
}

QString unidade(const std::string& nome)
{
    // Works on the symbol without its group: "Grupo.Ix" becomes "Ix" and its first letter gives
    // cm⁴, while "Wx" gives cm³. Names matched by none of the tests are lengths in cm, so a new
    // field of another kind needs its own line here.
    const std::string s = simbolo(nome).toStdString();
    if (s == "Kx" || s == "Ky" || s == "Ct" || s == "Cb" || s == "Cmx" || s == "Cmy")
        return QString();
    if (s == "Nd" || s == "Vdx" || s == "Vdy" || s == "Nd_E")
        return QStringLiteral("kN");
    if (s == "Mdx" || s == "Mdy")
        return QStringLiteral("kN.cm");
    if (s == "Ag" || s == "An")
        return QStringLiteral("cm²");
    if (s == "Cw")
        return QStringLiteral("cm⁶");
    if (s[0] == 'I')
        return QStringLiteral("cm⁴");
    if (s[0] == 'W' || s[0] == 'Z')
        return QStringLiteral("cm³");
    return QStringLiteral("cm");
}

QString objeto(const std::string& nome)
{
    // Makes the object name of an edit: "Grupo.tw" becomes "Edit_Grupo_tw". adicionaCampo drops
    // the first five characters, "Edit_", to name the matching error label "Erro_Grupo_tw".
    QString n = QString::fromStdString(nome);
    n.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("Edit_") + n;
}

QString texto(double v)
{
    QLocale locale;
    // Without the thousands mark, 1234.5 is written "1234,5" in a comma locale, a form a user
    // would type and leFormulario can read back.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Twelve digits: the catalogue's centimetres read as typed (0,91, not
    // 0,9099999999999999).
    return locale.toString(v, 'g', 12);
}

// The catalogue use of a section type, when it takes rolled shapes.
std::optional<CatalogueUse> usoDoCatalogo(int tipo)
{
    // An empty result is how the form knows to switch off the catalogue button, the search box and
    // the list of passing shapes.
    switch (familiaCatalogo(tipo)) {
    case FamiliaCatalogo::LaminadoI: return CatalogueUse::RolledI;
    case FamiliaCatalogo::U: return CatalogueUse::Channel;
    case FamiliaCatalogo::CantoneiraIguais: return CatalogueUse::EqualAngle;
    case FamiliaCatalogo::CantoneiraDesiguais: return CatalogueUse::UnequalAngle;
    case FamiliaCatalogo::Nenhuma: break;
    }
    return std::nullopt;
}

bool aceitaNaBusca(int tipo, const CatalogueEntry& e)
{
    // Tries the shape on a throwaway case, so the test changes nothing in the form. The effort
    // matters because it decides which group of section kinds the type is looked up in.
    DesignCase c;
    c.Tipo_Perfil = tipo;
    c.Tipo_Esforco = Esforco::Flexao;
    // A type without a flexure window (the single angles) is taken as a strut.
    if (!tipoSecao(tipo, GrupoSecao::Flexao))
        c.Tipo_Esforco = Esforco::Compressao;
    return secaoDoCatalogo(c, e);
}

// A field of the section rather than of the member.
bool daSecao(const std::string& nome)
{
    // Grouped names have a dot; the bare names listed here are the section values kept directly in
    // the case. leFormulario uses this to skip section fields and colocaPerfil to choose which
    // ones a shape may fill, so a new ungrouped section field belongs in the list.
    return nome.find('.') != std::string::npos || nome == "Ag" || nome == "Ix" || nome == "Iy" || nome == "ry"
        || nome == "Cw";
}

// The result labels and notes are built as HTML, so text coming from the case must be escaped or a
// "<" in it would be taken for a tag.
QString escapa(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

// The verdict of an edition: a bar as long as the ratio, coloured by it,
// the ratio compared with 1, the word and the governing limit state.
QString textoVeredito(bool comparada, double razao, bool atende, const std::string& governa)
{
    // Without a design force there is no ratio, so the bar is left out and the notice stands
    // alone.
    if (!comparada)
        return QString::fromUtf8(textoSemSolicitacao) + QLatin1Char('.');
    const QString cor = atende ? QStringLiteral("#2e7d32") : QStringLiteral("#c62828");
    // The full 160 pixels stand for a ratio of 1.5. A ratio of 0.75 fills 80, 1.0 fills 107 after
    // rounding, and 1.5 or more fills all 160.
    const int largura = static_cast<int>(std::lround(std::min(razao, 1.5) / 1.5 * 160));
    return QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td width=%1 height=12 bgcolor='%2'></td>"
                          "<td width=%3 bgcolor='#e0e0e0'></td></tr></table>"
                          "<p>Razão = %4 %5 1 — <b style='color:%2'>%6</b><br>governa: %7</p>")
        .arg(std::max(largura, 1))
        .arg(cor)
        .arg(std::max(160 - largura, 1))
        .arg(fmt2q(razao), razao <= 1.0 ? QStringLiteral("≤") : QStringLiteral(">"),
             QString::fromUtf8(palavraVeredito(atende)), escapa(governa));
}
}  // namespace

TVerificacaoDireta::TVerificacaoDireta(Windows& windows, QWidget* parent) : QDialog(parent), reg_(windows)
{
    setObjectName(QStringLiteral("TVerificacaoDireta"));
    setWindowTitle(QStringLiteral("Verificação direta"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto* raiz = new QVBoxLayout(this);
    auto* divisor = new QSplitter(Qt::Horizontal, this);
    raiz->addWidget(divisor, 1);

    // The form.
    auto* rolagem = new QScrollArea(divisor);
    rolagem->setWidgetResizable(true);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* painel = new QWidget(rolagem);
    rolagem->setWidget(painel);
    auto* form = new QVBoxLayout(painel);

    auto* problema = new QFormLayout;
    // leFormulario stores the current index as Tipo_Esforco, and ComboPerfil's as Tipo_Perfil. The
    // item lists must therefore keep the order of those constants.
    ComboEsforco = new QComboBox(painel);
    ComboEsforco->setObjectName(QStringLiteral("ComboEsforco"));
    for (const char* e : Itens::esforcos)
        ComboEsforco->addItem(QString::fromUtf8(e));
    ComboPerfil = new QComboBox(painel);
    ComboPerfil->setObjectName(QStringLiteral("ComboPerfil"));
    for (const char* p : Itens::perfis)
        ComboPerfil->addItem(QString::fromUtf8(p));
    problema->addRow(QStringLiteral("&Esforço:"), ComboEsforco);
    problema->addRow(QStringLiteral("&Perfil:"), ComboPerfil);
    form->addLayout(problema);

    grupoSecao_ = new QGroupBox(QStringLiteral("Seção"), painel);
    grupoSecao_->setObjectName(QStringLiteral("GrupoSecao"));
    auto* secao = new QVBoxLayout(grupoSecao_);
    auto* busca = new QHBoxLayout;
    BotaoCatalogo = new QPushButton(QStringLiteral("&Catálogo..."), grupoSecao_);
    BotaoCatalogo->setObjectName(QStringLiteral("BotaoCatalogo"));
    BotaoCatalogo->setAutoDefault(false);
    BotaoCatalogo->setToolTip(QStringLiteral("Escolher um perfil laminado do catálogo"));
    EditBusca = new QLineEdit(grupoSecao_);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    EditBusca->setPlaceholderText(QStringLiteral("Buscar no catálogo (ex.: W 250 x 32,7)"));
    EditBusca->setClearButtonEnabled(true);
    // The completer's model must stay a QStringListModel: atualizaBusca casts it to that type
    // without a test when it changes the names.
    auto* completer = new QCompleter(new QStringListModel(EditBusca), EditBusca);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Matches anywhere in the name, so typing "32,7" also finds "W 250 x 32,7".
    completer->setFilterMode(Qt::MatchContains);
    EditBusca->setCompleter(completer);
    busca->addWidget(BotaoCatalogo);
    busca->addWidget(EditBusca, 1);
    secao->addLayout(busca);
    formSecao_ = new QFormLayout;
    secao->addLayout(formSecao_);
    CheckMesa = new QCheckBox(QStringLiteral("Considerar a mesa comprimida"), grupoSecao_);
    CheckMesa->setObjectName(QStringLiteral("CheckMesa"));
    CheckMesa->setChecked(true);
    CheckMesa->setToolTip(QStringLiteral("A pergunta \"Deseja considerar a mesa comprimida?\" da janela da seção"));
    secao->addWidget(CheckMesa);
    form->addWidget(grupoSecao_);

    grupoBarra_ = new QGroupBox(QStringLiteral("Dados da barra"), painel);
    grupoBarra_->setObjectName(QStringLiteral("GrupoBarra"));
    formBarra_ = new QFormLayout(grupoBarra_);
    form->addWidget(grupoBarra_);

    grupoForcas_ = new QGroupBox(QStringLiteral("Solicitações de cálculo"), painel);
    grupoForcas_->setObjectName(QStringLiteral("GrupoForcas"));
    formForcas_ = new QFormLayout(grupoForcas_);
    form->addWidget(grupoForcas_);

    auto* grupoAco = new QGroupBox(QStringLiteral("Aço"), painel);
    grupoAco->setObjectName(QStringLiteral("GrupoAco"));
    auto* aco = new QFormLayout(grupoAco);
    ComboAco = new QComboBox(grupoAco);
    ComboAco->setObjectName(QStringLiteral("ComboAco"));
    // The combo index is used directly as an index into this table by leFormulario. The item for
    // another steel is added after the table, and its place is compared with Acos::Outro.
    for (const Aco& a : Acos::tabela)
        ComboAco->addItem(QString::fromUtf8(a.nome));
    ComboAco->addItem(QString::fromUtf8(Acos::nomeOutro));
    EditFy = new QLineEdit(grupoAco);
    EditFy->setObjectName(QStringLiteral("EditFy"));
    EditFu = new QLineEdit(grupoAco);
    EditFu->setObjectName(QStringLiteral("EditFu"));
    aco->addRow(QStringLiteral("A&ço:"), ComboAco);
    aco->addRow(QStringLiteral("fy (MPa):"), EditFy);
    aco->addRow(QStringLiteral("fu (MPa):"), EditFu);
    form->addWidget(grupoAco);

    auto* grupoNotas = new QGroupBox(QStringLiteral("Perguntas do caminho guiado"), painel);
    grupoNotas->setObjectName(QStringLiteral("GrupoNotas"));
    auto* notas = new QVBoxLayout(grupoNotas);
    CheckContinuar = new QCheckBox(
        QStringLiteral("Continuar com o perfil quando a esbeltez passa do limite ou a coluna é curta"), grupoNotas);
    CheckContinuar->setObjectName(QStringLiteral("CheckContinuar"));
    CheckContinuar->setChecked(true);
    notas->addWidget(CheckContinuar);
    auto* nd = new QFormLayout;
    // This force has no error label of its own; leFormulario outlines the field and puts the
    // message in LabelEstado.
    EditNdE = new QLineEdit(grupoNotas);
    EditNdE->setObjectName(QStringLiteral("EditNdE"));
    EditNdE->setPlaceholderText(QStringLiteral("Nd, ou 0,9 × Ag × fy"));
    EditNdE->setToolTip(QStringLiteral("A força normal de cálculo que o fator Q pede para a largura efetiva "
                                       "(anexo E); vazio: Nd, ou 0,9 × Ag × fy sem Nd"));
    nd->addRow(QStringLiteral("Nd do anexo E (kN):"), EditNdE);
    notas->addLayout(nd);
    LabelNotas = new QLabel(grupoNotas);
    LabelNotas->setObjectName(QStringLiteral("LabelNotas"));
    LabelNotas->setWordWrap(true);
    notas->addWidget(LabelNotas);
    form->addWidget(grupoNotas);
    form->addStretch();

    // The results.
    Abas = new QTabWidget(divisor);
    Abas->setObjectName(QStringLiteral("Abas"));
    auto* rolagemResultados = new QScrollArea(Abas);
    rolagemResultados->setWidgetResizable(true);
    rolagemResultados->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* resultados = new QWidget(rolagemResultados);
    rolagemResultados->setWidget(resultados);
    auto* colunas = new QVBoxLayout(resultados);
    LabelEstado = new QLabel(resultados);
    LabelEstado->setObjectName(QStringLiteral("LabelEstado"));
    LabelEstado->setWordWrap(true);
    colunas->addWidget(LabelEstado);
    auto* edicao1986 = new QGroupBox(QStringLiteral("NBR 8800:1986"), resultados);
    edicao1986->setObjectName(QStringLiteral("Edicao1986"));
    auto* col1986 = new QVBoxLayout(edicao1986);
    Veredito1986 = new QLabel(edicao1986);
    Veredito1986->setObjectName(QStringLiteral("Veredito1986"));
    Veredito1986->setWordWrap(true);
    Resultados1986 = new QLabel(edicao1986);
    Resultados1986->setObjectName(QStringLiteral("Resultados1986"));
    // Lets the user select and copy the figures, which a plain label would not allow.
    Resultados1986->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Resultados1986->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Resultados1986->setWordWrap(true);
    col1986->addWidget(Veredito1986);
    col1986->addWidget(Resultados1986, 1);
    auto* edicao2008 = new QGroupBox(QStringLiteral("NBR 8800:2008"), resultados);
    edicao2008->setObjectName(QStringLiteral("Edicao2008"));
    auto* col2008 = new QVBoxLayout(edicao2008);
    Veredito2008 = new QLabel(edicao2008);
    Veredito2008->setObjectName(QStringLiteral("Veredito2008"));
    Veredito2008->setWordWrap(true);
    Resultados2008 = new QLabel(edicao2008);
    Resultados2008->setObjectName(QStringLiteral("Resultados2008"));
    Resultados2008->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Resultados2008->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Resultados2008->setWordWrap(true);
    col2008->addWidget(Veredito2008);
    col2008->addWidget(Resultados2008, 1);
    auto* edicoes = new QHBoxLayout;
    edicoes->addWidget(edicao1986, 1);
    edicoes->addWidget(edicao2008, 1);
    colunas->addLayout(edicoes, 1);
    Abas->addTab(rolagemResultados, QStringLiteral("&Resultados"));
    Memorial = new QTextBrowser(Abas);
    Memorial->setObjectName(QStringLiteral("Memorial"));
    Abas->addTab(Memorial, QStringLiteral("&Memorial 1986"));
    Memorial2008 = new QTextBrowser(Abas);
    Memorial2008->setObjectName(QStringLiteral("Memorial2008"));
    Abas->addTab(Memorial2008, QStringLiteral("M&emorial 2008"));
    // The charts window's contents in a tab: its own "Fechar" has no use here,
    // and a scroll area keeps its size from widening the window.
    auto* rolagemGraficos = new QScrollArea(Abas);
    rolagemGraficos->setWidgetResizable(true);
    Graficos = new TGrafico(rolagemGraficos);
    // Qt::Widget takes away the window flag, so the charts lie inside the scroll area instead of
    // opening as a window of their own.
    Graficos->setWindowFlags(Qt::Widget);
    Graficos->BitBtnFechar->hide();
    rolagemGraficos->setWidget(Graficos);
    Abas->addTab(rolagemGraficos, QStringLiteral("&Gráficos"));
    // The tab's widget is the scroll area and not Graficos, so atualizaAbas must compare the
    // current tab with this pointer.
    abaGraficos_ = rolagemGraficos;
    rolagem->setMinimumWidth(470);
    divisor->setStretchFactor(0, 2);
    divisor->setStretchFactor(1, 5);

    auto* botoes = new QHBoxLayout;
    const auto botao = [this, &botoes](const char* nome, const QString& rotulo) {
        // The buttons join the row in the order of the calls below, which is why the spacing and
        // the stretch are added between them. With auto-default off, Enter in a field presses none
        // of them.
        auto* b = new QPushButton(rotulo, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BotaoAbrir = botao("BotaoAbrir", QStringLiteral("&Abrir..."));
    BotaoSalvar = botao("BotaoSalvar", QStringLiteral("&Salvar"));
    BotaoSalvarComo = botao("BotaoSalvarComo", QStringLiteral("Salvar c&omo..."));
    botoes->addSpacing(16);
    BotaoPerfis = botao("BotaoPerfis", QStringLiteral("Perfis que a&tendem..."));
    botoes->addStretch();
    BotaoFechar = botao("BotaoFechar", QStringLiteral("&Fechar"));
    raiz->addLayout(botoes);

    // Shared by the controls that live as long as the window. It stays quiet while preenchendo_ is
    // set, so loading a case doesn't calculate half-filled forms along the way.
    const auto mudou = [this] {
        if (!preenchendo_)
            recalcula();
    };
    connect(ComboEsforco, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, mudou] {
        // The fields must be rebuilt before the calculation, because leFormulario reads whatever
        // campos_ holds. The rebuild is done even while preenchendo_ is set.
        montaCampos();
        mudou();
    });
    connect(ComboPerfil, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, mudou] {
        montaCampos();
        mudou();
    });
    connect(ComboAco, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, mudou] {
        // fy and fu can be typed for the other steel alone; a named steel takes its values from
        // the table and ignores both edits.
        const bool outro = ComboAco->currentIndex() == Acos::Outro;
        EditFy->setEnabled(outro);
        EditFu->setEnabled(outro);
        mudou();
    });
    for (QLineEdit* e : {EditFy, EditFu, EditNdE})
        connect(e, &QLineEdit::textChanged, this, mudou);
    for (QCheckBox* c : {CheckContinuar, CheckMesa})
        connect(c, &QCheckBox::toggled, this, mudou);
    connect(Abas, &QTabWidget::currentChanged, this, &TVerificacaoDireta::atualizaAbas);
    connect(BotaoCatalogo, &QPushButton::clicked, this, &TVerificacaoDireta::catalogoClick);
    // A name picked from the popup goes straight into the form. The handler below does the same
    // for a name typed in full and ended with Enter; a name findShape doesn't know changes
    // nothing.
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& nome) {
        if (const CatalogueEntry* e = findShape(nome.toStdString()))
            colocaPerfil(*e);
    });
    connect(EditBusca, &QLineEdit::returnPressed, this, [this] {
        if (const CatalogueEntry* e = findShape(EditBusca->text().trimmed().toStdString()))
            colocaPerfil(*e);
    });
    // The main window's keys for its case files.
    for (const auto& [tecla, alvo] : {std::pair{Qt::CTRL | Qt::Key_A, BotaoAbrir}, {Qt::CTRL | Qt::Key_S, BotaoSalvar}}) {
        auto* acao = new QAction(this);
        acao->setShortcut(QKeySequence(tecla));
        addAction(acao);
        // The shortcut clicks the button rather than calling the handler, so both ways pass
        // through the same connection.
        connect(acao, &QAction::triggered, alvo, &QPushButton::click);
    }
    connect(BotaoAbrir, &QPushButton::clicked, this, &TVerificacaoDireta::abrirClick);
    connect(BotaoSalvar, &QPushButton::clicked, this, &TVerificacaoDireta::salvarClick);
    connect(BotaoSalvarComo, &QPushButton::clicked, this, &TVerificacaoDireta::salvarComoClick);
    connect(BotaoPerfis, &QPushButton::clicked, this, &TVerificacaoDireta::perfisClick);
    connect(BotaoFechar, &QPushButton::clicked, this, &QDialog::accept);

    // Holds back the calculation while the starting choices are made. montaCampos is then called
    // outright, because setCurrentIndex sends no signal when the index is already the wanted one.
    preenchendo_ = true;
    ComboAco->setCurrentIndex(0);
    EditFy->setEnabled(false);
    EditFu->setEnabled(false);
    ComboEsforco->setCurrentIndex(Esforco::Compressao);
    ComboPerfil->setCurrentIndex(Perfil::H_Laminado);
    preenchendo_ = false;
    montaCampos();
    recalcula();
    resize(1280, 760);
}

void TVerificacaoDireta::adicionaCampo(QFormLayout* form, QWidget* pai, const std::string& nome,
                                       const std::string& janela, bool opcional, const char* rotulo,
                                       const char* descricao)
{
    // Adds one row to a form: the label, the edit with its unit beside it, and a hidden error
    // label below. The row is also recorded in campos_, and the order of these calls is the order
    // in which leFormulario reads and checks the values.
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(objeto(nome));
    const QString u = unidade(nome);
    // The hint is the section kind's own description when there is one, else the field's name in
    // the state, followed by the unit in brackets if it has one.
    edit->setToolTip(QStringLiteral("%1%2").arg(descricao ? QString::fromUtf8(descricao) : QString::fromStdString(nome),
                                                u.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(u)));
    if (opcional)
        edit->setPlaceholderText(QStringLiteral("não informada"));
    auto* linha = new QWidget(pai);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(edit, 1);
    auto* un = new QLabel(u, linha);
    // A fixed minimum keeps the edits the same width whether the unit is "cm", "kN.cm" or absent.
    un->setMinimumWidth(40);
    h->addWidget(un);
    auto* erro = new QLabel(pai);
    erro->setObjectName(QStringLiteral("Erro_") + objeto(nome).mid(5));
    erro->setWordWrap(true);
    erro->setStyleSheet(QStringLiteral("color: #b00020;"));
    // Hidden until marca has a message for the field, so accepted fields take no extra height.
    erro->hide();
    auto* coluna = new QWidget(pai);
    auto* v = new QVBoxLayout(coluna);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    v->addWidget(linha);
    v->addWidget(erro);
    // The guided window's label, "tw = ", as "tw:".
    QString texto = rotulo ? QString::fromUtf8(rotulo).trimmed() : simbolo(nome);
    if (texto.endsWith(QLatin1Char('=')))
        texto = texto.chopped(1).trimmed();
    form->addRow(texto + QStringLiteral(":"), coluna);
    // textEdited is sent for typing and not for setText. montaCampos and colocaPerfil can
    // therefore put texts back without starting a calculation for each field.
    connect(edit, &QLineEdit::textEdited, this, &TVerificacaoDireta::recalcula);
    campos_.push_back({nome, janela, edit, erro, opcional});
}

void TVerificacaoDireta::montaCampos()
{
    // The texts typed stay when the same field comes back.
    std::map<std::string, QString> textos;
    for (const Campo& c : campos_)
        textos[c.nome] = c.edit->text();
    // The list is emptied before the rows, since removeRow deletes the row's widgets and the
    // pointers kept here would dangle. The typed texts have already been saved by name above.
    campos_.clear();
    for (QFormLayout* f : {formSecao_, formBarra_, formForcas_})
        while (f->rowCount() > 0)
            f->removeRow(0);

    const int esforco = ComboEsforco->currentIndex();
    const int tipo = ComboPerfil->currentIndex();
    // The section's fields, as its row of the section kinds gives them: the
    // window's entries, then its property window's.
    const TipoSecao* secao = tipoSecao(tipo, grupoDoEsforco(esforco));
    // Stays false when the section type has no row for this effort, or a row without fields. It
    // then brings up the notice below and turns the catalogue controls off.
    bool temSecao = false;
    if (secao)
        for (const auto& [lista, janela] : {std::pair{&secao->campos, secao->janela},
                                           std::pair{&secao->propriedades, secao->janelaPropriedades}})
            for (const CampoSecao& c : *lista) {
                // Fields of a group get the name "group.key", and the others the bare key. This
                // full name is what leads campoDoCaso to the value and daSecao to its answer.
                const std::string nome = c.doGrupo ? std::string(secao->nomeGrupo) + "." + c.chave : c.chave;
                adicionaCampo(formSecao_, grupoSecao_, nome, janela, false, c.rotulo, c.descricao);
                temSecao = true;
            }
    if (!temSecao)
        formSecao_->addRow(new QLabel(QStringLiteral("Este perfil não se aplica a este esforço."), grupoSecao_));
    // The fields follow the guided windows and, within each, that window's own order, so a rule
    // that depends on an earlier value finds it already read.
    for (const char* janela : janelasDaBarra(esforco))
        for (const std::string& nome : camposDaJanela(janela))
            adicionaCampo(formBarra_, grupoBarra_, nome, janela, false);
    // Design forces are optional: an empty one is left as it is in a fresh case and isn't marked
    // as refused.
    for (const char* nome : forcasDoEsforco(esforco))
        adicionaCampo(formForcas_, grupoForcas_, nome, "TMomentos", true);
    // A field comes back with its text when its full name is the same. Changing from Compressao to
    // Flexotracao keeps the typed Nd and the shared member data, for example.
    for (Campo& c : campos_)
        if (const auto it = textos.find(c.nome); it != textos.end())
            c.edit->setText(it->second);

    // Hiding the box doesn't reset it; leFormulario reads its state even when the section has no
    // such question.
    CheckMesa->setVisible(secao && secao->mesa);
    const bool compressao = esforco == Esforco::Compressao || esforco == Esforco::Flexocompressao;
    // leFormulario looks at isEnabled, so a force typed here is ignored for efforts without
    // compression but comes back with them.
    EditNdE->setEnabled(compressao);
    // Both conditions are needed: the type must have rolled shapes, and the form must have section
    // fields to receive one.
    const bool catalogo = usoDoCatalogo(tipo).has_value() && temSecao;
    BotaoCatalogo->setEnabled(catalogo);
    EditBusca->setEnabled(catalogo);
    BotaoPerfis->setEnabled(catalogo);
    atualizaBusca();
    // Tab order follows the form.
    QWidget* anterior = EditBusca;
    for (const Campo& c : campos_) {
        setTabOrder(anterior, c.edit);
        anterior = c.edit;
    }
    setTabOrder(anterior, ComboAco);
}

void TVerificacaoDireta::atualizaBusca()
{
    // Offers just the shapes that fit the chosen type. For a type outside the catalogue the empty
    // list also clears the names left by the previous one.
    QStringList nomes;
    const int tipo = ComboPerfil->currentIndex();
    if (usoDoCatalogo(tipo))
        for (const CatalogueEntry& e : catalogue())
            if (aceitaNaBusca(tipo, e))
                nomes << QString::fromStdString(e.shape.designation);
    static_cast<QStringListModel*>(EditBusca->completer()->model())->setStringList(nomes);
}

QLineEdit* TVerificacaoDireta::campo(const QString& nome) const
{
    // Looks fields up by their name in the state, not by object name, and returns null for a field
    // the current form lacks. The edit is deleted at the next montaCampos, so the pointer must not
    // be kept across a change of effort or section.
    for (const Campo& c : campos_)
        if (c.nome == nome.toStdString())
            return c.edit;
    return nullptr;
}

QLabel* TVerificacaoDireta::erroDe(const QString& nome) const
{
    for (const Campo& c : campos_)
        if (c.nome == nome.toStdString())
            return c.erro;
    return nullptr;
}

void TVerificacaoDireta::marca(Campo& c, const QString& mensagem)
{
    // The message and the mark go together: an empty text hides the label and removes the red
    // border, so callers use this to clear a field as well.
    c.erro->setText(mensagem);
    c.erro->setVisible(!mensagem.isEmpty());
    c.edit->setStyleSheet(mensagem.isEmpty() ? QString() : QStringLiteral("border: 1px solid #b00020;"));
}

// Every field read in the guided chain's order; each refused one is marked
// where it is, with its rule.
bool TVerificacaoDireta::leFormulario(DesignCase& e, bool semSecao)
{
    // Starts from a fresh case, so nothing is carried over from an earlier reading. A refused or
    // skipped field keeps the fresh case's value, and callers that ignore the return value still
    // get the accepted ones.
    e = DesignCase{};
    e.Tipo_Esforco = ComboEsforco->currentIndex();
    e.Tipo_Perfil = ComboPerfil->currentIndex();
    e.Resposta_Esbeltez = static_cast<std::int16_t>(CheckContinuar->isChecked() ? Const::Sim : Const::Nao);
    // 1 stands for considering the flange and 2 for not doing so; preencheFormulario tests for the
    // same 2.
    e.Mesa_Comprimida = CheckMesa->isChecked() ? 1 : 2;
    bool valido = true;
    QStringList erros;
    for (Campo& c : campos_) {
        const QString t = c.edit->text().trimmed();
        // Used when looking for shapes, where the section comes from the catalogue. The skipped
        // fields keep whatever mark they already have.
        if (semSecao && daSecao(c.nome))
            continue;
        // An empty optional field clears its mark, which may be left over from text that was
        // refused before.
        if (c.opcional && t.isEmpty()) {
            marca(c, QString());
            continue;
        }
        const auto v = readNumber(t);
        QString mensagem;
        if (!v) {
            mensagem = naoNumero;
        } else if (forcaSemJanela(e, c.nome)) {
            // Written as the denial of "within the limit", so a value that isn't a number is
            // refused too; a plain "greater than" would let it through.
            if (!(std::fabs(*v) <= LimitesEntrada::maximo))
                mensagem = simbolo(c.nome) + QStringLiteral(" deve estar entre -10¹² e 10¹².");
        } else if (const auto r = verificaCampo(e, c.janela, c.nome, *v)) {
            // The rule sees e with the fields accepted so far, so it can compare this value with
            // earlier ones. That is why the reading order matters.
            mensagem = QString::fromStdString(r->mensagem);
        }
        marca(c, mensagem);
        // Goes on after a refusal so that all the bad fields are marked in one pass. The refused
        // value never reaches the case.
        if (!mensagem.isEmpty()) {
            valido = false;
            continue;
        }
        *campoDoCaso(e, c.nome) = *v;
    }
    const int aco = ComboAco->currentIndex();
    // The bounds test sends the item for another steel, and an index of -1, to the typed values. A
    // named steel also clears marks left on the two edits.
    if (aco >= 0 && aco < Acos::nomeados) {
        e.fy = Acos::tabela[aco].fy;
        e.fu = Acos::tabela[aco].fu;
        EditFy->setStyleSheet(QString());
        EditFu->setStyleSheet(QString());
    } else {
        for (auto [edit, campo, destino] :
             {std::tuple{EditFy, "fy", &e.fy}, std::tuple{EditFu, "fu", &e.fu}}) {
            const auto v = readNumber(edit->text());
            QString mensagem = v ? QString() : naoNumero;
            // The typed MPa are converted before the check, so the rule and the case work in
            // kN/cm²: 250 MPa is 25 kN/cm². fy is stored before fu is checked, so a rule for fu
            // can look at it.
            if (v) {
                if (const auto r = verificaCampo(e, "TForm3", campo, Acos::deMPa(*v)))
                    mensagem = QString::fromStdString(r->mensagem);
                else
                    *destino = Acos::deMPa(*v);
            }
            edit->setStyleSheet(mensagem.isEmpty() ? QString() : QStringLiteral("border: 1px solid #b00020;"));
            if (!mensagem.isEmpty()) {
                valido = false;
                erros << QString::fromUtf8(campo) + QStringLiteral(": ") + mensagem;
            }
        }
    }
    const QString nd = EditNdE->text().trimmed();
    if (EditNdE->isEnabled() && !nd.isEmpty()) {
        const auto v = readNumber(nd);
        QString mensagem = v ? QString() : naoNumero;
        if (v) {
            // verificaJanela checks the case as a whole, so the value has to be in place before
            // the call. It is put back to 0 below when refused.
            e.Nd_E = *v;
            if (const auto r = verificaJanela(e, "TForcadecalculo"))
                mensagem = QString::fromStdString(r->mensagem);
        }
        EditNdE->setStyleSheet(mensagem.isEmpty() ? QString() : QStringLiteral("border: 1px solid #b00020;"));
        if (!mensagem.isEmpty()) {
            valido = false;
            e.Nd_E = 0;
            erros << QStringLiteral("Nd do anexo E: ") + mensagem;
        }
    } else {
        // Clears the mark when the field is empty or disabled, as neither of them is an error.
        EditNdE->setStyleSheet(QString());
    }
    // These fields have no label below them, so their messages share LabelEstado, one to a line.
    // recalcula clears that label before the reading and adds its general text just when it is
    // still empty.
    if (!erros.isEmpty())
        LabelEstado->setText(erros.join(QLatin1Char('\n')));
    return valido;
}

void TVerificacaoDireta::recalcula()
{
    DesignCase e;
    // Must come before leFormulario, which may write here; the test on the label's text below
    // relies on that.
    LabelEstado->clear();
    if (!leFormulario(e)) {
        // The old results stay on view but greyed, and the text says so. If no case has calculated
        // yet, it asks for the marked fields instead.
        atual_ = false;
        if (LabelEstado->text().isEmpty())
            LabelEstado->setText(resultado_.verificado.ok
                                     ? QStringLiteral("Há um campo recusado: os resultados mostrados são os "
                                                      "do último caso aceito.")
                                     : QStringLiteral("Preencha os campos marcados."));
        mostraResultados();
        return;
    }
    // The outcome goes into a local first, so if guarded reports a failure resultado_ and atual_
    // are left as they were.
    CasoDireto d;
    if (!guarded([&] { d = verificaDireto(e, userDecimalSeparator()); }))
        return;
    // The calculation may refuse a value that passed the field rules. The field it names is marked
    // if it is on the form; otherwise the message itself goes to the status line.
    if (d.recusa) {
        atual_ = false;
        bool marcado = false;
        for (Campo& c : campos_)
            if (c.nome == d.recusa->campo) {
                marca(c, QString::fromStdString(d.recusa->mensagem));
                marcado = true;
            }
        LabelEstado->setText(marcado ? QStringLiteral("Há um campo recusado: os resultados mostrados são os "
                                                      "do último caso aceito.")
                                     : QString::fromStdString(d.recusa->mensagem));
        mostraResultados();
        return;
    }
    // The case counts as accepted from here, even if the check then ends in an error. resultado_
    // is replaced further down, once the check is good.
    entrada_ = e;
    if (!d.verificado.ok) {
        atual_ = false;
        LabelEstado->setText(QString::fromStdString(d.verificado.erro));
        mostraResultados();
        return;
    }
    resultado_ = std::move(d);
    atual_ = true;
    // The flags go up before mostraResultados, because it ends in atualizaAbas, which redraws the
    // tab in front if its flag is set.
    memorialVelho_ = memorial2008Velho_ = graficosVelhos_ = true;
    mostraResultados();
}

void TVerificacaoDireta::mostraResultados()
{
    const CasoVerificado& v = resultado_.verificado;
    // The parents are the two edition boxes, so a whole column, verdict and values, is greyed
    // while the results don't match the form.
    Resultados1986->parentWidget()->setEnabled(atual_);
    Resultados2008->parentWidget()->setEnabled(atual_);
    QStringList notas;
    for (const PerguntaRespondida& p : resultado_.perguntas)
        notas << QStringLiteral("• %1 — %2").arg(escapa(p.texto), escapa(p.resposta));
    LabelNotas->setText(notas.isEmpty() ? QStringLiteral("Nenhuma pergunta neste caso.")
                                        : QStringLiteral("Respondidas neste caso:<br>") + notas.join(
                                              QStringLiteral("<br>")));
    // No case has calculated since the window opened, so the columns are emptied; the tabs are
    // still brought up to date.
    if (!v.ok) {
        Resultados1986->clear();
        Veredito1986->clear();
        Resultados2008->clear();
        Veredito2008->clear();
        atualizaAbas();
        return;
    }
    QString html = QStringLiteral("<p><b>%1</b></p>").arg(escapa(v.resultado.titulo));
    for (const std::string& aviso : v.avisos)
        html += QStringLiteral("<p><i>%1</i></p>").arg(escapa(aviso));
    // The lines come in display order and turn into paragraphs: titles in bold, ranges set further
    // in, and the rest as symbol, text and unit. Lines marked soNaJanela are left out.
    for (const LinhaResultado& l : v.resultado.linhas) {
        if (l.soNaJanela)
            continue;
        switch (l.tipo) {
        case LinhaResultado::Tipo::Titulo: html += QStringLiteral("<p><b>%1</b></p>").arg(escapa(l.texto)); break;
        case LinhaResultado::Tipo::Intervalo:
            html += QStringLiteral("<p style='margin-left:24px'>Intervalo: %1</p>").arg(escapa(l.texto));
            break;
        default:
            html += QStringLiteral("<p style='margin-left:12px'>%1 %2%3</p>")
                        .arg(escapa(l.simbolo), escapa(l.texto), escapa(l.unidade));
            break;
        }
    }
    // The heading and table appear when there is at least one check, with green for a satisfied
    // one and red for the others.
    if (!v.resultado.verificacoes.empty()) {
        html += QStringLiteral("<p><b>Verificações:</b></p><table cellspacing=2>");
        for (const VerificacaoResultado& r : v.resultado.verificacoes) {
            const QString cor = r.satisfeita ? QStringLiteral("#2e7d32") : QStringLiteral("#c62828");
            html += QStringLiteral("<tr><td>%1:</td><td style='color:%2'>%3</td></tr>")
                        .arg(escapa(r.nome), cor, escapa(r.texto));
        }
        html += QStringLiteral("</table>");
    }
    Resultados1986->setText(html);

    const RazaoGovernante g = razaoGovernante(v);
    // The bar's length comes from the governing ratio, while the word and colour come from the
    // result's own checks.
    Veredito1986->setText(textoVeredito(g.comparada, g.razao, v.resultado.satisfeito(), g.estadoLimite));

    // NBR 8800:2008: each limit state and design resistance, the governing
    // one marked, and its verdict.
    const Edicao2008Direta& e = resultado_.e2008;
    // The 2008 edition can fail while the 1986 one succeeds. Its error then takes the place of the
    // verdict and the values are emptied, leaving the other column as it is.
    if (!e.ok) {
        Veredito2008->setText(escapa(e.erro));
        Resultados2008->clear();
    } else {
        const char sep = userDecimalSeparator();
        QString t = QStringLiteral("<table cellspacing=2>");
        for (const LinhaComparacao& l : e.comparacao.linhas) {
            // The lines come from the comparison of both editions, so those without a 2008 value
            // are passed over here.
            if (!l.v2008)
                continue;
            const QString valor = QString::fromStdString(valorComparacao(l.v2008, l.decimais, sep))
                + (l.unidade.empty() ? QString() : QStringLiteral(" ") + QString::fromStdString(l.unidade));
            t += QStringLiteral("<tr><td>%1%2</td><td align=right>%3</td><td>%4</td></tr>")
                     .arg(l.resistencia ? QStringLiteral("<b>") : QString(), escapa(l.nome), valor.toHtmlEscaped(),
                          l.governa2008 ? QStringLiteral("← governa") : QString());
        }
        t += QStringLiteral("</table>");
        for (const std::string& nota : e.comparacao.notas)
            t += QStringLiteral("<p><i>%1</i></p>").arg(escapa(nota));
        Resultados2008->setText(t);
        // Without a compared ratio there is no bar. The text "sem esforço de cálculo" is matched
        // letter by letter and swapped for the wording used in the 1986 column, so a change to
        // that text must be made here too.
        if (e.comparada)
            Veredito2008->setText(textoVeredito(true, e.razao, e.comparacao.v2008.satisfeita, e.estadoLimite));
        else
            Veredito2008->setText(escapa(e.comparacao.v2008.texto == "sem esforço de cálculo"
                                             ? std::string(textoSemSolicitacao) + "."
                                             : e.comparacao.v2008.texto));
    }
    atualizaAbas();
}

// The memorial and the charts follow the case when they are looked at.
void TVerificacaoDireta::atualizaAbas()
{
    const CasoVerificado& v = resultado_.verificado;
    Memorial->setEnabled(atual_);
    Graficos->setEnabled(atual_);
    Memorial2008->setEnabled(atual_);
    // The flag drops when the tab is drawn, so typing with the results tab in front costs no
    // memorial, and coming back to an unchanged one redraws nothing. The case may have changed
    // many times before the tab is opened; it is still drawn once.
    if (Abas->currentWidget() == Memorial && memorialVelho_) {
        memorialVelho_ = false;
        Memorial->setHtml(v.ok ? QString::fromStdString(comoHtml(resultado_.memorial)) : QString());
    }
    if (Abas->currentWidget() == Memorial2008 && memorial2008Velho_) {
        memorial2008Velho_ = false;
        // When the 2008 part failed, its error text stands in for the memorial.
        Memorial2008->setHtml(v.ok && resultado_.e2008.ok ? QString::fromStdString(comoHtml(resultado_.e2008.memorial))
                                                          : QString::fromStdString(resultado_.e2008.erro));
    }
    // Unlike the memorials, the charts need a good result before their flag drops, so they stay
    // due until there is a case to draw.
    if (Abas->currentWidget() == abaGraficos_ && graficosVelhos_ && v.ok) {
        graficosVelhos_ = false;
        // Compressao is the value for efforts the switch doesn't name. Tracao is among those, but
        // monta isn't called for it.
        TipoGrafico tipo = TipoGrafico::Compressao;
        switch (v.caso.Tipo_Esforco) {
        case Esforco::Flexao: tipo = TipoGrafico::Flexao; break;
        case Esforco::Cisalhamento: tipo = TipoGrafico::Cisalhamento; break;
        case Esforco::Flexotracao: tipo = TipoGrafico::Flexotracao; break;
        case Esforco::Flexocompressao: tipo = TipoGrafico::Flexocompressao; break;
        default: break;
        }
        if (v.caso.Tipo_Esforco != Esforco::Tracao)
            guarded([&] { Graficos->monta(tipo, v.caso); });
    }
}

void TVerificacaoDireta::preencheFormulario(const DesignCase& caso, int aco)
{
    // Keeps the combos, edits and check boxes set below from each starting a calculation on a form
    // that is partly the old case.
    preenchendo_ = true;
    ComboEsforco->setCurrentIndex(caso.Tipo_Esforco);
    ComboPerfil->setCurrentIndex(caso.Tipo_Perfil);
    // Called even though the combos may have done it already: when the case has the same effort
    // and type as the form, their signals don't fire.
    montaCampos();
    // The copy lets the force be moved for display without touching the caller's case.
    DesignCase c = caso;
    // A compression case's force of the effective width is its design force.
    if (c.Tipo_Esforco == Esforco::Compressao && c.Nd == 0 && c.Nd_E > 0) {
        // With Nd = 0 and Nd_E = 500, the form shows 500 as Nd and leaves the annex E field empty.
        // This undoes what salva does when it stores such a case.
        c.Nd = c.Nd_E;
        c.Nd_E = 0;
    }
    for (Campo& campo : campos_) {
        const double v = *campoDoCaso(c, campo.nome);
        // A design force of 0 is shown as an empty field, that is, as not informed. A zero in a
        // required field is written out.
        campo.edit->setText(campo.opcional && v == 0 ? QString() : texto(v));
    }
    ComboAco->setCurrentIndex(aco);
    const bool outro = aco == Acos::Outro;
    EditFy->setEnabled(outro);
    EditFu->setEnabled(outro);
    const auto mpa = [](double kNcm2) {
        QString t = QString::fromStdString(textoMPa(kNcm2));
        // The number is written with a point, which is changed to the locale's decimal mark to
        // look like the other fields.
        return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
    };
    EditFy->setText(outro ? mpa(caso.fy) : QString());
    EditFu->setText(outro ? mpa(caso.fu) : QString());
    // An answer other than Nao counts as going on with the shape, so a case where the question was
    // never answered has the box checked.
    CheckContinuar->setChecked(caso.Resposta_Esbeltez != Const::Nao);
    CheckMesa->setChecked(caso.Mesa_Comprimida != 2);
    EditNdE->setText(c.Nd_E > 0 ? texto(c.Nd_E) : QString());
    // Lowered before the call below, which is the one calculation for the whole loaded case.
    preenchendo_ = false;
    recalcula();
}

bool TVerificacaoDireta::colocaPerfil(const CatalogueEntry& perfil)
{
    DesignCase e;
    // The return value is ignored on purpose: choosing a shape is a way to fill section fields
    // that are still empty or refused. What could be read goes into e, and secaoDoCatalogo then
    // sets the section on it.
    leFormulario(e);
    if (!secaoDoCatalogo(e, perfil)) {
        showMessage(QStringLiteral("O perfil %1 não serve para o tipo de seção escolhido.")
                        .arg(QString::fromStdString(perfil.shape.designation)));
        return false;
    }
    preenchendo_ = true;
    for (Campo& c : campos_) {
        // A nonzero value always goes in, but a zero is written into an empty field alone. Text
        // that was refused and that the shape doesn't supply therefore stays as typed, still to be
        // corrected.
        if (daSecao(c.nome) && (*campoDoCaso(e, c.nome) != 0 || c.edit->text().trimmed().isEmpty()))
            c.edit->setText(texto(*campoDoCaso(e, c.nome)));
    }
    // Shows the name in full whichever way the shape was chosen: the catalogue window, the search
    // box or the list of passing shapes.
    EditBusca->setText(QString::fromStdString(perfil.shape.designation));
    preenchendo_ = false;
    recalcula();
    return true;
}

void TVerificacaoDireta::catalogoClick()
{
    const auto uso = usoDoCatalogo(ComboPerfil->currentIndex());
    if (!uso)
        return;
    // The form changes just when a shape comes back; colocaPerfil then checks that it fits the
    // section type.
    if (const CatalogueEntry* e = pickShape(reg_.state, reg_, *uso))
        colocaPerfil(*e);
}

bool TVerificacaoDireta::abre(const QString& caminho)
{
    const QString nome = QFileInfo(caminho).fileName();
    const LeituraCaso lido = leArquivoCaso(QFile::encodeName(caminho).toStdString(), nome.toStdString(),
                                           userDecimalSeparator());
    // Returns before touching anything, so a file that can't be read leaves the form, the title
    // and the current file name as they were.
    if (!lido.ok) {
        showMessage(QString::fromStdString(lido.erro));
        return false;
    }
    // From here on "Salvar" writes to this path without asking for a name.
    arquivo_ = caminho;
    setWindowTitle(QStringLiteral("Verificação direta — ") + nome);
    preencheFormulario(lido.caso, lido.aco);
    return true;
}

bool TVerificacaoDireta::salva(const QString& caminho)
{
    const QString nome = QFileInfo(caminho).fileName();
    DesignCase e;
    // A case is saved when the whole form is accepted, as refused fields would be missing from it.
    // The reading also refreshes the marks, so the user sees which ones to correct.
    if (!leFormulario(e)) {
        showMessage(QString::fromStdString(mensagemDeSalvar("há um campo recusado no formulário")));
        return false;
    }
    respostasPadrao(e);
    // The case file keeps a compression's design force as the force of the
    // effective width, which stands for Nd when no other is given.
    if (e.Tipo_Esforco == Esforco::Compressao && !(e.Nd_E > 0) && e.Nd > 0)
        e.Nd_E = e.Nd;
    // The text is made in full before the disk is touched, so a case that can't be written leaves
    // an existing file alone.
    const EscritaCaso escrita = escreveCaso(e);
    if (!escrita.ok) {
        showMessage(QString::fromStdString(escrita.erro));
        return false;
    }
    const Gravacao::Resultado gravado = gravaBytes(caminho, QByteArray::fromStdString(escrita.texto));
    if (!gravado.ok) {
        showMessage(QStringLiteral("Não foi possível salvar o caso \"%1\": %2.")
                        .arg(nome, QString::fromStdString(gravado.motivo)));
        return false;
    }
    // Set after the writing succeeds. A failed "Salvar como" keeps the earlier path, and the next
    // "Salvar" goes there.
    arquivo_ = caminho;
    setWindowTitle(QStringLiteral("Verificação direta — ") + nome);
    return true;
}

void TVerificacaoDireta::abrirClick()
{
    const QString caminho = escolheCasoParaAbrir(this);
    // An empty path means no file was chosen, and the form stays as it is.
    if (!caminho.isEmpty())
        abre(caminho);
}

void TVerificacaoDireta::salvarClick()
{
    // A form that was neither opened from a file nor saved yet has no path, so the first save asks
    // for one.
    if (arquivo_.isEmpty())
        salvarComoClick();
    else
        salva(arquivo_);
}

void TVerificacaoDireta::salvarComoClick()
{
    const QString caminho = escolheCasoParaSalvar(this);
    if (!caminho.isEmpty())
        salva(caminho);
}

void TVerificacaoDireta::perfisClick()
{
    DesignCase e;
    // The section fields are left out because each catalogue shape brings its own. The member
    // data, forces and steel must still be accepted, since every shape is checked with them.
    if (!leFormulario(e, true)) {
        showMessage(QStringLiteral("Corrija o campo recusado antes de procurar os perfis."));
        return;
    }
    TPerfisQueAtendem lista(e, this);
    // The signal arrives while exec is still running, so the form is filled and calculated before
    // the list closes. colocaPerfil takes the entry as it would from the catalogue.
    connect(&lista, &TPerfisQueAtendem::escolhido, this, [this](const CatalogueEntry* p) {
        if (p)
            colocaPerfil(*p);
    });
    lista.exec();
}

TVerificacaoDireta& janelaDireta(Windows& windows)
{
    // One window serves the whole program, looked up by the object name that the constructor sets;
    // the two strings must stay the same. A new one is handed to windows so that later calls get
    // it again, with its form as the user left it.
    if (auto* w = qobject_cast<TVerificacaoDireta*>(windows.find(QStringLiteral("TVerificacaoDireta"))))
        return *w;
    auto* w = new TVerificacaoDireta(windows);
    windows.adopt(w);
    return *w;
}
