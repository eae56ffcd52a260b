// A value out of its range, typed into a window: the message naming the
// field, the focus in that field with its text selected, the window still
// open, the field and those after it not written, those before it written.
// With the value corrected the window goes on.
#include <QtTest>

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "core/app/RegrasEntrada.h"
#include "core/catalogue/Catalogue.h"
#include "ui/kit/Numbers.h"
#include "ui/app/Principal.h"
#include "ui/app/Windows.h"
#include "ui/catalogue/CatalogoJanelas.h"

namespace {
// Stands for "nothing stored here". It matches none of the values typed or expected in the rows,
// and -99 is exact in a double, so refused() can compare with == to prove that a field was left
// alone. A new row must not use it as a real value.
constexpr double naoEscrito = -99;

// The click waits for the event loop, so the driver's step returns before the click opens a
// message box. A direct click would keep the step waiting inside the box that the next step has to
// answer. With the window as context, the click is dropped if the window is destroyed first.
void clickLater(QWidget* window, const QString& button)
{
    QTimer::singleShot(0, window, [window, button] { clickButton(window, button); });
}

// Asks the window for its own focus child rather than the application's focus widget, so the
// answer doesn't depend on the window being active. Empty when no child has the focus.
QString focusName(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    return focus ? focus->objectName() : QString();
}

// "campo=valor" pairs into the state.
void assign(DesignCase& dc, const QStringList& pairs)
{
    for (const QString& p : pairs) {
        const QStringList kv = p.split(QLatin1Char('='));
        *campoPorNome(dc, kv[0].toStdString()) = kv[1].toDouble();
    }
}

// The button that makes the window read its fields. A new row for a window whose button is Button1
// needs its name in this list, because every other name falls through to BitBtn1.
QString buttonOf(const QString& janela)
{
    static const QStringList button1 = {"TTraComp1", "TTraComp2", "TTracao3", "TForm3"};
    return button1.contains(janela) ? QStringLiteral("Button1") : QStringLiteral("BitBtn1");
}
}  // namespace

// QtTest calls init() and cleanup() around each test function and each data row, so no row sees
// values left by another. QObject has to stay the first base, as moc requires.
class ValoresRecusadosTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase() { useCommaLocale(); }
    void init();
    void cleanup();

    void refused_data();
    void refused();
    void correctedValueGoesOn();
    void outroSteelCorrectedGoesOn();
    void catalogueShapesAccepted();

private:
    // Filled while the window is still up, because run() closes a section window before returning.
    // The defaults describe a window never seen again: if the last step doesn't run, open stays
    // false and the row fails.
    struct Visto {
        bool open = false;
        QString focus;
        QString selected;
    };
    // Types into the window, presses its button, answers the message and
    // notes what the window shows after it.
    Visto run(const QString& janela, const QString& option, const QStringList& edits, const QStringList& texts);
};

// The program is started first and the fields are overwritten after it, so a start value can't be
// mistaken for one stored by the window under test.
void ValoresRecusadosTest::init()
{
    startProgram();
    for (const std::string& c : camposDeEntrada())
        *campoPorNome(*dc, c) = naoEscrito;
}

