// The curves of the charts: the member's points are the results of the
// calculations (and vertices of their curves), the range limits fall where
// the worked numbers put them, the curves do not jump there, and sampling
// leaves the user's state as it was.
#include <QtTest>

#include <cstring>
#include <functional>
#include <vector>

#include "ScriptedUser.h"
#include "Secoes.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/axial/Compressao.h"
#include "core/charts/Graficos.h"
#include "core/combined/Flexocompressao.h"
#include "core/combined/Flexotracao.h"
#include "core/flexure/Anexo_D.h"
#include "core/flexure/Cisalhamento.h"

namespace {

// A solid rectangle in compression (Q = 1): Ag 20, Ix/Ag 25, Iy/Ag 4, fy 25,
// curves b and c. With 300 cm about both axes it is the worked example:
// ρx 0.78454, λ̄y 1.66738, ρy 0.27358.
DesignCase comprimida(double Lx, double Ly)
{
    DesignCase dc;
    dc.Tipo_Esforco = Esforco::Compressao;
    dc.Tipo_Perfil = Perfil::Retangular_Cheia;
    dc.Ag = 20;
    dc.Ix = 500;
    dc.Iy = 80;
    dc.Kx = dc.Ky = 1;
    dc.Lx = Lx;
    dc.Ly = Ly;
    dc.fy = 25;
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
    return dc;
}

// The solid rectangle 20 × 10 of the moment tests.
void retanguloCheio(DesignCase& dc)
{
    dc.Tipo_Esforco = Esforco::Flexao;
    dc.Tipo_Perfil = Perfil::Retangular_Cheia;
    dc.fy = 25;
    dc.Cb = 1;
    dc.Ag = 200;
    dc.Ix = 20000.0 / 3;
    dc.Iy = 5000.0 / 3;
    dc.Perfil_Ret_Cheia_Flexao = {20, 10, 4580, 0, 1000, 500, 2000.0 / 3, 1000.0 / 3};
}

// The U with the slender web of the welded I (hw 96, e 0.5, B 20, D 2):
// FLA by Viga_Esbelta, which depends on Lby.
void uAlmaEsbelta(DesignCase& dc)
{
    Secoes::uLaminado(dc);
    auto& p = dc.Perfil_U_Flexao;
    p.H = 96;
    p.e = 0.5;
    p.B = 20;
    p.D = 2;
    p.Wx = 4579.4133;
    p.Zx = 5000;
    p.rt = 5.2;
}

// The circular tube of the bending-with-compression example.
DesignCase tuboFlexocomprimido(double L, double Nd)
{
    DesignCase dc;
    dc.Tipo_Esforco = Esforco::Flexocompressao;
    dc.Tipo_Perfil = Perfil::Tubular_Circular;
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
    dc.Nd = Nd;
    dc.Mdx = 6800;
    dc.Mdy = 2500;
    dc.Cmx = 0.85;
    dc.Cmy = 1;
    return dc;
}

bool contem(const std::vector<Ponto>& pontos, Ponto p)
{
    for (const Ponto& q : pontos) {
        if (q.x == p.x && q.y == p.y)
            return true;
    }
    return false;
}

const MomentosLb* amostra(const GraficoFLT& g, double Lb)
{
    for (const MomentosLb& m : g.curva) {
        if (m.Lb == Lb)
            return &m;
    }
    return nullptr;
}

// Everything of a state, to tell whether anything was written to it: its
// bytes (numbers, and where and how long every text is) and its texts.
struct Retrato {
    explicit Retrato(const DesignCase& dc) : bytes(sizeof(DesignCase))
    {
        std::memcpy(bytes.data(), static_cast<const void*>(&dc), sizeof(DesignCase));
        for (const std::string* t : textos(dc))
            conteudos.push_back(*t);
    }
    static std::vector<const std::string*> textos(const DesignCase& dc)
    {
        return {&dc.Intervalo_FLT_x, &dc.Intervalo_FLM_x, &dc.Intervalo_FLA_x, &dc.Intervalo_FLT_y,
                &dc.Intervalo_FLM_y, &dc.Intervalo_FLA_y, &dc.Intervalo_Vx, &dc.Intervalo_Vy,
                &dc.Sinal_Interacao, &dc.Estado_Limite_Tracao, &dc.Sinal_Tensoes, &dc.Sinal_Estabilidade};
    }
    bool operator==(const Retrato& o) const { return bytes == o.bytes && conteudos == o.conteudos; }
    std::vector<unsigned char> bytes;
    std::vector<std::string> conteudos;
};

}  // namespace

