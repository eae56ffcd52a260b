// The results windows of bending with tension and bending with compression,
// driven as a user would: "Resultados", the labels with a comma locale, the
// messages of a zero resistance and of an unstable member, and "Fechar".
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ProgramFixture.h"
#include "Secoes.h"
#include "core/app/DesignCase.h"
#include "ui/app/Principal.h"
#include "ui/app/Windows.h"
#include "ui/combined/Result5.h"
#include "ui/combined/Result6.h"

namespace {
// Shown as "Calcular!" shows it, without blocking the test.
void abre(QWidget* w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

// A missing label gives a marker such as "<no Label3>" instead of a null dereference, so the
// comparison that follows fails with the name of the label in its message.
QString text(QWidget* w, const char* name)
{
    auto* label = w->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The rolled I of the moment-strength examples, checked for bending with
// tension: Mnx 15385 (Lby 150), Mny 3372.5.
void casoFlexotracao(DesignCase& dc, double An)
{
    // The shared section comes first, then the member data is set over it. With Lby 150 the full
    // Mnx 15385 holds, which shows as 0.9 × 15385 = 13846,50 kN.cm; about y, 0.9 × 3372.5 =
    // 3035,25.
    Secoes::iLaminado(dc);
    dc.Tipo_Esforco = Esforco::Flexotracao;
    dc.Lby = 150;
    dc.Lbx = 150;
    dc.fu = 40;
    dc.Ct = 0.9;
    // An is the only parameter because it alone decides which tension limit state governs; the
    // other values stay the same in each case.
    dc.An = An;
    dc.Nd = 500;
    dc.Mdx = 5000;
    dc.Mdy = 500;
}

// A circular tube (Q = 1, Mnx = Mny = Zx·fy = 15385) with the properties of
// the compression example: Ag 20, Ix/Ag 25, Iy/Ag 4, buckling lengths 300,
// curves b and c, so rho_x 0.78454, rho_y 0.27358, Nn_y 123.11 kN; then
// phiNn 450, Nex 1124.04, Ney 179.85 and, with Nd 50, Mdx 6800, Mdy 2500,
// Cmx 0.85, Cmy 1: Interacao 0.78276, Interacao_Est 1.14227.
void casoFlexocompressao(DesignCase& dc)
{
    // Interacao is 50/450 + 6800/13846.5 + 2500/13846.5 = 0.78276. Interacao_Est divides Nd by
    // 123.11 instead and amplifies the moments: 0.40614 + 0.44452 + 0.29161 = 1.14227. One set of
    // inputs so passes the strength check and fails the stability check, which exercises both
    // verdicts.
    dc.Tipo_Esforco = 5;
    dc.Tipo_Perfil = 10;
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
    dc.fu = 40;
    dc.Nd = 50;
    dc.Mdx = 6800;
    dc.Mdy = 2500;
    dc.Cmx = 0.85;
    dc.Cmy = 1;
}
}  // namespace

// QObject must be the first base for moc. The fixture supplies dc (the design state), reg (the
// windows) and driver, which answers windows and message boxes while the test is inside a click.
// Answers are queued before the click that needs them, and waitFinished() then confirms that they
// were used. Qt Test finds the private slots by name, so the names initTestCase, init, cleanup and
// the suffix _data must stay as they are.
class ResultadosCombinadosTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void flexotracao_data();
    void flexotracao();
    void flexotracaoResistenciaNula();
    void flexocompressao();
    void flexocompressaoInstavel();
    void flexocompressaoFalhaNumerica();
    void flexotracaoPeloPrograma();
    void indicesSeguidos();

private:
};

// Runs once, before the first test: the expected texts have a decimal comma, such as "1118,25",
// and would not match under a locale with a point.
void ResultadosCombinadosTest::initTestCase()
{
    useCommaLocale();
}

// Qt Test calls init() and cleanup() around each data row too, so the two rows of flexotracao() do
// not share one started program.
void ResultadosCombinadosTest::init()
{
    startProgram();
}

void ResultadosCombinadosTest::cleanup()
{
    // An empty string means that nothing was wrong. Any other text fails the test here even when
    // its body passed.
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void ResultadosCombinadosTest::flexotracao_data()
{
    QTest::addColumn<double>("An");
    QTest::addColumn<QString>("phiNn");
    QTest::addColumn<QString>("estado");
    QTest::addColumn<QString>("sinal");
    QTest::addColumn<QString>("linha");

    // Yielding gives 0.9 × 49.7 × 25 = 1118.25 and rupture 0.75 × Ct 0.9 × An × fu 40. An 45 makes
    // rupture 1215, so yielding governs, and 500/1118.25 + 5000/13846.5 + 500/3035.25 = 0.973. An
    // 35 lowers rupture to 945, which then governs, and the sum becomes 1.055.
    QTest::newRow("yielding governs") << 45.0 << " = 1118,25 kN" << "E.L. de Escoamento da Seção Bruta"
                                      << " < " << "0,97  <  1 — Atende";
    QTest::newRow("rupture governs") << 35.0 << " = 945,00 kN" << "E.L. de Ruptura da Seção Líquida Efetiva"
                                     << " > " << "1,05  >  1 — Não atende";
}

void ResultadosCombinadosTest::flexotracao()
{
    QFETCH(double, An);
    QFETCH(QString, phiNn);
    QFETCH(QString, estado);
    QFETCH(QString, sinal);
    QFETCH(QString, linha);

    casoFlexotracao(*dc, An);
    TResultado5* w = reg->Resultado5;
    QStringList shown, cleared;
    abre(w);
    clickButton(w, QStringLiteral("Button1"));
    // The labels are read before "Fechar", which clears them. Their order here is the order of the
    // expected list below.
    for (const char* name : {"Label3", "Label8", "Label11", "Label17", "Label20", "Label26", "Label29",
                             "Label32", "Label33"})
        shown << text(w, name);
    // Queued before the click on "Button2", so that the driver is ready when the chooser comes up.
    driver.expect(QStringLiteral("TEscolha1"), [](QWidget* win) { clickButton(win, QStringLiteral("Button1")); });
    clickButton(w, QStringLiteral("Button2"));
    QVERIFY(driver.waitFinished());

    // A failed QCOMPARE leaves the test at once. By this point the window has been closed, so a
    // mismatch does not leave it open.
    QCOMPARE(shown, (QStringList{sinal, " = 500,00 kN", phiNn, " = 5000,00 kN.cm", " = 13846,50 kN.cm",
                                 " = 500,00 kN.cm", " = 3035,25 kN.cm", estado, linha}));
    // A null pointer means that no override cursor is left: whatever the calculation set has been
    // restored.
    QVERIFY(!QApplication::overrideCursor());
    // "Fechar": the chooser ran, the window is closed and cleared.
    QCOMPARE(dc->Etapa, 1);
    QVERIFY(!w->isVisible());
    QVERIFY(dc->Sinal_Interacao.empty());
    QVERIFY(dc->Estado_Limite_Tracao.empty());
    for (const char* name : {"Label3", "Label32", "Label33", "Label8", "Label11", "Label17", "Label20",
                             "Label26", "Label29"})
        cleared << text(w, name);
    // Value labels go back to their caption " = ", while the sign, the limit state and the verdict
    // become empty. This loop reads those three first, unlike the one above, so the two lists
    // cannot be compared position by position.
    QCOMPARE(cleared, (QStringList{"", "", "", " = ", " = ", " = ", " = ", " = ", " = "}));
    // For a closed window focusWidget() is the child that takes the focus when the window is next
    // activated, so the user starts again at "Resultados".
    QCOMPARE(w->focusWidget(), w->Button1);
}

void ResultadosCombinadosTest::flexotracaoResistenciaNula()
{
    // Ct = 0: no effective net section, so no tension resistance to divide
    // by. (An = 0 is refused before anything is computed.)
    casoFlexotracao(*dc, 45);
    // The rupture resistance becomes 0.75 × 0 × 45 × 40 = 0, the smaller of the two, although the
    // gross section still has 1118.25 kN.
    dc->Ct = 0;
    TResultado5* w = reg->Resultado5;
    abre(w);
    // Two messages come from the one click, first the zero resistance and then the stopped check,
    // so two answers are queued.
    driver.ok();
    driver.ok();
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    // Read before finish(), so that the checks below see what the calculation left and not what
    // closing does to the labels.
    const QString linha = text(w, "Label33"), sinal = text(w, "Label3"), nn = text(w, "Label11");
    w->finish();
    // The zero resistance is then no result: the check stops.
    QCOMPARE(driver.boxTexts.size(), 2);
    QCOMPARE(driver.boxTexts[0], QStringLiteral("A resistência de cálculo à tração (φt·Nn) é nula e a força Nd não "
                                                "é nula: a equação de interação não pode ser verificada."));
    // Only the opening of the second message is compared; any text after it may change without
    // failing the test.
    QVERIFY2(driver.boxTexts[1].startsWith(QStringLiteral("A verificação parou: a resistência de tração não é um "
                                                          "número positivo (φt·Nn = 0,00 kN).")),
             qPrintable(driver.boxTexts[1]));
    QCOMPARE(linha, QString());
    QCOMPARE(sinal, QString());
    QCOMPARE(nn, QStringLiteral(" = "));
}

void ResultadosCombinadosTest::flexocompressao()
{
    casoFlexocompressao(*dc);
    TResultado6* w = reg->Resultado6;
    QStringList shown, cleared;
    // One list serves both passes, so shown and cleared hold the labels in the same order.
    const QList<const char*> labels{"Label3", "Label5", "Label9", "Label13", "Label18", "Label21", "Label26",
                                    "Label29", "Label34", "Label37", "Label38", "Label39", "Label40",
                                    "Label41", "Label45"};
    abre(w);
    clickButton(w, QStringLiteral("Button1"));
    for (const char* name : labels)
        shown << text(w, name);
    driver.expect(QStringLiteral("TEscolha1"), [](QWidget* win) { clickButton(win, QStringLiteral("Button1")); });
    clickButton(w, QStringLiteral("Button2"));
    QVERIFY(driver.waitFinished());

    // The factors 0,94 and 0,62 are 1 - Nd/(0.73·Ne): 1 - 50/820.55 about x and 1 - 50/131.29
    // about y. They divide the moment terms, which is why the second check reaches 1,14 while the
    // first stays at 0,78.
    QCOMPARE(shown, (QStringList{" < ", " > ", " = 50,00 kN", " = 123,11 kN", " = 6800,00 kN.cm",
                                 " = 13846,50 kN.cm", " = 2500,00 kN.cm", " = 13846,50 kN.cm", " = 1124,04 kN",
                                 " = 179,85 kN", " = 0,94", " = 0,62", "0,78  <  1 — Atende", "1,14  >  1 — Não atende",
                                 " = 450,00 kN"}));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!w->isVisible());
    QVERIFY(dc->Sinal_Tensoes.empty());
    QVERIFY(dc->Sinal_Estabilidade.empty());
    for (const char* name : labels)
        cleared << text(w, name);
    QCOMPARE(cleared, (QStringList{"", "", " = ", " = ", " = ", " = ", " = ", " = ", " = ", " = ", " = ",
                                   " = ", "", "", " = "}));
    QCOMPARE(w->focusWidget(), w->Button1);
}

void ResultadosCombinadosTest::flexocompressaoInstavel()
{
    // 0.73·Ney = 131.29 kN: Nd 140 makes the member unstable about y.
    casoFlexocompressao(*dc);
    // The factor about y would be 1 - 140/131.29, below zero, and would turn the moment term
    // negative, so the stability check gives a sentence in place of a number. The strength check
    // still passes: 140/450 + 0.4911 + 0.1806 = 0.983.
    dc->Nd = 140;
    TResultado6* w = reg->Resultado6;
    abre(w);
    driver.ok();
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    const QString tensoes = text(w, "Label40"), sinal = text(w, "Label5"), estabilidade = text(w, "Label41");
    w->finish();
    QCOMPARE(driver.boxTexts,
             QStringList{"A barra é instável em torno do eixo Y sob a força Nd = 140,00 kN, que atinge ou "
                         "supera 0,73·Ney = 131,29 kN: a interação de estabilidade não é satisfeita."});
    QVERIFY(tensoes.endsWith(QStringLiteral("  <  1 — Atende")));
    QCOMPARE(sinal, QStringLiteral(" > "));
    QCOMPARE(estabilidade, QStringLiteral("Não satisfeita: barra instável em torno de Y"));
}

void ResultadosCombinadosTest::flexocompressaoFalhaNumerica()
{
    // No section: the fault is reported, the cursor comes back, the labels
    // keep their captions.
    dc->Tipo_Esforco = 5;
    dc->Tipo_Perfil = 10;
    TResultado6* w = reg->Resultado6;
    abre(w);
    driver.ok();
    clickButton(w, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    const QString linha = text(w, "Label9");
    w->finish();
    // value(0) gives a default icon when no box was shown, so that case fails the comparison
    // instead of reading past the end of the list.
    QCOMPARE(driver.boxIcons.value(0), QMessageBox::Critical);
    QCOMPARE(linha, QStringLiteral(" = "));
    QVERIFY(!QApplication::overrideCursor());
}

// Through the program: the member data in the state, the rolled I typed
// into its flexure window, the net-area data ("Dados Adicionais"), MR-250,
// "Calcular!", "Resultados", "Fechar".
void ResultadosCombinadosTest::flexotracaoPeloPrograma()
{
    TForm3* main = reg->Form3;
    main->prepareStart();
    main->setWindowModality(Qt::NonModal);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    dc->Tipo_Esforco = Esforco::Flexotracao;
    dc->Kx = dc->Ky = 1;
    dc->Lx = dc->Ly = 300;
    dc->Cb = 1;
    dc->Lbx = dc->Lby = 150;
    dc->Nd = 500;
    dc->Mdx = 5000;
    dc->Mdy = 500;
    main->Proxima_Etapa();
    main->ComboBox1->setCurrentIndex(Perfil::H_Laminado);
    // The answers are queued in the order in which the program asks: the section window, a
    // question answered with yes, then TTracao3. "Button3" below sets off all three.
    driver.expect(QStringLiteral("TPerfil_H_La_Flexao"), [](QWidget* w) {
        const QStringList texts{"31", "16,5", "0,97", "0,58", "49,7", "8581", "727", "553,6", "88,1",
                                "13,2", "4,3", "615,4", "134,9", "0"};
        // The first 13 texts go to Edit1 to Edit13. The last one belongs to Edit18, so the loop
        // stops short of the end of the list.
        for (int i = 0; i < 13; ++i)
            typeInto(w, QStringLiteral("Edit%1").arg(i + 1), texts[i]);
        typeInto(w, QStringLiteral("Edit18"), texts[13]);
        // The zero timer delays the click until this handler has returned to the event loop. With
        // w as its context, the click is dropped if the window is destroyed first.
        QTimer::singleShot(0, w, [w] { clickButton(w, QStringLiteral("BitBtn1")); });
    });
    driver.yes();
    driver.expect(QStringLiteral("TTracao3"), [](QWidget* t) {
        typeInto(t, QStringLiteral("Edit1"), QStringLiteral("0,9"));
        typeInto(t, QStringLiteral("Edit2"), QStringLiteral("45"));
        clickButton(t, QStringLiteral("Button1"));
    });
    clickButton(main, QStringLiteral("Button3"));
    QVERIFY(driver.waitFinished());
    QCOMPARE(dc->An, 45.0);

    main->selectSteel(0);
    QString linha, estado;
    // The labels are copied into the test's own variables while the window is open. Capturing by
    // reference is sound because waitFinished() is reached before those variables go out of scope.
    driver.expect(QStringLiteral("TResultado5"), [&](QWidget* w) {
        clickButton(w, QStringLiteral("Button1"));
        linha = text(w, "Label33");
        estado = text(w, "Label32");
        QTimer::singleShot(0, w, [w] { clickButton(w, QStringLiteral("Button2")); });
    });
    driver.expect(QStringLiteral("TEscolha1"), [](QWidget* w) { clickButton(w, QStringLiteral("Button1")); });
    clickButton(main, QStringLiteral("Button1"));
    QVERIFY(driver.waitFinished());
    // The same result as the "yielding governs" row, this time from typed data: area 49,7, An 45
    // and the same forces.
    QCOMPARE(linha, QStringLiteral("0,97  <  1 — Atende"));
    QCOMPARE(estado, QStringLiteral("E.L. de Escoamento da Seção Bruta"));
    QCOMPARE(dc->Etapa, 1);
    main->hide();
}

// Mdx and Mdy of the bending-with-tension window are "M", "d " and "x "
// (or "y "): the two subscripts read as one, "dx", without a gap.
void ResultadosCombinadosTest::indicesSeguidos()
{
    TResultado5* w = reg->Resultado5;
    abre(w);
    for (const auto& [d, eixo] : {std::pair{"Label15", "Label16"}, std::pair{"Label24", "Label25"}}) {
        auto* primeiro = w->findChild<QLabel*>(QString::fromLatin1(d));
        auto* segundo = w->findChild<QLabel*>(QString::fromLatin1(eixo));
        QVERIFY(primeiro && segundo);
        QCOMPARE(primeiro->text(), QStringLiteral("d "));
        // The label's text is "d " with a trailing space, so the end of the visible letter is
        // measured with the label's own font and not taken from the label's width. One pixel is
        // allowed for rounding.
        const int fimDoD = primeiro->x() + QFontMetrics(primeiro->font()).horizontalAdvance(QStringLiteral("d"));
        QVERIFY2(segundo->x() <= fimDoD + 1, qPrintable(QStringLiteral("%1 at %2, d ends at %3")
                                                             .arg(QLatin1String(eixo)).arg(segundo->x()).arg(fimDoD)));
    }
    w->finish();
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the .moc output
// must be included below it.
QTEST_MAIN(ResultadosCombinadosTest)
#include "ResultadosCombinadosTest.moc"
