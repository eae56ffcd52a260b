// Bending with tension and bending with compression checked entirely through
// the windows, as a user does it: from the main window, the effort and its
// member-data dialogs, the section and its questions, the steel,
// "Calcular!", "Resultados" (with the design-force dialog where the web is
// slender), the value lines, "Fechar" and the chooser.
#include <QtTest>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "ui/app/Escolha.h"
#include "ui/app/Principal.h"
#include "ui/app/Windows.h"

namespace {
using Campos = QList<QPair<QString, QString>>;  // edit, text typed
using Textos = QMap<QString, QString>;          // label, caption

// The answers of the "Esforço." chain. Support case D (K = 1) about both
// axes; the loads and coefficients as typed.
struct Membro {
    int esforco;
    QString Lx, Ly;
    QString Ct, An;  // "Dados Adicionais": bending with tension only
    QString Cb, Lbx, Lby;
    QString Nd, Mdx, Mdy;
    QString Cmx, Cmy;  // bending with compression only
};

const QString confirma = QStringLiteral("Confirma os dados?");

void digita(QWidget* w, const Campos& campos)
{
    for (const auto& [edit, texto] : campos)
        typeInto(w, edit, texto);
}

// Every label of a window, by name.
Textos legendas(QWidget* w)
{
    Textos t;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (!l->objectName().isEmpty())
            t.insert(l->objectName(), l->text());
    return t;
}
}  // namespace

class FlexoEndToEndTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void flexotracaoPerfilLaminado();
    void flexocompressaoAlmaEsbelta();
    void flexocompressaoCantoneiraDupla();

private:
    // "Esforço." with the effort selected in the list and every dialog of
    // its chain answered.
    void esforco(const Membro& m);  // leaves Etapa 2, or 3 as it was
    // "Perfil." with the section selected, its fields typed, "Continuar!"
    // and "Confirma os dados?" Yes; `depois` arms the window's own steps.
    void perfil(int tipo, const QString& janela, const Campos& campos, const std::function<void()>& depois = {});
    // MR-250, "Calcular!", "Resultados" (`durante` arms the windows it
    // opens), the captions it leaves, then "Fechar" and the chooser item.
    Textos calcula(const QString& janela, int escolha, const std::function<void()>& durante = {});

    TForm3* main = nullptr;
};

void FlexoEndToEndTest::initTestCase()
{
    useCommaLocale();
}

void FlexoEndToEndTest::init()
{
    startProgram();
    main = showMainWindow();
}

void FlexoEndToEndTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void FlexoEndToEndTest::esforco(const Membro& m)
{
    main->ComboBox2->setCurrentIndex(m.esforco);
    for (const auto& [janela, L] : {qMakePair(QStringLiteral("TTraComp1"), m.Lx),
                                    qMakePair(QStringLiteral("TTraComp2"), m.Ly)})
        driver.expect(janela, [L = L](QWidget* w) {
            clickButton(w, QStringLiteral("RadioButton4"));
            typeInto(w, QStringLiteral("Edit2"), L);
            clickButton(w, QStringLiteral("Button1"));
        });
    if (!m.Ct.isEmpty())
        driver.expect(QStringLiteral("TTracao3"), [m](QWidget* w) {
            digita(w, {{"Edit1", m.Ct}, {"Edit2", m.An}});
            clickButton(w, QStringLiteral("Button1"));
        });
    auto dialogo = [this](const char* janela, const Campos& campos) {
        driver.expect(QLatin1String(janela), [campos](QWidget* w) {
            digita(w, campos);
            clickButton(w, QStringLiteral("BitBtn1"));
        });
        driver.yes();
    };
    dialogo("TFlexao_01", {{"Edit1", m.Cb}, {"Edit2", m.Lbx}, {"Edit3", m.Lby}});
    dialogo("TMomentos", {{"Edit3", m.Nd}, {"Edit1", m.Mdx}, {"Edit2", m.Mdy}});
    if (!m.Cmx.isEmpty())
        dialogo("TValoresdeCm", {{"Edit1", m.Cmx}, {"Edit2", m.Cmy}});
    clickButton(main->Button2);
    QVERIFY(driver.waitFinished());

    QCOMPARE(dc->Tipo_Esforco, m.esforco);
    QCOMPARE(dc->Kx, 1.0);
    QCOMPARE(dc->Ky, 1.0);
    QCOMPARE(dc->Ly, QLocale().toDouble(m.Ly));
    QCOMPARE(dc->Lby, QLocale().toDouble(m.Lby));
    QCOMPARE(dc->Mdy, QLocale().toDouble(m.Mdy));
    // The section next, unless it is kept from the last problem (stage 3).
    QCOMPARE(main->Button3->isEnabled(), dc->Etapa == 2);
    QCOMPARE(main->Button1->isEnabled(), dc->Etapa == 3);
    QVERIFY(!main->Button2->isEnabled());
}

