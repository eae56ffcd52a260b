/*
 * Checks the compression resistance of a member about both axes against reference figures. Each
 * calculation test fills a DesignCase, hands it with a ScriptedUser to Resistencia_Compressao,
 * then reads the results from the case and the messages and questions from the user. The x axis is
 * finished and stored before y begins, so a decline or a fault leaves the earlier results in
 * place; the tests plant values such as -1 or 77 beforehand to see what was not written. The
 * warning text is also checked alone, with either decimal separator.
 */
#include <QtTest>

#include "ScriptedUser.h"
#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/axial/Compressao.h"

namespace {
// The tolerance is relative for expected values above 1 in size and absolute below that, because
// qMax keeps the scale at 1 or more. With 2e-5, 353.04 may be off by about 0.007; with the
// default, 0.78454 may be off by 0.000005.
bool near(double value, double expected, double tolerance = 5e-6)
{
    return qAbs(value - expected) <= tolerance * qMax(1.0, qAbs(expected));
}

// A solid rectangle (Q = 1), Ag 20, Ix/Ag 25, Iy/Ag 4, fy 25, curves b and c.
DesignCase membro(double Lx, double Ly)
{
    DesignCase dc;
    dc.Tipo_Esforco = Esforco::Compressao;
    dc.Tipo_Perfil = Perfil::Retangular_Cheia;
    dc.Ag = 20;
    // The radii are √25 = 5 and √4 = 2, so a length of 300 gives λ = 60 about x and 150 about y,
    // while a length of 10 gives 2 and 5, short enough for the warning.
    dc.Ix = 500;
    dc.Iy = 80;
    dc.Kx = dc.Ky = 1;
    dc.Lx = Lx;
    dc.Ly = Ly;
    dc.fy = 25;
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
    // A No answer is expected to bring the stage to 1, so the start must be another value for the
    // change to show.
    dc.Etapa = 2;
    return dc;
}

const char* const pergunta = "Deseja continuar com o mesmo perfil?";

QString aviso(const QString& eixo, const QString& lambdabar, const QString& lambda)
{
    return QStringLiteral("Peça curta em torno de ") + eixo + QStringLiteral(": índice de esbeltez reduzido\nλ̄ = ")
        + lambdabar + QStringLiteral(", abaixo de 0,2 (λ = ") + lambda
        + QStringLiteral(").\nSem redução por flambagem: adota-se ρ = 1.");
}

QStringList texts(const std::vector<std::string>& v)
{
    QStringList out;
    for (const auto& s : v)
        out << QString::fromStdString(s);
    return out;
}
}  // namespace

class CompressaoTest : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void stockyMember_data();
    void stockyMember();
    void slenderWebReducesBoth();
    void warningText();
    void faultKeepsEarlierResults();
};

void CompressaoTest::workedExample()
{
    DesignCase dc = membro(300, 300);
    ScriptedUser ui(dc);
    Resistencia_Compressao(dc, ui);
    QCOMPARE(dc.Q, 1.0);
    QVERIFY(near(dc.rho_x, 0.78454));
    // 0.9 · 0.78454 · 20 · 25 = 353.04. The reference has two decimals, so its own rounding (0.005
    // in 353, about 1.4e-5) needs a wider tolerance than the default.
    QVERIFY(near(dc.Nn_x, 353.04, 2e-5));
    QVERIFY(near(dc.lambda_y, 150));
    QVERIFY(near(dc.lambdabar_y, 1.66738));
    QVERIFY(near(dc.beta_y, 0.79417));
    QVERIFY(near(dc.rho_y, 0.27358));
    QVERIFY(near(dc.Nn_y, 123.11, 5e-5));
    QVERIFY(ui.messages.empty());
    QVERIFY(ui.questions.empty());
    QCOMPARE(dc.Etapa, 2);
}

void CompressaoTest::stockyMember_data()
{
    QTest::addColumn<double>("Lx");
    QTest::addColumn<double>("Ly");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<int>("questions");
    QTest::addColumn<double>("Nn_x");  // -1: left from the previous run
    QTest::addColumn<double>("Nn_y");
    QTest::addColumn<int>("etapa");
    QTest::addColumn<int>("declines");

    // λ̄ = λ/π·√(fy/E) with fy = 25 kN/cm²: 0,022 and 0,056.
    const QString avisoX = aviso(QStringLiteral("X"), QStringLiteral("0,022"), QStringLiteral("2,00"));
    const QString avisoY = aviso(QStringLiteral("Y"), QStringLiteral("0,056"), QStringLiteral("5,00"));
    const double plena = 0.9 * 20 * 25;  // 450 kN with rho = 1
    QTest::newRow("x short, Yes: rho 1") << 10.0 << 300.0 << QList<bool>{true} << QStringList{avisoX}
                                         << 1 << plena << 123.11 << 2 << 0;
    QTest::newRow("x short, No: y not reached") << 10.0 << 300.0 << QList<bool>{false}
                                                << QStringList{avisoX} << 1 << -1.0 << -1.0 << 1 << 1;
    // Here x is an ordinary member and is already stored when the question about y is declined, so
    // only Nn_y keeps the -1.
    QTest::newRow("y short, No: x fresh, y previous")
        << 300.0 << 10.0 << QList<bool>{false} << QStringList{avisoY} << 1 << 353.04 << -1.0 << 1 << 1;
    QTest::newRow("both short, Yes twice") << 10.0 << 10.0 << QList<bool>{true, true}
                                           << QStringList{avisoX, avisoY} << 2 << plena << plena << 2 << 0;
    QTest::newRow("both short, Yes then No") << 10.0 << 10.0 << QList<bool>{true, false}
                                             << QStringList{avisoX, avisoY} << 2 << plena << -1.0 << 1 << 1;
}

