// A section kept for new conditions (the chooser's third option) and the
// net area that belongs to one section, driven through the windows: a
// section typed in a flexure window and then checked in compression or
// tension gives the numbers of the same section typed in its axial window;
// "Dados Adicionais" comes again for a new section, and a net area above
// the gross area is refused.
#include <QtTest>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "ProgramFixture.h"
#include "ScriptedUser.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/axial/Compressao.h"
#include "core/axial/Tracao.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/Propriedades.h"
#include "ui/app/Escolha.h"
#include "ui/app/Principal.h"
#include "ui/app/Windows.h"

namespace {
using Campos = QList<QPair<QString, QString>>;  // edit, text typed
using Textos = QMap<QString, QString>;          // label, caption
using Axial = std::function<void(DesignCase&)>;

constexpr int retornarAoInicio = 0;
constexpr int outroPerfil = 1;
constexpr int mesmoPerfil = 2;

void digita(QWidget* w, const Campos& campos)
{
    for (const auto& [edit, texto] : campos)
        typeInto(w, edit, texto);
}

// From a fresh event, so that the step returns before the window the
// button opens blocks.
void pressLater(QWidget* w, const QString& button)
{
    QTimer::singleShot(0, w, [w, button] { clickButton(w, button); });
}

Textos legendas(QWidget* w)
{
    Textos t;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (!l->objectName().isEmpty())
            t.insert(l->objectName(), l->text());
    return t;
}

QString q(const std::string& s) { return QString::fromStdString(s); }
QString v2(double v) { return q(fmt2(v, ',')); }
QString v3(double v) { return q(fmt3(v, ',')); }

// The rolled I of the worked examples, as its axial windows store it.
void iLaminadoAxial(DesignCase& dc)
{
    dc.Perfil_H_Lam = {31, 16.5, 0.97, 0.58};
    dc.Ag = 49.7;
    dc.Ix = 8581;
    dc.Iy = 727;
    Raios_de_Giracao(dc);
    Curva_Flambagem(dc, Perfil::H_Laminado, GrupoSecao::Axial);
}

// A welded I d 32, h 30, bf 20, tf 1, tw 0.5, as its axial window stores it.
void iSoldadoAxial(DesignCase& dc)
{
    dc.Perfil_H_Soldado = {32, 30, 20, 1, 0.5};
    Propriedades_H_Soldado(dc);
    Curva_Flambagem(dc, Perfil::H_Soldado, GrupoSecao::Axial);
}

const Campos iLaminadoFlexao{{"Edit1", "31"},    {"Edit2", "16,5"}, {"Edit3", "0,97"},  {"Edit4", "0,58"},
                             {"Edit5", "49,7"},  {"Edit6", "8581"}, {"Edit7", "727"},   {"Edit8", "553,6"},
                             {"Edit9", "88,1"},  {"Edit10", "13,2"}, {"Edit11", "4,3"}, {"Edit12", "615,4"},
                             {"Edit13", "134,9"}, {"Edit18", "0"}};
const Campos iSoldadoFlexao{{"Edit1", "32"}, {"Edit2", "30"},   {"Edit3", "0,5"}, {"Edit4", "20"},
                            {"Edit5", "1"},  {"Edit6", "14,58"}, {"Edit7", "5,4"}, {"Edit14", "0"}};
}  // namespace

Q_DECLARE_METATYPE(Axial)

class KeptSectionTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase() { useCommaLocale(); }
    void init();
    void cleanup();

    void perfilDeFlexaoMantido_data();
    void perfilDeFlexaoMantido();
    void areaLiquidaDeOutroPerfil();
    void areaLiquidaAcimaDaBrutaRecusada();
    void areaLiquidaRedigitadaNosResultados();
    void areaLiquidaRecusadaAoDigitar();

