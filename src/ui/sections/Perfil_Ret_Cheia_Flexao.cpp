#include "Perfil_Ret_Cheia_Flexao.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/FlexaoPropriedades.h"
#include "ui/kit/Numbers.h"

TPerfil_Retangular_Cheio_Flexao::TPerfil_Retangular_Cheio_Flexao(DesignCase& state, Windows& windows)
    : TPerfil_H_La_Flexao(QStringLiteral("TPerfil_Retangular_Cheio_Flexao"),
                          QStringLiteral("Dados do Perfil - Perfil de Seção Retangular Cheia"),
                          DesenhoFlexao::Retangular_Cheio, state, windows)
{
    dispoe(entradasDoTipo(TipoPerfil::Retangular_Cheia));
    // As the user types (not as the program writes or the window goes).
    for (const char* nome : {"Edit1", "Edit2"})
        connect(findChild<QLineEdit*>(QLatin1String(nome)), &QLineEdit::textEdited, this,
                &TPerfil_Retangular_Cheio_Flexao::preencheTorcao);
}

void TPerfil_Retangular_Cheio_Flexao::preencheTorcao()
{
    const auto valor = [this](const char* nome) {
        return readNumber(findChild<QLineEdit*>(QLatin1String(nome))->text()).value_or(0);
    };
    // H Edit1, B Edit2; It Edit3, rt Edit4.
    const TorcaoDasDimensoes t = Torcao_Ret_Cheia_Flexao(valor("Edit1"), valor("Edit2"));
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

void TPerfil_Retangular_Cheio_Flexao::passosProprios()
{
    const auto& g = dc.Perfil_Ret_Cheia_Flexao;
    mostraPropriedades(QStringLiteral("Wx = "), g.Wx, QStringLiteral("Wy = "), g.Wy);
}
