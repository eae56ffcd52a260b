// "Perfis que atendem": the lightest W that carries a load, against hand
// checks, and the list itself: every shape listed as passing passes when it
// is checked on its own, and none lighter than the first does.
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "core/app/DesignCase.h"
#include "core/catalogue/Catalogue.h"
#include "core/results/Dimensionamento.h"
#include "core/results/VerificacaoDireta.h"

namespace {
// MR-250, a member braced every 10 cm: a short column (ρ = 1) and a beam
// with no lateral-torsional buckling (Lb = 0), so that the resistance is
// the section's own: 0,9·Ag·fy and 0,9·Zx·fy for a compact shape.
DesignCase base(int esforco)
{
    DesignCase c;
    c.Tipo_Esforco = esforco;
    c.Tipo_Perfil = Perfil::H_Laminado;
    c.fy = 25;
    c.fu = 40;
    c.Kx = c.Ky = 1;
    c.Lx = c.Ly = 10;
    c.Cb = 1;
    c.Lbx = c.Lby = 0;
    return c;
}

const PerfilAvaliado* primeiroQueAtende(const std::vector<PerfilAvaliado>& lista)
{
    const auto it = std::find_if(lista.begin(), lista.end(), [](const PerfilAvaliado& p) { return p.atende; });
    return it == lista.end() ? nullptr : &*it;
}
}  // namespace

class DimensionamentoTest : public QObject {
    Q_OBJECT
private slots:
    void maisLeve_data();
    void maisLeve();
    void listaCoerente_data();
    void listaCoerente();
    void semSolicitacao();
    void linha();
    void casoSemPerfil();
    void cantoneiraNosEixosPrincipais();
};

void DimensionamentoTest::maisLeve_data()
{
    QTest::addColumn<int>("edicao");
    QTest::addColumn<int>("esforco");
    QTest::addColumn<double>("Nd");
    QTest::addColumn<double>("Mdx");
    QTest::addColumn<QString>("perfil");
    QTest::addColumn<QString>("governa");
    const int e1986 = static_cast<int>(Edicoes::N1986), e2008 = static_cast<int>(Edicoes::N2008);
    // Ag ≥ 300 / (0,9·25) = 13,3 cm²: the lightest W of all (16,60 cm²).
    QTest::newRow("compression 1986, Nd 300") << e1986 << Esforco::Compressao << 300.0 << 0.0 << "W 150 x 13,0"
                                              << "flambagem em torno de";
    // Ag ≥ 44,4 cm²: W 200 x 35,9 has 45,72; every lighter W less than 44,4.
    QTest::newRow("compression 1986, Nd 1000") << e1986 << Esforco::Compressao << 1000.0 << 0.0 << "W 200 x 35,9"
                                               << "flambagem em torno de";
    // Zx ≥ 5000 / (0,9·25) = 222 cm³: W 310 x 21,0 (291,9, bf/2tf = 8,9 < 10,9);
    // W 250 x 17,9 (211) and W 200 x 19,3 (191) fall short.
    QTest::newRow("bending 1986, Mdx 5000") << e1986 << Esforco::Flexao << 0.0 << 5000.0 << "W 310 x 21,0" << "em torno de X";
    // Zx ≥ 444 cm³: W 360 x 32,9 (547,6 cm³, 42,08 cm²); W 310 x 28,3 has 411,9.
    QTest::newRow("bending 1986, Mdx 10000") << e1986 << Esforco::Flexao << 0.0 << 10000.0 << "W 360 x 32,9"
                                             << "em torno de X";
    // 2008: χ = 0,658^(λ0²) ≈ 0,999 at K·L = 10 cm, Nc,Rd = χ·Ag·fy/1,10:
    // Ag ≥ 1000·1,10/(0,999·25) = 44,0 cm², W 200 x 35,9 again (0,96).
    QTest::newRow("compression 2008, Nd 1000") << e2008 << Esforco::Compressao << 1000.0 << 0.0 << "W 200 x 35,9"
                                               << "flambagem";
    // Ag ≥ 300·1,10/25 = 13,2 cm²: W 150 x 13,0.
    QTest::newRow("compression 2008, Nd 300") << e2008 << Esforco::Compressao << 300.0 << 0.0 << "W 150 x 13,0"
                                              << "flambagem";
    // MRd = Zx·fy/1,10 with Lb = 0: Zx ≥ 5000·1,10/25 = 220 cm³, W 310 x 21,0
    // (291,9; 1,50·Wx·fy/1,10 is larger); W 250 x 17,9 has 211.
    QTest::newRow("bending 2008, Mdx 5000") << e2008 << Esforco::Flexao << 0.0 << 5000.0 << "W 310 x 21,0"
                                            << "em torno de X";
    // Zx ≥ 440 cm³: W 360 x 32,9 (547,6); W 310 x 28,3 has 411,9.
    QTest::newRow("bending 2008, Mdx 10000") << e2008 << Esforco::Flexao << 0.0 << 10000.0 << "W 360 x 32,9"
                                             << "em torno de X";
}

