#include "Perfil_Circ_Flexao.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/FlexaoPropriedades.h"
#include "ui/kit/Numbers.h"

TPerfil_Circular_Flexao::TPerfil_Circular_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_Circular_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil Tubular Circular"),
                          DesenhoFlexao::Circular, state, windows)
{
    dispoe(entradasDoTipo(TipoPerfil::Tubular_Circular));
    // As the user types (not as the program writes or the window goes).
    for (const char* nome : {"Edit1", "Edit2"})
        connect(findChild<QLineEdit*>(QLatin1String(nome)), &QLineEdit::textEdited, this,
                &TPerfil_Circular_Flexao::preencheTorcao);
}

void TPerfil_Circular_Flexao::preencheTorcao()
{
    const auto valor = [this](const char* nome) {
        return readNumber(findChild<QLineEdit*>(QLatin1String(nome))->text()).value_or(0);
    };
    // R Edit1, e Edit2; It Edit3, rt Edit4.
    const TorcaoDasDimensoes t = Torcao_Circ_Flexao(valor("Edit1"), valor("Edit2"));
    const auto mostra = [this](const char* nome, double v, QString& ultimo) {
        QLineEdit* edit = findChild<QLineEdit*>(QLatin1String(nome));
        if (!edit->text().isEmpty() && edit->text() != ultimo)
            return;  // typed by the user
        ultimo = v > 0 ? fmt3q(v) : QString();
        edit->setText(ultimo);
    };
    mostra("Edit3", t.It, textoIt_);
    mostra("Edit4", t.rt, textoRt_);
}

void TPerfil_Circular_Flexao::passosProprios()
{
    const auto& g = dc.Perfil_Circ_Flexao;
    mostraPropriedades(QStringLiteral("Wx = "), g.Wx, QStringLiteral("Wy = "), g.Wy);
}