Q_DECLARE_METATYPE(std::function<void(DesignCase&)>)
Q_DECLARE_METATYPE(TrechoFLT)

class GraficosTest : public QObject {
    Q_OBJECT
private slots:
    void compressao_data();
    void compressao();
    void curvasDeFlambagem();
    void flexao_data();
    void flexao();
    void almaEsbeltaVariaComLb();
    void cisalhamento_data();
    void cisalhamento();
    void flexotracao();
    void flexocompressao();
    void flexocompressaoInstavel();
    void cargasNegativas();
    void estadoIntacto_data();
    void estadoIntacto();
};

// Compression: the member's points are the results, on their curves.

void GraficosTest::compressao_data()
{
    QTest::addColumn<double>("Lx");
    QTest::addColumn<double>("Ly");
    QTest::addColumn<double>("rhoX");  // worked
    QTest::addColumn<double>("rhoY");
    QTest::newRow("worked, 300 cm") << 300.0 << 300.0 << 0.78454 << 0.27358;
    // λ̄x = 0.0222 < 0.2: the user went on with the section, ρx = 1.
    QTest::newRow("very short about x") << 10.0 << 300.0 << 1.0 << 0.27358;
    // Ly 120 (ry 2) puts y at the same λ̄ 0.66695 as x, on curve c (by hand):
    // β 1.89868, ρ 0.73382.
    QTest::newRow("same λ̄, two curves") << 300.0 << 120.0 << 0.78454 << 0.73382;
}

void GraficosTest::compressao()
{
    QFETCH(double, Lx);
    QFETCH(double, Ly);
    QFETCH(double, rhoX);
    QFETCH(double, rhoY);
    const DesignCase dc = comprimida(Lx, Ly);
    DesignCase resultado = dc;
    ScriptedUser ui(resultado);
    Resistencia_Compressao(resultado, ui);

    const GraficoCompressao g = Grafico_Compressao(dc);
    QCOMPARE(g.membroX.x, resultado.lambdabar_x);
    QCOMPARE(g.membroX.y, resultado.rho_x);
    QCOMPARE(g.membroY.x, resultado.lambdabar_y);
    QCOMPARE(g.membroY.y, resultado.rho_y);
    QCOMPARE_NEAR(g.membroX.y, rhoX, 5e-6);
    QCOMPARE_NEAR(g.membroY.y, rhoY, 5e-6);

    QVERIFY(g.curvaX >= 0 && g.curvaY >= 0);
    QCOMPARE(g.curvas[g.curvaX].curva, 'b');
    QCOMPARE(g.curvas[g.curvaY].curva, 'c');
    QCOMPARE(g.curvas.size(), size_t(4));
    QVERIFY(contem(g.curvas[g.curvaX].pontos, g.membroX));
    QVERIFY(contem(g.curvas[g.curvaY].pontos, g.membroY));
}

