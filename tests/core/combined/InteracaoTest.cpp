// The interaction expressions of bending with tension and with compression,
// from resistances set on the state: the worked cases and the cases where a
// resistance is zero or the member is unstable.
#include <QtTest>

#include "ScriptedUser.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/axial/Tracao.h"
#include "core/combined/Interacao.h"

namespace {
// Both texts are compared with Estado_Limite_Tracao letter for letter, accents included, so a
// change of wording in the tension code has to be repeated here.
const QString escoamento = QStringLiteral("E.L. de Escoamento da Seção Bruta");
const QString ruptura = QStringLiteral("E.L. de Ruptura da Seção Líquida Efetiva");

// Within half a unit of the last quoted digit.
bool near(double actual, double expected, double halfUnit)
{
    // The bound is inclusive, and a NaN fails because <= is false for it. A value quoted as
    // 0.97296 takes a half unit of 5e-6.
    return std::abs(actual - expected) <= halfUnit;
}

// The texts hold accents and Greek letters; fromStdString reads them as UTF-8, so a failed
// QCOMPARE prints them legibly.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The rolled I of the moment-strength examples: Mnx 15385 (Lby 150),
// Mny 3372.5, fy 25.
void perfilLaminado(DesignCase& dc)
{
    // With the fy below, this area gives the yielding resistance: 0.9·49.7·25 = 1118.25 kN.
    dc.Ag = 49.7;
    dc.fy = 25;
    // The design moments are 0.9 times these two, 13846.5 and 3035.25; the expected sums of both
    // interactions rest on them.
    dc.Mnx = 15385;
    dc.Mny = 3372.5;
}

// After the compression resistance of the stress/stability example.
void compressaoExemplo(DesignCase& dc)
{
    perfilLaminado(dc);
    // The lower Nn, here 600 about y, becomes phiNn_est, and the stress check takes the same axis
    // without its reduction: 600/0.5 = 1200. The axis is chosen by Nn, not by the quotient, since
    // 1000/0.9 = 1111 about x would be lower.
    dc.Nn_x = 1000;
    dc.Nn_y = 600;
    dc.rho_x = 0.9;
    dc.rho_y = 0.5;
    // A slenderness gives λ̄ = (λ/π)·√(fy/E) and from it the Euler load Ag·fy/λ̄². With E = 20500,
    // λ = 60 gives λ̄ = 0.66695 and Nex = 1242.5/0.44482 = 2793.25.
    dc.lambda_x = 60;
    dc.lambda_y = 100;
    dc.Nd = 300;
    dc.Mdx = 5000;
    dc.Mdy = 500;
    // The Cm factors enter the stability sum but not the stress sum, which uses the plain ratios
    // of moment to resistance.
    dc.Cmx = 0.85;
    dc.Cmy = 1;
}
}  // namespace

// Qt Test runs the private slots, and a slot ending in _data supplies the rows for the slot of the
// same name. The tests build their own DesignCase, so no result passes from one to another.
class InteracaoTest : public QObject {
    Q_OBJECT
private slots:
    void flexotracao_data();
    void flexotracao();
    void flexotracaoResistenciasIguais();
    void flexotracaoResistenciaNula_data();
    void flexotracaoResistenciaNula();
    void flexocompressaoExemplo();
    void flexocompressaoEixosIguais();
    void flexocompressaoResistenciaNula_data();
    void flexocompressaoResistenciaNula();
    void flexocompressaoInstavel_data();
    void flexocompressaoInstavel();
    void flexocompressaoNoLimite();
};