private:
    // The buckling lengths (case D, K = 1, 300 cm about both axes) and,
    // when Ct is given, "Dados Adicionais"; then "Esforço.".
    void esforcoAxial(int esforco, const QString& Ct = {}, const QString& An = {});
    // "Flexão": Cb 1, Lbx 150, Lby 150.
    void esforcoFlexao();
    // "Perfil." with the section's window (and its property window) filled
    // and confirmed; `depois` arms what comes after it.
    void perfil(int tipo, const QString& janela, const Campos& campos, const std::function<void()>& depois = {});
    // MR-250, "Calcular!", "Resultados" (`durante` arms the windows it
    // opens), the captions it leaves, "Fechar" and the chooser's item.
    Textos calcula(const QString& janela, int escolha, const std::function<void()>& durante = {});

    TForm3* main = nullptr;
};

void KeptSectionTest::init()
{
    startProgram();
    main = showMainWindow();
}

void KeptSectionTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void KeptSectionTest::esforcoAxial(int esforco, const QString& Ct, const QString& An)
{
    main->ComboBox2->setCurrentIndex(esforco);
    for (const char* janela : {"TTraComp1", "TTraComp2"})
        driver.expect(QLatin1String(janela), [](QWidget* w) {
            clickButton(w, QStringLiteral("RadioButton4"));
            typeInto(w, QStringLiteral("Edit2"), QStringLiteral("300"));
            clickButton(w, QStringLiteral("Button1"));
        });
    if (!Ct.isNull())
        driver.expect(QStringLiteral("TTracao3"), [Ct, An](QWidget* w) {
            digita(w, {{"Edit1", Ct}, {"Edit2", An}});
            clickButton(w, QStringLiteral("Button1"));
        });
    clickButton(main->Button2);
    QVERIFY(driver.waitFinished());
    QCOMPARE(dc->Tipo_Esforco, esforco);
}

void KeptSectionTest::esforcoFlexao()
{
    main->ComboBox2->setCurrentIndex(Esforco::Flexao);
    driver.expect(QStringLiteral("TFlexao_01"), [](QWidget* w) {
        digita(w, {{"Edit1", "1"}, {"Edit2", "150"}, {"Edit3", "150"}});
        clickButton(w, QStringLiteral("BitBtn1"));
    });
    driver.yes();
    clickButton(main->Button2);
    QVERIFY(driver.waitFinished());
}

void KeptSectionTest::perfil(int tipo, const QString& janela, const Campos& campos,
                             const std::function<void()>& depois)
{
    main->ComboBox1->setCurrentIndex(tipo);
    driver.expect(janela, [campos](QWidget* w) {
        digita(w, campos);
        pressLater(w, QStringLiteral("BitBtn1"));
    });
    driver.yes();
    if (depois)
        depois();
    clickButton(main->Button3);
    QVERIFY(driver.waitFinished());
    QCOMPARE(dc->Tipo_Perfil, tipo);
    QVERIFY(main->Button1->isEnabled());
}