void FlexoEndToEndTest::perfil(int tipo, const QString& janela, const Campos& campos,
                               const std::function<void()>& depois)
{
    main->ComboBox1->setCurrentIndex(tipo);
    driver.expect(janela, [campos](QWidget* w) {
        digita(w, campos);
        clickButton(w, QStringLiteral("BitBtn1"));
    });
    driver.yes();
    if (depois)
        depois();
    clickButton(main->Button3);
    QVERIFY(driver.waitFinished());
    QCOMPARE(dc->Tipo_Perfil, tipo);
    QVERIFY(!reg->find(janela)->isVisible());
    QVERIFY(main->Button1->isEnabled());
    QVERIFY(!main->Button3->isEnabled());
}

Textos FlexoEndToEndTest::calcula(const QString& janela, int escolha, const std::function<void()>& durante)
{
    clickButton(main->steel->button(0));  // MR-250
    Textos t;
    driver.expect(janela, [this, &t](QWidget* w) {
        clickButton(w, QStringLiteral("Button1"));
        t = legendas(w);
        // A window that "Resultados" opened went unanswered: close
        // everything rather than open the chooser with nobody to answer it.
        if (driver.errors.isEmpty())
            clickButton(w, QStringLiteral("Button2"));
        else
            driver.reset();
    });
    if (durante)
        durante();
    driver.expect(QStringLiteral("TEscolha1"), [escolha](QWidget* w) {
        auto* chooser = static_cast<TEscolha1*>(w);
        clickButton(chooser->choice->button(escolha));
        clickButton(chooser->Button1);
    });
    clickButton(main->Button1);
    if (!driver.waitFinished(15000))
        qWarning("steps left after \"Calcular!\"");
    return t;
}

