// The records of the checks, read directly: each row gives a section, the
// member's lengths and the steel, and no design case is seeded. The numbers
// are the worked ones of the routine tests on the state.
#include <QtTest>

#include <cmath>

#include "Secoes.h"
#include "core/app/UserDialogs.h"
#include "core/axial/Anexo_E.h"
#include "core/axial/Flambagem.h"
#include "core/axial/Tracao.h"
#include "core/flexure/Anexo_D.h"
#include "core/flexure/Cisalhamento.h"

Q_DECLARE_METATYPE(SecaoMomento)

namespace {
// Rolled I H 31, B 16.5, D 0.97, e 0.58 with table properties.
SecaoMomento iLaminado()
{
    SecaoMomento s;
    s.tipo = Perfil::H_Laminado;
    s.Ag = 49.7;
    s.Ix = 8581;
    s.Iy = 727;
    s.d = 31;
    s.h = 31 - 2 * 0.97;
    s.bf = 16.5;
    s.tf = 0.97;
    s.tw = 0.58;
    s.Wx = 553.6;
    s.Wy = 88.1;
    s.Zx = 615.4;
    s.Zy = 134.9;
    s.It = 13.2;
    return s;
}

// Welded box A 30, B 40, tw 1, tf 1.25, e 2, It 30000.
SecaoMomento caixao()
{
    SecaoMomento s;
    s.tipo = Perfil::Caixao_Soldado;
    s.Ag = 150;
    s.Ix = 36953.125;
    s.Iy = 17350;
    s.d = 40;
    s.h = 40 - 2 * 1.25;
    s.bf = 30;
    s.tf = 1.25;
    s.tw = 1;
    s.e = 2;
    s.It = 30000;
    s.Wx = 1847.65625;
    s.Wy = 17350.0 / 15;
    s.Zx = 2156.25;
    s.Zy = 2000;
    return s;
}

BarraMomento barra(double Lby, double Lbx = 0)
{
    BarraMomento b;
    b.fy = 25;
    b.Cb = 1;
    b.Lby = Lby;
    b.Lbx = Lbx;
    return b;
}

using EstadoDe = EstadoLimite (*)(const SecaoMomento&, const BarraMomento&);
}  // namespace

Q_DECLARE_METATYPE(EstadoDe)

class RegistrosTest : public QObject {
    Q_OBJECT
private slots:
    void estadoLimite_data();
    void estadoLimite();
    void semEstadoLimite();
    void momentoGovernante();
    void cisalhamento();
    void tracao();
    void flambagem();
    void larguraEfetiva();
};

void RegistrosTest::estadoLimite_data()
{
    QTest::addColumn<SecaoMomento>("secao");
    QTest::addColumn<double>("Lby");
    QTest::addColumn<EstadoDe>("estado");
    QTest::addColumn<int>("faixa");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("lambda_p");
    QTest::addColumn<double>("lambda_r");
    QTest::addColumn<double>("Mn");
    QTest::addColumn<double>("tol");

    const auto P = int(Faixa::Plastica), I = int(Faixa::Inelastica), E = int(Faixa::Elastica);
    const EstadoDe flt = FLT_X, flm = FLM_X, fla = FLA_X;
    QTest::newRow("rolled I, FLT x, Lby 150, plastic")
        << iLaminado() << 150.0 << flt << P << 39.220 << 50.112 << 177.905 << 15385.0 << 0.005;
    QTest::newRow("rolled I, FLT x, Lby 300, inelastic")
        << iLaminado() << 300.0 << flt << I << 78.439 << 50.112 << 177.905 << 13631.36 << 0.005;
    QTest::newRow("rolled I, FLT x, Lby 800, elastic")
        << iLaminado() << 800.0 << flt << E << 209.171 << 50.112 << 177.905 << 5988.69 << 0.005;
    QTest::newRow("rolled I, FLM x, plastic") << iLaminado() << 150.0 << flm << P << 8.5052 << 10.8815
                                              << 0.82 * std::sqrt(20500 / 13.5) << 15385.0 << 1e-4;
    QTest::newRow("rolled I, FLA x, plastic")
        << iLaminado() << 150.0 << fla << P << 50.1034 << 100.2247 << 160.3596 << 15385.0 << 1e-4;
    QTest::newRow("box, FLT x, Lby 500, plastic")
        << caixao() << 500.0 << flt << P << 500 / 10.7548 << 104.873 << 3399.694 << 53906.25 << 0.005;
    QTest::newRow("box, FLM x, plastic, λr below λp")
        << caixao() << 500.0 << flm << P << 24.0 << 32.072 << 24.022 << 53906.25 << 0.0005;
    QTest::newRow("box, FLA x, plastic")
        << caixao() << 500.0 << fla << P << 37.5 << 100.2247 << 160.3596 << 53906.25 << 1e-4;
}