Textos KeptSectionTest::calcula(const QString& janela, int escolha, const std::function<void()>& durante)
{
    clickButton(main->steel->button(0));  // MR-250
    Textos t;
    driver.expect(janela, [this, &t](QWidget* w) {
        clickButton(w, QStringLiteral("Button1"));
        t = legendas(w);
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
    // The section of a tension or compression problem is kept for those two
    // efforts only, which the chooser says.
    const bool axial = dc->Tipo_Esforco == Esforco::Tracao || dc->Tipo_Esforco == Esforco::Compressao;
    if (escolha == mesmoPerfil && axial)
        driver.ok();
    clickButton(main->Button1);
    if (!driver.waitFinished(15000))
        qWarning("steps left after \"Calcular!\"");
    return t;
}

void KeptSectionTest::perfilDeFlexaoMantido_data()
{
    QTest::addColumn<int>("esforco");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("janela");
    QTest::addColumn<Campos>("campos");
    QTest::addColumn<bool>("adicional");  // the window shows TAdicional
    QTest::addColumn<Axial>("axial");
    QTest::addColumn<QString>("An");

    // The rolled I's web (29.06/0.58 = 50.1) is slender: the design force
    // is asked; the welded I's (60) too.
    for (int esforco : {int(Esforco::Compressao), int(Esforco::Tracao)}) {
        const char* k = esforco == Esforco::Compressao ? "compression" : "tension";
        QTest::addRow("rolled I, %s", k) << esforco << int(Perfil::H_Laminado) << "TPerfil_H_La_Flexao"
                                         << iLaminadoFlexao << false << Axial(iLaminadoAxial) << "40";
        QTest::addRow("welded I, %s", k) << esforco << int(Perfil::H_Soldado) << "TPerfil_H_Sol_Flexao"
                                         << iSoldadoFlexao << true << Axial(iSoldadoAxial) << "50";
    }
}

// A section of a bending problem, kept: "Compressão" (or "Tração") then
// shows what the same section typed in the axial window gives.
void KeptSectionTest::perfilDeFlexaoMantido()
{
    QFETCH(int, esforco);
    QFETCH(int, tipo);
    QFETCH(QString, janela);
    QFETCH(Campos, campos);
    QFETCH(bool, adicional);
    QFETCH(Axial, axial);
    QFETCH(QString, An);

    esforcoFlexao();
    perfil(tipo, janela, campos, [&] {
        if (adicional)
            driver.expect(QStringLiteral("TAdicional"),
                          [](QWidget* w) { clickButton(w, QStringLiteral("Button1")); });
    });
    calcula(QStringLiteral("TResultado3"), mesmoPerfil);
    QCOMPARE(dc->Etapa, 3);
    QCOMPARE(main->ComboBox2->count(), 6);

    const bool compressao = esforco == Esforco::Compressao;
    // After bending, Ct is still 0: "Dados Adicionais" comes for tension.
    esforcoAxial(esforco, compressao ? QString() : QStringLiteral("0,9"), An);
    QCOMPARE(dc->Etapa, 3);
    QVERIFY(main->Button1->isEnabled());
    const Textos t = calcula(compressao ? QStringLiteral("TResultado2") : QStringLiteral("TResultado1"),
                             retornarAoInicio, [&] {
                                 if (!compressao)
                                     return;
                                 driver.expect(QStringLiteral("TForcadecalculo"), [](QWidget* w) {
                                     clickButton(w, QStringLiteral("RadioButton1"));
                                     clickButton(w, QStringLiteral("BitBtn1"));
                                 });
                                 driver.yes();
                             });
    QVERIFY(driver.errors.isEmpty());
    QVERIFY(!driver.boxIcons.contains(QMessageBox::Critical));

    // The same section typed in the axial window, checked by the core.
    DesignCase e;
    e.Tipo_Esforco = esforco;
    e.Tipo_Perfil = tipo;
    axial(e);
    e.Kx = e.Ky = 1;
    e.Lx = e.Ly = 300;
    e.fy = 25;
    e.fu = 40;
    ScriptedUser ui(e);
    if (compressao) {
        ui.designForces = {0.9 * e.Ag * e.fy};
        Resistencia_Compressao(e, ui);
        QVERIFY(e.Q < 1);
        const Textos esperado{{"Label1", "Nn = " + v2(e.Nn_x) + " kN"}, {"Label2", "Nn = " + v2(e.Nn_y) + " kN"},
                              {"Label7", "Ag = " + v2(e.Ag)},       {"Label8", "Aef = " + v2(e.Aef)},
                              {"Label13", " = " + v2(e.lambda_x)},  {"Label14", " = " + v2(e.lambda_y)},
                              {"Label33", " = " + v3(e.rho_x)},     {"Label35", " = " + v3(e.rho_y)},
                              {"Label29", "Qs = " + v3(e.Qs)},      {"Label30", "Qa = " + v3(e.Qa)},
                              {"Label31", "Q = " + v3(e.Q)}};
        for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
            QCOMPARE(t.value(it.key()), it.value());
    } else {
        e.Ct = 0.9;
        e.An = An.toDouble();
        QVERIFY(Calcula_Tracao(e, ui));
        QCOMPARE(t.value("Label1"), "Nn = " + v2(e.Nn_esc) + " kN");
        QCOMPARE(t.value("Label19"), "Nn = " + v2(e.Nn_rup) + " kN");
        QCOMPARE(t.value("Label2"), "Ag = " + v2(e.Ag));
        QCOMPARE(t.value("Label22"), "Ae = " + v2(e.Ae));
    }
}

// A single angle checked after a rolled I: its own net area is asked for
// when its section is entered.
void KeptSectionTest::areaLiquidaDeOutroPerfil()
{
    esforcoAxial(Esforco::Tracao, QStringLiteral("0,9"), QStringLiteral("40"));
    perfil(Perfil::H_Laminado, QStringLiteral("TPerfil_H_La"),
           {{"Edit1", "31"}, {"Edit2", "16,5"}, {"Edit3", "0,97"}, {"Edit4", "0,58"}}, [this] {
               driver.expect(QStringLiteral("TPerfil_H_La1"), [](QWidget* w) {
                   digita(w, {{"Edit1", "8581"}, {"Edit3", "727"}, {"Edit15", "49,7"}});
                   pressLater(w, QStringLiteral("BitBtn1"));
               });
               driver.yes();
           });
    Textos t = calcula(QStringLiteral("TResultado1"), outroPerfil);
    QCOMPARE(t.value("Label22"), QStringLiteral("Ae = 36,00"));

    QStringList vistas;
    perfil(Perfil::Cantoneira_Abas_Iguais, QStringLiteral("TCant_Abas_Iguais"),
           {{"Edit1", "7,62"}, {"Edit2", "0,635"}}, [&] {
               driver.expect(QStringLiteral("TCant_Abas_Iguais1"), [](QWidget* w) {
                   digita(w, {{"Edit1", "29"}, {"Edit4", "29"}, {"Edit5", "9,29"}});
                   pressLater(w, QStringLiteral("BitBtn1"));
               });
               driver.yes();
               driver.expect(QStringLiteral("TTracao3"), [&](QWidget* w) {
                   vistas << w->objectName();
                   digita(w, {{"Edit1", "0,85"}, {"Edit2", "8"}});
                   clickButton(w, QStringLiteral("Button1"));
               });
           });
    QCOMPARE(vistas, QStringList{QStringLiteral("TTracao3")});
    QCOMPARE(dc->An, 8.0);
    t = calcula(QStringLiteral("TResultado1"), retornarAoInicio);
    // 0.85·8 = 6.8; 0.75·6.8·40 = 204.
    QCOMPARE(t.value("Label22"), QStringLiteral("Ae = 6,80"));
    QCOMPARE(t.value("Label19"), QStringLiteral("Nn = 204,00 kN"));
}

// An above Ag: the message names both areas, nothing is computed, and the
// kept section's next tension check asks for the net area again.
void KeptSectionTest::areaLiquidaAcimaDaBrutaRecusada()
{
    esforcoAxial(Esforco::Tracao, QStringLiteral("0,9"), QStringLiteral("12"));
    perfil(Perfil::Cantoneira_Abas_Iguais, QStringLiteral("TCant_Abas_Iguais"),
           {{"Edit1", "7,62"}, {"Edit2", "0,635"}}, [this] {
               driver.expect(QStringLiteral("TCant_Abas_Iguais1"), [](QWidget* w) {
                   digita(w, {{"Edit1", "29"}, {"Edit4", "29"}, {"Edit5", "9,29"}});
                   pressLater(w, QStringLiteral("BitBtn1"));
               });
               driver.yes();
           });
    driver.boxTexts.clear();
    Textos t = calcula(QStringLiteral("TResultado1"), mesmoPerfil, [this] { driver.no(); });
    QCOMPARE(driver.boxTexts.value(0), QStringLiteral("A área líquida An = 12,00 cm² deve ser maior que zero e no "
                                                      "máximo igual à área bruta Ag = 9,29 cm².\n\n"
                                                      "Deseja digitar An novamente?"));
    QCOMPARE(driver.boxTexts.size(), 2);  // and the chooser's
    QCOMPARE(t.value("Label1"), QStringLiteral("Nn = "));
    QCOMPARE(t.value("Label19"), QStringLiteral("Nn = "));
    QCOMPARE(t.value("Label22"), QStringLiteral("Ae = "));

    esforcoAxial(Esforco::Tracao, QStringLiteral("0,9"), QStringLiteral("8"));
    t = calcula(QStringLiteral("TResultado1"), retornarAoInicio);
    QCOMPARE(t.value("Label22"), QStringLiteral("Ae = 7,20"));
}

namespace {
// An angle of Ag = 9,29 cm², after a net area of 12 cm² given in the chain.
const Campos anguloDimensoes{{"Edit1", "7,62"}, {"Edit2", "0,635"}};
const Campos anguloPropriedades{{"Edit1", "29"}, {"Edit4", "29"}, {"Edit5", "9,29"}};
}  // namespace

// Yes to the refusal at "Resultados": "Dados Adicionais" again, and the
// results window fills with the retyped net area.
void KeptSectionTest::areaLiquidaRedigitadaNosResultados()
{
    esforcoAxial(Esforco::Tracao, QStringLiteral("0,9"), QStringLiteral("12"));
    perfil(Perfil::Cantoneira_Abas_Iguais, QStringLiteral("TCant_Abas_Iguais"), anguloDimensoes, [this] {
        driver.expect(QStringLiteral("TCant_Abas_Iguais1"), [](QWidget* w) {
            digita(w, anguloPropriedades);
            pressLater(w, QStringLiteral("BitBtn1"));
        });
        driver.yes();
    });
    driver.boxTexts.clear();
    Textos t = calcula(QStringLiteral("TResultado1"), retornarAoInicio, [this] {
        driver.yes();
        driver.expect(QStringLiteral("TTracao3"), [](QWidget* w) {
            digita(w, {{"Edit1", "0,9"}, {"Edit2", "8"}});
            pressLater(w, QStringLiteral("Button1"));
        });
    });
    QVERIFY(driver.boxTexts.value(0).endsWith(QStringLiteral("Deseja digitar An novamente?")));
    QCOMPARE(dc->An, 8.0);
    QCOMPARE(t.value("Label22"), QStringLiteral("Ae = 7,20"));
}

// With the section kept, An above its Ag is refused in "Dados Adicionais":
// the message, the focus in An, and the retyped value goes through.
void KeptSectionTest::areaLiquidaRecusadaAoDigitar()
{
    esforcoAxial(Esforco::Tracao, QStringLiteral("0,9"), QStringLiteral("12"));
    perfil(Perfil::Cantoneira_Abas_Iguais, QStringLiteral("TCant_Abas_Iguais"), anguloDimensoes, [this] {
        driver.expect(QStringLiteral("TCant_Abas_Iguais1"), [](QWidget* w) {
            digita(w, anguloPropriedades);
            pressLater(w, QStringLiteral("BitBtn1"));
        });
        driver.yes();
    });
    calcula(QStringLiteral("TResultado1"), mesmoPerfil, [this] { driver.no(); });

    main->ComboBox2->setCurrentIndex(Esforco::Tracao);
    for (const char* janela : {"TTraComp1", "TTraComp2"})
        driver.expect(QLatin1String(janela), [](QWidget* w) {
            clickButton(w, QStringLiteral("RadioButton4"));
            typeInto(w, QStringLiteral("Edit2"), QStringLiteral("300"));
            clickButton(w, QStringLiteral("Button1"));
        });
    driver.expect(QStringLiteral("TTracao3"), [](QWidget* w) {
        digita(w, {{"Edit1", "0,9"}, {"Edit2", "12"}});
        pressLater(w, QStringLiteral("Button1"));
    });
    driver.ok();
    QString foco;
    driver.expect(QStringLiteral("TTracao3"), [&foco](QWidget* w) {
        foco = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        digita(w, {{"Edit2", "8"}});
        pressLater(w, QStringLiteral("Button1"));
    });
    driver.boxTexts.clear();
    clickButton(main->Button2);
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts.value(0), QStringLiteral("A área líquida An = 12,00 cm² deve ser maior que zero e no "
                                                      "máximo igual à área bruta Ag = 9,29 cm²."));
    QCOMPARE(foco, QStringLiteral("Edit2"));
    QCOMPARE(dc->An, 8.0);
}

QTEST_MAIN(KeptSectionTest)
#include "KeptSectionTest.moc"
