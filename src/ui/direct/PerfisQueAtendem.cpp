/*
 * Tries the catalogue shapes of the chosen families on a copy of the caller's case and lists how
 * they fare. procura fills lista_ by running dimensiona for each chosen family, sorts it and calls
 * mostra, which turns it into rows and a summary line. Changing the family or the edition searches
 * again, while the check box just redraws from lista_. usa sends the entry of the current row
 * through the escolhido signal and closes the dialog.
 */
#include "PerfisQueAtendem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/app/Format.h"
#include "core/sections/TipoPerfil.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/Numbers.h"

namespace {
// The families a section type takes from the catalogue.
std::vector<Series> familiasDoTipo(int tipo)
{
    // Equal and unequal angles share the one series L. A type with no catalogue family gives an
    // empty list, and the search then finds nothing.
    switch (familiaCatalogo(tipo)) {
    case FamiliaCatalogo::LaminadoI: return {Series::W, Series::HP, Series::I};
    case FamiliaCatalogo::U: return {Series::U};
    case FamiliaCatalogo::CantoneiraIguais:
    case FamiliaCatalogo::CantoneiraDesiguais: return {Series::L};
    case FamiliaCatalogo::Nenhuma: break;
    }
    return {};
}
}  // namespace

// The case is copied into entrada_, so later changes to the caller's form don't reach a search
// made from this dialog. The families are fixed here by the section type and stay the same while
// the dialog lives.
TPerfisQueAtendem::TPerfisQueAtendem(const DesignCase& entrada, QWidget* parent)
    : QDialog(parent), entrada_(entrada), familias_(familiasDoTipo(entrada.Tipo_Perfil))
{
    setObjectName(QStringLiteral("TPerfisQueAtendem"));
    setWindowTitle(QStringLiteral("Perfis que atendem"));
    setSizeGripEnabled(true);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    ComboFamilia = new QComboBox(this);
    ComboFamilia->setObjectName(QStringLiteral("ComboFamilia"));
    for (Series s : familias_)
        ComboFamilia->addItem(QString::fromUtf8(seriesName(s)));
    if (familias_.size() > 1)
        ComboFamilia->addItem(QStringLiteral("Todas"));
    auto* rotulo = new QLabel(QStringLiteral("&Família:"), this);
    rotulo->setBuddy(ComboFamilia);
    topo->addWidget(rotulo);
    topo->addWidget(ComboFamilia);
    ComboNorma = new QComboBox(this);
    ComboNorma->setObjectName(QStringLiteral("ComboNorma"));
    // The order of these items is the order of the edicoes array in procura, which is indexed by
    // the current item.
    ComboNorma->addItems({QStringLiteral("NBR 8800:1986"), QStringLiteral("NBR 8800:2008"),
                          QStringLiteral("As duas")});
    auto* rotuloNorma = new QLabel(QStringLiteral("&Norma:"), this);
    rotuloNorma->setBuddy(ComboNorma);
    topo->addWidget(rotuloNorma);
    topo->addWidget(ComboNorma);
    topo->addStretch();
    CheckNaoAtendem = new QCheckBox(QStringLiteral("Mostrar os que &não atendem"), this);
    CheckNaoAtendem->setObjectName(QStringLiteral("CheckNaoAtendem"));
    CheckNaoAtendem->setChecked(true);
    topo->addWidget(CheckNaoAtendem);
    raiz->addLayout(topo);

    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setUniformRowHeights(true);
    Lista->setHeaderLabels({QStringLiteral("Perfil"), QStringLiteral("Massa (kg/m)"), QStringLiteral("Razão"),
                            QStringLiteral("Verificação"), QStringLiteral("Governa")});
    Lista->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    raiz->addWidget(Lista, 1);
    LabelResumo = new QLabel(this);
    LabelResumo->setObjectName(QStringLiteral("LabelResumo"));
    LabelResumo->setWordWrap(true);
    raiz->addWidget(LabelResumo);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BotaoUsar = new QPushButton(QStringLiteral("&Usar perfil"), this);
    BotaoUsar->setObjectName(QStringLiteral("BotaoUsar"));
    BotaoUsar->setDefault(true);
    BotaoFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BotaoFechar->setObjectName(QStringLiteral("BotaoFechar"));
    BotaoFechar->setAutoDefault(false);
    botoes->addWidget(BotaoUsar);
    botoes->addWidget(BotaoFechar);
    raiz->addLayout(botoes);

    // The signals are connected after the combos are filled, so adding the items starts no search.
    // The constructor makes the first one itself as its last step.
    connect(ComboFamilia, qOverload<int>(&QComboBox::currentIndexChanged), this, &TPerfisQueAtendem::procura);
    connect(ComboNorma, qOverload<int>(&QComboBox::currentIndexChanged), this, &TPerfisQueAtendem::procura);
    connect(CheckNaoAtendem, &QCheckBox::toggled, this, &TPerfisQueAtendem::mostra);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, &TPerfisQueAtendem::usa);
    // Clearing or refilling the list changes the current row as well, so the button follows it
    // without being told by mostra alone.
    connect(Lista, &QTreeWidget::currentItemChanged, this,
            [this] { BotaoUsar->setEnabled(Lista->currentItem() != nullptr); });
    connect(BotaoUsar, &QPushButton::clicked, this, &TPerfisQueAtendem::usa);
    connect(BotaoFechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 520);
    procura();
}

