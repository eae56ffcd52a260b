// Loads by magnitude: a design force or moment typed with a minus sign (a
// hogging moment, a compressive force) is checked as the positive one, with
// the same values, signs and messages.
#include <QtTest>

#include <functional>

#include "ScriptedUser.h"
#include "Secoes.h"
#include "core/app/DesignCase.h"
#include "core/charts/Graficos.h"
#include "core/combined/Flexocompressao.h"
#include "core/combined/Flexotracao.h"
#include "core/sections/FlexaoPropriedades.h"

namespace {
using Caso = std::function<void(DesignCase&)>;

// The rolled I of the moment-strength examples in bending with tension:
// 500/1118.25 + 5000/13846.5 + 500/3035.25 = 0.97296.
void flexotracao(DesignCase& dc)
{
    Secoes::iLaminado(dc);
    dc.Tipo_Esforco = Esforco::Flexotracao;
    dc.Lbx = dc.Lby = 150;
    dc.fu = 40;
    dc.Ct = 0.9;
    dc.An = 45;
    dc.Nd = 500;
    dc.Mdx = 5000;
    dc.Mdy = 500;
}

// A circular tube (Q = 1) in bending with compression: phiNn 450,
// phiNn_est 123.11, Nex 1124.04, Ney 179.85, phiMnx = phiMny = 13846.5.
void tubo(DesignCase& dc)
{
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
    dc.Lx = dc.Ly = 300;
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
    dc.fy = 25;
    dc.Nd = 50;
    dc.Mdx = 6800;
    dc.Mdy = 2500;
    dc.Cmx = 0.85;
    dc.Cmy = 1;
}

// The same tube under 140 kN, above 0.73·Ney = 131.29: unstable about y.
void tuboInstavel(DesignCase& dc)
{
    tubo(dc);
    dc.Nd = 140;
}

// A welded I whose web (h/tw = 90) lies between λp and λr of web local
// buckling, where λp falls with Nd/(0.9·Ag·fy): the sign of Nd would move it.
void almaIntermediaria(DesignCase& dc)
{
    dc.Tipo_Esforco = Esforco::Flexocompressao;
    dc.Tipo_Perfil = Perfil::H_Soldado;
    auto& p = dc.Perfil_H_Soldado_Flexao;
    p.d = 47;
    p.h = 45;
    p.tw = 0.5;
    p.bf = 20;
    p.tf = 1;
    p.It = 15;
    p.rt = 5.4;
    Propriedades_H_Soldado_Flexao(dc);
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
    dc.Kx = dc.Ky = 1;
    dc.Lx = dc.Ly = 300;
    dc.Cb = 1;
    dc.Lbx = dc.Lby = 100;
    dc.fy = 25;
    dc.Nd = 100;
    dc.Mdx = 9000;
    dc.Mdy = 500;
    dc.Cmx = 0.85;
    dc.Cmy = 1;
}

// What a check leaves for the user to read.
struct Saida {
    double interacao, interacaoEst, reducaoX, reducaoY, Mnx, Mny, lambda_p;
    std::string sinal, sinalTensoes, sinalEstabilidade;
    std::vector<std::string> mensagens;
};

Saida verifica(DesignCase& dc)
{
    ScriptedUser ui(dc);
    ui.designForces = {1000, 1000};
    if (dc.Tipo_Esforco == Esforco::Flexotracao)
        Calcula_Flexotracao(dc, ui);
    else
        Calcula_Flexocompressao(dc, ui);
    return {dc.Interacao, dc.Interacao_Est, dc.Reducao_Nex, dc.Reducao_Ney, dc.Mnx, dc.Mny, dc.lambda_p,
            dc.Sinal_Interacao, dc.Sinal_Tensoes, dc.Sinal_Estabilidade, ui.messages};
}
}  // namespace

Q_DECLARE_METATYPE(Caso)

class MagnitudesTest : public QObject {
    Q_OBJECT
private slots:
    void comoPositivas_data();
    void comoPositivas();
    void momentoNegativoFalha_data();
    void momentoNegativoFalha();
    void solicitacoesMostradas();
    void graficoNoPontoUsado();
};

void MagnitudesTest::comoPositivas_data()
{
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<double>("sinalNd");
    QTest::addColumn<double>("sinalMdx");
    QTest::addColumn<double>("sinalMdy");

    const struct {
        const char* nome;
        Caso caso;
    } casos[] = {
        {"bending with tension", flexotracao},
        {"bending with compression", tubo},
        {"unstable about y", tuboInstavel},
        {"web between its limits", almaIntermediaria},
    };
    for (const auto& c : casos) {
        QTest::addRow("%s, Nd negative", c.nome) << c.caso << -1.0 << 1.0 << 1.0;
        QTest::addRow("%s, Mdx negative", c.nome) << c.caso << 1.0 << -1.0 << 1.0;
        QTest::addRow("%s, Mdy negative", c.nome) << c.caso << 1.0 << 1.0 << -1.0;
        QTest::addRow("%s, all negative", c.nome) << c.caso << -1.0 << -1.0 << -1.0;
    }
}

