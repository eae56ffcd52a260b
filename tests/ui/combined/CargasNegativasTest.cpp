// The combined-action results windows with loads typed with a minus sign (a
// hogging moment, a compressive force): the same captions as the positive
// loads give, the loads shown as the checks used them.
#include <QtTest>

#include <QLabel>

#include "ProgramFixture.h"
#include "Secoes.h"
#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"
#include "ui/combined/Result5.h"
#include "ui/combined/Result6.h"

namespace {
// The rolled I in bending with tension: 500/1118.25 + 5000/13846.5 +
// 500/3035.25 = 0.97 < 1.
void flexotracao(DesignCase& dc)
{
    Secoes::iLaminado(dc);
    dc.Tipo_Esforco = Esforco::Flexotracao;
    dc.Lby = dc.Lbx = 150;
    dc.fu = 40;
    dc.Ct = 0.9;
    dc.An = 45;
    dc.Nd = 500;
    dc.Mdx = 5000;
    dc.Mdy = 500;
}

// A circular tube in bending with compression, failing the stability check
// (1.14 > 1) and passing the stress check (0.78 < 1).
void flexocompressao(DesignCase& dc)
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
}  // namespace

class CargasNegativasTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase() { useCommaLocale(); }
    void init() { startProgram(); }
    void cleanup();

    void mesmasLegendas_data();
    void mesmasLegendas();

private:
    QStringList resultados(const QString& janela);
};

void CargasNegativasTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// "Resultados", then every label's caption.
QStringList CargasNegativasTest::resultados(const QString& janela)
{
    QDialog* w = reg->find(janela);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return {};
    QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("Button1")), Qt::LeftButton);
    QStringList t;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (!l->objectName().isEmpty())
            t << l->objectName() + QLatin1Char('=') + l->text();
    w->hide();
    return t;
}

void CargasNegativasTest::mesmasLegendas_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QStringList>("valores");  // labels of Nd, Mdx, Mdy and the value lines

    QTest::newRow("bending with tension") << "TResultado5"
        << QStringList{"Label8= = 500,00 kN", "Label17= = 5000,00 kN.cm", "Label26= = 500,00 kN.cm",
                       "Label3= < ", "Label33=0,97  <  1 — Atende"};
    QTest::newRow("bending with compression") << "TResultado6"
        << QStringList{"Label9= = 50,00 kN", "Label18= = 6800,00 kN.cm", "Label26= = 2500,00 kN.cm",
                       "Label40=0,78  <  1 — Atende", "Label41=1,14  >  1 — Não atende"};
}

void CargasNegativasTest::mesmasLegendas()
{
    QFETCH(QString, janela);
    QFETCH(QStringList, valores);
    auto caso = janela == QLatin1String("TResultado5") ? flexotracao : flexocompressao;

    caso(*dc);
    const QStringList positivas = resultados(janela);

    caso(*dc);
    dc->Nd = -dc->Nd;
    dc->Mdx = -dc->Mdx;
    dc->Mdy = -dc->Mdy;
    const QStringList negativas = resultados(janela);

    QCOMPARE(negativas, positivas);
    for (const QString& v : valores)
        QVERIFY2(negativas.contains(v), qPrintable(v));
    // The state keeps what was typed.
    QVERIFY(dc->Mdx < 0);
}

QTEST_MAIN(CargasNegativasTest)
#include "CargasNegativasTest.moc"