// The rolled I of the moment-strength examples (Mnx 15385 with Lby 150,
// Mny 3372.5), Ct 0.9 and An 35: Nn_esc = 0.9·49.7·25 = 1118.25 is above
// Nn_rup = 0.75·31.5·40 = 945, so rupture governs, and
// 500/945 + 5000/13846.5 + 500/3035.25 = 0.52910 + 0.36110 + 0.16473 = 1.05493.
void FlexoEndToEndTest::flexotracaoPerfilLaminado()
{
    esforco({Esforco::Flexotracao, "300", "300", "0,9", "35", "1", "150", "150", "500", "5000", "500", {}, {}});
    QCOMPARE(dc->Ct, 0.9);
    QCOMPARE(dc->An, 35.0);

    perfil(Perfil::H_Laminado, QStringLiteral("TPerfil_H_La_Flexao"),
           {{"Edit1", "31"}, {"Edit2", "16,5"}, {"Edit3", "0,97"}, {"Edit4", "0,58"}, {"Edit5", "49,7"},
            {"Edit6", "8581"}, {"Edit7", "727"}, {"Edit8", "553,6"}, {"Edit9", "88,1"}, {"Edit10", "13,2"},
            {"Edit11", "4,3"}, {"Edit12", "615,4"}, {"Edit13", "134,9"}, {"Edit18", "0"}});

    const Textos t = calcula(QStringLiteral("TResultado5"), 0);
    QCOMPARE(t.value("Label33"), QStringLiteral("1,05  >  1 — Não atende"));
    QCOMPARE(t.value("Label3"), QStringLiteral(" > "));
    QCOMPARE(t.value("Label32"), QStringLiteral("E.L. de Ruptura da Seção Líquida Efetiva"));
    QCOMPARE(t.value("Label8"), QStringLiteral(" = 500,00 kN"));
    QCOMPARE(t.value("Label11"), QStringLiteral(" = 945,00 kN"));
    QCOMPARE(t.value("Label17"), QStringLiteral(" = 5000,00 kN.cm"));
    QCOMPARE(t.value("Label20"), QStringLiteral(" = 13846,50 kN.cm"));
    QCOMPARE(t.value("Label26"), QStringLiteral(" = 500,00 kN.cm"));
    QCOMPARE(t.value("Label29"), QStringLiteral(" = 3035,25 kN.cm"));
    // "Dados Adicionais" only in the effort chain: Ct was set by then.
    QCOMPARE(driver.boxTexts, QStringList(3, confirma));

    const Textos depois = legendas(reg->find(QStringLiteral("TResultado5")));
    QCOMPARE(depois.value("Label33"), QString());
    QCOMPARE(depois.value("Label11"), QStringLiteral(" = "));
    QCOMPARE(dc->Etapa, 1);
    QVERIFY(main->Button2->isEnabled());
}