void DimensionamentoTest::maisLeve()
{
    QFETCH(int, edicao);
    QFETCH(int, esforco);
    QFETCH(double, Nd);
    QFETCH(double, Mdx);
    QFETCH(QString, perfil);
    QFETCH(QString, governa);
    DesignCase c = base(esforco);
    c.Nd = Nd;
    c.Mdx = Mdx;
    const std::vector<PerfilAvaliado> lista = dimensiona(c, Series::W, ',', static_cast<Edicoes>(edicao));
    QCOMPARE(lista.size(), std::size_t{103});
    const PerfilAvaliado* p = primeiroQueAtende(lista);
    QVERIFY(p);
    QCOMPARE(QString::fromStdString(p->perfil->shape.designation), perfil);
    QVERIFY(p->razao.razao <= 1.0);
    QVERIFY2(QString::fromStdString(p->razao.estadoLimite).contains(governa), p->razao.estadoLimite.c_str());
}

void DimensionamentoTest::listaCoerente_data()
{
    QTest::addColumn<int>("edicao");
    QTest::addColumn<int>("esforco");
    QTest::addColumn<double>("Ly");
    QTest::addColumn<double>("Nd");
    QTest::addColumn<double>("Mdx");
    for (const Edicoes e : {Edicoes::N1986, Edicoes::N2008, Edicoes::Ambas}) {
        const QByteArray n = e == Edicoes::N1986 ? "1986" : e == Edicoes::N2008 ? "2008" : "both";
        QTest::newRow("compression, Ly 300, " + n) << static_cast<int>(e) << Esforco::Compressao << 300.0 << 800.0
                                                  << 0.0;
        QTest::newRow("bending with compression, L 300, " + n)
            << static_cast<int>(e) << Esforco::Flexocompressao << 300.0 << 300.0 << 8000.0;
    }
}

void DimensionamentoTest::listaCoerente()
{
    QFETCH(int, edicao);
    QFETCH(int, esforco);
    QFETCH(double, Ly);
    QFETCH(double, Nd);
    QFETCH(double, Mdx);
    DesignCase c = base(esforco);
    c.Lx = c.Ly = c.Lbx = c.Lby = Ly;
    c.Cmx = c.Cmy = 0.85;
    c.Nd = Nd;
    c.Mdx = Mdx;
    c.Mdy = esforco == Esforco::Flexocompressao ? 1000 : 0;
    const Edicoes edicoes = static_cast<Edicoes>(edicao);
    const std::vector<PerfilAvaliado> lista = dimensiona(c, Series::W, ',', edicoes);
    const PerfilAvaliado* primeiro = primeiroQueAtende(lista);
    QVERIFY(primeiro);
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const PerfilAvaliado& p = lista[i];
        if (i > 0)
            QVERIFY(lista[i - 1].perfil->properties.mass <= p.perfil->properties.mass);
        // Each shape on its own, as the direct window checks it.
        DesignCase so = c;
        QVERIFY(secaoDoCatalogo(so, *p.perfil));
        const CasoDireto d = verificaDireto(so, ',', false, true);
        const RazaoGovernante g = razaoGovernante(d.verificado);
        const bool atende1986 = d.verificado.ok && g.comparada && g.razao <= 1.0 && d.verificado.resultado.satisfeito();
        const bool atende2008 = d.e2008.ok && d.e2008.comparada && d.e2008.razao <= 1.0;
        const bool atende = edicoes == Edicoes::N1986 ? atende1986
            : edicoes == Edicoes::N2008              ? atende2008
                                                     : atende1986 && atende2008;
        QCOMPARE(p.atende, atende);
        if (p.perfil->properties.mass < primeiro->perfil->properties.mass)
            QVERIFY2(!atende, p.perfil->shape.designation.c_str());
    }
}