void InteracaoTest::flexotracao_data()
{
    QTest::addColumn<double>("An");
    QTest::addColumn<double>("Nd");
    QTest::addColumn<double>("Mdx");
    QTest::addColumn<double>("Mdy");
    // Ae is Ct·An and Nn_rup is 0.75·Ae·fu, reduction factor included: An = 45 gives 0.9·45 = 40.5
    // and 0.75·40.5·40 = 1215.
    QTest::addColumn<double>("Ae");
    QTest::addColumn<double>("Nn_rup");
    QTest::addColumn<double>("phiNn");
    QTest::addColumn<double>("interacao");  // to 5 decimals
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sinal");
    QTest::addColumn<QString>("estado");

    // Rupture at 1215 is above yielding at 1118.25, so yielding governs: 500/1118.25 +
    // 5000/13846.5 + 500/3035.25 = 0.44713 + 0.36110 + 0.16473 = 0.97296.
    QTest::newRow("worked: yielding governs") << 45.0 << 500.0 << 5000.0 << 500.0 << 40.5 << 1215.0
                                              << 1118.25 << 0.97296 << "0,97" << " < " << escoamento;
    // The smaller net area brings rupture down to 945, below yielding. The axial term rises to
    // 500/945 = 0.52910 and takes the sum past 1.
    QTest::newRow("An 35: rupture governs") << 35.0 << 500.0 << 5000.0 << 500.0 << 31.5 << 945.0
                                            << 945.0 << 1.05493 << "1,05" << " > " << ruptura;
    QTest::newRow("Nd = phiNn, no moments: exactly 1") << 45.0 << 1118.25 << 0.0 << 0.0 << 40.5 << 1215.0
                                                       << 1118.25 << 1.0 << "1,00" << " = " << escoamento;
    // The ratio is 1118.26/1118.25 = 1.000009, shown as 1,00. The sign must come from the
    // unrounded value, or the user would read an equality for a member that fails.
    QTest::newRow("just above 1 still >") << 45.0 << 1118.26 << 0.0 << 0.0 << 40.5 << 1215.0
                                          << 1118.25 << 1.00001 << "1,00" << " > " << escoamento;
}

void InteracaoTest::flexotracao()
{
    QFETCH(double, An);
    QFETCH(double, Nd);
    QFETCH(double, Mdx);
    QFETCH(double, Mdy);
    QFETCH(double, Ae);
    QFETCH(double, Nn_rup);
    QFETCH(double, phiNn);
    QFETCH(double, interacao);
    QFETCH(QString, shown);
    QFETCH(QString, sinal);
    QFETCH(QString, estado);

    DesignCase dc;
    perfilLaminado(dc);
    dc.fu = 40;
    dc.Ct = 0.9;
    dc.An = An;
    dc.Nd = Nd;
    dc.Mdx = Mdx;
    dc.Mdy = Mdy;
    ScriptedUser ui(dc);
    // This has to run first: it fills Nn_esc and Nn_rup, from which the interaction picks the
    // governing resistance.
    Resistencia_Tracao(dc);
    QCOMPARE(Interacao_Flexotracao(dc, ui), Verificacao::Calculada);

    QVERIFY(near(dc.Nn_esc, 1118.25, 1e-9));
    QVERIFY(near(dc.Ae, Ae, 1e-9));
    QVERIFY(near(dc.Nn_rup, Nn_rup, 1e-9));
    // phiNn must be one of the two resistances just computed, not merely a number close to it. The
    // row's literal serves to tell which one.
    QCOMPARE(dc.phiNn, phiNn == 1118.25 ? dc.Nn_esc : dc.Nn_rup);
    QVERIFY(near(dc.phiMnx, 13846.5, 1e-9));
    QVERIFY(near(dc.phiMny, 3035.25, 1e-9));
    QVERIFY2(near(dc.Interacao, interacao, 5e-6), qPrintable(QString::number(dc.Interacao, 'g', 12)));
    // The 5e-6 allowed above is too loose for the equality row, so the value is checked again
    // against 1.
    if (sinal == " = ")
        QCOMPARE(dc.Interacao, 1.0);
    QCOMPARE(q(fmt2(dc.Interacao, ',')), shown);
    QCOMPARE(q(dc.Sinal_Interacao), sinal);
    QCOMPARE(q(dc.Estado_Limite_Tracao), estado);
    QVERIFY(ui.messages.empty());
}

// When both tension resistances are equal, the tie goes to yielding. They are set directly,
// without Resistencia_Tracao, because a section that gives the same value twice would depend on
// rounding.
void InteracaoTest::flexotracaoResistenciasIguais()
{
    DesignCase dc;
    dc.Nn_esc = 225;
    dc.Nn_rup = 225;
    dc.Mnx = dc.Mny = 1000;
    dc.Nd = 100;
    ScriptedUser ui(dc);
    Interacao_Flexotracao(dc, ui);
    QCOMPARE(dc.phiNn, 225.0);
    QCOMPARE(q(dc.Estado_Limite_Tracao), escoamento);
}