// Also runs after a failed row, so the program is stopped either way. Problems reported by the
// stop fail the row even when its own checks passed.
void ValoresRecusadosTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// Two routes: the main window is shown and driven directly, while any other window is run by
// exec(), which blocks, so all its steps are queued beforehand. edits and texts are matched by
// position and must have the same length.
ValoresRecusadosTest::Visto ValoresRecusadosTest::run(const QString& janela, const QString& option,
                                                     const QStringList& edits, const QStringList& texts)
{
    Visto visto;
    const QString button = buttonOf(janela);
    auto type = [&](QWidget* w) {
        // The option comes before the texts because it can supply a value itself: the row "X
        // window, zero length" types only Edit2 and still expects Kx=0.5 from RadioButton1.
        // Clicked afterwards, it could replace what was typed.
        if (!option.isEmpty())
            clickButton(w, option);
        for (int i = 0; i < edits.size(); ++i)
            typeInto(w, edits[i], texts[i]);
    };
    auto look = [&](QWidget* w) {
        visto.open = w->isVisible();
        visto.focus = focusName(w);
        // When the focus is on something other than an edit box, selected stays empty and the
        // comparison in refused() fails.
        if (auto* edit = qobject_cast<QLineEdit*>(w->focusWidget()))
            visto.selected = edit->selectedText();
    };
    if (janela == QLatin1String("TForm3")) {
        TForm3* main = showMainWindow();
        // init() has already done this, but it is repeated once the window is up so that nothing
        // stored while it opened counts as written. It also wipes a row's preset, so rows for
        // TForm3 can't use one.
        for (const std::string& c : camposDeEntrada())
            *campoPorNome(*dc, c) = naoEscrito;
        dc->Tipo_Esforco = Esforco::Nenhum;  // no results window to open
        // Proxima_Etapa() works from the state, so effort and step are set before the call. This
        // reaches the steel entry without passing through the effort and section windows.
        dc->Etapa = 2;
        main->Proxima_Etapa();
        type(main);
        // The answer is queued before the click, since the click may not return until the message
        // is closed. look() comes only after waitFinished(), when the message has been answered
        // and the focus moved.
        driver.ok();
        clickButton(main, button);
        driver.waitFinished();
        look(main);
        return visto;
    }
    driver.expect(janela, [&](QWidget* w) {
        type(w);
        // Moves the focus off the edits before the click. In a row with a single edit, such as
        // "solid circle, zero", the focus would otherwise still be in Edit1 from the typing, and
        // the check would pass even if the refusal never set it.
        child<QPushButton>(w, button)->setFocus();
        clickLater(w, button);
    });
    driver.ok();
    // The same window is expected a second time, after its message. done(0) then ends the exec()
    // below; without it the test would hang there.
    driver.expect(janela, [&](QWidget* w) {
        look(w);
        static_cast<QDialog*>(w)->done(0);
    });
    reg->find(janela)->exec();
    return visto;
}

