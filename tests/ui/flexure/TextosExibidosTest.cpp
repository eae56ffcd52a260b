// Texts a student reads, under a comma locale: the range limits as λp and λr
// with subscripts, "não se aplica" for a limit state that a section does not
// have (never hiding a real zero), the unit beside every field of the
// property and flexure section windows, the section moduli in cm³, and the
// corrected captions.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ProgramFixture.h"
#include "Secoes.h"
#include "core/app/DesignCase.h"
#include "core/sections/FlexaoPropriedades.h"
#include "ui/app/Adicional.h"
#include "ui/kit/Window.h"
#include "ui/app/Windows.h"
#include "ui/flexure/Result3.h"

namespace {
QString text(QWidget* w, const QString& name)
{
    auto* label = w->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

void abre(QWidget* w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

// The sections of the "não se aplica" table.
enum class Secao { DuplaCantoneira, Retangulo, Tubo, CaixaoAlmaEsbelta };

void prepara(DesignCase& dc, Secao s)
{
    switch (s) {
    case Secao::DuplaCantoneira:
        Secoes::cantoneiraDupla(dc);
        break;
    case Secao::Retangulo:
        // H 20, B 10, It 4578, Zx 1000, Zy 500, Lb 100 (the solid rectangle
        // of the flexure window examples).
        dc.Tipo_Esforco = Esforco::Flexao;
        dc.Tipo_Perfil = Perfil::Retangular_Cheia;
        dc.fy = 25;
        dc.Cb = 1;
        dc.Perfil_Ret_Cheia_Flexao.H = 20;
        dc.Perfil_Ret_Cheia_Flexao.B = 10;
        dc.Perfil_Ret_Cheia_Flexao.It = 4578;
        dc.Perfil_Ret_Cheia_Flexao.Zx = 1000;
        dc.Perfil_Ret_Cheia_Flexao.Zy = 500;
        Propriedades_Ret_Cheia_Flexao(dc);
        dc.Lby = dc.Lbx = 100;
        break;
    case Secao::Tubo:
        // R 10, e 0.5: λ = 40 ≤ λp = 71.34, Mn = Mpl = Zx·fy = 360·25 = 9000.
        dc.Tipo_Esforco = Esforco::Flexao;
        dc.Tipo_Perfil = Perfil::Tubular_Circular;
        dc.fy = 25;
        dc.Cb = 1;
        dc.Perfil_Circ_Flexao.R = 10;
        dc.Perfil_Circ_Flexao.e = 0.5;
        dc.Perfil_Circ_Flexao.It = 2000;
        dc.Perfil_Circ_Flexao.Zx = 360;
        dc.Perfil_Circ_Flexao.Zy = 360;
        Propriedades_Circ_Flexao(dc);
        dc.Lby = dc.Lbx = 100;
        break;
    case Secao::CaixaoAlmaEsbelta:
        // The worked box with webs 0.2 thick: (40 − 2.5)/0.2 = 187.5 > λr =
        // 160.36, so FLA about x is 0 after its message, and that 0 governs.
        Secoes::caixao(dc);
        dc.Perfil_Caixa_Flexao.tw = 0.2;
        dc.Lby = dc.Lbx = 500;
        break;
    }
}
}  // namespace

Q_DECLARE_METATYPE(Secao)

class TextosExibidosTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void faixas_data();
    void faixas();
    void faixaComIndices();
    void naoSeAplica_data();
    void naoSeAplica();
    void fecharDevolveAsLinhas();
    void momentoYCombinado_data();
    void momentoYCombinado();
    void unidadesDosCampos_data();
    void unidadesDosCampos();
    void modulosEmCm3_data();
    void modulosEmCm3();
    void legendas_data();
    void legendas();
};

void TextosExibidosTest::initTestCase() { useCommaLocale(); }

void TextosExibidosTest::init() { startProgram(); }

void TextosExibidosTest::cleanup()
{
    for (const char* name : {"TResultado3", "TResultado5"})
        if (QDialog* w = reg->find(QLatin1String(name)); w && w->isVisible())
            static_cast<Window*>(w)->finish();
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TextosExibidosTest::faixas_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // "lr" is the plastic limit λp, "lt" the elastic limit λr.
    QTest::newRow("plastic") << "l = 39,22 < lr" << "λ = 39,22 &lt; λ<sub>p</sub>";
    QTest::newRow("inelastic") << "lr < l = 78,44 < lt" << "λ<sub>p</sub> &lt; λ = 78,44 &lt; λ<sub>r</sub>";
    QTest::newRow("elastic") << "lt < l = 209,17" << "λ<sub>r</sub> &lt; λ = 209,17";
    QTest::newRow("no range") << "l = 18,99" << "λ = 18,99";
    QTest::newRow("empty") << "" << "";
}

void TextosExibidosTest::faixas()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(textoFaixa(stored.toStdString()), shown);
}

