// The row "Solicitação de cálculo" of the results windows, driven as a user
// drives it: the design forces typed before or after "Resultados" (Enter or
// the button), the verdict with its ratio and governing limit state, a force
// left empty as not given, a bad text refused where it is typed, the steel
// and lengths of the case shown, and the annex-E force dialog opening with
// the design force. The cases are the examples, read as the program reads
// them, with the numbers of their .saida files.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ProgramFixture.h"
#include "core/app/RegrasEntrada.h"
#include "core/case_file/CasoArquivo.h"
#include "ui/app/PainelSolicitacao.h"
#include "ui/app/Windows.h"
#include "ui/axial/Result1.h"
#include "ui/axial/Result2.h"
#include "ui/combined/Result6.h"
#include "ui/flexure/Result3.h"
#include "ui/flexure/Result4.h"

namespace {
// TARVENA_EXAMPLES has to be defined by the build as a string literal, since it is joined with the
// slash at compile time. nome carries its extension.
QString exemplo(const QString& nome) { return QStringLiteral(TARVENA_EXAMPLES "/") + nome; }

// A missing label gives a text such as "<sem LabelCaso>" instead of a null pointer, so the
// comparison fails and names the label it looked for.
QString rotulo(QWidget* w, const char* nome)
{
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(nome));
    return l ? l->text() : QStringLiteral("<sem %1>").arg(QLatin1String(nome));
}

// The object name is "Edit" plus the force, so "Nd" finds EditNd. The result is null when the
// window has no such field.
QLineEdit* campo(QWidget* w, const QString& nome) { return w->findChild<QLineEdit*>(QStringLiteral("Edit") + nome); }

// The widget Tab goes to from `w`.
QWidget* depoisDoTab(QWidget* w)
{
    // Hidden widgets and those that do not take Tab are skipped. The window has to be shown first,
    // because the children of a hidden window count as not visible. The chain is a ring, so the
    // walk ends at w itself when nothing else qualifies.
    QWidget* n = w->nextInFocusChain();
    while (n != w && (!(n->focusPolicy() & Qt::TabFocus) || !n->isVisible()))
        n = n->nextInFocusChain();
    return n;
}
}  // namespace

// QObject has to be the first base, as moc requires when a class has several.
class SolicitacaoTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase() { useCommaLocale(); }
    // Qt Test calls init before each test function and each data row, and cleanup after it even
    // when a check failed, so every row of veredito begins with its own start of the program.
    void init() { startProgram(); }
    void cleanup()
    {
        const QString problems = stopProgram();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void veredito_data();
    void veredito();
    void textoInvalido_data();
    void textoInvalido();
    void caso();
    void forcaDoAnexoE();
    void forcaDigitadaNoAnexoE();

private:
    // The example read into the state, as "Abrir" reads it.
    void le(const QString& nome);
    QDialog* janela();
};

// The state is replaced whole, and not before the file has been opened and read without error.
// What a test changes in dc, such as Informada.Nd = false, therefore has to come after this call.
void SolicitacaoTest::le(const QString& nome)
{
    QFile f(exemplo(nome));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const LeituraCaso lido = leCaso(f.readAll().toStdString(), nome.toStdString());
    QVERIFY2(lido.ok, lido.erro.c_str());
    *dc = lido.caso;
}

// The window follows from the effort in the state, so le has to run first. Efforts without a case
// of their own, bending with compression among them, end in Resultado6.
QDialog* SolicitacaoTest::janela()
{
    switch (dc->Tipo_Esforco) {
    case Esforco::Tracao: return reg->Resultado1;
    case Esforco::Compressao: return reg->Resultado2;
    case Esforco::Flexao: return reg->Resultado3;
    case Esforco::Cisalhamento: return reg->Resultado4;
    default: return reg->Resultado6;
    }
}