void ValoresRecusadosTest::refused_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("option");    // radio button clicked first
    QTest::addColumn<QStringList>("preset");  // fields of other windows
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Must be one of the names camposDaJanela() gives for the window, or the row fails before any
    // field is compared.
    QTest::addColumn<QString>("refused");     // field not written, nor those after it
    QTest::addColumn<QStringList>("written");  // fields read before it

    const QStringList e4 = {"Edit1", "Edit2", "Edit3", "Edit4"};
    const QStringList e5 = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};

    // Axial section windows.
    QTest::newRow("rolled I, D half of H") << "TPerfil_H_La" << QString() << QStringList() << e4
                                           << QStringList{"30", "15", "15", "0,6"}
                                           << "A espessura da mesa D deve ser menor que a metade da altura H."
                                           << "Edit3" << "Perfil_H_Lam.D" << QStringList{"Perfil_H_Lam.H=30", "Perfil_H_Lam.B=15"};
    // The first field read is the one refused, so written is empty and all the window's fields
    // must keep naoEscrito.
    QTest::newRow("rolled I, negative H") << "TPerfil_H_La" << QString() << QStringList() << e4
                                          << QStringList{"-30", "15", "1", "0,6"} << "A altura H deve ser maior que 0."
                                          << "Edit1" << "Perfil_H_Lam.H" << QStringList();
    // The web area is (30 - 2·1)·0.6 = 16.8, just what is typed for Ag: equality is refused too.
    // H, D and e belong to the dimensions window, so they come from the preset.
    QTest::newRow("rolled I properties, Ag below the web")
        << "TPerfil_H_La1" << QString()
        << QStringList{"Perfil_H_Lam.H=30", "Perfil_H_Lam.B=15", "Perfil_H_Lam.D=1", "Perfil_H_Lam.e=0.6"}
        << QStringList{"Edit1", "Edit3", "Edit15"} << QStringList{"8000", "700", "16,8"}
        << "A área Ag deve ser maior que a área da alma, (H - 2·D)·e." << "Edit15" << "Ag" << QStringList{"Ix=8000", "Iy=700"};
    // d - h = 32 - 30 = 2, so tf may be at most 1 and 1.5 is refused. The valid 0.5 in Edit5 comes
    // after it and must stay unstored.
    QTest::newRow("welded I, flanges taller than d - h")
        << "TPerfil_H_Sol" << QString() << QStringList() << e5 << QStringList{"32", "30", "20", "1,5", "0,5"}
        << "A espessura da mesa tf deve ser no máximo a metade de d - h." << "Edit4" << "Perfil_H_Soldado.tf"
        << QStringList{"Perfil_H_Soldado.d=32", "Perfil_H_Soldado.h=30", "Perfil_H_Soldado.bf=20"};
    QTest::newRow("rolled U, web as wide as the flange")
        << "TPerfil_U_Lam" << QString() << QStringList() << e4 << QStringList{"20", "6", "1", "6"}
        << "A espessura da alma tw deve ser menor que a largura da mesa bf." << "Edit4" << "Perfil_U_Laminado.tw"
        << QStringList{"Perfil_U_Laminado.d=20", "Perfil_U_Laminado.bf=6", "Perfil_U_Laminado.tf=1"};
    QTest::newRow("box, negative projection") << "TPerfil_Caixao" << QString() << QStringList() << e5
                                              << QStringList{"30", "40", "1", "2", "-1"}
                                              << "A projeção da mesa e deve ser maior ou igual a 0." << "Edit5" << "Perfil_Caixa.e"
                                              << QStringList{"Perfil_Caixa.tw=1", "Perfil_Caixa.tf=2"};
    // Here the first leg typed is taken as the longer one: B = 10 against A = 6 is refused, while
    // equal legs would satisfy "no máximo".
    QTest::newRow("unequal angle, B the long leg")
        << "TCant_Abas_Desiguais" << QString() << QStringList() << QStringList{"Edit1", "Edit2", "Edit3"}
        << QStringList{"6", "10", "1"} << "A aba menor B deve ser no máximo a aba maior A."
        << "Edit2" << "Cantoneira_Abas_Desiguais.B" << QStringList{"Cantoneira_Abas_Desiguais.A=6"};
    QTest::newRow("double angles, zero Ix") << "TCant_Dup_Abas_Iguais1" << QString() << QStringList()
                                            << QStringList{"Edit1", "Edit2", "Edit3"} << QStringList{"0", "3", "20"}
                                            << "O momento de inércia Ix deve ser maior que 0." << "Edit1" << "Ix" << QStringList();
    QTest::newRow("circular tube, wall as thick as R")
        << "TPerfil_Tubular" << QString() << QStringList() << QStringList{"Edit1", "Edit2"} << QStringList{"10", "10"}
        << "A espessura da parede e deve ser menor que o raio externo R." << "Edit2" << "Perfil_Tubu.e"
        << QStringList{"Perfil_Tubu.R=10"};
    // The limit comes from the shorter side: half of 10 is 5, and a wall of exactly 5 is refused.
    QTest::newRow("rectangular tube, walls meet") << "TPerfil_Retangular" << QString() << QStringList()
                                                  << QStringList{"Edit1", "Edit2", "Edit3"} << QStringList{"10", "20", "5"}
                                                  << "A espessura da parede e deve ser menor que a metade dos lados A e B."
                                                  << "Edit3" << "Perfil_Retangul.e" << QStringList{"Perfil_Retangul.B=20"};
    QTest::newRow("solid circle, zero") << "TPerfil_Circular_Cheia" << QString() << QStringList() << QStringList{"Edit1"}
                                        << QStringList{"0"} << "O diâmetro D deve ser maior que 0."
                                        << "Edit1" << "Perfil_Circular_Che.D" << QStringList();
    // Positive, yet refused: 0.00001 lies below the smallest height accepted, 0.0001.
    QTest::newRow("solid rectangle, tiny") << "TPerfil_Retangular_Cheia" << QString() << QStringList()
                                           << QStringList{"Edit1", "Edit2"} << QStringList{"10", "0,00001"}
                                           << "A altura B deve ser pelo menos 0,0001." << "Edit2" << "Perfil_Ret_Cheia.B"
                                           << QStringList{"Perfil_Ret_Cheia.A=10"};

    // Flexure section windows.
    QTest::newRow("rolled I flexure, Ag below the web")
        << "TPerfil_H_La_Flexao" << QString() << QStringList() << e5 << QStringList{"30", "15", "1", "0,6", "10"}
        << "A área Ag deve ser maior que a área da alma, (H - 2·D)·e." << "Edit5" << "Ag"
        << QStringList{"Perfil_H_Lam_Flexao.D=1", "Perfil_H_Lam_Flexao.e=0.6"};
    // This window reads tw (Edit3) before bf (Edit4), unlike TPerfil_H_Sol, where bf is Edit3 and
    // tf is Edit4. So tw is already stored when bf = 0.5 is found not to exceed it.
    QTest::newRow("welded I flexure, bf not wider than tw")
        << "TPerfil_H_Sol_Flexao" << QString() << QStringList() << e5 << QStringList{"32", "30", "0,5", "0,5", "1"}
        << "A largura da mesa bf deve ser maior que a espessura da alma tw." << "Edit4" << "Perfil_H_Soldado_Flexao.bf"
        << QStringList{"Perfil_H_Soldado_Flexao.tw=0.5"};
    // Edit18 is read after Edit14, so its 0 must not be stored once Cw has been refused. Iy and
    // Zy, read earlier, must be.
    QTest::newRow("rolled U flexure, zero Cw")
        << "TPerfil_U_Lam_Flexao" << QString() << QStringList()
        << QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
                       "Edit11", "Edit12", "Edit13", "Edit14", "Edit18"}
        << QStringList{"20", "6", "1", "0,6", "21,8", "1360", "54,9", "134", "13,3", "2,7", "1,5", "157", "27,5", "0", "0"}
        << "A constante de empenamento Cw deve ser maior que 0." << "Edit14" << "Cw"
        << QStringList{"Perfil_U_Flexao.Zy=27.5", "Iy=54.9"};
    // The vertical leg B is 6 and x is 6, so equality is refused. The gap t = 0 typed before it is
    // a valid value and has to be stored as 0, not skipped.
    QTest::newRow("double unequal angles flexure, x beyond the vertical leg")
        << "TCantoneira_Dupla_Desiguais_Flexao" << QString() << QStringList()
        << QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
                       "Edit11", "Edit12", "Edit13", "Edit14", "Edit15"}
        << QStringList{"10", "6", "1", "0", "20", "60", "8", "3", "36", "2", "3", "5", "40", "6", "2"}
        << "A distância x deve ser menor que a aba vertical B." << "Edit14" << "Canto_Dupla_Desiguais_Flexao.x"
        << QStringList{"Canto_Dupla_Desiguais_Flexao.t=0", "Canto_Dupla_Desiguais_Flexao.Zy=40"};
    // Two zeros in a row with different rules: the projection e may be 0 and is stored, while It
    // must be greater than 0 and stops the reading.
    QTest::newRow("box flexure, zero It")
        << "TPerfil_Caixao_Flexao" << QString() << QStringList() << QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"}
        << QStringList{"30", "40", "1", "2", "0", "0", "8"} << "O momento de inércia à torção It deve ser maior que 0."
        << "Edit6" << "Perfil_Caixa_Flexao.It" << QStringList{"Perfil_Caixa_Flexao.e=0"};
    QTest::newRow("circular tube flexure, negative wall")
        << "TPerfil_Circular_Flexao" << QString() << QStringList() << QStringList{"Edit1", "Edit2"}
        << QStringList{"10", "-1"} << "A espessura da parede e deve ser maior que 0." << "Edit2" << "Perfil_Circ_Flexao.e"
        << QStringList{"Perfil_Circ_Flexao.R=10"};

    // Member data.
    QTest::newRow("X window, negative K") << "TTraComp1" << "RadioButton7" << QStringList()
                                          << QStringList{"Edit1", "Edit2"} << QStringList{"-2", "300"}
                                          << "O coeficiente de flambagem K deve ser maior que 0." << "Edit1" << "Kx" << QStringList();
    // Only the length is typed. Kx = 0.5 comes from the radio button and is stored before the
    // length is refused.
    QTest::newRow("X window, zero length") << "TTraComp1" << "RadioButton1" << QStringList() << QStringList{"Edit2"}
                                           << QStringList{"0"}
                                           << "O comprimento de flambagem no eixo X deve ser maior que 0." << "Edit2" << "Lx"
                                           << QStringList{"Kx=0.5"};
    QTest::newRow("Y window, negative length") << "TTraComp2" << "RadioButton2" << QStringList() << QStringList{"Edit2"}
                                               << QStringList{"-300"}
                                               << "O comprimento de flambagem no eixo Y deve ser maior que 0." << "Edit2" << "Ly"
                                               << QStringList{"Ky=0.7"};
    QTest::newRow("Ct above 1") << "TTracao3" << QString() << QStringList() << QStringList{"Edit1", "Edit2"}
                                << QStringList{"5", "10"} << "O coeficiente Ct deve ser maior que 0 e no máximo 1."
                                << "Edit1" << "Ct" << QStringList();
    QTest::newRow("negative An") << "TTracao3" << QString() << QStringList() << QStringList{"Edit1", "Edit2"}
                                 << QStringList{"0,85", "-10"} << "A área líquida An deve ser maior que 0." << "Edit2" << "An"
                                 << QStringList{"Ct=0.85"};
    QTest::newRow("zero Cb") << "TFlexao_01" << QString() << QStringList() << QStringList{"Edit1", "Edit2", "Edit3"}
                             << QStringList{"0", "300", "300"} << "O coeficiente Cb deve ser maior que 0." << "Edit1" << "Cb"
                             << QStringList();
    // Unbraced lengths may be 0, unlike the buckling lengths of the X and Y windows: Lbx = 0 is
    // stored and only the negative Lby is refused.
    QTest::newRow("negative Lby") << "TFlexao_01" << QString() << QStringList() << QStringList{"Edit1", "Edit2", "Edit3"}
                                  << QStringList{"1", "0", "-150"} << "O comprimento Lby deve ser maior ou igual a 0."
                                  << "Edit3" << "Lby" << QStringList{"Cb=1", "Lbx=0"};
    QTest::newRow("zero stiffener spacing") << "TEnrijece" << QString() << QStringList() << QStringList{"Edit1"}
                                            << QStringList{"0"}
                                            << "A distância entre enrijecedores a deve ser maior que 0." << "Edit1" << "a"
                                            << QStringList();
    // The edits are listed in reading order, not by number: Edit3 holds Nd and is read first, so
    // Nd = -100 is stored before Mdx is refused.
    QTest::newRow("huge Mdx") << "TMomentos" << QString() << QStringList() << QStringList{"Edit3", "Edit1", "Edit2"}
                              << QStringList{"-100", "10000000000000", "0"}
                              << "O momento Mdx deve estar entre -10¹² e 10¹²." << "Edit1" << "Mdx" << QStringList{"Nd=-100"};
    QTest::newRow("Cmy below 0,4") << "TValoresdeCm" << QString() << QStringList() << QStringList{"Edit1", "Edit2"}
                                   << QStringList{"0,85", "0,3"} << "O coeficiente Cmy deve estar entre 0,4 e 1,0."
                                   << "Edit2" << "Cmy" << QStringList{"Cmx=0.85"};
    QTest::newRow("huge design force") << "TForcadecalculo" << "RadioButton2" << QStringList() << QStringList{"Edit1"}
                                       << QStringList{"2000000000000"}
                                       << "A força normal de cálculo Nd deve ser no máximo 10¹²." << "Edit1" << "Nd_E"
                                       << QStringList();

    // The steel typed under "Outro" (MPa).
    QTest::newRow("fy at the residual stress") << "TForm3" << "RadioGroup1_4" << QStringList()
                                               << QStringList{"Edit1", "Edit2"} << QStringList{"115", "400"}
                                               << "A tensão de escoamento fy deve ser maior que a tensão residual, 115 MPa."
                                               << "Edit1" << "fy" << QStringList();
    // Both values are bad, but reading stops at the first: a single message, about fy, and the
    // focus in Edit1.
    QTest::newRow("negative fy and fu") << "TForm3" << "RadioGroup1_4" << QStringList() << QStringList{"Edit1", "Edit2"}
                                        << QStringList{"-3", "-3"}
                                        << "A tensão de escoamento fy deve ser maior que a tensão residual, 115 MPa."
                                        << "Edit1" << "fy" << QStringList();
    // Typed in MPa and stored in kN/cm², so the 250 accepted for fy is expected as 25.
    QTest::newRow("huge fu") << "TForm3" << "RadioGroup1_4" << QStringList() << QStringList{"Edit1", "Edit2"}
                             << QStringList{"250", "2000000000000"}
                             << "A tensão de ruptura fu deve ser no máximo 10¹² MPa." << "Edit2" << "fu" << QStringList{"fy=25"};
}