void RegistrosTest::estadoLimite()
{
    QFETCH(SecaoMomento, secao);
    QFETCH(double, Lby);
    QFETCH(EstadoDe, estado);
    QFETCH(int, faixa);
    QFETCH(double, lambda);
    QFETCH(double, lambda_p);
    QFETCH(double, lambda_r);
    QFETCH(double, Mn);
    QFETCH(double, tol);

    const EstadoLimite r = estado(secao, barra(Lby));
    QVERIFY(r.avaliado);
    QVERIFY(r.faixa && r.lambda && r.lambda_p && r.lambda_r);
    QCOMPARE(int(*r.faixa), faixa);
    QCOMPARE_NEAR(*r.lambda, lambda, 0.001);
    QCOMPARE_NEAR(*r.lambda_p, lambda_p, 0.001);
    QCOMPARE_NEAR(*r.lambda_r, lambda_r, 0.001);
    QCOMPARE_NEAR(r.Mn, Mn, tol);
    // The elastic range alone has a critical moment or an effective section.
    QCOMPARE(r.faixa == Faixa::Elastica, r.Mcr.has_value() || r.secaoEfetiva.has_value());
    QVERIFY(r.mensagem.empty());
}

void RegistrosTest::semEstadoLimite()
{
    // The solid rectangle has no local buckling: not evaluated, Mn 0, no text.
    SecaoMomento s;
    s.tipo = Perfil::Retangular_Cheia;
    const EstadoLimite r = FLM_X(s, barra(100));
    QVERIFY(!r.avaliado);
    QCOMPARE(r.Mn, 0.0);
    QCOMPARE(int(r.texto), int(TextoIntervalo::Nenhum));
}

void RegistrosTest::momentoGovernante()
{
    // The same records as Momento_Resistente leaves in the state.
    const ResultadoMomento m = Calcula_Momento(iLaminado(), barra(300, 100));
    QCOMPARE_NEAR(m.Mnx, 13631.36, 0.005);  // FLT governs
    QCOMPARE(m.Mny, std::min({m.FLT_y.Mn, m.FLM_y.Mn, m.FLA_y.Mn}));

    DesignCase dc;
    Secoes::iLaminado(dc);
    dc.Lby = 300;
    dc.Lbx = 100;
    ScriptedUser ui(dc);
    Momento_Resistente(dc, ui);
    QVERIFY(dc.Registros.momento);
    QCOMPARE(dc.Registros.momento->Mnx, dc.Mnx);
    QCOMPARE(dc.Registros.momento->Mny, dc.Mny);
    QCOMPARE(dc.Registros.momento->FLT_x.Mn, m.FLT_x.Mn);
    QCOMPARE(QString::fromStdString(textoIntervalo(dc.Registros.momento->FLT_x, ',')),
             QString::fromStdString(dc.Intervalo_FLT_x));
}

