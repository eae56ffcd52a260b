/*
 * Drives the slenderness check of one axis at a time on a DesignCase filled by hand, with a
 * ScriptedUser that gives queued answers and records what it was told and asked. The check derives
 * the radius from Ag and the inertia, then the slenderness from K, L and that radius, and compares
 * it with a limit chosen by Tipo_Esforco. Above the limit it shows a message, asks whether to go
 * on, stores the answer and returns true when the member is refused. The answer must be queued
 * before the call.
 */
#include <QtTest>

#include "ScriptedUser.h"
#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/member_data/Esbeltez.h"

class EsbeltezTest : public QObject {
    Q_OBJECT
private slots:
    void limits_data();
    void limits();
    void axisY();
    void noSection();
};

void EsbeltezTest::limits_data()
{
    QTest::addColumn<int>("esforco");
    QTest::addColumn<double>("K");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("I");  // with Ag = 4
    QTest::addColumn<bool>("answer");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<QString>("message");  // empty: no question
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("rejected");

    const QString over200 = QStringLiteral("Índice de Esbeltez em torno de X acima de 200! Índice de Esbeltez = ");
    const QString over240 = QStringLiteral("Índice de Esbeltez em torno de X acima de 240! Índice de Esbeltez = ");
    // rx = 5 cm with Ix = 100, Ag = 4.
    QTest::newRow("compression, 80") << 1 << 1.0 << 400.0 << 100.0 << true << 80.0 << QString() << 0 << false;
    // 1000 / 5 = 200 is on the limit, and the limit itself still passes; the comparison has to
    // stay strict.
    QTest::newRow("compression, exactly 200 passes") << 1 << 1.0 << 1000.0 << 100.0 << true << 200.0 << QString() << 0 << false;
    // 1000.02 / 5 = 200.004 is over, though the message rounds it to 200,00: the check works on
    // the full value, not on the shown one.
    QTest::newRow("compression, 200.004 asks, Yes") << 1 << 1.0 << 1000.02 << 100.0 << true << 200.004
                                                     << over200 + "200,00" << 6 << false;
    // 2·600 / 5 = 240 asks here because type 5 takes the limit of 200; the same 240 passes for
    // type 4 below.
    QTest::newRow("flexo-compression, No rejects") << 5 << 2.0 << 600.0 << 100.0 << false << 240.0
                                                    << over200 + "240,00" << 7 << true;
    // With K the value would be 2·1000 / 5 = 400 and would ask; without it, 200 stays under 240.
    QTest::newRow("tension ignores K") << 0 << 2.0 << 1000.0 << 100.0 << true << 200.0 << QString() << 0 << false;
    QTest::newRow("tension, 260 asks") << 0 << 2.0 << 1300.0 << 100.0 << false << 260.0
                                       << over240 + "260,00" << 7 << true;
    QTest::newRow("flexo-tension, exactly 240 passes") << 4 << 1.0 << 1200.0 << 100.0 << true << 240.0 << QString() << 0 << false;
    // 1e6 / 5 = 200000 is far over both limits, yet types 2 and 3 still get their slenderness
    // computed.
    QTest::newRow("bending never asks") << 2 << 1.0 << 1e6 << 100.0 << true << 200000.0 << QString() << 0 << false;
    QTest::newRow("shear never asks") << 3 << 1.0 << 1e6 << 100.0 << true << 200000.0 << QString() << 0 << false;
}

void EsbeltezTest::limits()
{
    QFETCH(int, esforco);
    QFETCH(double, K);
    QFETCH(double, L);
    QFETCH(double, I);
    QFETCH(bool, answer);
    QFETCH(double, lambda);
    QFETCH(QString, message);
    QFETCH(int, resposta);
    QFETCH(bool, rejected);

    DesignCase dc;
    dc.Tipo_Esforco = esforco;
    dc.Ag = 4;
    dc.Ix = I;
    dc.Kx = K;
    dc.Lx = L;
    ScriptedUser user(dc);
    // Queued in the silent rows too, where it stays unused.
    user.yesNoAnswers.push_back(answer);

    QCOMPARE(Esbeltez_X(dc, user), rejected);
    QCOMPARE(dc.rx, 5.0);
    // The tolerance is relative, so one bound suits both 80 and 200000.
    QVERIFY(qAbs(dc.lambda_x - lambda) < 1e-9 * lambda);
    if (message.isEmpty()) {
        QVERIFY(user.messages.empty());
        QVERIFY(user.questions.empty());
    } else {
        QCOMPARE(user.messages.size(), size_t(1));
        QCOMPARE(QString::fromStdString(user.messages[0]), message);
        QCOMPARE(user.questions.size(), size_t(1));
        QCOMPARE(QString::fromStdString(user.questions[0]), QStringLiteral("Deseja continuar com este perfil?"));
    }
    QCOMPARE(int(dc.Resposta_Esbeltez), resposta);
    QCOMPARE(user.rejections, rejected ? 1 : 0);
}

void EsbeltezTest::axisY()
{
    DesignCase dc;
    dc.Tipo_Esforco = 1;
    dc.Ag = 4;
    dc.Iy = 16;  // ry = 2
    dc.Ky = 1;
    dc.Ly = 500;
    // Starts from the other answer, so that the 7 below can come from nowhere but this call.
    dc.Resposta_Esbeltez = 6;
    ScriptedUser user(dc, '.');
    user.yesNoAnswers.push_back(false);
    QVERIFY(Esbeltez_Y(dc, user));
    QCOMPARE(dc.ry, 2.0);
    QCOMPARE(dc.lambda_y, 250.0);
    QCOMPARE(QString::fromStdString(user.messages.at(0)),
             QStringLiteral("Índice de Esbeltez em torno de Y acima de 200! Índice de Esbeltez = 250.00"));
    QCOMPARE(int(dc.Resposta_Esbeltez), 7);
}

void EsbeltezTest::noSection()
{
    DesignCase dc;
    QVERIFY(!haSecaoX(dc));
    QVERIFY(!haSecaoY(dc));
    ScriptedUser user(dc);
    // With nothing filled in the radius cannot be formed, and the check faults rather than return
    // a verdict; haSecaoX tells this beforehand.
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, Esbeltez_X(dc, user));
    dc.Ag = 1;
    dc.Iy = 1;
    // Ag alone is not enough: Ix is still unset, so X has no section while Y has one.
    QVERIFY(!haSecaoX(dc));
    QVERIFY(haSecaoY(dc));
}

QTEST_GUILESS_MAIN(EsbeltezTest)
#include "EsbeltezTest.moc"