void CompressaoTest::stockyMember()
{
    QFETCH(double, Lx);
    QFETCH(double, Ly);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, warnings);
    QFETCH(int, questions);
    QFETCH(double, Nn_x);
    QFETCH(double, Nn_y);
    QFETCH(int, etapa);
    QFETCH(int, declines);

    DesignCase dc = membro(Lx, Ly);
    // Values that no row computes, so a result that was not written can be told from a fresh one.
    dc.Nn_x = dc.Nn_y = -1;  // the previous run
    dc.rho_x = dc.rho_y = 0.5;
    ScriptedUser ui(dc);
    // Answers are listed in the order of the questions, x before y.
    ui.yesNoAnswers.assign(answers.begin(), answers.end());
    Resistencia_Compressao(dc, ui);

    QCOMPARE(texts(ui.messages), warnings);
    QCOMPARE(int(ui.questions.size()), questions);
    for (const auto& q : ui.questions)
        QCOMPARE(q, std::string(pergunta));
    QVERIFY2(near(dc.Nn_x, Nn_x, 2e-5), qPrintable(QString::number(dc.Nn_x)));
    QVERIFY2(near(dc.Nn_y, Nn_y, 5e-5), qPrintable(QString::number(dc.Nn_y)));
    QCOMPARE(dc.Etapa, etapa);
    QCOMPARE(ui.declines, declines);
    // The first answer belongs to x only when x is the short axis; with Lx = 300 it answers the
    // question about y, so rho_x is left out of the check.
    if (Lx == 10 && answers.first())
        QCOMPARE(dc.rho_x, 1.0);
    if (Lx == 10 && !answers.first())
        QCOMPARE(dc.rho_x, 0.5);  // the decline leaves rho as it was
}

void CompressaoTest::slenderWebReducesBoth()
{
    // Welded I with the slender 60 × 0.5 web: Q = 0.75993 enters λ̄ and Nn.
    DesignCase dc;
    dc.Tipo_Esforco = Esforco::Compressao;
    dc.Tipo_Perfil = Perfil::H_Soldado;
    dc.Perfil_H_Soldado = {62, 60, 20, 1, 0.5};
    // Ag and the inertias are set directly instead of following from the dimensions, which keeps
    // the radii at 5 and 2 and λ at 60 and 150 as in the worked example.
    dc.Ag = 80;
    dc.Ix = 80 * 25;
    dc.Iy = 80 * 4;
    dc.Kx = dc.Ky = 1;
    dc.Lx = dc.Ly = 300;
    dc.fy = 25;
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
    ScriptedUser ui(dc);
    ui.designForces = {1800};
    Resistencia_Compressao(dc, ui);
    QVERIFY(near(dc.Q, 0.75993));
    // 0.66695 is λ̄ for λ = 60 with Q = 1, that is 1.66738 · 60/150; the reduced section scales it
    // by √Q, to about 0.581.
    QVERIFY(near(dc.lambdabar_x, 0.66695 * std::sqrt(dc.Q)));
    // This compares the result with its own formula, not with a rounded figure, so the tolerance
    // can be tight.
    QVERIFY(near(dc.Nn_x, 0.9 * dc.rho_x * dc.Q * 80 * 25, 1e-12));
    QVERIFY(dc.rho_x > 0.78454);  // a smaller λ̄ reduces less
}

void CompressaoTest::warningText()
{
    // The cause (the short member about the axis) with λ̄ and λ in the
    // user's separator, on real lines; nothing about Qs and Qa.
    DesignCase dc;
    // Both factors differ from 1, so a text that mentioned them would no longer match.
    dc.Qs = 0.89184;
    dc.Qa = 0.75993;
    dc.lambda_x = 12.345;
    dc.lambdabar_x = 0.13789;
    dc.lambda_y = 7;
    dc.lambdabar_y = 0.0781;
    QCOMPARE(QString::fromStdString(avisoEsbeltezX(dc, ',')),
             QStringLiteral("Peça curta em torno de X: índice de esbeltez reduzido\nλ̄ = 0,138, abaixo de 0,2 "
                            "(λ = 12,35).\nSem redução por flambagem: adota-se ρ = 1."));
    QCOMPARE(QString::fromStdString(avisoEsbeltezY(dc, '.')),
             QStringLiteral("Peça curta em torno de Y: índice de esbeltez reduzido\nλ̄ = 0.078, abaixo de 0.2 "
                            "(λ = 7.00).\nSem redução por flambagem: adota-se ρ = 1."));
}

void CompressaoTest::faultKeepsEarlierResults()
{
    DesignCase dc = membro(300, 300);
    // The y slenderness would be divided by a zero radius, which must surface as
    // FloatingPointFault, after Nn_x is stored and before Nn_y is touched.
    dc.Iy = 0;  // zero radius about y
    dc.Nn_y = 77;
    ScriptedUser ui(dc);
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, Resistencia_Compressao(dc, ui));
    QVERIFY(near(dc.Nn_x, 353.04, 2e-5));
    QCOMPARE(dc.Nn_y, 77.0);
}

QTEST_GUILESS_MAIN(CompressaoTest)
#include "CompressaoTest.moc"