// In the window the range is rich text: p and r are drawn as subscripts, and
// what a reader gets is λp < λ = 78,44 < λr.
void TextosExibidosTest::faixaComIndices()
{
    Secoes::iLaminado(*dc);
    dc->Lby = 300;
    dc->Lbx = 150;
    TResultado3* w = reg->Resultado3;
    abre(w);
    clickButton(w, QStringLiteral("Button1"));
    QCOMPARE(w->Label40->textFormat(), Qt::RichText);
    QTextDocument shown;
    shown.setHtml(w->Label40->text());
    QCOMPARE(shown.toPlainText(), QStringLiteral("λp < λ = 78,44 < λr"));
    QVERIFY(w->Label40->text().contains(QStringLiteral("<sub>p</sub>")));
}

void TextosExibidosTest::naoSeAplica_data()
{
    QTest::addColumn<Secao>("secao");
    QTest::addColumn<int>("caixas");  // message boxes of the routines
    QTest::addColumn<QStringList>("shown");  // Label1, Label2, Label7 … Label45 as the window writes them

    const QString nsa = QStringLiteral("não se aplica");
    // Only the x axis: no resistance and no limit state about y.
    QTest::newRow("double angles")
        << Secao::DuplaCantoneira << 1
        << QStringList{"Mn = 1109,25 kN.cm", "Mn: " + nsa, "FLT: Mn = 1232,50 kN.cm", "", "FLM: Mn = 1232,50 kN.cm",
                       "", "FLA: Mn = 1232,50 kN.cm", "", "FLT: " + nsa, "", "FLM: " + nsa, "", "FLA: " + nsa, ""};
    // Only lateral-torsional buckling.
    QTest::newRow("solid rectangle")
        << Secao::Retangulo << 0
        << QStringList{"Mn = 22500,00 kN.cm", "Mn = 11250,00 kN.cm", "FLT: Mn = 25000,00 kN.cm",
                       "λ = 34,64 &lt; λ<sub>p</sub>", "FLM: " + nsa, "", "FLA: " + nsa, "",
                       "FLT: Mn = 12500,00 kN.cm", "λ = 17,32", "FLM: " + nsa, "", "FLA: " + nsa, ""};
    // Only the local buckling of the wall, the same about both axes.
    QTest::newRow("circular tube")
        << Secao::Tubo << 0
        << QStringList{"Mn = 8100,00 kN.cm", "Mn = 8100,00 kN.cm", "FLT: " + nsa, "", "FLM: " + nsa, "",
                       "FLA: Mn = 9000,00 kN.cm", "λ = 40,00 &lt; λ<sub>p</sub>", "FLT: " + nsa, "", "FLM: " + nsa,
                       "", "FLA: Mn = 9000,00 kN.cm", "λ = 40,00 &lt; λ<sub>p</sub>"};
    // A limit state that applies and gives 0 stops the check after its
    // message and that of the zero: nothing is shown as a result.
    QTest::newRow("box, slender web: a zero stops the check")
        << Secao::CaixaoAlmaEsbelta << 2 << QStringList{"Mn = ", "FLA: Mn = ", ""};
}

void TextosExibidosTest::naoSeAplica()
{
    QFETCH(Secao, secao);
    QFETCH(int, caixas);
    QFETCH(QStringList, shown);
    prepara(*dc, secao);
    TResultado3* w = reg->Resultado3;
    abre(w);
    for (int i = 0; i < caixas; ++i)
        driver.ok();
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    const QStringList names = shown.size() == 3
        ? QStringList{"Label1", "Label11", "Label42"}
        : QStringList{"Label1", "Label2", "Label7", "Label40", "Label9", "Label41", "Label11",
                      "Label42", "Label13", "Label43", "Label15", "Label44", "Label17", "Label45"};
    QStringList actual;
    for (const QString& name : names)
        actual << text(w, name);
    QCOMPARE(actual, shown);
    // A row without a value has no "Intervalo: " either.
    const int linhas[][2] = {{7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}};
    for (const auto& l : linhas) {
        const bool aplica = !text(w, QStringLiteral("Label%1").arg(l[0])).endsWith(QStringLiteral("não se aplica"));
        QCOMPARE(text(w, QStringLiteral("Label%1").arg(l[1])), aplica ? QStringLiteral("Intervalo: ") : QString());
    }
}

