// Complete members through the program, as a user checks them: the effort
// and its member data, the section typed into its flexure window, MR-250,
// "Calcular!", "Resultados" (every displayed result compared), "Fechar" and
// the chooser. Comma locale throughout.
//
// Where the numbers come from: the rolled I (H 31, B 16.5, D 0.97,
// e 0.58, Ag 49.7, Ix 8581, Iy 727, Wx 553.6, Wy 88.1, Zx 615.4, Zy 134.9,
// It 13.2), the U (H 20.32, B 5.74, D 0.99, e 0.56, Ag 21.8, Ix 1360,
// Iy 54.9, Wx 134, Wy 13.3, Zx 157, Zy 27.5, It 2.7, Cw 4300), the welded
// box (A 30, B 40, tw 1, tf 1.25, e 2, It 30000), the double equal angles
// (A 10, e 1, t 1, x 2.82, Y0 2.3, Ag 38.4, Ix 354, Iy 700, Wx 49.3,
// It 12.7) and the welded web h 60, tw 0.5 are the worked examples of the
// moment and shear checks (NBR 8800/1986 annex D and item 5.5); each row
// says which of its values are worked there and which were computed by
// hand from the same formulas (fy = 25, E = 20500, G = 7892.5, π = 3.1416,
// √(E/fy) = 28.63564).
#include <QtTest>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "ui/app/Principal.h"
#include "ui/app/Windows.h"

namespace {
const QString confirma = QStringLiteral("Confirma os dados?");
const QString mesaCantoneira =
    QStringLiteral("A flambagem local da mesa somente se aplica quando da compressão da mesa.");

// Clicks after the driver's step has returned, so that a window the click
// opens does not hold the driver inside the step.
void clickLater(QWidget* window, const QString& buttonName)
{
    QTimer::singleShot(0, window, [window, buttonName] { clickButton(window, buttonName); });
}

QStringList edits(int count, const QStringList& extra = {})
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Edit%1").arg(i);
    return names + extra;
}

// The edit boxes of a flexure section window in reading order.
QStringList ordemDosCampos(const QString& janela)
{
    if (janela == QLatin1String("TPerfil_H_La_Flexao"))
        return edits(13, {"Edit18"});
    if (janela == QLatin1String("TPerfil_H_Sol_Flexao"))
        return edits(7, {"Edit14"});
    if (janela == QLatin1String("TPerfil_U_Lam_Flexao"))
        return edits(14, {"Edit18"});
    if (janela == QLatin1String("TCantoneira_Dupla_Iguais_Flexao"))
        return edits(14);
    return edits(7);  // box
}

// The labels each results window writes, in its order.
QStringList rotulos(int esforco)
{
    if (esforco == Esforco::Cisalhamento)
        return {"Label1", "Label40", "Label2", "Label41"};
    return {"Label1", "Label2", "Label7", "Label40", "Label9", "Label41", "Label11", "Label42",
            "Label13", "Label43", "Label15", "Label44", "Label17", "Label45"};
}

// H, B, D, e, Ag, Ix, Iy, Wx, Wy, It, rt, Zx, Zy, d0.
QStringList iLaminado(const QString& d0 = QStringLiteral("0"))
{
    return {"31", "16,5", "0,97", "0,58", "49,7", "8581", "727", "553,6", "88,1", "13,2", "4,3", "615,4",
            "134,9", d0};
}
}  // namespace

class MembrosCompletosTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void membro_data();
    void membro();

private:
};

void MembrosCompletosTest::initTestCase()
{
    useCommaLocale();
}

void MembrosCompletosTest::init()
{
    startProgram();
}

void MembrosCompletosTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void MembrosCompletosTest::membro_data()
{
    QTest::addColumn<int>("esforco");
    QTest::addColumn<QStringList>("dados");  // TFlexao_01: Cb, Lbx, Lby; TEnrijece: a
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<QString>("apos");  // after "Confirma os dados?": "adicional", "mesa" or nothing
    QTest::addColumn<QStringList>("mensagens");  // boxes of "Resultados"
    QTest::addColumn<QStringList>("resultados");

    // Rolled I, worked: λp 50.112, λr 177.905, Mpl 15385, Mr 7473.6; FLM
    // λ 8.5052, FLA λ 50.1034 plastic; about y 3372.5 (0.9 → 3035.25).
    // FLT_Y λ = Lbx/rx = 150/13.13986 = 11.42 (hand).
    const QStringList iY{"FLT: Mn = 3372,50 kN.cm", "λ = 11,42", "FLM: Mn = 3372,50 kN.cm", "",
                         "FLA: Mn = 3372,50 kN.cm", "λ = 8,51 &lt; λ<sub>p</sub>"};
    const QStringList iMesaAlma{"FLM: Mn = 15385,00 kN.cm", "λ = 8,51 &lt; λ<sub>p</sub>", "FLA: Mn = 15385,00 kN.cm",
                                "λ = 50,10 &lt; λ<sub>p</sub>"};
    // Worked: Lby 150, λ 39.220, plastic.
    QTest::newRow("Flexão, rolled I, Lby 150")
        << int(Esforco::Flexao) << QStringList{"1", "150", "150"} << int(Perfil::H_Laminado)
        << "TPerfil_H_La_Flexao" << iLaminado() << "" << QStringList{}
        << (QStringList{"Mn = 13846,50 kN.cm", "Mn = 3035,25 kN.cm", "FLT: Mn = 15385,00 kN.cm",
                        "λ = 39,22 &lt; λ<sub>p</sub>"}
            + iMesaAlma + iY);
    // Worked: Lby 300, λ 78.439, 13631.36 (0.9 → 12268.22).
    QTest::newRow("Flexão, rolled I, Lby 300")
        << int(Esforco::Flexao) << QStringList{"1", "150", "300"} << int(Perfil::H_Laminado)
        << "TPerfil_H_La_Flexao" << iLaminado() << "" << QStringList{}
        << (QStringList{"Mn = 12268,22 kN.cm", "Mn = 3035,25 kN.cm", "FLT: Mn = 13631,36 kN.cm",
                        "λ<sub>p</sub> &lt; λ = 78,44 &lt; λ<sub>r</sub>"}
            + iMesaAlma + iY);
    // Worked: Lby 800, λ 209.171, Mcr 5988.69 (0.9 → 5389.82, hand).
    QTest::newRow("Flexão, rolled I, Lby 800")
        << int(Esforco::Flexao) << QStringList{"1", "150", "800"} << int(Perfil::H_Laminado)
        << "TPerfil_H_La_Flexao" << iLaminado() << "" << QStringList{}
        << (QStringList{"Mn = 5389,82 kN.cm", "Mn = 3035,25 kN.cm", "FLT: Mn = 5988,69 kN.cm", "λ<sub>r</sub> &lt; λ = 209,17"}
            + iMesaAlma + iY);

    // U, worked: ry 1.58693, β1 306581.0, β2 16211.75, λr 200.672; Lby 150
    // inelastic 3300.86; FLM (λ 5.798) and FLA (λ 36.2857) 3925; about y
    // FLM 687.5. Hand: λ = 150/1.58693 = 94.52; 0.9·3300.86 = 2970.77;
    // FLT_Y λ = 150/√(1360/21.8) = 18.99; FLA_Y λ = B/D = 5.80 ≤ λp 10.88,
    // so Zy·fy = 687.5 on all three (0.9 → 618.75).
    QTest::newRow("Flexão, U, Lby 150")
        << int(Esforco::Flexao) << QStringList{"1", "150", "150"} << int(Perfil::U_Laminado)
        << "TPerfil_U_Lam_Flexao"
        << QStringList{"20,32", "5,74", "0,99", "0,56", "21,8", "1360", "54,9", "134", "13,3", "2,7", "1,5", "157",
                       "27,5", "4300", "0"}
        << "" << QStringList{}
        << QStringList{"Mn = 2970,77 kN.cm", "Mn = 618,75 kN.cm", "FLT: Mn = 3300,86 kN.cm",
                       "λ<sub>p</sub> &lt; λ = 94,52 &lt; λ<sub>r</sub>", "FLM: Mn = 3925,00 kN.cm", "λ = 5,80 &lt; λ<sub>p</sub>",
                       "FLA: Mn = 3925,00 kN.cm", "λ = 36,29 &lt; λ<sub>p</sub>", "FLT: Mn = 687,50 kN.cm", "λ = 18,99",
                       "FLM: Mn = 687,50 kN.cm", "λ = 5,80 &lt; λ<sub>p</sub>", "FLA: Mn = 687,50 kN.cm", "λ = 5,80 &lt; λ<sub>p</sub>"};

    // Welded box, worked: Ag 150, Ix 36953.125, Iy 17350, Wx 1847.6562,
    // Zx 2156.25, ry 10.7548, λp 104.873, λr 3399.694; Lby 500 gives
    // 53906.25; FLM λ 24, FLA λ 37.5, both 53906.25 (0.9 → 48515.63).
    // Hand, about y: Wy = 17350/15 = 1156.667, Zy = 1500; FLT_Y λ =
    // 500/√(36953.125/150) = 31.86 ≤ λp, Zy·fy = 37500; FLM_Y λ = B/tw = 40
    // > λr 24.02, b_ef = 38.61 limited to 37.5 (fully effective), so
    // fy·Wy = 28916.67 governs (0.9 → 26025.00); FLA_Y λ = A/tf = 24, 37500.
    QTest::newRow("Flexão, welded box, Lby 500")
        << int(Esforco::Flexao) << QStringList{"1", "500", "500"} << int(Perfil::Caixao_Soldado)
        << "TPerfil_Caixao_Flexao" << QStringList{"30", "40", "1", "1,25", "2", "30000", "5"} << "adicional"
        << QStringList{}
        << QStringList{"Mn = 48515,63 kN.cm", "Mn = 26025,00 kN.cm", "FLT: Mn = 53906,25 kN.cm",
                       "λ = 46,49 &lt; λ<sub>p</sub>", "FLM: Mn = 53906,25 kN.cm", "λ = 24,00 &lt; λ<sub>p</sub>",
                       "FLA: Mn = 53906,25 kN.cm", "λ = 37,50 &lt; λ<sub>p</sub>", "FLT: Mn = 37500,00 kN.cm",
                       "λ = 31,86 &lt; λ<sub>p</sub>", "FLM: Mn = 28916,67 kN.cm", "λ<sub>r</sub> &lt; λ = 40,00",
                       "FLA: Mn = 37500,00 kN.cm", "λ = 24,00 &lt; λ<sub>p</sub>"};

    // Double equal angles, compressed flange, worked: Lby 200, Mcr 34391.55
    // > Mr 1232.5; FLM (its message) and FLA 1232.5; Mnx 1232.5 (0.9 →
    // 1109.25). No range text and no y value for these sections.
    QTest::newRow("Flexão, double equal angles")
        << int(Esforco::Flexao) << QStringList{"1", "200", "200"} << int(Perfil::Cantoneira_Dupla_Abas_Iguais)
        << "TCantoneira_Dupla_Iguais_Flexao"
        << QStringList{"10", "1", "1", "38,4", "354", "700", "49,3", "70", "12,7", "2", "90", "100", "2,3", "2,82"}
        << "mesa" << QStringList{mesaCantoneira}
        << QStringList{"Mn = 1109,25 kN.cm", "Mn: não se aplica", "FLT: Mn = 1232,50 kN.cm", "",
                       "FLM: Mn = 1232,50 kN.cm", "", "FLA: Mn = 1232,50 kN.cm", "", "FLT: não se aplica", "",
                       "FLM: não se aplica", "", "FLA: não se aplica", ""};

    // Welded web h 60, tw 0.5, a 60, worked: k 9.34, λ 120, λp 94.516,
    // λr 122.520, Vn 354.434 (0.9 → 318.99); y Aw = 2·20·1.25 = 50, 750
    // (0.9 → 675.00), plastic, no range.
    QTest::newRow("Cisalhamento, welded I")
        << int(Esforco::Cisalhamento) << QStringList{"60"} << int(Perfil::H_Soldado) << "TPerfil_H_Sol_Flexao"
        << QStringList{"62,5", "60", "0,5", "20", "1,25", "10", "5", "0"} << "adicional" << QStringList{}
        << QStringList{"Vn = 318,99 kN", "λ<sub>p</sub> &lt; λ = 120,00 &lt; λ<sub>r</sub>", "Vn = 675,00 kN", ""};
    // Rolled I with d0 30 (worked rule: Aw = 0.67·d0·e = 11.658). Hand: web
    // h = 29.06, λ = 29.06/0.58 = 50.10; a 100, a/h 3.44 > 3, k 5.34,
    // λp 71.47: plastic 0.6·11.658·25 = 174.87 (0.9 → 157.38). y: Aw =
    // 2·16.5·0.97 = 32.01, 480.15, 0.9 → 432.135, whose binary value lies
    // just below the half: 432,13.
    QTest::newRow("Cisalhamento, rolled I, d0 30")
        << int(Esforco::Cisalhamento) << QStringList{"100"} << int(Perfil::H_Laminado) << "TPerfil_H_La_Flexao"
        << iLaminado(QStringLiteral("30")) << "" << QStringList{}
        << QStringList{"Vn = 157,38 kN", "λ = 50,10 &lt; λ<sub>p</sub>", "Vn = 432,13 kN", ""};
    // Welded box, hand: both directions by the web (h = 37.5, tw 1, λ 37.5);
    // a 100, a/h 2.667, k = 5.34 + 4/2.667² = 5.9025, λp 75.13: plastic.
    // x: Aw = 2·37.5·1 = 75, 1125 (0.9 → 1012.50); y: Aw = 2·28·1.25 = 70,
    // 1050 (0.9 → 945.00).
    QTest::newRow("Cisalhamento, welded box")
        << int(Esforco::Cisalhamento) << QStringList{"100"} << int(Perfil::Caixao_Soldado)
        << "TPerfil_Caixao_Flexao" << QStringList{"30", "40", "1", "1,25", "2", "30000", "5"} << "adicional"
        << QStringList{} << QStringList{"Vn = 1012,50 kN", "λ = 37,50 &lt; λ<sub>p</sub>", "Vn = 945,00 kN", "λ = 37,50 &lt; λ<sub>p</sub>"};
}