void TPerfisQueAtendem::procura()
{
    lista_.clear();
    const int i = ComboFamilia->currentIndex();
    std::vector<Series> escolhidas;
    // The index is tested for -1 before the cast to an unsigned type. Both -1 and the index of
    // "Todas" fall through to the whole family list, which is empty when the type has none.
    if (i >= 0 && static_cast<std::size_t>(i) < familias_.size())
        escolhidas = {familias_[static_cast<std::size_t>(i)]};
    else
        escolhidas = familias_;
    const char sep = userDecimalSeparator();
    guarded([&] {
        for (Series s : escolhidas) {
            const Edicoes edicoes[] = {Edicoes::N1986, Edicoes::N2008, Edicoes::Ambas};
            // std::max turns the -1 of a combo without a selection into 0, the 1986 edition.
            // Results are appended family by family, so if guarded stops the loop, the families
            // already finished are still sorted and shown.
            std::vector<PerfilAvaliado> l = dimensiona(entrada_, s, sep, edicoes[std::max(0, ComboNorma->currentIndex())]);
            lista_.insert(lista_.end(), l.begin(), l.end());
        }
    });
    // The passing ones first, each part from the lightest.
    std::stable_sort(lista_.begin(), lista_.end(), [](const PerfilAvaliado& a, const PerfilAvaliado& b) {
        // A failing shape of 20 kg/m thus comes after a passing one of 32.7 kg/m. Shapes equal in
        // both respects keep the order dimensiona gave them, because the sort is stable.
        if (a.atende != b.atende)
            return a.atende;
        return a.perfil->properties.mass < b.perfil->properties.mass;
    });
    mostra();
}

void TPerfisQueAtendem::mostra()
{
    Lista->clear();
    const char sep = userDecimalSeparator();
    int atendem = 0;
    bool semForca = false;
    for (const PerfilAvaliado& p : lista_) {
        // The counting comes before the filter, so shapes hidden by the check box are still in the
        // "%1 de %2" summary.
        if (p.atende)
            ++atendem;
        // Calculated without a comparison means there was no design force to divide by the
        // resistance.
        if (p.calculado && !p.razao.comparada)
            semForca = true;
        if (!p.atende && !CheckNaoAtendem->isChecked())
            continue;
        auto* item = new QTreeWidgetItem(Lista);
        item->setText(0, QString::fromStdString(p.perfil->shape.designation));
        item->setText(1, QString::fromStdString(formatFixed(p.perfil->properties.mass, 1, sep)));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The ratio and its limit state are written when a comparison was made. A shape that was
        // not calculated puts its error in the last column instead, and one calculated without a
        // force leaves both cells empty.
        if (p.calculado && p.razao.comparada) {
            item->setText(2, QString::fromStdString(fmt2(p.razao.razao, sep)));
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            item->setText(4, QString::fromStdString(p.razao.estadoLimite));
        } else if (!p.calculado) {
            item->setText(4, QString::fromStdString(p.erro));
        }
        // "Não atende" needs a real comparison; a shape that failed to calculate or had no force
        // gets a dash. The colour has two cases, so the dash is red as well.
        item->setText(3, p.atende ? QStringLiteral("Atende")
                                  : p.calculado && p.razao.comparada ? QStringLiteral("Não atende")
                                                                     : QStringLiteral("—"));
        item->setForeground(3, p.atende ? QColor(0x2e, 0x7d, 0x32) : QColor(0xc6, 0x28, 0x28));
        // The row carries the entry's address rather than its position in lista_, because hidden
        // rows make the two orders differ. usa gets the pointer back from the same role.
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<const void*>(p.perfil)));
    }
    // One shape calculated without a comparison is enough to replace the count with this message.
    if (semForca)
        LabelResumo->setText(QStringLiteral("Solicitação de cálculo não informada: nenhum perfil pode ser "
                                            "verificado."));
    else
        LabelResumo->setText(QStringLiteral("%1 de %2 perfis atendem.").arg(atendem).arg(lista_.size()));
    // Selects the first row, the lightest passing shape when there is one, so Enter on the default
    // button takes it.
    if (Lista->topLevelItemCount() > 0)
        Lista->setCurrentItem(Lista->topLevelItem(0));
    BotaoUsar->setEnabled(Lista->currentItem() != nullptr);
}

void TPerfisQueAtendem::usa()
{
    QTreeWidgetItem* item = Lista->currentItem();
    if (!item)
        return;
    // The signal goes out before accept, so a directly connected slot runs while the dialog is
    // still open.
    emit escolhido(static_cast<const CatalogueEntry*>(item->data(0, Qt::UserRole).value<const void*>()));
    accept();
}