// After "Fechar" every row is back as the window starts, ready for a section
// that has the limit state.
void TextosExibidosTest::fecharDevolveAsLinhas()
{
    prepara(*dc, Secao::DuplaCantoneira);
    TResultado3* w = reg->Resultado3;
    abre(w);
    driver.ok();
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(text(w, "Label14"), QString());
    driver.expect(QStringLiteral("TEscolha1"), [](QWidget* e) { clickButton(e, QStringLiteral("Button1")); });
    clickButton(w, QStringLiteral("Button2"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(QStringList({text(w, "Label2"), text(w, "Label13"), text(w, "Label14"), text(w, "Label17"),
                          text(w, "Label18")}),
             QStringList({"Mn = ", "FLT: Mn = ", "Intervalo: ", "FLA: Mn = ", "Intervalo: "}));
}

void TextosExibidosTest::momentoYCombinado_data()
{
    QTest::addColumn<bool>("duplaCantoneira");
    QTest::addColumn<QString>("label29");
    QTest::newRow("rolled I") << false << " = 3035,25 kN.cm";
    QTest::newRow("double angles") << true << ": não se aplica";
}

// Bending with tension: φb·Mny of a section that has no resistance about y.
void TextosExibidosTest::momentoYCombinado()
{
    QFETCH(bool, duplaCantoneira);
    QFETCH(QString, label29);
    if (duplaCantoneira) {
        Secoes::cantoneiraDupla(*dc);
    } else {
        Secoes::iLaminado(*dc);
        dc->Lby = dc->Lbx = 150;
    }
    dc->Tipo_Esforco = Esforco::Flexotracao;
    dc->fu = 40;
    dc->Ct = 0.9;
    dc->An = 30;
    dc->Nd = 100;
    dc->Mdx = 500;
    dc->Mdy = 0;
    QDialog* w = reg->find(QStringLiteral("TResultado5"));
    abre(w);
    if (duplaCantoneira)
        driver.ok();  // the flange note of the double angles
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(text(w, "Label29"), label29);
}

void TextosExibidosTest::unidadesDosCampos_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("unidade");

    const char* const rows[][3] = {
        // Flexure section windows.
        {"TPerfil_H_La_Flexao", "Edit1", "cm"},   {"TPerfil_H_La_Flexao", "Edit5", "cm²"},
        {"TPerfil_H_La_Flexao", "Edit6", "cm⁴"},  {"TPerfil_H_La_Flexao", "Edit8", "cm³"},
        {"TPerfil_H_La_Flexao", "Edit10", "cm⁴"}, {"TPerfil_H_La_Flexao", "Edit11", "cm"},
        {"TPerfil_H_La_Flexao", "Edit13", "cm³"}, {"TPerfil_H_La_Flexao", "Edit18", "cm"},
        {"TPerfil_U_Lam_Flexao", "Edit14", "cm⁶"}, {"TPerfil_H_Sol_Flexao", "Edit6", "cm⁴"},
        {"TPerfil_H_Sol_Flexao", "Edit14", "cm"}, {"TCantoneira_Dupla_Iguais_Flexao", "Edit7", "cm³"},
        {"TCantoneira_Dupla_Iguais_Flexao", "Edit13", "cm"}, {"TCantoneira_Dupla_Desiguais_Flexao", "Edit15", "cm"},
        {"TPerfil_Caixao_Flexao", "Edit3", "cm"}, {"TPerfil_Retangular_Cheio_Flexao", "Edit5", "cm³"},
        {"TPerfil_Circular_Flexao", "Edit3", "cm⁴"},
        // Property windows: Ix, Iy (or ry), Ag.
        {"TPerfil_H_La1", "Edit1", "cm⁴"},        {"TPerfil_H_La1", "Edit3", "cm⁴"},
        {"TPerfil_H_La1", "Edit15", "cm²"},       {"TPerfil_U_Lam1", "Edit3", "cm⁴"},
        {"TPerfil_U_Lam1", "Edit6", "cm²"},       {"TCant_Abas_Iguais1", "Edit4", "cm⁴"},
        {"TCant_Abas_Desiguais1", "Edit5", "cm²"}, {"TCant_Dup_Abas_Iguais1", "Edit2", "cm"},
        {"TCant_Dup_Abas_Desiguais1", "Edit2", "cm⁴"},
        // A dimension window.
        {"TPerfil_H_La", "Edit4", "cm"},
    };
    for (const auto& r : rows)
        QTest::addRow("%s %s", r[0], r[1]) << r[0] << r[1] << QString::fromUtf8(r[2]);
}

// The unit stands right after its edit box, on the same line.
void TextosExibidosTest::unidadesDosCampos()
{
    QFETCH(QString, janela);
    QFETCH(QString, edit);
    QFETCH(QString, unidade);
    QDialog* w = reg->find(janela);
    w->setWindowModality(Qt::NonModal);
    abre(w);
    auto* campo = w->findChild<QLineEdit*>(edit);
    auto* rotulo = w->findChild<QLabel*>(QStringLiteral("Unidade") + edit);
    QVERIFY(campo && rotulo);
    QCOMPARE(rotulo->text(), unidade);
    QVERIFY(rotulo->isVisible());
    const QRect c = campo->geometry();
    const QRect u = rotulo->geometry();
    QVERIFY(u.left() > c.right() && u.left() - c.right() < 20);
    QVERIFY(qAbs(u.center().y() - c.center().y()) <= 2);
    QVERIFY(u.width() >= rotulo->sizeHint().width());
    // A hidden line hides its unit.
    if (janela == QLatin1String("TPerfil_H_La1"))
        QVERIFY(!w->findChild<QLabel*>(QStringLiteral("UnidadeEdit2"))->isVisible());
    w->hide();
}

void TextosExibidosTest::modulosEmCm3_data()
{
    QTest::addColumn<QString>("simbolo");
    QTest::addColumn<QString>("shown");
    QTest::newRow("elastic modulus") << "Wx = " << "Wx = 671,15 cm³";
    QTest::newRow("plastic modulus") << "Zx = " << "Zx = 671,15 cm³";
    QTest::newRow("radius of gyration") << "rx = " << "rx = 671,15 cm";
}

// "Características Geométricas": a modulus in cm³, a radius in cm.
void TextosExibidosTest::modulosEmCm3()
{
    QFETCH(QString, simbolo);
    QFETCH(QString, shown);
    QString lido;
    driver.expect(QStringLiteral("TAdicional"), [&](QWidget* w) {
        lido = text(w, "Label3");
        QTimer::singleShot(0, w, [w] { clickButton(w, QStringLiteral("Button1")); });
    });
    reg->Adicional->mostra(55, 10738.33, 1333.65, simbolo, 671.15, simbolo, 133.36);
    QVERIFY(driver.waitFinished());
    QCOMPARE(lido, shown);
}

void TextosExibidosTest::legendas_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("controle");  // empty: the window's caption
    QTest::addColumn<QString>("shown");
    QTest::newRow("chooser") << "TEscolha1" << "RadioGroup1_0" << "Retornar ao início";
    QTest::newRow("solid rectangle") << "TPerfil_Retangular_Cheio_Flexao" << ""
                                     << "Dados do Perfil - Perfil de Seção Retangular Cheia";
    QTest::newRow("stress interaction") << "TResultado6" << "Label42" << "Interação de tensões:";
    QTest::newRow("stability interaction") << "TResultado6" << "Label48" << "Interação de estabilidade:";
    QTest::newRow("About") << "TAboutBox" << "" << "Sobre";
    // Cmx and Cmy are coefficients.
    QTest::newRow("Cmx unit") << "TValoresdeCm" << "Label3" << "";
    QTest::newRow("Cmy unit") << "TValoresdeCm" << "Label4" << "";
}

void TextosExibidosTest::legendas()
{
    QFETCH(QString, janela);
    QFETCH(QString, controle);
    QFETCH(QString, shown);
    QDialog* w = reg->find(janela);
    QVERIFY(w);
    if (controle.isEmpty()) {
        QCOMPARE(w->windowTitle(), shown);
    } else if (auto* radio = w->findChild<QRadioButton*>(controle)) {
        QCOMPARE(radio->text(), shown);
    } else {
        QCOMPARE(text(w, controle), shown);
    }
}

QTEST_MAIN(TextosExibidosTest)
#include "TextosExibidosTest.moc"