// A zero resistance is acceptable while its own action is also zero, since the term then counts as
// 0. With an action present the ratio has no value, so the check reports SemValor and a message
// naming the resistance.
void InteracaoTest::flexotracaoResistenciaNula_data()
{
    QTest::addColumn<double>("An");
    QTest::addColumn<double>("Mnx");
    QTest::addColumn<double>("Mny");
    QTest::addColumn<double>("Mdy");
    QTest::addColumn<bool>("calculada");
    QTest::addColumn<double>("interacao");
    QTest::addColumn<QString>("message");

    const QString naoVerifica = QStringLiteral(": a equação de interação não pode ser verificada.");
    // Without the y term the sum is 0.44713 + 0.36110 = 0.80823, and no message appears.
    QTest::newRow("double angle, Mdy 0: term is 0")
        << 45.0 << 15385.0 << 0.0 << 0.0 << true << 0.80823 << QString();
    QTest::newRow("double angle, Mdy 500: no value")
        << 45.0 << 15385.0 << 0.0 << 500.0 << false << 0.0
        << "A resistência de cálculo ao momento fletor em torno de Y (φb·Mny) é nula e o momento Mdy não é nulo"
               + naoVerifica;
    QTest::newRow("web resistance about x 0: no value")
        << 45.0 << 0.0 << 3372.5 << 500.0 << false << 0.0
        << "A resistência de cálculo ao momento fletor em torno de X (φb·Mnx) é nula e o momento Mdx não é nulo"
               + naoVerifica;
    // With An = 0 the rupture resistance is 0, which is below 1118.25 and therefore governs.
    QTest::newRow("An 0: no tension resistance")
        << 0.0 << 15385.0 << 3372.5 << 500.0 << false << 0.0
        << "A resistência de cálculo à tração (φt·Nn) é nula e a força Nd não é nula" + naoVerifica;
}

void InteracaoTest::flexotracaoResistenciaNula()
{
    QFETCH(double, An);
    QFETCH(double, Mnx);
    QFETCH(double, Mny);
    QFETCH(double, Mdy);
    QFETCH(bool, calculada);
    QFETCH(double, interacao);
    QFETCH(QString, message);

    DesignCase dc;
    perfilLaminado(dc);
    dc.Mnx = Mnx;
    dc.Mny = Mny;
    dc.fu = 40;
    dc.Ct = 0.9;
    dc.An = An;
    dc.Nd = 500;
    dc.Mdx = 5000;
    dc.Mdy = Mdy;
    // Set so that the rows without a value can prove that the old sign is removed.
    dc.Sinal_Interacao = " < ";  // of an earlier run
    ScriptedUser ui(dc);
    Resistencia_Tracao(dc);
    const Verificacao v = Interacao_Flexotracao(dc, ui);

    QCOMPARE(v, calculada ? Verificacao::Calculada : Verificacao::SemValor);
    QVERIFY(near(dc.Interacao, interacao, 5e-6));
    // A run without a value must leave the sign empty; the " < " set above would otherwise read as
    // a satisfied check.
    QCOMPARE(q(dc.Sinal_Interacao), calculada ? QStringLiteral(" < ") : QString());
    // The other results are there all the same.
    QVERIFY(near(dc.phiMnx, 0.9 * Mnx, 1e-9));
    QCOMPARE(q(dc.Estado_Limite_Tracao), An == 0 ? ruptura : escoamento);
    if (message.isEmpty()) {
        QVERIFY(ui.messages.empty());
    } else {
        QCOMPARE(ui.messages.size(), size_t(1));
        QCOMPARE(q(ui.messages[0]), message);
    }
}

// Stress sum: 300/1200 + 0.36110 + 0.16473 = 0.77583. The stability sum divides by 600 and
// amplifies the moments: 0.5 + 0.85·0.36110/0.85287 + 0.16473/0.59132 = 1.13847. The member passes
// the first check and fails the second, so the two signs must be kept apart.
void InteracaoTest::flexocompressaoExemplo()
{
    DesignCase dc;
    compressaoExemplo(dc);
    ScriptedUser ui(dc);
    const ResultadoFlexocompressao r = Interacao_Flexocompressao(dc, ui);

    QCOMPARE(r.tensoes, Verificacao::Calculada);
    QCOMPARE(r.estabilidade, Verificacao::Calculada);
    QVERIFY(near(dc.phiNn, 1200, 1e-9));
    QCOMPARE(dc.phiNn_est, 600.0);
    QVERIFY(near(dc.lambdabar_x, 0.666950, 5e-7));
    QVERIFY(near(dc.lambdabar_y, 1.111584, 5e-7));
    QCOMPARE(q(fmt2(dc.Nex, ',')), QStringLiteral("2793,25"));
    QCOMPARE(q(fmt2(dc.Ney, ',')), QStringLiteral("1005,57"));
    // The reduction is 1 − Nd/(0.73·Ne): about x, 1 − 300/(0.73·2793.25) = 0.853. It divides the
    // moment term, so a smaller value means more amplification.
    QCOMPARE(q(fmt2(dc.Reducao_Nex, ',')), QStringLiteral("0,85"));
    QCOMPARE(q(fmt2(dc.Reducao_Ney, ',')), QStringLiteral("0,59"));
    QVERIFY(near(dc.Interacao, 0.77583, 5e-6));
    QVERIFY(near(dc.Interacao_Est, 1.13847, 5e-6));
    QCOMPARE(q(dc.Sinal_Tensoes), QStringLiteral(" < "));
    QCOMPARE(q(dc.Sinal_Estabilidade), QStringLiteral(" > "));
    QVERIFY(ui.messages.empty());
}