void ValoresRecusadosTest::refused()
{
    QFETCH(QString, janela);
    QFETCH(QString, option);
    QFETCH(QStringList, preset);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, refused);
    QFETCH(QStringList, written);

    // Goes in after init() has filled the fields and before the window opens, so that the rules
    // relating two windows find their values.
    assign(*dc, preset);
    const Visto visto = run(janela, option, edits, texts);
    // Checked first: if a queued step never came, the comparisons below would only show its
    // consequences.
    QVERIFY(driver.finished());
    // Comparing the whole list also proves that there was one message and no second box after it.
    QCOMPARE(driver.boxTexts, QStringList{message});
    QCOMPARE(driver.boxCaptions, QStringList{QStringLiteral("Tarvena")});
    QCOMPARE(driver.boxIcons, QList<QMessageBox::Icon>{QMessageBox::NoIcon});
    QVERIFY(visto.open);
    QCOMPARE(visto.focus, focus);
    // The selection must be the whole text typed into the focused edit. The focus column therefore
    // has to name one of the edits, since value() gives an empty string for an index of -1.
    QCOMPARE(visto.selected, texts.value(edits.indexOf(focus)));

    // Nothing stored from the refused field on; what was read before it is.
    const std::vector<std::string> campos = camposDaJanela(janela.toStdString());
    // camposDaJanela() gives the fields in reading order, so the tail from the refused one on is
    // what the window must not have reached. For "welded I, flanges taller than d - h" that is tf
    // and then tw.
    const auto at = std::find(campos.begin(), campos.end(), refused.toStdString());
    QVERIFY(at != campos.end());
    for (auto c = at; c != campos.end(); ++c)
        QVERIFY2(*campoPorNome(*dc, *c) == naoEscrito, c->c_str());
    // QCOMPARE on doubles tolerates relative rounding, but an expected 0 has to match exactly.
    for (const QString& w : written) {
        const QStringList kv = w.split(QLatin1Char('='));
        QCOMPARE(*campoPorNome(*dc, kv[0].toStdString()), kv[1].toDouble());
    }
}

