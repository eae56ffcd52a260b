// The table of section kinds against the entry rules: every entry of a
// row's window and property window is a field the rules know for that window,
// named as the state names it, in the order the rules check it, so that no
// typed or read value can go through unchecked.
#include <QtTest>

#include <string>
#include <vector>

#include "core/app/DesignCase.h"
#include "core/app/RegrasEntrada.h"
#include "core/sections/TipoPerfil.h"

class TiposPerfilTest : public QObject {
    Q_OBJECT
private slots:
    void camposTemRegras_data();
    void camposTemRegras();
};

void TiposPerfilTest::camposTemRegras_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<bool>("propriedades");
    const auto& linhas = tiposSecao();
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
        QTest::newRow(linhas[i].janela) << i << false;
        if (linhas[i].janelaPropriedades)
            QTest::newRow(linhas[i].janelaPropriedades) << i << true;
    }
}

void TiposPerfilTest::camposTemRegras()
{
    QFETCH(int, linha);
    QFETCH(bool, propriedades);
    const TipoSecao& s = tiposSecao()[static_cast<std::size_t>(linha)];
    const char* janela = propriedades ? s.janelaPropriedades : s.janela;
    const auto& campos = propriedades ? s.propriedades : s.campos;

    DesignCase dc;
    std::vector<std::string> nomes;
    for (const CampoSecao& c : campos) {
        const std::string nome = c.doGrupo ? std::string(s.nomeGrupo) + "." + c.chave : std::string(c.chave);
        // The member the row writes is the field of that name.
        QCOMPARE(nomeDoCampo(dc, &c.campo(dc)), nome);
        nomes.push_back(nome);
    }
    QCOMPARE(camposDaJanela(janela), nomes);
    QVERIFY(!nomes.empty());
}

QTEST_APPLESS_MAIN(TiposPerfilTest)
#include "TiposPerfilTest.moc"