// Welded I d 32, h 30, tw 0.5, bf 20, tf 1, worked by hand from the
// section, annex E, buckling, moment and interaction formulas:
// - section: Ag 55, Ix 10738.33, Iy 1333.65, Wx 671.15, Wy 133.36,
//   Zx 732.5, Zy 201.875.
// - annex E: flange 10 ≤ 15.75, Qs 1; web 60 > 42.09, so the design force
//   is asked: 0.9·Ag·fy = 1237.5; with 862/152 the widths 23.8806,
//   23.3399, 23.2910, 23.2865 give Aef 51.6433, Qa = Q = 0.938969.
// - buckling (K 1, Lx 600, Ly 300): λx 42.940, λy 60.923, ρx 0.874019
//   (curve b), ρy 0.739562 (curve c); Nn_x 1015.59, Nn_y 859.35, so
//   phiNn = 0.9·Q·Ag·fy = 1161.97 and phiNn_est 859.35.
// - moments (Cb 1, Lby 300): FLT λ 60.923 between 50.112 and 168.440 gives
//   17467.21; FLM 18312.5; FLA with n = 1 > 0.207, λp 42.094, gives
//   18080.27; Mnx 17467.21, Mny = Zy·fy = 5046.875.
// - Nex 6035.18, Ney 2998.15, reductions 0.9319 and 0.8629;
//   300/1161.97 + 7000/15720.48 + 1000/4542.19 = 0.92362 and
//   300/859.35 + 0.85·7000/(0.9319·15720.48) + 1000/(0.8629·4542.19) = 1.01037.
void FlexoEndToEndTest::flexocompressaoAlmaEsbelta()
{
    esforco({Esforco::Flexocompressao, "600", "300", {}, {}, "1", "300", "300", "300", "7000", "1000", "0,85",
             "1"});
    QCOMPARE(dc->Cmx, 0.85);
    QCOMPARE(dc->Ct, 0.0);  // no "Dados Adicionais" under compression

    Textos propriedades;
    perfil(Perfil::H_Soldado, QStringLiteral("TPerfil_H_Sol_Flexao"),
           {{"Edit1", "32"}, {"Edit2", "30"}, {"Edit3", "0,5"}, {"Edit4", "20"}, {"Edit5", "1"},
            {"Edit6", "14,58"}, {"Edit7", "5,4"}, {"Edit14", "0"}},
           [&] {
               driver.expect(QStringLiteral("TAdicional"), [&](QWidget* w) {
                   propriedades = legendas(w);
                   clickButton(w, QStringLiteral("Button1"));
               });
           });
    QCOMPARE(propriedades.value("Label1"), QStringLiteral("Ag = 55,00"));
    QCOMPARE(propriedades.value("Label3"), QStringLiteral("Wx = 671,15 cm³"));

    const Textos t = calcula(QStringLiteral("TResultado6"), 1, [this] {
        driver.expect(QStringLiteral("TForcadecalculo"), [](QWidget* w) {
            clickButton(w, QStringLiteral("RadioButton1"));
            clickButton(w, QStringLiteral("BitBtn1"));
        });
        driver.yes();
    });
    QCOMPARE(dc->Nd_E, 1237.5);
    QVERIFY(qAbs(dc->Qa - 0.938969) < 1e-6);
    QVERIFY(qAbs(dc->Q - 0.938969) < 1e-6);
    QVERIFY(qAbs(dc->Aef - 51.6433) < 1e-4);
    QCOMPARE(t.value("Label40"), QStringLiteral("0,92  <  1 — Atende"));
    QCOMPARE(t.value("Label41"), QStringLiteral("1,01  >  1 — Não atende"));
    QCOMPARE(t.value("Label3"), QStringLiteral(" < "));
    QCOMPARE(t.value("Label5"), QStringLiteral(" > "));
    QCOMPARE(t.value("Label45"), QStringLiteral(" = 1161,97 kN"));  // 1237,50 without Q
    QCOMPARE(t.value("Label13"), QStringLiteral(" = 859,35 kN"));
    QCOMPARE(t.value("Label9"), QStringLiteral(" = 300,00 kN"));
    QCOMPARE(t.value("Label18"), QStringLiteral(" = 7000,00 kN.cm"));
    QCOMPARE(t.value("Label21"), QStringLiteral(" = 15720,48 kN.cm"));
    QCOMPARE(t.value("Label26"), QStringLiteral(" = 1000,00 kN.cm"));
    QCOMPARE(t.value("Label29"), QStringLiteral(" = 4542,19 kN.cm"));
    QCOMPARE(t.value("Label34"), QStringLiteral(" = 6035,18 kN"));
    QCOMPARE(t.value("Label37"), QStringLiteral(" = 2998,15 kN"));
    QCOMPARE(t.value("Label38"), QStringLiteral(" = 0,93"));
    QCOMPARE(t.value("Label39"), QStringLiteral(" = 0,86"));
    // Flexao_01, Momentos, Cm, the section, the design force.
    QCOMPARE(driver.boxTexts, QStringList(5, confirma));

    const Textos depois = legendas(reg->find(QStringLiteral("TResultado6")));
    QCOMPARE(depois.value("Label40"), QString());
    QCOMPARE(depois.value("Label41"), QString());
    QCOMPARE(dc->Etapa, 2);  // another section for the same problem
    QVERIFY(main->Button3->isEnabled());
}