// Refused, corrected in the same window, and the window goes on: here to
// "Confirma os dados?", answered No, with every field stored.
void ValoresRecusadosTest::correctedValueGoesOn()
{
    QDialog* w = reg->find(QStringLiteral("TPerfil_H_La"));
    // All the steps are queued before exec(), in the order they will happen: window, OK, window,
    // No, window. First round: D = 20 is not below 30/2 = 15, so it is refused, and the 0,6
    // already typed in Edit4 waits there for the second round.
    driver.expect(QStringLiteral("TPerfil_H_La"), [](QWidget* d) {
        for (const auto& [edit, text] : {std::pair{"Edit1", "30"}, {"Edit2", "15"}, {"Edit3", "20"}, {"Edit4", "0,6"}})
            typeInto(d, QLatin1String(edit), QLatin1String(text));
        clickLater(d, QStringLiteral("BitBtn1"));
    });
    driver.ok();
    // Only "1" is typed. Had the old text not been selected, the key would have been added to "20"
    // and the result, far above 15, refused again.
    driver.expect(QStringLiteral("TPerfil_H_La"), [](QWidget* d) {
        // The focus is in D with its text selected: typing replaces it.
        QTest::keyClicks(d->focusWidget(), QStringLiteral("1"));
        clickLater(d, QStringLiteral("BitBtn1"));
    });
    // The values are stored before the question is asked, so answering No keeps the window open
    // without undoing them.
    driver.no();
    QString focusAfterNo;
    driver.expect(QStringLiteral("TPerfil_H_La"), [&](QWidget* d) {
        focusAfterNo = focusName(d);
        static_cast<QDialog*>(d)->done(0);
    });
    w->exec();
    QVERIFY(driver.finished());
    QCOMPARE(driver.boxTexts, (QStringList{QStringLiteral("A espessura da mesa D deve ser menor que a metade da altura H."),
                                           QStringLiteral("Confirma os dados?")}));
    // After No the focus is back in the first field, not in D where the correction was made.
    QCOMPARE(focusAfterNo, QStringLiteral("Edit1"));
    QCOMPARE(dc->Perfil_H_Lam.H, 30.0);
    QCOMPARE(dc->Perfil_H_Lam.B, 15.0);
    QCOMPARE(dc->Perfil_H_Lam.D, 1.0);
    QCOMPARE(dc->Perfil_H_Lam.e, 0.6);
}

