// The net area belongs to its section: the tension check refuses An ≤ 0 and
// An above Ag, and "Dados Adicionais" is asked again when the section changes.
#include <QtTest>

#include "ScriptedUser.h"
#include "core/app/DesignCase.h"
#include "core/axial/Tracao.h"

Q_DECLARE_METATYPE(PedidoAn)

class AreaLiquidaTest : public QObject {
    Q_OBJECT
private slots:
    void verificacao_data();
    void verificacao();
    void quandoPedir_data();
    void quandoPedir();
    void recusaPedeDeNovo();
};

void AreaLiquidaTest::verificacao_data()
{
    QTest::addColumn<double>("Ag");
    QTest::addColumn<double>("An");
    QTest::addColumn<QString>("message");  // empty: computed
    QTest::addColumn<double>("Nn_rup");

    // fy 25, fu 40, Ct 0.9.
    QTest::newRow("worked: Ag 10, An 8") << 10.0 << 8.0 << QString() << 216.0;
    QTest::newRow("An equal to Ag") << 9.29 << 9.29 << QString() << 0.75 * 0.9 * 9.29 * 40;
    QTest::newRow("single angle after a rolled I: An 12 above Ag 9.29")
        << 9.29 << 12.0
        << "A área líquida An = 12,00 cm² deve ser maior que zero e no máximo igual à área bruta "
           "Ag = 9,29 cm²." << -1.0;
    QTest::newRow("An 0") << 10.0 << 0.0
        << "A área líquida An = 0,00 cm² deve ser maior que zero e no máximo igual à área bruta "
           "Ag = 10,00 cm²." << -1.0;
    QTest::newRow("An negative") << 10.0 << -10.0
        << "A área líquida An = -10,00 cm² deve ser maior que zero e no máximo igual à área bruta "
           "Ag = 10,00 cm²." << -1.0;
}

void AreaLiquidaTest::verificacao()
{
    QFETCH(double, Ag);
    QFETCH(double, An);
    QFETCH(QString, message);
    QFETCH(double, Nn_rup);

    DesignCase dc;
    dc.Tipo_Esforco = Esforco::Tracao;
    dc.Ag = Ag;
    dc.An = An;
    dc.Ct = 0.9;
    dc.fy = 25;
    dc.fu = 40;
    dc.Secao_do_An = SecaoAn::Atual;
    // Results of an earlier run, which a refusal leaves alone.
    dc.Nn_esc = dc.Ae = dc.Nn_rup = -1;
    ScriptedUser ui(dc);

    const bool calculada = Calcula_Tracao(dc, ui);

    QCOMPARE(calculada, message.isEmpty());
    QCOMPARE(ui.messages.size(), message.isEmpty() ? size_t(0) : size_t(1));
    if (!message.isEmpty())
        QCOMPARE(QString::fromStdString(ui.messages.front()), message);
    QVERIFY(qAbs(dc.Nn_rup - Nn_rup) < 1e-9);
    QCOMPARE(dc.Nn_esc, calculada ? 0.9 * Ag * 25 : -1.0);
    QCOMPARE(dc.Ae, calculada ? 0.9 * An : -1.0);
}

// Rows: where it is asked from, the effort, the stage, Ct, which section An
// was given for → whether the dialog is shown, and which section An belongs
// to afterwards (the dialog answered when shown).
void AreaLiquidaTest::quandoPedir_data()
{
    QTest::addColumn<PedidoAn>("quando");
    QTest::addColumn<int>("esforco");
    QTest::addColumn<int>("etapa");
    QTest::addColumn<double>("Ct");
    QTest::addColumn<int>("antes");
    QTest::addColumn<bool>("mostra");
    QTest::addColumn<int>("depois");

    const auto fim = PedidoAn::FimDoPerfil;
    const auto esforco = PedidoAn::Esforco;
    using namespace SecaoAn;
    // The first tension problem: asked in the chain, the section then comes
    // and keeps it.
    QTest::newRow("chain, first tension problem") << esforco << Esforco::Tracao << 0 << 0.0 << PorVir << true << PorVir;
    QTest::newRow("its section entered") << fim << Esforco::Tracao << 2 << 0.9 << PorVir << false << Atual;
    QTest::newRow("Ct 0 typed: asked after the section") << fim << Esforco::Tracao << 2 << 0.0 << PorVir << true << Atual;
    // A later tension problem: the chain leaves it to the section.
    QTest::newRow("chain, later problem") << esforco << Esforco::Flexotracao << 1 << 0.9 << Atual << false << Atual;
    QTest::newRow("another section for it") << fim << Esforco::Tracao << 2 << 0.9 << Atual << true << Atual;
    QTest::newRow("after a section of another effort") << fim << Esforco::Flexotracao << 2 << 0.9 << Anterior << true
                                                       << Atual;
    // A section entered for another effort leaves An behind.
    QTest::newRow("compression section entered") << fim << Esforco::Compressao << 2 << 0.9 << Atual << false
                                                 << Anterior;
    QTest::newRow("bending section entered") << fim << Esforco::Flexao << 2 << 0.9 << PorVir << false << Anterior;
    // The section kept (stage 3).
    QTest::newRow("kept section, An its own") << esforco << Esforco::Tracao << 3 << 0.9 << Atual << false << Atual;
    QTest::newRow("kept section, An of another") << esforco << Esforco::Tracao << 3 << 0.9 << Anterior << true
                                                 << Atual;
    QTest::newRow("kept section, Ct 0") << esforco << Esforco::Flexotracao << 3 << 0.0 << Atual << true << Atual;
    QTest::newRow("kept section, compression") << esforco << Esforco::Compressao << 3 << 0.9 << Anterior << false
                                               << Anterior;
}

void AreaLiquidaTest::quandoPedir()
{
    QFETCH(PedidoAn, quando);
    QFETCH(int, esforco);
    QFETCH(int, etapa);
    QFETCH(double, Ct);
    QFETCH(int, antes);
    QFETCH(bool, mostra);
    QFETCH(int, depois);

    DesignCase dc;
    dc.Tipo_Esforco = esforco;
    dc.Etapa = etapa;
    dc.Ct = Ct;
    dc.Secao_do_An = antes;
    const bool mostrou = Precisa_Dados_Adicionais(dc, quando);
    if (mostrou)
        Dados_Adicionais_Informados(dc, quando);
    QCOMPARE(mostrou, mostra);
    QCOMPARE(dc.Secao_do_An, depois);
}

// A refused net area is asked again for the kept section.
void AreaLiquidaTest::recusaPedeDeNovo()
{
    DesignCase dc;
    dc.Tipo_Esforco = Esforco::Tracao;
    dc.Ag = 9.29;
    dc.Ct = 0.9;
    dc.An = 12;
    dc.Secao_do_An = SecaoAn::Atual;
    ScriptedUser ui(dc);
    QVERIFY(!Calcula_Tracao(dc, ui));
    dc.Etapa = 3;
    QVERIFY(Precisa_Dados_Adicionais(dc, PedidoAn::Esforco));
}

QTEST_GUILESS_MAIN(AreaLiquidaTest)
#include "AreaLiquidaTest.moc"
