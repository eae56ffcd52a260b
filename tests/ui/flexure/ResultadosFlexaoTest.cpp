// The results windows of bending and shear, driven as a user would with a
// comma locale: the captions after "Resultados", the range texts with Greek
// letters, the messages of the routines, a floating-point fault, and the
// clearing and the chooser of "Fechar".
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProgramFixture.h"
#include "Secoes.h"
#include "core/app/DesignCase.h"
#include "core/sections/FlexaoPropriedades.h"
#include "ui/app/Windows.h"
#include "ui/flexure/Result3.h"
#include "ui/flexure/Result4.h"

namespace {
const QString alphaY = QStringLiteral("Alma esbelta em relação a Y. Não aplicável a normalização utilizada.");
const QString kpg = QStringLiteral(
    "Alma muito esbelta em relação a X (kpg negativo). Não aplicável a normalização utilizada.");
const QString relacaoAH = QStringLiteral("Relação a/h alta. Alterar a distância entre enrijecedores.");
const QString confirma = QStringLiteral("Confirma os dados?");

// Shown as "Calcular!" shows it, without blocking the test.
void abre(QWidget* w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

QString text(QWidget* w, const QString& name)
{
    auto* label = w->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

QStringList texts(QWidget* w, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out << text(w, name);
    return out;
}

// Labels of TResultado3 in the order the window writes them.
const QStringList flexaoLabels{"Label1", "Label2", "Label7", "Label40", "Label9", "Label41", "Label11",
                               "Label42", "Label13", "Label43", "Label15", "Label44", "Label17", "Label45"};

// The rolled I of the moment-strength examples (H 31, B 16.5, D 0.97,
// e 0.58, Ag 49.7, Ix 8581, Iy 727, Wx 553.6, Wy 88.1, Zx 615.4, Zy 134.9,
// It 13.2), MR-250, Cb 1, Lbx 150.
void iLaminado(DesignCase& dc, double Lby)
{
    Secoes::iLaminado(dc);
    dc.Perfil_H_Lam_Flexao.rt = 4.3;
    dc.fu = 40;
    dc.Lbx = 150;
    dc.Lby = Lby;
}

// The welded I of the shear examples: h 60, tw 0.5, bf 20, tf 1.25, MR-250.
void iSoldadoCisalhamento(DesignCase& dc, double h, double a)
{
    dc.Tipo_Esforco = Esforco::Cisalhamento;
    dc.Tipo_Perfil = Perfil::H_Soldado;
    auto& p = dc.Perfil_H_Soldado_Flexao;
    p.h = h;
    p.d = h + 2.5;
    p.tw = 0.5;
    p.bf = 20;
    p.tf = 1.25;
    dc.fy = 25;
    dc.fu = 40;
    dc.a = a;
}

// Answers TEnrijece with a spacing (and Yes to its confirmation).
ModalDriver::Action novoEspacamento(const QString& a)
{
    return [a](QWidget* w) {
        typeInto(w, QStringLiteral("Edit1"), a);
        QTimer::singleShot(0, w, [w] { clickButton(w, QStringLiteral("BitBtn1")); });
    };
}
}  // namespace

class ResultadosFlexaoTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startCaptions();
    void momentos_data();
    void momentos();
    void mesaEsbeltaEmY();
    void kpgNegativo();
    void falhaNumerica();
    void fecharLimpa();
    void retanguloAposFechar();

    void cortante_data();
    void cortante();
    void relacaoAHAlta_data();
    void relacaoAHAlta();
    void cortanteFalhaNumerica();
    void cortanteFechar();

private:
};

void ResultadosFlexaoTest::initTestCase()
{
    useCommaLocale();
}

void ResultadosFlexaoTest::init()
{
    startProgram();
}

void ResultadosFlexaoTest::cleanup()
{
    for (QDialog* w : {reg->find("TResultado3"), reg->find("TResultado4")})
        if (w && w->isVisible())
            static_cast<Window*>(w)->finish();
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// The captions of both windows before any result; every control of the
// base window that they do not use is hidden.
void ResultadosFlexaoTest::startCaptions()
{
    TResultado3* m = reg->Resultado3;
    QCOMPARE(m->objectName(), QStringLiteral("TResultado3"));
    QCOMPARE(m->windowTitle(), QStringLiteral("Barras fletidas - Momento fletor."));
    abre(m);
    QCOMPARE(texts(m, {"Label3", "Label46", "Label4", "Label36", "Label37", "Label1", "Label5", "Label38",
                       "Label39", "Label2", "Label6", "Label29", "Label30", "Label7", "Label8", "Label40",
                       "Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16",
                       "Label17", "Label18", "Label45"}),
             (QStringList{"Resistências de Cálculo ao momento fletor - Vigas com contenção lateral",
                          "descontínua - Estado limite de flambagem lateral com torção:",
                          "a) Resistência de Cálculo em torno do eixo X:", "φ", "b ", "Mn = ",
                          "b) Resistência de Cálculo em torno do eixo Y:", "φ", "b ", "Mn = ",
                          "Discriminação das resistências nominais:", "a) Em relação ao eixo X:",
                          "b) Em relação ao eixo Y:", "FLT: Mn = ", "Intervalo: ", "", "FLM: Mn = ", "Intervalo: ",
                          "FLA: Mn = ", "Intervalo: ", "FLT: Mn = ", "Intervalo: ", "FLM: Mn = ", "Intervalo: ",
                          "FLA: Mn = ", "Intervalo: ", ""}));
    for (int n : {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32, 33, 34, 35})
        QVERIFY2(!m->findChild<QLabel*>(QStringLiteral("Label%1").arg(n))->isVisible(), qPrintable(QString::number(n)));
    QCOMPARE(m->focusWidget(), m->Button1);
    QCOMPARE(m->Button1->text(), QStringLiteral("Resultados"));
    QCOMPARE(m->Button2->text(), QStringLiteral("Fechar"));
    m->finish();

    TResultado4* v = reg->Resultado4;
    QCOMPARE(v->objectName(), QStringLiteral("TResultado4"));
    QCOMPARE(v->windowTitle(), QStringLiteral("Barras fletidas - Força cortante."));
    abre(v);
    QCOMPARE(texts(v, {"Label3", "Label4", "Label36", "Label37", "Label1", "Label8", "Label40", "Label5",
                       "Label38", "Label39", "Label2", "Label10", "Label41"}),
             (QStringList{"Resistências de cálculo à força cortante:", "a) Resistência de Cálculo em torno do eixo X:",
                          "φ", "v ", "Vn = ", "Intervalo: ", "", "b) Resistência de Cálculo em torno do eixo Y:",
                          "φ", "v ", "Vn = ", "Intervalo: ", ""}));
    QStringList visible;
    // (The labels of the design-force panel are its own: SolicitacaoTest.)
    for (QLabel* l : v->findChildren<QLabel*>())
        if (l->isVisible() && l->parent() == v)
            visible << l->objectName();
    visible.sort();
    QCOMPARE(visible, (QStringList{"Label1", "Label10", "Label2", "Label3", "Label36", "Label37", "Label38",
                                   "Label39", "Label4", "Label40", "Label41", "Label5", "Label8"}));
    QCOMPARE(v->focusWidget(), v->Button1);
}

void ResultadosFlexaoTest::momentos_data()
{
    QTest::addColumn<double>("Lby");
    QTest::addColumn<QStringList>("shown");

    // λ = Lby/ry with ry = √(727/49.7); λp 50.112, λr 177.905; Mpl 15385,
    // Mr 7473.6. FLM λ 8.5052, FLA λ 50.1034 (plastic); about y the plastic
    // 3372.5 for all three, FLT_Y λ = Lbx/rx = 150/13.13986 = 11.42.
    const QStringList y{"FLT: Mn = 3372,50 kN.cm", "λ = 11,42", "FLM: Mn = 3372,50 kN.cm", "",
                        "FLA: Mn = 3372,50 kN.cm", "λ = 8,51 &lt; λ<sub>p</sub>"};
    const QStringList flmFla{"FLM: Mn = 15385,00 kN.cm", "λ = 8,51 &lt; λ<sub>p</sub>", "FLA: Mn = 15385,00 kN.cm",
                             "λ = 50,10 &lt; λ<sub>p</sub>"};
    QTest::newRow("Lby 150, plastic") << 150.0
        << (QStringList{"Mn = 13846,50 kN.cm", "Mn = 3035,25 kN.cm", "FLT: Mn = 15385,00 kN.cm", "λ = 39,22 &lt; λ<sub>p</sub>"}
            + flmFla + y);
    QTest::newRow("Lby 300, inelastic") << 300.0
        << (QStringList{"Mn = 12268,22 kN.cm", "Mn = 3035,25 kN.cm", "FLT: Mn = 13631,36 kN.cm",
                        "λ<sub>p</sub> &lt; λ = 78,44 &lt; λ<sub>r</sub>"}
            + flmFla + y);
    // Mcr = (β1/λ)·√(1 + β2/λ²) = 5988.69, 0.9 of it 5389.82.
    QTest::newRow("Lby 800, elastic") << 800.0
        << (QStringList{"Mn = 5389,82 kN.cm", "Mn = 3035,25 kN.cm", "FLT: Mn = 5988,69 kN.cm", "λ<sub>r</sub> &lt; λ = 209,17"}
            + flmFla + y);
    // A fully braced beam is plastic.
    QTest::newRow("Lby 0, braced") << 0.0
        << (QStringList{"Mn = 13846,50 kN.cm", "Mn = 3035,25 kN.cm", "FLT: Mn = 15385,00 kN.cm", "λ = 0,00 &lt; λ<sub>p</sub>"}
            + flmFla + y);
}

// "Resultados": φb·Mn above, the nominal values and the ranges with Greek
// letters below; the cursor comes back.
void ResultadosFlexaoTest::momentos()
{
    QFETCH(double, Lby);
    QFETCH(QStringList, shown);
    iLaminado(*dc, Lby);
    TResultado3* w = reg->Resultado3;
    abre(w);
    clickButton(w, QStringLiteral("Button1"));
    QCOMPARE(texts(w, flexaoLabels), shown);
    QVERIFY(!QApplication::overrideCursor());
    // The stored texts keep their Latin letters.
    QVERIFY(QString::fromStdString(dc->Intervalo_FLT_x).startsWith(QLatin1Char('l')));
    // Pressed again: the same values.
    clickButton(w, QStringLiteral("Button1"));
    QCOMPARE(texts(w, flexaoLabels), shown);
}

// B/(2·D) = 33/1.94 = 17.01 > 16: the message on every press, and 1.0 about y.
void ResultadosFlexaoTest::mesaEsbeltaEmY()
{
    iLaminado(*dc, 150);
    dc->Perfil_H_Lam_Flexao.B = 33;
    TResultado3* w = reg->Resultado3;
    abre(w);
    driver.ok();
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    driver.ok();
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, (QStringList{alphaY, alphaY}));
    QCOMPARE(driver.boxCaptions.value(0), QStringLiteral("Tarvena"));
    QCOMPARE(texts(w, {"Label2", "Label17", "Label45"}),
             (QStringList{"Mn = 0,90 kN.cm", "FLA: Mn = 1,00 kN.cm", "λ<sub>r</sub> &lt; λ = 17,01"}));
    QVERIFY(!QApplication::overrideCursor());
}

// A web too slender for the procedure (kpg < 0): the message, then the
// check stops, as a zero resistance is no result.
void ResultadosFlexaoTest::kpgNegativo()
{
    dc->Tipo_Esforco = Esforco::Flexao;
    dc->Tipo_Perfil = Perfil::H_Soldado;
    auto& p = dc->Perfil_H_Soldado_Flexao;
    p.d = 202;
    p.h = 200;
    p.tw = 0.5;
    p.bf = 10;
    p.tf = 1;
    p.It = 10;
    p.rt = 3;
    Propriedades_H_Soldado_Flexao(*dc);
    dc->fy = 25;
    dc->Cb = 1;
    dc->Lby = dc->Lbx = 100;
    TResultado3* w = reg->Resultado3;
    abre(w);
    const QStringList antes = texts(w, {"Label1", "Label11", "Label42"});
    driver.ok();
    driver.ok();
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts.size(), 2);
    QCOMPARE(driver.boxTexts[0], kpg);
    QVERIFY2(driver.boxTexts[1].startsWith(
                 QStringLiteral("A verificação parou: a resistência de flambagem local da alma (FLA) em torno de X "
                                "não é um número positivo (Mn = 0,00 kN.cm). Confira os dados de que ela depende: "
                                "Lbx = 100; Lby = 100; Cb = 1; fy = 25; d = 202; h = 200; tw = 0,5;")),
             qPrintable(driver.boxTexts[1]));
    QCOMPARE(texts(w, {"Label1", "Label11", "Label42"}), antes);
    QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("BitBtnMemorial"))->isEnabled());
}