void GraficosTest::curvasDeFlambagem()
{
    const GraficoCompressao g = Grafico_Compressao(comprimida(300, 300));
    QCOMPARE(g.lambdabarMax, 3.0);
    const char nomes[] = {'a', 'b', 'c', 'd'};
    std::vector<double> emUm;
    for (int i = 0; i < 4; ++i) {
        const CurvaFlambagem& c = g.curvas[i];
        QCOMPARE(c.curva, nomes[i]);
        QCOMPARE(c.pontos.front().x, 0.0);
        QCOMPARE_NEAR(c.pontos.back().x, 3.0, 1e-9);
        double anterior = 2;
        double maisPerto = 10;
        double rhoEmUm = 0;
        for (const Ponto& p : c.pontos) {
            // 1 up to 0.2 (the below-threshold rule), falling after it.
            if (p.x < 0.2)
                QCOMPARE(p.y, 1.0);
            QVERIFY2(p.y <= anterior + 1e-15, qPrintable(QStringLiteral("curve %1 rises at %2").arg(c.curva).arg(p.x)));
            anterior = p.y;
            if (std::abs(p.x - 1) < maisPerto) {
                maisPerto = std::abs(p.x - 1);
                rhoEmUm = p.y;
            }
        }
        emUm.push_back(rhoEmUm);
    }
    // The curves in their order, a the highest.
    QVERIFY(emUm[0] > emUm[1] && emUm[1] > emUm[2] && emUm[2] > emUm[3]);
}

// Bending: the member's values, the ranges and their limits.

void GraficosTest::flexao_data()
{
    QTest::addColumn<std::function<void(DesignCase&)>>("secao");
    QTest::addColumn<double>("Lb");
    QTest::addColumn<char>("eixo");
    QTest::addColumn<double>("MnFLT");     // worked (0: not worked, compared with the core only)
    QTest::addColumn<TrechoFLT>("trecho");  // of the member's Lb
    QTest::addColumn<double>("limiteP");   // start of the inelastic range, cm (0: none checked)
    QTest::addColumn<double>("limiteR");   // start of the elastic range, cm

    // Rolled I, worked: ry 3.82462, λp 50.112, λr 177.905, so the ranges
    // change at 191.66 and 680.42 cm.
    const auto i = [](DesignCase& dc) { Secoes::iLaminado(dc); dc.Lbx = 150; };
    QTest::newRow("rolled I, Lby 150, plastic") << std::function<void(DesignCase&)>(i) << 150.0 << 'x' << 15385.0
                                                << TrechoFLT::Plastico << 191.66 << 680.42;
    QTest::newRow("rolled I, Lby 300, inelastic") << std::function<void(DesignCase&)>(i) << 300.0 << 'x'
                                                  << 13631.36 << TrechoFLT::Inelastico << 191.66 << 680.42;
    QTest::newRow("rolled I, Lby 800, elastic") << std::function<void(DesignCase&)>(i) << 800.0 << 'x' << 5988.69
                                                << TrechoFLT::Elastico << 191.66 << 680.42;
    // U, worked: ry 1.58693, λr 200.672 (318.45 cm); λp 50.112 (79.52 cm).
    const auto u = [](DesignCase& dc) { Secoes::uLaminado(dc); dc.Lbx = 150; };
    QTest::newRow("U, Lby 150, inelastic") << std::function<void(DesignCase&)>(u) << 150.0 << 'x' << 3300.86
                                           << TrechoFLT::Inelastico << 79.52 << 318.45;
    // Box, worked: ry 10.7548, λp 104.873, λr 3399.694; the products by
    // hand in full precision: 1127.894 and 36563.17 cm.
    const auto caixa = [](DesignCase& dc) { Secoes::caixao(dc); dc.Lbx = 500; };
    QTest::newRow("box about x, Lby 500, plastic") << std::function<void(DesignCase&)>(caixa) << 500.0 << 'x'
                                                   << 53906.25 << TrechoFLT::Plastico << 1127.894 << 36563.17;
    QTest::newRow("box about x, Lby 2000, inelastic") << std::function<void(DesignCase&)>(caixa) << 2000.0 << 'x'
                                                      << 53193.44 << TrechoFLT::Inelastico << 1127.894 << 36563.17;
    QTest::newRow("box about y, Lbx 500") << std::function<void(DesignCase&)>(caixa) << 500.0 << 'y' << 0.0
                                          << TrechoFLT::Plastico << 0.0 << 0.0;
    // Solid rectangle of the moment tests, by hand: ry 2.88675, λ 103.92 >
    // λp 102.02 (294.52 cm).
    QTest::newRow("solid rectangle, Lby 300") << std::function<void(DesignCase&)>(retanguloCheio) << 300.0 << 'x'
                                              << 0.0 << TrechoFLT::Inelastico << 294.52 << 0.0;
    // Double angles, worked: Lby 200 gives Mcr 34391.55 > Mr 1232.5: Mr.
    QTest::newRow("double angles, Lby 200") << std::function<void(DesignCase&)>(Secoes::cantoneiraDupla) << 200.0
                                            << 'x' << 1232.5 << TrechoFLT::Mr << 0.0 << 0.0;
}