// A row without pairs checks the forces the file brings. A pair with an empty text clears the
// field, which is different from leaving the pair out.
void SolicitacaoTest::veredito_data()
{
    QTest::addColumn<QString>("exemplo");
    QTest::addColumn<QStringList>("digitados");  // pairs: field, text ("" empties it)
    QTest::addColumn<bool>("enter");             // Enter in the last field instead of the button
    QTest::addColumn<QString>("veredito");
    QTest::addColumn<QString>("cor");

    const QString sem = QStringLiteral("Solicitação de cálculo não informada: resistências calculadas, sem verificação");
    // This row and the next divide by the same resistance, about 270 kN: 250 / 270 = 0,93 passes
    // and 300,5 / 270 = 1,11 does not. The decimal comma of 300,5 also tests the reading by
    // locale.
    QTest::newRow("tension, met")
        << "tracao-cantoneira.tarvena" << QStringList{"Nd", "250"} << false
        << "Nd / φt·Nn = 0,93 ≤ 1 — Atende (governa: ruptura da seção líquida efetiva)\n"
           "Verificação do perfil: Atende"
        << "color: #1a7f37;";
    QTest::newRow("tension, not met, by Enter")
        << "tracao-cantoneira.tarvena" << QStringList{"Nd", "300,5"} << true
        << "Nd / φt·Nn = 1,11 > 1 — Não atende (governa: ruptura da seção líquida efetiva)\n"
           "Verificação do perfil: Não atende"
        << "color: #c62828;";
    QTest::newRow("tension, none") << "tracao-cantoneira.tarvena" << QStringList{"Nd", ""} << false << sem << "";
    // One ratio above 1 is enough to fail the profile: x passes with 0,82, y fails with 1,02, and
    // the last line and the colour follow y.
    QTest::newRow("bending, both axes")
        << "flexao-i-laminado.tarvena" << QStringList{"Mdx", "10000", "Mdy", "3100"} << false
        << "Mdx / φb·Mnx = 0,82 ≤ 1 — Atende (governa: flambagem lateral com torção (FLT))\n"
           "Mdy / φb·Mny = 1,02 > 1 — Não atende (governa: flambagem lateral com torção (FLT))\n"
           "Verificação do perfil: Não atende"
        << "color: #c62828;";
    // The sign does not count in the ratio: -10000 gives the same 0,82 as 10000 above. The emptied
    // Mdy adds no line to the verdict, and Enter is pressed in that empty field because it is the
    // last pair.
    QTest::newRow("bending, x only") << "flexao-i-laminado.tarvena" << QStringList{"Mdx", "-10000", "Mdy", ""} << true
                                     << "Mdx / φb·Mnx = 0,82 ≤ 1 — Atende (governa: flambagem lateral com torção "
                                        "(FLT))\nVerificação do perfil: Atende"
                                     << "color: #1a7f37;";
    QTest::newRow("shear") << "cisalhamento-caixao.tarvena" << QStringList{"Vdx", "1300", "Vdy", "500"} << false
                           << "Vdx / φv·Vnx = 1,11 > 1 — Não atende\nVdy / φv·Vny = 0,46 ≤ 1 — Atende\n"
                              "Verificação do perfil: Não atende"
                           << "color: #c62828;";
    // Nothing is typed here, so the button is pressed with the forces of the file, and the verdict
    // lists the two interactions in place of single forces.
    QTest::newRow("bending with compression")
        << "flexocompressao-retangular-cheio.tarvena" << QStringList{} << false
        << "Interação de tensões = 0,84  <  1 — Atende\nInteração de estabilidade = 0,83  <  1 — Atende\n"
           "Verificação do perfil: Atende"
        << "color: #1a7f37;";
}