void ValoresRecusadosTest::outroSteelCorrectedGoesOn()
{
    TForm3* main = showMainWindow();
    dc->Tipo_Esforco = Esforco::Nenhum;
    dc->Etapa = 2;
    main->Proxima_Etapa();
    clickButton(main, QStringLiteral("RadioGroup1_4"));
    // 100 MPa is below the residual stress of 115 MPa, so this first try is refused.
    typeInto(main, QStringLiteral("Edit1"), QStringLiteral("100"));
    typeInto(main, QStringLiteral("Edit2"), QStringLiteral("400"));
    driver.ok();
    clickButton(main, QStringLiteral("Button1"));
    // The message has to be answered before the focus is checked and the value retyped.
    QVERIFY(driver.waitFinished());
    QCOMPARE(main->focusWidget(), main->Edit1);
    typeInto(main, QStringLiteral("Edit1"), QStringLiteral("250"));
    clickButton(main, QStringLiteral("Button1"));
    // Still the one message from the first try: the second click must raise none, and no answer is
    // queued for it.
    QCOMPARE(driver.boxTexts.size(), 1);
    QCOMPARE(dc->fy, 25.0);
    QCOMPARE(dc->fu, 40.0);
    // The disabled edit shows that the window went on: an accepted steel can no longer be typed
    // over.
    QVERIFY(!main->Edit1->isEnabled());
}