void GraficosTest::flexao()
{
    QFETCH(std::function<void(DesignCase&)>, secao);
    QFETCH(double, Lb);
    QFETCH(char, eixo);
    QFETCH(double, MnFLT);
    QFETCH(TrechoFLT, trecho);
    QFETCH(double, limiteP);
    QFETCH(double, limiteR);

    DesignCase dc;
    secao(dc);
    (eixo == 'x' ? dc.Lby : dc.Lbx) = Lb;
    DesignCase resultado = dc;
    ScriptedUser ui(resultado);
    Momento_Resistente(resultado, ui);

    const GraficoFlexao g = Grafico_Flexao(dc);
    const GraficoFLT* curva = nullptr;
    for (const GraficoFLT& c : g.curvas) {
        if (c.eixo == eixo)
            curva = &c;
    }
    QVERIFY(curva);

    // The member: the results window's values, a vertex of the curves.
    const bool x = eixo == 'x';
    QCOMPARE(curva->membro.Lb, Lb);
    QCOMPARE(curva->membro.FLT, x ? resultado.Mn_FLT_x : resultado.Mn_FLT_y);
    QCOMPARE(curva->membro.FLM, x ? resultado.Mn_FLM_x : resultado.Mn_FLM_y);
    QCOMPARE(curva->membro.FLA, x ? resultado.Mn_FLA_x : resultado.Mn_FLA_y);
    QCOMPARE(curva->membro.phiMn, Const::deCalculo(x ? resultado.Mnx : resultado.Mny));
    if (MnFLT != 0)
        QCOMPARE_NEAR(curva->membro.FLT, MnFLT, 0.005);
    const MomentosLb* vertice = amostra(*curva, Lb);
    QVERIFY(vertice);
    QCOMPARE(vertice->FLT, curva->membro.FLT);

    // The ranges cover 0 to LbMax, in order, and the member's is the one
    // its range text names.
    QVERIFY(!curva->trechos.empty());
    QCOMPARE(curva->trechos.front().inicio, 0.0);
    QCOMPARE(curva->trechos.back().fim, curva->LbMax);
    QVERIFY(curva->LbMax >= 1.2 * Lb);
    const Trecho* doMembro = nullptr;
    for (size_t k = 0; k < curva->trechos.size(); ++k) {
        const Trecho& t = curva->trechos[k];
        if (k > 0)
            QCOMPARE(t.inicio, curva->trechos[k - 1].fim);
        if (Lb >= t.inicio && Lb < t.fim)
            doMembro = &t;
    }
    QVERIFY(doMembro);
    QCOMPARE(doMembro->trecho, trecho);
    for (const Trecho& t : curva->trechos) {
        if (t.trecho == TrechoFLT::Inelastico && limiteP != 0)
            QCOMPARE_NEAR(t.inicio, limiteP, 0.01);
        if (t.trecho == TrechoFLT::Elastico && limiteR != 0)
            QCOMPARE_NEAR(t.inicio, limiteR, 0.1);
    }

    // No jump at a limit: the samples on both sides of it agree (to the
    // standard's rounded 0.707 = 1/√2 at λr, exactly at λp).
    for (size_t k = 1; k < curva->trechos.size(); ++k) {
        const double limite = curva->trechos[k].inicio;
        const auto depois = std::find_if(curva->curva.begin(), curva->curva.end(),
                                         [&](const MomentosLb& m) { return m.Lb == limite; });
        QVERIFY(depois != curva->curva.begin() && depois != curva->curva.end());
        const MomentosLb& antes = *(depois - 1);
        QVERIFY(limite - antes.Lb <= 1e-9 * limite);
        const double tolerancia = curva->trechos[k].trecho == TrechoFLT::Elastico ? 5e-4 : 1e-9;
        QVERIFY2(std::abs(depois->FLT - antes.FLT) <= tolerancia * antes.FLT,
                 qPrintable(QStringLiteral("jump at %1 cm: %2 to %3").arg(limite).arg(antes.FLT, 0, 'g', 12)
                                .arg(depois->FLT, 0, 'g', 12)));
    }
}

