/*
 * Asks what to do after a result and turns the checked option into a call to preparaProcedimento,
 * which resets the main window and sets the stage. The option's position in the list, its button
 * id and the constants below are the same number, and that ties the text the user sees to the
 * procedure run. The window goes back to its first option after each OK, ready for its next
 * showing.
 */
#include "Escolha.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Flow.h"


namespace {
// These must follow the order of texts in the constructor, where the loop index becomes the button
// id: texts[1], another section, gets id 1, which is OutroPerfil.
constexpr int RetornarAoInicio = 0;
constexpr int OutroPerfil = 1;
constexpr int MesmoPerfil = 2;
}  // namespace

TEscolha1::TEscolha1(DesignCase& state, Windows& windows)
    : Window(QStringLiteral("TEscolha1"), state, windows)
{
    setWindowTitle(QStringLiteral("Escolha do próximo procedimento"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 22, 22, 16);
    auto* title = makeLabel(QStringLiteral("Label1"), QStringLiteral("O que deseja fazer?"));
    QFont big = title->font();
    big.setPixelSize(16);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    layout->addSpacing(12);

    RadioGroup1 = new QGroupBox(QStringLiteral(" Escolha "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    QFont bold = RadioGroup1->font();
    bold.setBold(true);
    RadioGroup1->setFont(bold);
    auto* items = new QVBoxLayout(RadioGroup1);
    // The group box only frames the options; this group holds their ids and, being exclusive by
    // default, keeps a single one checked.
    choice = new QButtonGroup(this);
    const QStringList texts = {
        QStringLiteral("Retornar ao início"),
        QStringLiteral("Escolher outro perfil sem alterar as condições do problema"),
        QStringLiteral("Alterar as condições do problema, mantendo o mesmo perfil"),
    };
    QFont normal = font();
    normal.setBold(false);  // set explicitly, or the items inherit the caption's bold
    for (int i = 0; i < texts.size(); ++i) {
        auto* radio = new QRadioButton(texts[i], RadioGroup1);
        radio->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        radio->setFont(normal);
        choice->addButton(radio, i);
        items->addWidget(radio);
    }
    // With one option checked from the start, checkedId() does not return -1, its value for no
    // selection.
    choice->button(RetornarAoInicio)->setChecked(true);
    layout->addWidget(RadioGroup1);

    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("OK"));
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(Button1);
    row->addStretch();
    layout->addSpacing(8);
    layout->addLayout(row);
    connect(Button1, &QPushButton::clicked, this, &TEscolha1::Button1Click);
}

void TEscolha1::Button1Click()
{
    // The main window is prepared before finish(), so its lists and stage are already set when the
    // caller waiting on this chooser resumes.
    switch (choice->checkedId()) {
    case RetornarAoInicio: preparaProcedimento(reg, Procedimento::RetornarAoInicio); break;
    case OutroPerfil: preparaProcedimento(reg, Procedimento::OutroPerfil); break;
    case MesmoPerfil: preparaProcedimento(reg, Procedimento::MesmoPerfil); break;
    default: break;
    }
    finish();
    // Reset only after the switch has read the choice; otherwise the previous answer would still
    // be checked at the next showing.
    choice->button(RetornarAoInicio)->setChecked(true);
}