void MagnitudesTest::comoPositivas()
{
    QFETCH(Caso, caso);
    QFETCH(double, sinalNd);
    QFETCH(double, sinalMdx);
    QFETCH(double, sinalMdy);

    DesignCase positivo;
    caso(positivo);
    const Saida p = verifica(positivo);

    DesignCase negativo;
    caso(negativo);
    negativo.Nd *= sinalNd;
    negativo.Mdx *= sinalMdx;
    negativo.Mdy *= sinalMdy;
    const Saida n = verifica(negativo);

    QCOMPARE(n.interacao, p.interacao);
    QCOMPARE(n.interacaoEst, p.interacaoEst);
    QCOMPARE(n.reducaoX, p.reducaoX);
    QCOMPARE(n.reducaoY, p.reducaoY);
    QCOMPARE(n.Mnx, p.Mnx);
    QCOMPARE(n.Mny, p.Mny);
    QCOMPARE(n.lambda_p, p.lambda_p);
    QCOMPARE(n.sinal, p.sinal);
    QCOMPARE(n.sinalTensoes, p.sinalTensoes);
    QCOMPARE(n.sinalEstabilidade, p.sinalEstabilidade);
    QCOMPARE(n.mensagens, p.mensagens);
    // The typed values stay as typed.
    QCOMPARE(negativo.Nd, sinalNd * positivo.Nd);
}

// The case a student met: Nd −200 kN with a hogging Mdx −9000 kN.cm on the
// tube: 200/450 + 9000/13846.5 = 1.09443 > 1 fails, typed either way.
void MagnitudesTest::momentoNegativoFalha_data()
{
    QTest::addColumn<double>("Nd");
    QTest::addColumn<double>("Mdx");
    QTest::newRow("as typed by the student") << -200.0 << -9000.0;
    QTest::newRow("positive") << 200.0 << 9000.0;
}

void MagnitudesTest::momentoNegativoFalha()
{
    QFETCH(double, Nd);
    QFETCH(double, Mdx);
    DesignCase dc;
    tubo(dc);
    dc.Nd = Nd;
    dc.Mdx = Mdx;
    dc.Mdy = 0;
    ScriptedUser ui(dc);
    const ResultadoFlexocompressao r = Calcula_Flexocompressao(dc, ui);
    QCOMPARE(r.tensoes, Verificacao::Calculada);
    QVERIFY2(qAbs(dc.Interacao - (200.0 / 450 + 9000 / 13846.5)) < 1e-9,
             qPrintable(QString::number(dc.Interacao, 'g', 12)));
    QCOMPARE(dc.Sinal_Tensoes, std::string(" > "));
    // 200 kN is beyond 0.73·Ney = 131.29 kN: unstable, not "satisfied".
    QCOMPARE(r.estabilidade, Verificacao::Instavel);
    QCOMPARE(dc.Sinal_Estabilidade, std::string(" > "));
}

// The values the results windows show are the ones used.
void MagnitudesTest::solicitacoesMostradas()
{
    DesignCase dc;
    dc.Nd = -200;
    dc.Mdx = -9000;
    dc.Mdy = 35.5;
    const Solicitacoes s = Solicitacoes_de_Calculo(dc);
    QCOMPARE(s.Nd, 200.0);
    QCOMPARE(s.Mdx, 9000.0);
    QCOMPARE(s.Mdy, 35.5);
}

// The amplification chart puts the member where the check took it.
void MagnitudesTest::graficoNoPontoUsado()
{
    DesignCase positivo;
    tubo(positivo);
    DesignCase negativo;
    tubo(negativo);
    negativo.Nd = -negativo.Nd;
    const GraficoFlexocompressao p = Grafico_Flexocompressao(positivo);
    const GraficoFlexocompressao n = Grafico_Flexocompressao(negativo);
    QVERIFY(p.membroX.x > 0);
    QCOMPARE(n.membroX.x, p.membroX.x);
    QCOMPARE(n.membroX.y, p.membroX.y);
    QCOMPARE(n.membroY.x, p.membroY.x);
    QCOMPARE(n.membroY.y, p.membroY.y);
    QCOMPARE(n.reducao.size(), p.reducao.size());
}

QTEST_GUILESS_MAIN(MagnitudesTest)
#include "MagnitudesTest.moc"