void GraficosTest::almaEsbeltaVariaComLb()
{
    // The slender web's moment is Viga_Esbelta's, which falls with Lby: a
    // curve, not a line. Worked: 107053.59 at Lby 300.
    DesignCase dc;
    uAlmaEsbelta(dc);
    dc.Lby = 300;
    dc.Lbx = 100;
    const GraficoFlexao g = Grafico_Flexao(dc);
    QCOMPARE(g.curvas.size(), size_t(1));
    const GraficoFLT& c = g.curvas.front();
    QCOMPARE_NEAR(c.membro.FLA, 107053.59, 0.005);
    QVERIFY(c.curva.front().FLA > c.membro.FLA);
    QVERIFY(c.curva.back().FLA < c.membro.FLA);
    // About y there is no lateral-torsional check: values only.
    QCOMPARE(g.valores.size(), size_t(1));
    QCOMPARE(g.valores.front().eixo, 'y');
}

// Shear.

void GraficosTest::cisalhamento_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("Vn");         // worked nominal (0: not worked)
    QTest::addColumn<double>("lambda_p");   // worked (0: not worked)
    QTest::addColumn<double>("lambda_r");
    QTest::addColumn<bool>("aHAlta");       // a/h too large for the member itself
    QTest::addColumn<double>("fimCurva");   // where a/h becomes too large (0: not within the chart)
    // Welded web h 60, tw 0.5, a 60, worked: k 9.34, λ 120, inelastic.
    QTest::newRow("h 60, a 60, inelastic") << 60.0 << 60.0 << 354.434 << 94.516 << 122.520 << false << 0.0;
    // h 120 (λ 240), a 400: a/h 3.33 > 3, allowed below h/tw 260 only.
    QTest::newRow("h 120, a 400: curve ends at 260") << 120.0 << 400.0 << 0.0 << 0.0 << 0.0 << false << 260.0;
    // h 150 (λ 300), a 500, worked: the message, and no resistance.
    QTest::newRow("h 150, a 500: a/h too large") << 150.0 << 500.0 << 0.0 << 0.0 << 0.0 << true << 0.0;
}