// One pass types the forces, runs the check, compares the verdict, then the state behind it, and
// at last closes the window to see the verdict cleared.
void SolicitacaoTest::veredito()
{
    QFETCH(QString, exemplo);
    QFETCH(QStringList, digitados);
    QFETCH(bool, enter);
    QFETCH(QString, veredito);
    QFETCH(QString, cor);
    le(exemplo);
    QDialog* w = janela();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The forces of the file are shown; each one typed replaces it.
    for (int i = 0; i + 1 < digitados.size(); i += 2) {
        QLineEdit* e = campo(w, digitados[i]);
        QVERIFY2(e, qPrintable(digitados[i]));
        e->setFocus();
        // The field already shows the force of the file. Without the selection the typed
        // characters would be added to that text.
        e->selectAll();
        // keyClicks with an empty text sends no key and would leave the old force in place, so the
        // selected text is removed with Delete.
        if (digitados[i + 1].isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, digitados[i + 1]);
    }
    // The pairs are flat, so the last field name is at size - 2: with Mdx, -10000, Mdy and an
    // empty text the size is 4 and index 2 is Mdy.
    if (enter && !digitados.isEmpty())
        QTest::keyClick(campo(w, digitados[digitados.size() - 2]), Qt::Key_Return);
    else
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(rotulo(w, "LabelVeredito"), veredito);
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LabelVeredito"))->styleSheet(), cor);
    // What was typed is the state's: given or not, and its value.
    for (int i = 0; i + 1 < digitados.size(); i += 2) {
        const QString nome = digitados[i];
        const bool dado = !digitados[i + 1].isEmpty();
        // The last branch takes any name not listed before it, so a row with a new force needs its
        // own branch here or it would be compared with Vdy.
        const bool* informada = nome == "Nd"    ? &dc->Informada.Nd
                                : nome == "Mdx" ? &dc->Informada.Mdx
                                : nome == "Mdy" ? &dc->Informada.Mdy
                                : nome == "Vdx" ? &dc->Informada.Vdx
                                                : &dc->Informada.Vdy;
        QCOMPARE(*informada, dado);
        // The value is compared only for a force that was given. The expected number is read with
        // the same comma locale, so "300,5" stands for 300.5.
        if (dado)
            QCOMPARE(*campoPorNome(*dc, nome.toStdString()), QLocale().toDouble(digitados[i + 1]));
    }
    // The button is enabled in all rows, including the one where no force was given and no ratio
    // was formed.
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("BitBtnMemorial"))->isEnabled());
    // "Fechar" forgets the verdict.
    driver.expect(QStringLiteral("TEscolha1"), [](QWidget* e) {
        // The first item of the chooser is not touched; pressing its button accepts whatever is
        // selected when it opens.
        QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    // The answer to the chooser is armed before this click, because the click is what brings the
    // chooser up.
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    QVERIFY(driver.waitFinished());
    QCOMPARE(rotulo(w, "LabelVeredito"), QString());
}

void SolicitacaoTest::textoInvalido_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("not a number") << "12a"
                                  << "A solicitação de cálculo Nd não é um número válido. Deixe o campo vazio se não "
                                     "houver.";
    // With a comma as decimal separator the point must not be dropped or taken as a comma: 12.5 is
    // refused, not read as 125 or as 12,5.
    QTest::newRow("the other separator") << "12.5"
                                         << "A solicitação de cálculo Nd não é um número válido. Deixe o campo vazio "
                                            "se não houver.";
    // This text is a well-formed number, so it passes the first test and is stopped by the limit:
    // 2·10¹² lies above 10¹².
    QTest::newRow("too large") << "2e12" << "A força normal de cálculo Nd deve estar entre -10¹² e 10¹².";
}

// Refused where typed: the message names the field, the focus goes back to
// it, nothing is computed and nothing stored.
void SolicitacaoTest::textoInvalido()
{
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    le(QStringLiteral("tracao-cantoneira.tarvena"));
    // The flag is cleared before the window is shown, so the field opens empty and the typed text
    // is all it holds.
    dc->Informada.Nd = false;
    TResultado1* w = reg->Resultado1;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QLineEdit* e = campo(w, QStringLiteral("Nd"));
    QCOMPARE(e->text(), QString());
    QTest::keyClicks(e, texto);
    driver.ok();
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList{mensagem});
    // The field has the focus with its whole text selected, so the next key typed replaces the bad
    // text.
    QCOMPARE(w->focusWidget(), e);
    QCOMPARE(e->selectedText(), texto);
    // The caption still has no number after it, which shows that the refusal came before any
    // result was written.
    QCOMPARE(w->Label1->text(), QStringLiteral("Nn = "));
    QVERIFY(!dc->Informada.Nd);
    QCOMPARE(rotulo(w, "LabelVeredito"), QString());
    w->hide();
}

