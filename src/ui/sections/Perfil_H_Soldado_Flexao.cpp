#include "Perfil_H_Soldado_Flexao.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/FlexaoPropriedades.h"
#include "ui/kit/Numbers.h"

TPerfil_H_Sol_Flexao::TPerfil_H_Sol_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_H_Sol_Flexao"),
                          QStringLiteral("Dados do Perfil: Perfil \"H\" ou \"I\" soldado"),
                          DesenhoFlexao::H_Soldado, state, windows)
{
    acrescenta(QStringLiteral("Label15"), QStringLiteral("Edit14"));
    dispoe(entradasDoTipo(TipoPerfil::H_Soldado));
    // As the user types (not as the program writes or the window goes).
    for (const char* nome : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
        connect(findChild<QLineEdit*>(QLatin1String(nome)), &QLineEdit::textEdited, this,
                &TPerfil_H_Sol_Flexao::preencheTorcao);
}

void TPerfil_H_Sol_Flexao::preencheTorcao()
{
    const auto valor = [this](const char* nome) {
        return readNumber(findChild<QLineEdit*>(QLatin1String(nome))->text()).value_or(0.0);
    };
    // d Edit1, h Edit2, tw Edit3, bf Edit4, tf Edit5; It Edit6, rt Edit7.
    const TorcaoDasDimensoes t =
        Torcao_H_Soldado_Flexao(valor("Edit1"), valor("Edit2"), valor("Edit4"), valor("Edit5"), valor("Edit3"));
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

void TPerfil_H_Sol_Flexao::passosProprios()
{
    const auto& g = dc.Perfil_H_Soldado_Flexao;
    mostraPropriedades(QStringLiteral("Wx = "), g.Wx, QStringLiteral("Wy = "), g.Wy);
}
