#include "Perfil_Caixa_Flexao.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/FlexaoPropriedades.h"
#include "ui/kit/Numbers.h"

TPerfil_Caixao_Flexao::TPerfil_Caixao_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_Caixao_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil Caixão Soldado"),
                          DesenhoFlexao::Caixao, state, windows)
{
    dispoe(entradasDoTipo(TipoPerfil::Caixao_Soldado));
    // As the user types (not as the program writes or the window goes).
    for (const char* nome : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
        connect(findChild<QLineEdit*>(QLatin1String(nome)), &QLineEdit::textEdited, this,
                &TPerfil_Caixao_Flexao::preencheTorcao);
}

void TPerfil_Caixao_Flexao::preencheTorcao()
{
    const auto valor = [this](const char* nome, double vazio) {
        return readNumber(findChild<QLineEdit*>(QLatin1String(nome))->text()).value_or(vazio);
    };
    // A Edit1, B Edit2, tw Edit3, tf Edit4, e Edit5 (empty: not yet typed); It Edit6, rt Edit7.
    const TorcaoDasDimensoes t = Torcao_Caixao_Flexao(valor("Edit1", 0), valor("Edit2", 0), valor("Edit3", 0),
                                                      valor("Edit4", 0), valor("Edit5", -1));
    const auto mostra = [this](const char* nome, double v, QString& ultimo) {
        QLineEdit* edit = findChild<QLineEdit*>(QLatin1String(nome));
        if (!edit->text().isEmpty() && edit->text() != ultimo)
            return;  // typed by the user
        ultimo = v > 0 ? fmt3q(v) : QString();
        edit->setText(ultimo);
    };
    mostra("Edit6", t.It, textoIt_);
    mostra("Edit7", t.rt, textoRt_);
}

// The box shows its plastic moduli.
void TPerfil_Caixao_Flexao::passosProprios()
{
    const auto& g = dc.Perfil_Caixa_Flexao;
    mostraPropriedades(QStringLiteral("Zx = "), g.Zx, QStringLiteral("Zy = "), g.Zy);
}