void GraficosTest::cisalhamento()
{
    QFETCH(double, h);
    QFETCH(double, a);
    QFETCH(double, Vn);
    QFETCH(double, lambda_p);
    QFETCH(double, lambda_r);
    QFETCH(bool, aHAlta);
    QFETCH(double, fimCurva);
    DesignCase dc;
    dc.Tipo_Esforco = Esforco::Cisalhamento;
    dc.Tipo_Perfil = Perfil::H_Soldado;
    dc.fy = 25;
    dc.a = a;
    dc.Perfil_H_Soldado_Flexao.h = h;
    dc.Perfil_H_Soldado_Flexao.tw = 0.5;
    dc.Perfil_H_Soldado_Flexao.bf = 20;
    dc.Perfil_H_Soldado_Flexao.tf = 1.25;
    DesignCase resultado = dc;
    ScriptedUser ui(resultado);
    const double VnX = Cisalhamento_X(resultado, ui);
    const double VnY = Cisalhamento_Y(resultado, ui);

    const GraficoCisalhamento g = Grafico_Cisalhamento(dc);
    QCOMPARE(g.x.Vn, VnX);
    QCOMPARE(g.y.Vn, VnY);
    // Along y the flanges yield: no curve.
    QVERIFY(!g.y.alma);
    QVERIFY(g.y.curva.empty());
    QCOMPARE(g.x.aHAlta, aHAlta);
    if (aHAlta) {
        QCOMPARE(g.x.Vn, 0.0);
        QVERIFY(g.x.curva.empty());
        return;
    }
    QVERIFY(g.x.alma);
    if (Vn != 0)
        QCOMPARE_NEAR(g.x.Vn, Vn, 0.0005);
    if (lambda_p != 0) {
        QCOMPARE_NEAR(g.x.lambda_p, lambda_p, 0.0005);
        QCOMPARE_NEAR(g.x.lambda_r, lambda_r, 0.0005);
    }
    QVERIFY(contem(g.x.curva, {h / 0.5, VnX}));

    // Plastic up to λp, and no jump there; the step at λr is the standard's
    // own (1.28·(λp/λr)² against λp/λr: 1.3 % lower beyond it).
    auto valorEm = [&](double l) {
        for (const Ponto& p : g.x.curva) {
            if (p.x == l)
                return p.y;
        }
        return -1.0;
    };
    const double infinito = std::numeric_limits<double>::infinity();
    const double emP = valorEm(g.x.lambda_p);
    const double depoisDeP = valorEm(std::nextafter(g.x.lambda_p, infinito));
    QCOMPARE(emP, g.x.Vpl);
    QVERIFY(depoisDeP > 0 && std::abs(depoisDeP - emP) <= 1e-9 * emP);
    const double emR = valorEm(g.x.lambda_r);
    const double depoisDeR = valorEm(std::nextafter(g.x.lambda_r, infinito));
    QVERIFY(emR > 0 && depoisDeR > 0);
    QCOMPARE_NEAR(depoisDeR / emR, 1.28 * 1.08 / 1.40, 1e-9);

    if (fimCurva != 0) {
        QVERIFY(g.x.fimCurva >= fimCurva && g.x.fimCurva < fimCurva + g.x.lambdaMax / 100);
        QVERIFY(g.x.curva.back().x < fimCurva);
    } else {
        QCOMPARE(g.x.fimCurva, g.x.lambdaMax);
    }
}

// Combined actions.

void GraficosTest::flexotracao()
{
    // Worked: rolled I, Lby 150, An 45: φt·Nn 1118.25, φb·Mnx 13846.5,
    // φb·Mny 3035.25; 500/1118.25 + 5000/13846.5 + 500/3035.25 = 0.97296.
    DesignCase dc;
    Secoes::iLaminado(dc);
    dc.Tipo_Esforco = Esforco::Flexotracao;
    dc.Lby = dc.Lbx = 150;
    dc.fu = 40;
    dc.Ct = 0.9;
    dc.An = 45;
    dc.Nd = 500;
    dc.Mdx = 5000;
    dc.Mdy = 500;
    DesignCase resultado = dc;
    ScriptedUser ui(resultado);
    Calcula_Flexotracao(resultado, ui);

    const TermosInteracao t = Grafico_Flexotracao(dc).interacao;
    QVERIFY(t.calculada);
    QCOMPARE(t.valor, resultado.Interacao);
    QCOMPARE(t.sinal, std::string(" < "));
    QCOMPARE_NEAR(t.N, 500 / 1118.25, 1e-12);
    QCOMPARE_NEAR(t.Mx, 5000 / 13846.5, 1e-12);
    QCOMPARE_NEAR(t.My, 500 / 3035.25, 1e-12);
    // Added as the check adds them.
    QCOMPARE(t.N + t.Mx + t.My, t.valor);
}