// On equal Nn the tie goes to x. The quotient shows it: x gives 1000/0.9 = 1111.1, where y would
// give 1000/0.5 = 2000.
void InteracaoTest::flexocompressaoEixosIguais()
{
    DesignCase dc;
    compressaoExemplo(dc);
    dc.Nn_y = 1000;  // equal to Nn_x: the x values for both
    ScriptedUser ui(dc);
    Interacao_Flexocompressao(dc, ui);
    QVERIFY(near(dc.phiNn, 1000 / 0.9, 1e-9));
    QCOMPARE(dc.phiNn_est, 1000.0);
}

void InteracaoTest::flexocompressaoResistenciaNula_data()
{
    QTest::addColumn<double>("Mnx");
    QTest::addColumn<double>("Mny");
    QTest::addColumn<double>("Mdy");
    QTest::addColumn<bool>("calculada");
    QTest::addColumn<double>("interacao");
    QTest::addColumn<double>("interacaoEst");
    QTest::addColumn<QString>("message");

    const QString ambas =
        QStringLiteral(": as interações de tensões e de estabilidade não podem ser verificadas.");
    // The y term drops out of both sums: 0.25 + 0.36110 = 0.61110 for stresses and 0.5 + 0.35989 =
    // 0.85989 for stability.
    QTest::newRow("double angle, Mdy 0: term is 0")
        << 15385.0 << 0.0 << 0.0 << true << 0.61110 << 0.85989 << QString();
    QTest::newRow("double angle, Mdy 500: no value")
        << 15385.0 << 0.0 << 500.0 << false << 0.0 << 0.0
        << "A resistência de cálculo ao momento fletor em torno de Y (φb·Mny) é nula e o momento Mdy não é nulo"
               + ambas;
    QTest::newRow("box, web resistance about x 0")
        << 0.0 << 3372.5 << 500.0 << false << 0.0 << 0.0
        << "A resistência de cálculo ao momento fletor em torno de X (φb·Mnx) é nula e o momento Mdx não é nulo"
               + ambas;
}

void InteracaoTest::flexocompressaoResistenciaNula()
{
    QFETCH(double, Mnx);
    QFETCH(double, Mny);
    QFETCH(double, Mdy);
    QFETCH(bool, calculada);
    QFETCH(double, interacao);
    QFETCH(double, interacaoEst);
    QFETCH(QString, message);

    DesignCase dc;
    compressaoExemplo(dc);
    dc.Mnx = Mnx;
    dc.Mny = Mny;
    dc.Mdy = Mdy;
    ScriptedUser ui(dc);
    const ResultadoFlexocompressao r = Interacao_Flexocompressao(dc, ui);

    const Verificacao esperada = calculada ? Verificacao::Calculada : Verificacao::SemValor;
    // Both sums divide by the same moment resistances, so they lose their value together, and one
    // message covers the two.
    QCOMPARE(r.tensoes, esperada);
    QCOMPARE(r.estabilidade, esperada);
    QVERIFY(near(dc.Interacao, interacao, 5e-6));
    QVERIFY(near(dc.Interacao_Est, interacaoEst, 5e-6));
    QCOMPARE(dc.Sinal_Tensoes.empty(), !calculada);
    QCOMPARE(dc.Sinal_Estabilidade.empty(), !calculada);
    // The other labels keep their values.
    QCOMPARE(q(fmt2(dc.Nex, ',')), QStringLiteral("2793,25"));
    // A missing moment resistance does not stop the axial results from being filled in.
    QVERIFY(near(dc.phiNn, 1200, 1e-9));
    if (message.isEmpty()) {
        QVERIFY(ui.messages.empty());
    } else {
        QCOMPARE(ui.messages.size(), size_t(1));
        QCOMPARE(q(ui.messages[0]), message);
    }
}