void RegistrosTest::cisalhamento()
{
    // Box web h/tw = 37.5 with a = h: k = 9.34, plastic range; Aw = 2·37.5·1.
    const RegistroCisalhamento r = Cisalhamento_X(caixao(), 25, 37.5);
    QVERIFY(r.avaliado && r.metodoAlma && !r.aHAlta);
    QCOMPARE_NEAR(r.Aw, 75, 1e-12);
    QCOMPARE_NEAR(r.a_h, 1, 1e-12);
    QCOMPARE_NEAR(r.k, 9.34, 1e-12);
    QCOMPARE(int(*r.faixa), int(Faixa::Plastica));
    QCOMPARE_NEAR(r.Vpl, 0.6 * 75 * 25, 1e-9);
    QCOMPARE(r.Vn, r.Vpl);

    // The rectangle's plastic method: 0.67·Ag, no range.
    SecaoMomento s;
    s.tipo = Perfil::Retangular_Cheia;
    s.Ag = 60;
    const RegistroCisalhamento p = Cisalhamento_Y(s, 25, 0);
    QVERIFY(!p.metodoAlma && !p.faixa);
    QCOMPARE_NEAR(p.Vn, 0.6 * 0.67 * 60 * 25, 1e-9);
}

void RegistrosTest::tracao()
{
    const RegistroTracao r = Resistencia_Tracao(20, 16, 0.9, 25, 40);
    QCOMPARE_NEAR(r.Nn_esc, 450, 1e-9);
    QCOMPARE_NEAR(r.Ae, 14.4, 1e-12);
    QCOMPARE_NEAR(r.Nn_rup, 432, 1e-9);
}

void RegistrosTest::flambagem()
{
    // Ag 20, Iy 20 (ry 1), KL 150, curve c, Q 1, fy 25: the worked axis of
    // the compression test.
    const RegistroFlambagem r = Flambagem('y', 20, 20, 1, 150, 0.384, 1, 25);
    QCOMPARE_NEAR(r.lambda, 150, 1e-12);
    QCOMPARE_NEAR(r.lambdabar, 1.66738, 5e-6);
    QVERIFY(!r.abaixoDoLimite && r.beta && r.rho);
    QCOMPARE_NEAR(*r.beta, 0.79417, 5e-6);
    QCOMPARE_NEAR(*r.rho, 0.27358, 5e-6);

    const RegistroFlambagem curto = Flambagem('x', 20, 20, 1, 5, 0.384, 1, 25);
    QVERIFY(curto.abaixoDoLimite && !curto.rho);
}

void RegistrosTest::larguraEfetiva()
{
    // A welded web 60 × 0.5 (b/t 120 > 1.47·√(E/fy) = 42.09) of a section of
    // Ag 80 under 400 kN: every pass is kept, each from the last width.
    const ConstantesLargura c = constantesEnrijecido(false);
    const RegistroLargura r = Largura_Elemento(60, 0.5, 1, 80, 25, c, 400);
    QCOMPARE(int(r.desfecho), int(DesfechoLargura::Convergiu));
    QVERIFY(r.passos.size() >= 2);
    QCOMPARE(r.passos.front().Aef, 80.0);
    for (size_t i = 1; i < r.passos.size(); ++i) {
        const PassoLargura& p = r.passos[i];
        QCOMPARE(p.Aef, 80 - (60 - r.passos[i - 1].b_ef) * 0.5);
        QCOMPARE(p.f, 10 * 400 / p.Aef);
        QCOMPARE(p.b_ef, Largura_Efetiva(p.f, 0.5, 120, c));
    }
    QVERIFY(std::fabs(r.passos.back().b_ef - r.passos[r.passos.size() - 2].b_ef) <= 0.01);
    QCOMPARE(r.b_ef, r.passos.back().b_ef);

    // Not slender: no pass, the full width.
    const RegistroLargura cheia = Largura_Elemento(20, 0.5, 1, 80, 25, c, 400);
    QCOMPARE(int(cheia.desfecho), int(DesfechoLargura::NaoEsbelto));
    QVERIFY(cheia.passos.empty());
    QCOMPARE(cheia.b_ef, 20.0);
}

QTEST_GUILESS_MAIN(RegistrosTest)
#include "RegistrosTest.moc"