void GraficosTest::flexocompressao()
{
    // By hand (the combined tests): φc·Nn 450, φb·Mn 13846.5 about both
    // axes; 50/450 + 6800/13846.5 + 2500/13846.5 = 0.78276. Stability:
    // 50/123.11 + 0.85·6800/(0.93907·13846.5) + 2500/(0.61916·13846.5)
    // = 1.14227.
    const DesignCase dc = tuboFlexocomprimido(300, 50);
    DesignCase resultado = dc;
    ScriptedUser ui(resultado);
    Calcula_Flexocompressao(resultado, ui);

    const GraficoFlexocompressao g = Grafico_Flexocompressao(dc);
    QVERIFY(!g.abandonado);
    QVERIFY(g.tensoes.calculada && g.estabilidade.calculada);
    QCOMPARE(g.tensoes.valor, resultado.Interacao);
    QCOMPARE(g.estabilidade.valor, resultado.Interacao_Est);
    QCOMPARE(g.tensoes.sinal, std::string(" < "));
    QCOMPARE(g.estabilidade.sinal, std::string(" > "));
    QCOMPARE_NEAR(g.tensoes.N, 50.0 / 450, 1e-12);
    QCOMPARE_NEAR(g.tensoes.Mx, 6800 / 13846.5, 1e-12);
    QCOMPARE_NEAR(g.tensoes.My, 2500 / 13846.5, 1e-12);
    QCOMPARE(g.tensoes.N + g.tensoes.Mx + g.tensoes.My, g.tensoes.valor);
    QCOMPARE(g.estabilidade.N, 50 / resultado.phiNn_est);
    QCOMPARE_NEAR(g.estabilidade.Mx, 0.85 * 6800 / (resultado.Reducao_Nex * 13846.5), 1e-12);
    QCOMPARE_NEAR(g.estabilidade.My, 2500 / (resultado.Reducao_Ney * 13846.5), 1e-12);
    QCOMPARE_NEAR(g.estabilidade.N + g.estabilidade.Mx + g.estabilidade.My, g.estabilidade.valor, 1e-12);
    QCOMPARE_NEAR(g.estabilidade.valor, 1.14227, 2e-5);

    // The amplification: the member's points are the results, the one about
    // x a vertex of the line, which starts at 1 and ends in instability at
    // Nd = 0.73·Ne.
    QCOMPARE(g.membroX.x, resultado.Nd / resultado.Nex);
    QCOMPARE(g.membroX.y, resultado.Reducao_Nex);
    QCOMPARE(g.membroY.x, resultado.Nd / resultado.Ney);
    QCOMPARE(g.membroY.y, resultado.Reducao_Ney);
    QVERIFY(contem(g.reducao, g.membroX));
    QCOMPARE(g.reducao.front().x, 0.0);
    QCOMPARE(g.reducao.front().y, 1.0);
    QCOMPARE_NEAR(g.inicioInstavel, 0.73, 1e-9);
    QCOMPARE(g.razaoMax, 1.0);
    QCOMPARE_NEAR(g.reducao.back().x, 1.0, 1e-12);
}

void GraficosTest::flexocompressaoInstavel()
{
    // Nd 200 ≥ 0.73·Ney = 131.29: unstable about y; the stress interaction
    // still has its value, the stability one none.
    const GraficoFlexocompressao g = Grafico_Flexocompressao(tuboFlexocomprimido(300, 200));
    QVERIFY(g.instavelY && !g.instavelX);
    QVERIFY(g.tensoes.calculada);
    QVERIFY(!g.estabilidade.calculada);
    QVERIFY(g.membroY.x > g.inicioInstavel);
    QVERIFY(g.membroY.y < 0);
    // The chart reaches past the member.
    QVERIFY(g.razaoMax >= g.membroY.x);
    QVERIFY(g.reducao.back().x >= g.membroY.x);
}