void DimensionamentoTest::semSolicitacao()
{
    const std::vector<PerfilAvaliado> lista = dimensiona(base(Esforco::Compressao), Series::W, ',');
    QVERIFY(!primeiroQueAtende(lista));
    QVERIFY(lista.front().calculado);
    QVERIFY(!lista.front().razao.comparada);
}

void DimensionamentoTest::linha()
{
    DesignCase c = base(Esforco::Compressao);
    c.Nd = 300;
    const std::vector<PerfilAvaliado> lista = dimensiona(c, Series::W, ',');
    const PerfilAvaliado* p = primeiroQueAtende(lista);
    QVERIFY(p);
    // 300 / (0,9 · 16,601 · 25) = 0,80
    QCOMPARE(QString::fromStdString(linhaDimensionamento(*p, ',')),
             QStringLiteral("W 150 x 13,0  13,0 kg/m  0,80  ") + QString::fromStdString(p->razao.estadoLimite));
}

void DimensionamentoTest::casoSemPerfil()
{
    const PedidoDimensionamento ok = leCasoSemPerfil(
        R"({"formato": "tarvena-caso", "versao": 1, "Tipo_Esforco": 1, "Tipo_Perfil": 1, "aco": "MR-250",
            "fy": 25.0, "fu": 40.0, "Kx": 1.0, "Lx": 400.0, "Ky": 1.0, "Ly": 200.0, "Nd": 500.0,
            "Perfil_H_Soldado": {"d": 40.0, "h": 37.5, "bf": 20.0, "tf": 1.25, "tw": 0.5}})",
        "a.tarvena", ',');
    QVERIFY2(ok.ok, ok.erro.c_str());
    QCOMPARE(ok.caso.Nd, 500.0);
    QCOMPARE(ok.caso.Ly, 200.0);
    QCOMPARE(ok.caso.Perfil_H_Soldado.d, 0.0);
    const PedidoDimensionamento ruim = leCasoSemPerfil(
        R"({"formato": "tarvena-caso", "versao": 1, "Tipo_Esforco": 1, "aco": "MR-250", "fy": 25.0,
            "fu": 40.0, "Kx": 1.0, "Lx": -4.0, "Ky": 1.0, "Ly": 200.0})",
        "b.tarvena", ',');
    QVERIFY(!ruim.ok);
    QCOMPARE(QString::fromStdString(ruim.erro),
             QStringLiteral("Não foi possível ler o caso \"b.tarvena\": O comprimento de flambagem no eixo X deve "
                            "ser maior que 0."));
}

// A single angle picked from the catalogue buckles about its minor
// principal axis: L 50,8 x 4,76 at KL = 150 cm, MR-250. By hand: Iz = 4,729,
// A = 4,697, rz = 1,0034, λ = 149,49, λ̄ = 1,6617, curve c: ρ = 0,2751,
// φc·Nn = 0,9·0,2751·4,697·25 = 29,07 kN (the geometric Iy = 11,40 would give
// 53,73 kN, on the unsafe side).
void DimensionamentoTest::cantoneiraNosEixosPrincipais()
{
    DesignCase c = base(Esforco::Compressao);
    c.Tipo_Perfil = Perfil::Cantoneira_Abas_Iguais;
    c.Lx = c.Ly = 150;
    const CatalogueEntry* L = findShape("L 50,8 x 4,76");
    QVERIFY(L);
    QVERIFY(secaoDoCatalogo(c, *L));
    QCOMPARE(c.Ix, L->properties.Iw);
    QCOMPARE(c.Iy, L->properties.Iz);
    const CasoDireto d = verificaDireto(c, ',', false);
    QVERIFY2(d.verificado.ok, d.verificado.erro.c_str());
    QVERIFY2(std::fabs(d.verificado.caso.Nn_y - 29.07) < 0.01, qPrintable(QString::number(d.verificado.caso.Nn_y)));
    QVERIFY(std::fabs(d.verificado.caso.ry - 1.0034) < 1e-4);
}

QTEST_GUILESS_MAIN(DimensionamentoTest)
#include "DimensionamentoTest.moc"