// No section: the fault's box, the cursor back, the captions as they were.
void ResultadosFlexaoTest::falhaNumerica()
{
    iLaminado(*dc, 300);
    TResultado3* w = reg->Resultado3;
    abre(w);
    clickButton(w, QStringLiteral("Button1"));
    const QStringList before = texts(w, flexaoLabels);
    dc->Ag = 0;
    driver.ok();
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxIcons.value(0), QMessageBox::Critical);
    QCOMPARE(driver.boxTexts, QStringList{"Divisão por zero."});
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(texts(w, flexaoLabels), before);
    QVERIFY(w->isVisible());
}

// "Fechar": the chooser first, then the captions back, the window closed,
// the limit-state values and texts cleared; Mnx and Mny kept.
void ResultadosFlexaoTest::fecharLimpa()
{
    iLaminado(*dc, 300);
    TResultado3* w = reg->Resultado3;
    abre(w);
    clickButton(w, QStringLiteral("Button1"));
    QStringList whileChoosing;
    bool visibleWhileChoosing = false;
    driver.expect(QStringLiteral("TEscolha1"), [&](QWidget* e) {
        whileChoosing = texts(w, {"Label1", "Label7"});
        visibleWhileChoosing = w->isVisible();
        clickButton(e, QStringLiteral("Button1"));
    });
    clickButton(w, QStringLiteral("Button2"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(whileChoosing, (QStringList{"Mn = 12268,22 kN.cm", "FLT: Mn = 13631,36 kN.cm"}));
    QVERIFY(visibleWhileChoosing);
    QVERIFY(!w->isVisible());
    QCOMPARE(dc->Etapa, 1);  // "Retornar ao início"
    QCOMPARE(texts(w, flexaoLabels),
             (QStringList{"Mn = ", "Mn = ", "FLT: Mn = ", " ", "FLM: Mn = ", " ", "FLA: Mn = ", " ", "FLT: Mn = ",
                          " ", "FLM: Mn = ", " ", "FLA: Mn = ", " "}));
    QCOMPARE(w->focusWidget(), w->Button1);
    QCOMPARE(QList<double>({dc->Mn_FLT_x, dc->Mn_FLM_x, dc->Mn_FLA_x, dc->Mn_FLT_y, dc->Mn_FLM_y, dc->Mn_FLA_y}),
             QList<double>(6, 0.0));
    for (const std::string* s : {&dc->Intervalo_FLT_x, &dc->Intervalo_FLM_x, &dc->Intervalo_FLA_x,
                                 &dc->Intervalo_FLT_y, &dc->Intervalo_FLM_y, &dc->Intervalo_FLA_y})
        QVERIFY(s->empty());
    QCOMPARE(dc->Mnx, 13631.356507718057);
    QCOMPARE(dc->Mny, 3372.5);
}

// A solid rectangle evaluates FLT only: right after "Fechar" of another
// section its FLM and FLA rows read "não se aplica" with blank ranges.
void ResultadosFlexaoTest::retanguloAposFechar()
{
    iLaminado(*dc, 300);
    TResultado3* w = reg->Resultado3;
    abre(w);
    clickButton(w, QStringLiteral("Button1"));
    driver.expect(QStringLiteral("TEscolha1"), [](QWidget* e) { clickButton(e, QStringLiteral("Button1")); });
    clickButton(w, QStringLiteral("Button2"));
    QVERIFY(driver.waitFinished());

    // H 20, B 10: Ag 200, Ix 6666.67, Iy 1666.67, Wx 666.67; It 4578,
    // Zx 1000, Zy 500. Lby 100: λ = 100/2.88675 = 34.64, λp = 2665·√(It·Ag)/Mpl
    // = 2665·956.87/25000 = 102.00, so Mpl = 25000 about x; about y
    // Zy·fy = 12500 with λ = 100/5.7735 = 17.32.
    dc->Tipo_Perfil = Perfil::Retangular_Cheia;
    dc->Perfil_Ret_Cheia_Flexao.H = 20;
    dc->Perfil_Ret_Cheia_Flexao.B = 10;
    dc->Perfil_Ret_Cheia_Flexao.It = 4578;
    dc->Perfil_Ret_Cheia_Flexao.Zx = 1000;
    dc->Perfil_Ret_Cheia_Flexao.Zy = 500;
    Propriedades_Ret_Cheia_Flexao(*dc);
    dc->Lby = dc->Lbx = 100;
    abre(w);
    QCOMPARE(text(w, "Label41"), QStringLiteral(" "));
    clickButton(w, QStringLiteral("Button1"));
    QCOMPARE(texts(w, flexaoLabels),
             (QStringList{"Mn = 22500,00 kN.cm", "Mn = 11250,00 kN.cm", "FLT: Mn = 25000,00 kN.cm",
                          "λ = 34,64 &lt; λ<sub>p</sub>", "FLM: não se aplica", "", "FLA: não se aplica", "",
                          "FLT: Mn = 12500,00 kN.cm", "λ = 17,32", "FLM: não se aplica", "",
                          "FLA: não se aplica", ""}));
}

void ResultadosFlexaoTest::cortante_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("a");
    QTest::addColumn<QStringList>("shown");  // Label1, Label40, Label2, Label41

    // a/h = 1: k = 9.34, λ = 120, λp 94.516, λr 122.520: Vn = (94.516/120)·
    // 0.6·30·25 = 354.434, 0.9 of it 318.99. y: Aw = 2·20·1.25 = 50,
    // 0.9·0.6·50·25 = 675, plastic, no range.
    QTest::newRow("a/h 1, inelastic web") << 60.0 << 60.0
                                          << QStringList{"Vn = 318,99 kN", "λ<sub>p</sub> &lt; λ = 120,00 &lt; λ<sub>r</sub>", "Vn = 675,00 kN", ""};
    // a/h = 2/3 < (260/300)² = 0.751: k = 4 + 5.34·2.25 = 16.015, λp 123.77,
    // λ = 300 elastic: 1.28·(123.77/300)²·0.6·75·25 = 245.08; 0.9 → 220.57.
    QTest::newRow("h/tw 300, a/h 2/3, elastic web") << 150.0 << 100.0
        << QStringList{"Vn = 220,57 kN", "λ<sub>r</sub> &lt; λ = 300,00", "Vn = 675,00 kN", ""};
    // a/h exactly 3: k = 5.34 + 4/9, λp 74.38 ≥ λ = 40: Vpl = 0.6·10·25 =
    // 150, 0.9 → 135.
    QTest::newRow("a/h 3, plastic web") << 20.0 << 60.0
                                        << QStringList{"Vn = 135,00 kN", "λ = 40,00 &lt; λ<sub>p</sub>", "Vn = 675,00 kN", ""};
}

void ResultadosFlexaoTest::cortante()
{
    QFETCH(double, h);
    QFETCH(double, a);
    QFETCH(QStringList, shown);
    iSoldadoCisalhamento(*dc, h, a);
    TResultado4* w = reg->Resultado4;
    abre(w);
    clickButton(w, QStringLiteral("Button1"));
    QCOMPARE(texts(w, {"Label1", "Label40", "Label2", "Label41"}), shown);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(QString::fromStdString(dc->Intervalo_Vy), QString());
}

void ResultadosFlexaoTest::relacaoAHAlta_data()
{
    QTest::addColumn<QString>("firstAnswer");
    QTest::addColumn<int>("boxes");  // how many times the message comes
    QTest::addColumn<QStringList>("shown");

    // h 150, tw 0.5 (h/tw 300), a 500: a/h 3.33 > 3. Keeping 500 the message
    // comes in both passes and x gets 0, which stops the check: nothing is
    // shown.
    QTest::newRow("spacing kept") << "500" << 2 << QStringList{"Vn = ", "", "Vn = ", ""};
    // 100 in the first TEnrijece: the second pass takes it (a/h 2/3).
    QTest::newRow("spacing corrected") << "100" << 1
                                       << QStringList{"Vn = 220,57 kN", "λ<sub>r</sub> &lt; λ = 300,00", "Vn = 675,00 kN", ""};
}

// The a/h rule: its message, then TEnrijece for a new spacing, which the
// second pass of "Resultados" uses.
void ResultadosFlexaoTest::relacaoAHAlta()
{
    QFETCH(QString, firstAnswer);
    QFETCH(int, boxes);
    QFETCH(QStringList, shown);
    iSoldadoCisalhamento(*dc, 150, 500);
    TResultado4* w = reg->Resultado4;
    abre(w);
    driver.ok();
    driver.expect(QStringLiteral("TEnrijece"), novoEspacamento(firstAnswer));
    driver.yes();
    if (boxes == 2) {
        driver.ok();
        driver.expect(QStringLiteral("TEnrijece"), novoEspacamento(firstAnswer));
        driver.yes();
        driver.ok();  // the zero resistance
    }
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    QStringList expected;
    for (int i = 0; i < boxes; ++i)
        expected << relacaoAH << confirma;
    if (boxes == 2) {
        expected << QStringLiteral("A verificação parou: a resistência de força cortante em torno de X não é um "
                                   "número positivo (φv·Vn = 0,00 kN). Confira os dados de que ela depende: a = 500; "
                                   "fy = 25; d = 152,5; h = 150; tw = 0,5;");
        QCOMPARE(driver.boxTexts.size(), expected.size());
        QVERIFY(driver.boxTexts.last().startsWith(expected.last()));
        driver.boxTexts.last() = expected.last();
    }
    QCOMPARE(driver.boxTexts, expected);
    QCOMPARE(texts(w, {"Label1", "Label40", "Label2", "Label41"}), shown);
    QCOMPARE(dc->a, firstAnswer.toDouble());
    QVERIFY(!QApplication::overrideCursor());
}

// a = 0 for a web: k divides by zero; the box, the cursor, the captions kept.
void ResultadosFlexaoTest::cortanteFalhaNumerica()
{
    iSoldadoCisalhamento(*dc, 60, 60);
    TResultado4* w = reg->Resultado4;
    abre(w);
    clickButton(w, QStringLiteral("Button1"));
    dc->a = 0;
    driver.ok();
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxIcons.value(0), QMessageBox::Critical);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(texts(w, {"Label1", "Label40", "Label2", "Label41"}),
             (QStringList{"Vn = 318,99 kN", "λ<sub>p</sub> &lt; λ = 120,00 &lt; λ<sub>r</sub>", "Vn = 675,00 kN", ""}));
}