// Double angle 2 L 10 × 1, gap 1, with the compressed flange: Q 1 (leg
// 10 ≤ 12.60); K 1, L 200: λx 65.871, λy 46.843, curve c, ρx 0.698182,
// ρy 0.808758; Nn_x 603.23 < Nn_y 698.77, so phiNn = 0.9·Ag·fy = 864 and
// phiNn_est 603.23. Mnx = Wx·fy = 1232.5 (FLT Mcr 34391.55, FLM Mcr
// 6771.35, both above Mr). Mny is never computed for a double angle, and
// Mdy = 0 makes its term 0: 100/864 + 500/1109.25 = 0.56650; Nex 1790.60,
// reduction 0.92350, 100/603.23 + 0.85·500/(0.92350·1109.25) = 0.58066.
// Then the same section with other conditions, Mdy = 200 this time.
void FlexoEndToEndTest::flexocompressaoCantoneiraDupla()
{
    esforco({Esforco::Flexocompressao, "200", "200", {}, {}, "1", "200", "200", "100", "500", "0", "0,85",
             "1"});

    perfil(Perfil::Cantoneira_Dupla_Abas_Iguais, QStringLiteral("TCantoneira_Dupla_Iguais_Flexao"),
           {{"Edit1", "10"}, {"Edit2", "1"}, {"Edit3", "1"}, {"Edit4", "38,4"}, {"Edit5", "354"},
            {"Edit6", "700"}, {"Edit7", "49,3"}, {"Edit8", "66,7"}, {"Edit9", "12,7"}, {"Edit10", "2,5"},
            {"Edit11", "88,6"}, {"Edit12", "120"}, {"Edit13", "2,3"}, {"Edit14", "2,82"}},
           [this] { driver.yes(); });  // "Deseja considerar a mesa comprimida?"
    QCOMPARE(dc->Mesa_Comprimida, 1);

    const Textos t = calcula(QStringLiteral("TResultado6"), 2, [this] { driver.ok(); });
    QCOMPARE(t.value("Label40"), QStringLiteral("0,57  <  1 — Atende"));
    QCOMPARE(t.value("Label41"), QStringLiteral("0,58  <  1 — Atende"));
    QCOMPARE(t.value("Label5"), QStringLiteral(" < "));
    QCOMPARE(t.value("Label45"), QStringLiteral(" = 864,00 kN"));
    QCOMPARE(t.value("Label13"), QStringLiteral(" = 603,23 kN"));
    QCOMPARE(t.value("Label21"), QStringLiteral(" = 1109,25 kN.cm"));
    QCOMPARE(t.value("Label26"), QStringLiteral(" = 0,00 kN.cm"));
    QCOMPARE(t.value("Label29"), QStringLiteral(": não se aplica"));
    QCOMPARE(t.value("Label34"), QStringLiteral(" = 1790,60 kN"));
    QCOMPARE(t.value("Label37"), QStringLiteral(" = 3540,74 kN"));
    QCOMPARE(t.value("Label38"), QStringLiteral(" = 0,92"));
    QCOMPARE(t.value("Label39"), QStringLiteral(" = 0,96"));
    // No design force asked (no stiffened element) and no zero-resistance
    // message: only the flange note of the double angles.
    QCOMPARE(driver.boxTexts,
             (QStringList{confirma, confirma, confirma, confirma, "Deseja considerar a mesa comprimida?",
                          "A flambagem local da mesa somente se aplica quando da compressão da mesa."}));

    // Same section, other conditions: the effort list again, the section
    // list kept.
    QCOMPARE(dc->Etapa, 3);
    QVERIFY(main->Button2->isEnabled());
    QVERIFY(!main->ComboBox1->isEnabled());

    // Now with Mdy = 200: the double angle has no y resistance to set it
    // against, so neither interaction has a value.
    driver.boxTexts.clear();
    esforco({Esforco::Flexocompressao, "200", "200", {}, {}, "1", "200", "200", "100", "500", "200", "0,85",
             "1"});
    QCOMPARE(dc->Etapa, 3);
    const Textos semMny = calcula(QStringLiteral("TResultado6"), 0, [this] {
        driver.ok();
        driver.ok();
    });
    QCOMPARE(driver.boxTexts.mid(3),
             (QStringList{"A flambagem local da mesa somente se aplica quando da compressão da mesa.",
                          "A resistência de cálculo ao momento fletor em torno de Y (φb·Mny) é nula e o momento "
                          "Mdy não é nulo: as interações de tensões e de estabilidade não podem ser verificadas."}));
    QCOMPARE(semMny.value("Label40"), QString());
    QCOMPARE(semMny.value("Label41"), QString());
    QCOMPARE(semMny.value("Label3"), QString());
    QCOMPARE(semMny.value("Label26"), QStringLiteral(" = 200,00 kN.cm"));
    QCOMPARE(semMny.value("Label29"), QStringLiteral(": não se aplica"));
    QCOMPARE(semMny.value("Label45"), QStringLiteral(" = 864,00 kN"));
    QCOMPARE(dc->Etapa, 1);
}

QTEST_MAIN(FlexoEndToEndTest)
#include "FlexoEndToEndTest.moc"
