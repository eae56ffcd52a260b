// The complete checks: tension or compression resistance, moment resistance
// and interaction, from the section and loads in the state.
#include <QtTest>

#include "ScriptedUser.h"
#include "Secoes.h"
#include "core/app/DesignCase.h"
#include "core/combined/Flexocompressao.h"
#include "core/combined/Flexotracao.h"

namespace {
bool near(double actual, double expected, double halfUnit) { return std::abs(actual - expected) <= halfUnit; }

// The rolled I of the moment-strength examples (Lby 150: Mnx 15385).
void perfilLaminado(DesignCase& dc)
{
    Secoes::iLaminado(dc);
    dc.Lby = 150;
    dc.Lbx = 150;
}

// A circular tube (Q = 1, Mnx = Mny = 15385) with the properties of the
// compression example: rho_x 0.78454, rho_y 0.27358, Nn_y 123.11 kN.
void tubo(DesignCase& dc, double L)
{
    dc.Tipo_Esforco = 5;
    dc.Tipo_Perfil = 10;
    dc.Perfil_Circ_Flexao.R = 10;
    dc.Perfil_Circ_Flexao.e = 0.5;
    dc.Perfil_Circ_Flexao.Zx = 615.4;
    dc.Perfil_Circ_Flexao.Wx = 500;
    dc.Ag = 20;
    dc.Ix = 500;
    dc.Iy = 80;
    dc.Kx = dc.Ky = 1;
    dc.Lx = dc.Ly = L;
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
    dc.fy = 25;
    dc.Nd = 50;
    dc.Mdx = 6800;
    dc.Mdy = 2500;
    dc.Cmx = 0.85;
    dc.Cmy = 1;
}
}  // namespace

class CombinadosTest : public QObject {
    Q_OBJECT
private slots:
    void flexotracaoPerfilLaminado();
    void flexocompressaoTubo();
    void flexocompressaoPerfilAbandonado();
};

void CombinadosTest::flexotracaoPerfilLaminado()
{
    DesignCase dc;
    perfilLaminado(dc);
    dc.Tipo_Esforco = 4;
    dc.fu = 40;
    dc.Ct = 0.9;
    dc.An = 45;
    dc.Nd = 500;
    dc.Mdx = 5000;
    dc.Mdy = 500;
    ScriptedUser ui(dc);
    QCOMPARE(Calcula_Flexotracao(dc, ui), Verificacao::Calculada);
    QVERIFY(near(dc.Mnx, 15385, 1e-6));
    QVERIFY(near(dc.Mny, 3372.5, 1e-6));
    QVERIFY(near(dc.phiNn, 1118.25, 1e-9));
    QVERIFY(near(dc.Interacao, 0.97296, 5e-6));
    QCOMPARE(dc.Sinal_Interacao, std::string(" < "));
}

void CombinadosTest::flexocompressaoTubo()
{
    // By hand: phiNn = 0.9·Ag·fy = 450; λ̄x 0.666950, λ̄y 1.667376;
    // Nex 1124.04, Ney 179.85; Interacao 50/450 + 9300/13846.5 = 0.78276;
    // Interacao_Est 50/123.11 + 0.85·6800/(0.93907·13846.5)
    // + 2500/(0.61916·13846.5) = 1.14227.
    DesignCase dc;
    tubo(dc, 300);
    ScriptedUser ui(dc);
    const ResultadoFlexocompressao r = Calcula_Flexocompressao(dc, ui);
    QVERIFY(!r.abandonado);
    QVERIFY(near(dc.rho_x, 0.78454, 5e-6));
    QVERIFY(near(dc.rho_y, 0.27358, 5e-6));
    QVERIFY(near(dc.phiNn, 450, 1e-9));
    QVERIFY(near(dc.phiNn_est, 123.11, 5e-3));
    QVERIFY(near(dc.Nex, 1124.04, 5e-3));
    QVERIFY(near(dc.Ney, 179.85, 5e-3));
    QVERIFY(near(dc.Interacao, 0.78276, 5e-6));
    QVERIFY(near(dc.Interacao_Est, 1.14227, 2e-5));
    QVERIFY(ui.messages.empty());
}

void CombinadosTest::flexocompressaoPerfilAbandonado()
{
    // A very short member: the warning about x, and the user gives the
    // section up. Nothing is checked with what another section left.
    DesignCase dc;
    tubo(dc, 10);
    dc.Interacao = 0.5;
    dc.Sinal_Tensoes = " < ";
    ScriptedUser ui(dc);
    ui.yesNoAnswers = {false};
    const ResultadoFlexocompressao r = Calcula_Flexocompressao(dc, ui);
    QVERIFY(r.abandonado);
    QCOMPARE(ui.declines, 1);
    QCOMPARE(ui.messages.size(), size_t(1));
    QCOMPARE(dc.Interacao, 0.5);
    QCOMPARE(dc.Mnx, 0.0);
}

QTEST_GUILESS_MAIN(CombinadosTest)
#include "CombinadosTest.moc"