void InteracaoTest::flexocompressaoInstavel_data()
{
    QTest::addColumn<double>("lambda_x");
    QTest::addColumn<double>("lambda_y");
    QTest::addColumn<double>("Nd");
    QTest::addColumn<bool>("instavelX");
    QTest::addColumn<bool>("instavelY");
    // For Nd = 180 the y reduction is 1 − 180/183.52 = 0.01916, which turns a term of 0.16473 into
    // about 8.6. The sum is large but still a value.
    QTest::addColumn<double>("interacaoEst");
    QTest::addColumn<QStringList>("messages");

    const QString fim = QStringLiteral(": a interação de estabilidade não é satisfeita.");
    // λy = 200: Ney = 251.39 kN, 0.73·Ney = 183.52 kN.
    QTest::newRow("λy 200, Nd 180: amplified, > 1")
        << 60.0 << 200.0 << 180.0 << false << false << 9.23374 << QStringList();
    // Past the limit the reduction turns negative, 1 − 185/183.52 = −0.008. Dividing by it would
    // make the y term about −20 and the sum would seem satisfied, hence the separate Instavel
    // result.
    QTest::newRow("λy 200, Nd 185: unstable about y")
        << 60.0 << 200.0 << 185.0 << false << true << 0.0
        << QStringList{"A barra é instável em torno do eixo Y sob a força Nd = 185,00 kN, que atinge ou "
                       "supera 0,73·Ney = 183,52 kN" + fim};
    // Either axis can be unstable on its own account; with both, x is reported before y, and the
    // list comparison depends on that order.
    QTest::newRow("both axes at 200, Nd 185: unstable about both")
        << 200.0 << 200.0 << 185.0 << true << true << 0.0
        << QStringList{"A barra é instável em torno do eixo X sob a força Nd = 185,00 kN, que atinge ou "
                       "supera 0,73·Nex = 183,52 kN" + fim,
                       "A barra é instável em torno do eixo Y sob a força Nd = 185,00 kN, que atinge ou "
                       "supera 0,73·Ney = 183,52 kN" + fim};
}

void InteracaoTest::flexocompressaoInstavel()
{
    QFETCH(double, lambda_x);
    QFETCH(double, lambda_y);
    QFETCH(double, Nd);
    QFETCH(bool, instavelX);
    QFETCH(bool, instavelY);
    QFETCH(double, interacaoEst);
    QFETCH(QStringList, messages);

    DesignCase dc;
    compressaoExemplo(dc);
    // Nn_x and Nn_y stay as set, so the new slenderness values change the Euler loads but not the
    // resistances. That is why the stress check still has a value in these rows.
    dc.lambda_x = lambda_x;
    dc.lambda_y = lambda_y;
    dc.Nd = Nd;
    ScriptedUser ui(dc);
    const ResultadoFlexocompressao r = Interacao_Flexocompressao(dc, ui);

    const bool instavel = instavelX || instavelY;
    QCOMPARE(r.instavelX, instavelX);
    QCOMPARE(r.instavelY, instavelY);
    QCOMPARE(r.tensoes, Verificacao::Calculada);
    QCOMPARE(r.estabilidade, instavel ? Verificacao::Instavel : Verificacao::Calculada);
    QVERIFY2(near(dc.Interacao_Est, interacaoEst, 5e-6), qPrintable(QString::number(dc.Interacao_Est)));
    // An unstable member has no stability sum, and Interacao_Est stays 0, yet the sign must still
    // say that the limit is exceeded.
    QCOMPARE(q(dc.Sinal_Estabilidade), QStringLiteral(" > "));
    QStringList shown;
    for (const auto& m : ui.messages)
        shown << q(m);
    QCOMPARE(shown, messages);
}

void InteracaoTest::flexocompressaoNoLimite()
{
    // Nd exactly 0.73·Ney: no division by zero, unstable.
    DesignCase dc;
    compressaoExemplo(dc);
    ScriptedUser ui(dc);
    // The first run is needed for its Ney, from which the limit force is formed. At Nd = 300 it
    // adds no message, so the one counted at the end belongs to the second run.
    Interacao_Flexocompressao(dc, ui);
    dc.Nd = 0.73 * dc.Ney;
    const ResultadoFlexocompressao r = Interacao_Flexocompressao(dc, ui);
    // Zero is the first reduction that counts as unstable: the limit itself belongs to the
    // unstable side.
    QCOMPARE(dc.Reducao_Ney, 0.0);
    QVERIFY(r.instavelY);
    QVERIFY(!r.instavelX);
    QCOMPARE(r.estabilidade, Verificacao::Instavel);
    QCOMPARE(ui.messages.size(), size_t(1));
}

// The guiless main creates no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(InteracaoTest)
#include "InteracaoTest.moc"