// "Fechar": the chooser, then the window closed with its captions and the
// two range texts cleared; the flexure values are not touched.
void ResultadosFlexaoTest::cortanteFechar()
{
    iSoldadoCisalhamento(*dc, 60, 60);
    dc->Mn_FLT_x = 5;
    TResultado4* w = reg->Resultado4;
    abre(w);
    clickButton(w, QStringLiteral("Button1"));
    QString whileChoosing;
    driver.expect(QStringLiteral("TEscolha1"), [&](QWidget* e) {
        whileChoosing = text(w, "Label1");
        clickButton(e, QStringLiteral("Button1"));
    });
    clickButton(w, QStringLiteral("Button2"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(whileChoosing, QStringLiteral("Vn = 318,99 kN"));
    QVERIFY(!w->isVisible());
    QCOMPARE(dc->Etapa, 1);
    QCOMPARE(texts(w, {"Label1", "Label40", "Label2", "Label41"}), (QStringList{"Vn = ", "", "Vn = ", ""}));
    QVERIFY(dc->Intervalo_Vx.empty());
    QVERIFY(dc->Intervalo_Vy.empty());
    QCOMPARE(dc->Mn_FLT_x, 5.0);
    QCOMPARE(w->focusWidget(), w->Button1);
}

QTEST_MAIN(ResultadosFlexaoTest)
#include "ResultadosFlexaoTest.moc"