void MembrosCompletosTest::membro()
{
    QFETCH(int, esforco);
    QFETCH(QStringList, dados);
    QFETCH(int, tipo);
    QFETCH(QString, janela);
    QFETCH(QStringList, campos);
    QFETCH(QString, apos);
    QFETCH(QStringList, mensagens);
    QFETCH(QStringList, resultados);

    TForm3* main = reg->Form3;
    main->prepareStart();
    main->setWindowModality(Qt::NonModal);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));

    // "Esforço.": the member data.
    main->ComboBox2->setCurrentIndex(esforco);
    const QString dialogo = esforco == Esforco::Cisalhamento ? QStringLiteral("TEnrijece") : QStringLiteral("TFlexao_01");
    driver.expect(dialogo, [dados](QWidget* w) {
        for (int i = 0; i < dados.size(); ++i)
            typeInto(w, QStringLiteral("Edit%1").arg(i + 1), dados[i]);
        clickLater(w, QStringLiteral("BitBtn1"));
    });
    driver.yes();
    clickButton(main, QStringLiteral("Button2"));
    QVERIFY(driver.waitFinished());

    // "Perfil.": the section.
    main->ComboBox1->setCurrentIndex(tipo);
    const QStringList nomes = ordemDosCampos(janela);
    QCOMPARE(nomes.size(), campos.size());
    driver.expect(janela, [nomes, campos](QWidget* w) {
        for (int i = 0; i < nomes.size(); ++i)
            typeInto(w, nomes[i], campos[i]);
        clickLater(w, QStringLiteral("BitBtn1"));
    });
    driver.yes();
    if (apos == QLatin1String("adicional"))
        driver.expect(QStringLiteral("TAdicional"), [](QWidget* w) { clickButton(w, QStringLiteral("Button1")); });
    else if (apos == QLatin1String("mesa"))
        driver.yes();
    clickButton(main, QStringLiteral("Button3"));
    QVERIFY(driver.waitFinished());

    // MR-250, "Calcular!", "Resultados", "Fechar", the chooser.
    clickButton(main->steel->button(0));
    const QString resultado = esforco == Esforco::Cisalhamento ? QStringLiteral("TResultado4") : QStringLiteral("TResultado3");
    QStringList mostrados;
    driver.expect(resultado, [](QWidget* w) { clickLater(w, QStringLiteral("Button1")); });
    for (int i = 0; i < mensagens.size(); ++i)
        driver.ok();
    driver.expect(resultado, [&](QWidget* w) {
        for (const QString& nome : rotulos(esforco))
            mostrados << w->findChild<QLabel*>(nome)->text();
        clickLater(w, QStringLiteral("Button2"));
    });
    driver.expect(QStringLiteral("TEscolha1"), [](QWidget* w) { clickButton(w, QStringLiteral("Button1")); });
    clickButton(main, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());

    QCOMPARE(driver.boxTexts, QStringList{confirma} + QStringList{confirma} +
                                  (apos == QLatin1String("mesa")
                                       ? QStringList{QStringLiteral("Deseja considerar a mesa comprimida?")}
                                       : QStringList{}) +
                                  mensagens);
    QCOMPARE(mostrados, resultados);
    QCOMPARE(dc->fy, 25.0);
    QVERIFY(!reg->resultsWindow(esforco)->isVisible());
    QVERIFY(!QApplication::overrideCursor());
    // "Retornar ao início": a new problem.
    QCOMPARE(dc->Etapa, 1);
    QVERIFY(main->ComboBox2->isEnabled());
    QVERIFY(!main->Button1->isEnabled());
    main->hide();
}

QTEST_MAIN(MembrosCompletosTest)
#include "MembrosCompletosTest.moc"