void GraficosTest::cargasNegativas()
{
    // A compressive force and hogging moments typed with a minus sign act
    // as their magnitudes: the same bars and points as the positive loads.
    DesignCase negativas = tuboFlexocomprimido(300, -50);
    negativas.Mdx = -6800;
    negativas.Mdy = -2500;
    const GraficoFlexocompressao n = Grafico_Flexocompressao(negativas);
    const GraficoFlexocompressao p = Grafico_Flexocompressao(tuboFlexocomprimido(300, 50));
    QCOMPARE(n.tensoes.valor, p.tensoes.valor);
    QCOMPARE(n.tensoes.N, p.tensoes.N);
    QCOMPARE(n.tensoes.Mx, p.tensoes.Mx);
    QCOMPARE(n.estabilidade.My, p.estabilidade.My);
    QCOMPARE(n.membroX.x, p.membroX.x);
    QCOMPARE(n.membroY.y, p.membroY.y);
    QVERIFY(n.membroX.x > 0);
    QVERIFY(contem(n.reducao, n.membroX));
}

// Sampling writes nothing to the user's state.

void GraficosTest::estadoIntacto_data()
{
    QTest::addColumn<std::function<void(DesignCase&)>>("preparo");
    // Texts long enough to live apart from the state, with results of an
    // earlier run, as the results windows leave them.
    QTest::newRow("compression, very short") << std::function<void(DesignCase&)>([](DesignCase& dc) {
        dc = comprimida(10, 300);
        dc.rho_x = 0.5;
    });
    QTest::newRow("bending, box") << std::function<void(DesignCase&)>([](DesignCase& dc) {
        Secoes::caixao(dc);
        dc.Lby = dc.Lbx = 500;
        dc.Intervalo_FLT_x = "a range text long enough to live on the heap";
    });
    QTest::newRow("bending, double angles") << std::function<void(DesignCase&)>(Secoes::cantoneiraDupla);
    QTest::newRow("shear, a/h too large") << std::function<void(DesignCase&)>([](DesignCase& dc) {
        dc.Tipo_Esforco = Esforco::Cisalhamento;
        dc.Tipo_Perfil = Perfil::H_Soldado;
        dc.fy = 25;
        dc.a = 500;
        dc.Perfil_H_Soldado_Flexao.h = 150;
        dc.Perfil_H_Soldado_Flexao.tw = 0.5;
        dc.Intervalo_Vx = "lr < l = 120,00 < lt";
    });
    QTest::newRow("bending with tension") << std::function<void(DesignCase&)>([](DesignCase& dc) {
        Secoes::iLaminado(dc);
        dc.Tipo_Esforco = Esforco::Flexotracao;
        dc.Lby = dc.Lbx = 150;
        dc.fu = 40;
        dc.Ct = 0.9;
        dc.An = 45;
        dc.Nd = 500;
        dc.Mdx = 5000;
        dc.Estado_Limite_Tracao = "E.L. de Escoamento da Seção Bruta";
    });
    QTest::newRow("bending with compression") << std::function<void(DesignCase&)>([](DesignCase& dc) {
        dc = tuboFlexocomprimido(300, 50);
        dc.Sinal_Tensoes = " < ";
    });
}

void GraficosTest::estadoIntacto()
{
    QFETCH(std::function<void(DesignCase&)>, preparo);
    DesignCase dc;
    preparo(dc);
    const Retrato antes(dc);
    switch (dc.Tipo_Esforco) {
    case Esforco::Compressao: Grafico_Compressao(dc); break;
    case Esforco::Flexao: Grafico_Flexao(dc); break;
    case Esforco::Cisalhamento: Grafico_Cisalhamento(dc); break;
    case Esforco::Flexotracao: Grafico_Flexotracao(dc); break;
    default: Grafico_Flexocompressao(dc); break;
    }
    QVERIFY(Retrato(dc) == antes);
}

QTEST_GUILESS_MAIN(GraficosTest)
#include "GraficosTest.moc"