// The window stands on its own: steel, lengths; the fields come before the
// buttons in the tab order.
void SolicitacaoTest::caso()
{
    le(QStringLiteral("compressao-i-soldado.tarvena"));
    TResultado2* w = reg->Resultado2;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Factor and length are shown as a product and not multiplied out, and whole numbers carry no
    // decimals, unlike the field below with its 800,00.
    QCOMPARE(rotulo(w, "LabelCaso"), QStringLiteral("Aço AR-345: fy = 34,5 kN/cm², fu = 45 kN/cm²\n"
                                                    "Comprimentos de flambagem: Kx·Lx = 1·400 cm, Ky·Ly = 1·200 cm"));
    QCOMPARE(rotulo(w, "LabelSolicitacao"), QStringLiteral("Solicitação de cálculo:"));
    QCOMPARE(rotulo(w, "UnidadeNd"), QStringLiteral("kN"));
    QLineEdit* nd = campo(w, QStringLiteral("Nd"));
    QCOMPARE(nd->text(), QStringLiteral("800,00"));
    QCOMPARE(depoisDoTab(nd), static_cast<QWidget*>(w->Button1));
    w->hide();

    le(QStringLiteral("flexao-i-laminado.tarvena"));
    // Calling show is enough here: it makes the fields count as visible, which depoisDoTab depends
    // on.
    reg->Resultado3->show();
    QCOMPARE(rotulo(reg->Resultado3, "LabelCaso"),
             QStringLiteral("Aço MR-250: fy = 25 kN/cm², fu = 40 kN/cm²\n"
                            "Comprimentos sem contenção lateral: Lbx = 0 cm, Lby = 300 cm; Cb = 1"));
    // With two force fields Tab has to reach the second one before any button.
    QCOMPARE(depoisDoTab(campo(reg->Resultado3, QStringLiteral("Mdx"))),
             static_cast<QWidget*>(campo(reg->Resultado3, QStringLiteral("Mdy"))));
    reg->Resultado3->hide();
}

// The annex-E dialog opens with the design force given in the window.
void SolicitacaoTest::forcaDoAnexoE()
{
    le(QStringLiteral("compressao-i-soldado.tarvena"));
    // Zeroed so that the 2500 found later can only have been stored during this run.
    dc->Nd_E = 0;
    TResultado2* w = reg->Resultado2;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The text is set directly, without Enter, so it is the press of Button1 that has to read the
    // field.
    campo(w, QStringLiteral("Nd"))->setText(QStringLiteral("2500"));
    QString aberto;
    bool digitado = false;
    driver.expect(QStringLiteral("TForcadecalculo"), [&](QWidget* f) {
        // The state of the dialog is copied out here and compared after the driver has finished,
        // since the dialog is accepted within this step.
        digitado = f->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->isChecked();
        aberto = f->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    });
    driver.yes();  // "Confirma os dados?"
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QVERIFY(driver.waitFinished());
    QVERIFY(digitado);
    QCOMPARE(aberto, QStringLiteral("2500"));
    QCOMPARE(dc->Nd_E, 2500.0);
    // Label2 shows the resistance the verdict divides by: 2500 / 1503,07 = 1,66, about the axis
    // named as governing.
    QCOMPARE(w->Label2->text(), QStringLiteral("Nn = 1503,07 kN"));
    QCOMPARE(rotulo(w, "LabelVeredito"),
             QStringLiteral("Nd / φc·Nn = 1,66 > 1 — Não atende (governa: flambagem em torno de Y)\n"
                            "Verificação do perfil: Não atende"));
    w->hide();
}

// No design force given: the one typed in the annex-E dialog is it.
void SolicitacaoTest::forcaDigitadaNoAnexoE()
{
    le(QStringLiteral("compressao-i-soldado.tarvena"));
    dc->Informada.Nd = false;
    dc->Nd_E = 0;
    TResultado2* w = reg->Resultado2;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(campo(w, QStringLiteral("Nd"))->text(), QString());
    driver.expect(QStringLiteral("TForcadecalculo"), [](QWidget* f) {
        // The option for a typed force is chosen before the text is set, in the order a user would
        // follow.
        QTest::mouseClick(f->findChild<QRadioButton*>(QStringLiteral("RadioButton2")), Qt::LeftButton);
        auto* e = f->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        e->setText(QStringLiteral("800"));
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    });
    driver.yes();
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QVERIFY(driver.waitFinished());
    // The force goes back from the dialog to the state and to the field of the window, where it
    // appears with two decimals although it was typed as 800.
    QVERIFY(dc->Informada.Nd);
    QCOMPARE(dc->Nd, 800.0);
    QCOMPARE(campo(w, QStringLiteral("Nd"))->text(), QStringLiteral("800,00"));
    // The resistance depends on the force: 800 / 1503,07 would give 0,53, while 0,49 means more
    // than 1600 kN, so the smaller force leaves a larger resistance than the 2500 of the test
    // above.
    QCOMPARE(rotulo(w, "LabelVeredito"),
             QStringLiteral("Nd / φc·Nn = 0,49 ≤ 1 — Atende (governa: flambagem em torno de Y)\n"
                            "Verificação do perfil: Atende"));
    w->hide();
}

// The class is declared in a .cpp file, so the output of moc has to be included after it for the
// slots to be found and linked.
QTEST_MAIN(SolicitacaoTest)
#include "SolicitacaoTest.moc"