// Every shape of the catalogue, as the picker writes it into a section
// window and its property window, passes the rules of the fields it fills.
void ValoresRecusadosTest::catalogueShapesAccepted()
{
    // Each dimensions window is paired with the property window filled after it. nullptr marks the
    // flexure windows, which hold dimensions and properties together.
    const struct {
        const char* dimensoes;
        const char* propriedades;
    } janelas[] = {
        {"TPerfil_H_La", "TPerfil_H_La1"},
        {"TPerfil_H_La_Flexao", nullptr},
        {"TPerfil_U_Lam", "TPerfil_U_Lam1"},
        {"TPerfil_U_Lam_Flexao", nullptr},
        {"TCant_Abas_Iguais", "TCant_Abas_Iguais1"},
        {"TCant_Dup_Abas_Iguais", "TCant_Dup_Abas_Iguais1"},
        {"TCantoneira_Dupla_Iguais_Flexao", nullptr},
        {"TCant_Abas_Desiguais", "TCant_Abas_Desiguais1"},
        {"TCant_Dup_Abas_Desiguais", "TCant_Dup_Abas_Desiguais1"},
        {"TCantoneira_Dupla_Desiguais_Flexao", nullptr},
    };
    // The fields filled, in the window's reading order, checked and stored
    // one after the other as the window does.
    auto preenche = [this](const char* janela, const CamposPreenchidos& campos) {
        // Names and filled values are matched by position, so campos must follow the window's
        // reading order and be no longer than this list.
        const std::vector<std::string> nomes = camposDaJanela(janela);
        for (int i = 0; i < campos.size(); ++i) {
            const auto valor = readNumber(campos[i].second);
            if (!valor)
                return QStringLiteral("%1 %2: \"%3\" is no number").arg(janela, campos[i].first, campos[i].second);
            // Each value is checked against the state and only then stored, because later rules
            // read earlier fields: D is judged against the H just written. The first refusal ends
            // the filling and its text is returned; an empty string means all were accepted.
            if (const auto recusa = verificaCampo(*dc, janela, nomes[size_t(i)], *valor))
                return QStringLiteral("%1: %2").arg(janela, QString::fromStdString(recusa->mensagem));
            *campoPorNome(*dc, nomes[size_t(i)]) = *valor;
        }
        return QString();
    };
    int checked = 0;
    for (const CatalogueEntry& perfil : catalogue()) {
        for (const auto& j : janelas) {
            const CamposPreenchidos campos = camposDoPerfil(QLatin1String(j.dimensoes), perfil);
            if (campos.isEmpty() || !catalogoDaJanela(QLatin1String(j.dimensoes)))
                continue;
            const bool serve = [&] {
                const QString d = QLatin1String(j.dimensoes);
                const bool iguais = perfil.shape.d == perfil.shape.bf;
                switch (perfil.shape.series) {
                case Series::W: case Series::HP: case Series::I: return d.startsWith(QLatin1String("TPerfil_H_La"));
                case Series::U: return d.startsWith(QLatin1String("TPerfil_U_Lam"));
                // The search is case-sensitive: "Desiguais" has a small i and doesn't contain
                // "Iguais". Angles with d equal to bf thus go only to the equal-leg windows and
                // the others only to the unequal ones. "TCant" covers both the TCant_ and the
                // TCantoneira_ names.
                case Series::L: return d.contains(QLatin1String("Iguais")) == iguais && d.startsWith(QLatin1String("TCant"));
                case Series::TC: return d == QLatin1String("TPerfil_Tubular") || d == QLatin1String("TPerfil_Circular_Flexao");
                case Series::TR: return d == QLatin1String("TPerfil_Retangular");
                }
                return false;
            }();
            if (!serve)
                continue;
            QString problema = preenche(j.dimensoes, campos);
            // The dimensions must be in the state first, since the properties are worked out and
            // checked against it, as with Ag and the web area. If they were refused, this is
            // skipped and the first problem is the one reported.
            if (problema.isEmpty() && j.propriedades)
                problema = preenche(j.propriedades, propriedadesDoPerfil(QLatin1String(j.propriedades), perfil, *dc));
            QVERIFY2(problema.isEmpty(), qPrintable(QString::fromStdString(perfil.shape.designation) + ": " + problema));
            ++checked;
        }
    }
    // Guards against an empty pass: if the filters above skipped everything, no check would fail.
    // It counts pairs of shape and window, so one shape can count more than once.
    QVERIFY(checked > 300);
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(ValoresRecusadosTest)
#include "ValoresRecusadosTest.moc"
