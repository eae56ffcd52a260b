/*
 * Runs the sequence of dialogs that "Esforço." opens in the main window and checks which ones
 * appear, in what order, and what is left behind in dc and in the main window's controls. A test
 * queues one step per expected dialog with armChain(), then runEsforco() selects the effort and
 * clicks the button. Steps and guard timer both write to seen, so a single list comparison finds a
 * missing, extra or misplaced dialog. Other tests abandon a dialog or section window midway, or
 * check when the additional data dialog is asked for. Steps must be queued before the click, in
 * the order the dialogs open.
 */
#include <QtTest>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "MemberSteps.h"
#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "ui/app/Principal.h"
#include "ui/app/Windows.h"
#include "ui/app/Flow.h"
#include "core/app/Itens.h"

// init() and cleanup() run around every data row, so rows are independent. Within one test
// function state does carry over, and dadosAdicionaisOnlyWhileCtIsZero() relies on that.
class EsforcoChainTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chain_data();
    void chain();
    void abandon_data();
    void abandon();
    void abandonSectionWindow_data();
    void abandonSectionWindow();
    void dadosAdicionaisOnlyWhileCtIsZero();
    void pedeDadosAdicionaisByKind_data();
    void pedeDadosAdicionaisByKind();

private:
    // Arms one step per dialog, each filled with valid data and confirmed.
    void armChain(const QStringList& dialogs, const QString& ct = QStringLiteral("0,9"));
    // "Esforço." with the effort item; returns the dialogs seen while the
    // chain ran, in order. A dialog the test did not expect is closed and
    // named, so that the chain cannot hang the test.
    QStringList runEsforco(int item);

    TForm3* main = nullptr;
    // Names of the dialogs in the order they opened, written by the queued steps and by the guard
    // in runEsforco(). It only grows during a test, so a test that runs the chain more than once
    // must clear it between runs.
    QStringList seen;
};

void EsforcoChainTest::initTestCase()
{
    useCommaLocale();
}

void EsforcoChainTest::init()
{
    startProgram();
    main = showMainWindow();
    seen.clear();
}

void EsforcoChainTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// Picks for each name the edits, their texts, the closing button and whether a question follows. A
// name without a branch gets no typing, a click on BitBtn1 and a Yes. The ct text is used by
// TTracao3 alone.
void EsforcoChainTest::armChain(const QStringList& dialogs, const QString& ct)
{
    for (const QString& name : dialogs) {
        QStringList edits;
        QStringList texts;
        QString button = QStringLiteral("BitBtn1");
        bool confirms = true;
        // The prefix covers both TTraComp1 and TTraComp2. These two and TTracao3 close with
        // Button1 and ask nothing, so a Yes queued for them would wait for a box that never comes.
        if (name.startsWith(QLatin1String("TTraComp"))) {
            edits = QStringList{QStringLiteral("Edit2")};
            texts = QStringList{QStringLiteral("300")};
            button = QStringLiteral("Button1");
            confirms = false;
        } else if (name == QLatin1String("TTracao3")) {
            edits = QStringList{QStringLiteral("Edit1"), QStringLiteral("Edit2")};
            texts = QStringList{ct, QStringLiteral("12")};
            button = QStringLiteral("Button1");
            confirms = false;
        } else if (name == QLatin1String("TFlexao_01")) {
            edits = QStringList{QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3")};
            texts = QStringList{QStringLiteral("1"), QStringLiteral("400"), QStringLiteral("200")};
        } else if (name == QLatin1String("TEnrijece")) {
            edits = QStringList{QStringLiteral("Edit1")};
            texts = QStringList{QStringLiteral("150")};
        } else if (name == QLatin1String("TMomentos")) {
            // Edit3 comes first because it holds Nd, which the dialog reads before the two
            // moments.
            edits = QStringList{QStringLiteral("Edit3"), QStringLiteral("Edit1"), QStringLiteral("Edit2")};
            texts = QStringList{QStringLiteral("80"), QStringLiteral("2000"), QStringLiteral("500")};
        } else if (name == QLatin1String("TValoresdeCm")) {
            edits = QStringList{QStringLiteral("Edit1"), QStringLiteral("Edit2")};
            texts = QStringList{QStringLiteral("0,85"), QStringLiteral("1")};
        }
        // Everything is captured by value: the step runs after this loop pass has ended and its
        // local lists are gone.
        driver.expect(name, [this, name, edits, texts, button](QWidget* w) {
            seen << name;
            if (name.startsWith(QLatin1String("TTraComp")))
                clickButton(w, QStringLiteral("RadioButton1"));
            for (int i = 0; i < edits.size(); ++i)
                typeInto(w, edits[i], texts[i]);
            clickLater(w, button);
        });
        // The Yes is queued straight after its dialog, so the queue alternates dialog, question,
        // next dialog, as the program does.
        if (confirms)
            driver.yes();
    }
}

// Selects the effort and clicks the button while a timer watches for a dialog that no step was
// queued for. An unexpected name ends up in the returned list, so the caller's comparison reports
// it.
QStringList EsforcoChainTest::runEsforco(int item)
{
    main->ComboBox2->setCurrentIndex(item);
    // Every armed step runs within a few seconds; afterwards a dialog still
    // open is one the chain should not have shown.
    QTimer guard;
    // The timer repeats, so several unexpected dialogs in a row are closed one after the other.
    // Being local, it stops when the function returns.
    guard.setInterval(3000);
    connect(&guard, &QTimer::timeout, this, [this] {
        // While queued steps remain, an open dialog may still be an expected one, so it is left
        // alone.
        if (!driver.finished())
            return;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != main) {
            seen << modal->objectName();
            // 0 is QDialog::Rejected, so the dialog ends as if cancelled. The cast relies on the
            // modal window being a QDialog.
            static_cast<QDialog*>(modal)->done(0);
        }
    });
    guard.start();
    clickButton(main, QStringLiteral("Button2"));
    return seen;
}

void EsforcoChainTest::chain_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<int>("etapa");
    const QStringList lengths = {QStringLiteral("TTraComp1"), QStringLiteral("TTraComp2")};
    // The position in this array is the item selected in ComboBox2 and also indexes names below,
    // so the three must keep the same order. Tension and flexo-tension include TTracao3 because a
    // newly started program has no Ct yet.
    const QStringList kinds[] = {
        lengths + QStringList{QStringLiteral("TTracao3")},
        lengths,
        QStringList{QStringLiteral("TFlexao_01")},
        QStringList{QStringLiteral("TEnrijece")},
        lengths + QStringList{QStringLiteral("TTracao3"), QStringLiteral("TFlexao_01"), QStringLiteral("TMomentos")},
        lengths + QStringList{QStringLiteral("TFlexao_01"), QStringLiteral("TMomentos"), QStringLiteral("TValoresdeCm")},
    };
    const char* const names[] = {"Tração", "Compressão", "Flexão", "Cisalhamento", "Flexo-tração",
                                 "Flexo-compressão"};
    // Two stages by six kinds give twelve rows.
    for (int etapa : {0, 3})
        for (int i = 0; i < 6; ++i)
            QTest::addRow("%s, stage %d", names[i], etapa) << i << kinds[i] << etapa;
}

// Each effort kind opens exactly its dialogs, in order, and the main window
// then shows the Section view (the Calculation view from stage 3).
void EsforcoChainTest::chain()
{
    QFETCH(int, item);
    QFETCH(QStringList, dialogs);
    QFETCH(int, etapa);
    // Only the field is set here; abandon() goes through entraNaEtapa() instead, because it also
    // compares the controls with those of the stage it started from.
    dc->Etapa = etapa;
    armChain(dialogs);
    // Comparing whole lists checks the order and the absence of further dialogs as well as the
    // presence of each one.
    QCOMPARE(runEsforco(item), dialogs);
    QVERIFY(driver.finished());
    // The stored kind is the list position itself, without conversion.
    QCOMPARE(dc->Tipo_Esforco, item);

    const bool section = etapa == 0;
    // From stage 0 the chain moves on to 2, while a case already at stage 3 stays there.
    QCOMPARE(dc->Etapa, section ? 2 : 3);
    QVERIFY(!main->ComboBox2->isEnabled());
    QVERIFY(!main->Button2->isEnabled());
    // Exactly one group is usable afterwards: the section list with its button, or the steel group
    // with the calculation button.
    QCOMPARE(main->ComboBox1->isEnabled(), section);
    QCOMPARE(main->Button3->isEnabled(), section);
    QCOMPARE(main->RadioGroup1->isEnabled(), !section);
    QCOMPARE(main->Button1->isEnabled(), !section);
    if (section)
        QCOMPARE(main->focusWidget(), main->ComboBox1);
    else
        QCOMPARE(main->focusWidget(), main->steel->checkedButton());

    // What the chain stored.
    if (dialogs.contains(QStringLiteral("TTraComp1"))) {
        // Kx comes from the RadioButton1 click and Ly from the 300 typed in TTraComp2. Testing for
        // TTraComp1 is enough, since the two dialogs go together in every row.
        QCOMPARE(dc->Kx, 0.5);
        QCOMPARE(dc->Ly, 300.0);
    }
    if (dialogs.contains(QStringLiteral("TTracao3")))
        QCOMPARE(dc->Ct, 0.9);
    if (dialogs.contains(QStringLiteral("TValoresdeCm")))
        QCOMPARE(dc->Cmx, 0.85);
    if (dialogs.contains(QStringLiteral("TMomentos")))
        QCOMPARE(dc->Nd, 80.0);
    if (dialogs.contains(QStringLiteral("TEnrijece")))
        QCOMPARE(dc->a, 150.0);
}

namespace {
// The three ways of abandoning a window of the chain.
void abandonWindow(QWidget* w, int how)
{
    // The values of how are the positions in ways[], so a new way needs both a branch here and a
    // name there.
    if (how == 0)
        QTest::keyClick(w, Qt::Key_Escape);
    else if (how == 1)
        clickButton(w, QStringLiteral("BotaoCancelar"));
    else
        w->close();
}
const char* const ways[] = {"Escape", "Cancelar", "close box"};
}  // namespace

// Each row lists the dialogs to confirm first and the one to abandon, so a chain is cut at its
// first, a middle or its last dialog.
void EsforcoChainTest::abandon_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("abandoned");
    QTest::addColumn<int>("etapa");
    QTest::addColumn<int>("how");
    const QString x = QStringLiteral("TTraComp1");
    const QString y = QStringLiteral("TTraComp2");
    const struct {
        int item;
        QStringList before;
        QString abandoned;
    } rows[] = {
        {Esforco::Tracao, {}, x},
        {Esforco::Tracao, {x}, y},
        {Esforco::Tracao, {x, y}, QStringLiteral("TTracao3")},
        {Esforco::Flexao, {}, QStringLiteral("TFlexao_01")},
        {Esforco::Cisalhamento, {}, QStringLiteral("TEnrijece")},
        {Esforco::Flexotracao, {x, y, QStringLiteral("TTracao3"), QStringLiteral("TFlexao_01")},
         QStringLiteral("TMomentos")},
        {Esforco::Flexocompressao, {x, y, QStringLiteral("TFlexao_01"), QStringLiteral("TMomentos")},
         QStringLiteral("TValoresdeCm")},
    };
    // Seven cases, two stages and three ways give 42 rows.
    for (const auto& row : rows)
        for (int etapa : {0, 3})
            for (int how = 0; how < 3; ++how)
                QTest::addRow("kind %d, %s by %s, stage %d", row.item, qPrintable(row.abandoned), ways[how], etapa)
                    << row.item << row.before << row.abandoned << etapa << how;
}

// Escape, "Cancelar" or the close box in any dialog of the chain: nothing
// after it opens, no message, and the main window is back in the stage it
// had before "Esforço."; values stored by earlier dialogs stay.
void EsforcoChainTest::abandon()
{
    QFETCH(int, item);
    QFETCH(QStringList, before);
    QFETCH(QString, abandoned);
    QFETCH(int, etapa);
    QFETCH(int, how);
    main->entraNaEtapa(etapa);
    // With Ct at 0 the tension kinds ask for TTracao3. It also gives the known value that the last
    // check of this test expects to find unchanged.
    dc->Ct = 0;
    // The earlier dialogs are queued before the abandoned one because the queue follows the
    // opening order.
    armChain(before);
    driver.expect(abandoned, [this, abandoned, how](QWidget* w) {
        seen << abandoned;
        // The button must be visible in all three ways of leaving, not just when it is the one
        // clicked.
        QVERIFY(child<QPushButton>(w, QStringLiteral("BotaoCancelar"))->isVisible());
        abandonWindow(w, how);
    });
    // A dialog opening after the abandoned one would be closed by the guard and added to the list,
    // so this line also proves that the chain stopped.
    QCOMPARE(runEsforco(item), before + QStringList{abandoned});
    QVERIFY(driver.finished());
    // Only the earlier dialogs' confirmations.
    for (const QString& text : driver.boxTexts)
        QCOMPARE(text, QStringLiteral("Confirma os dados?"));
    QCOMPARE(dc->Etapa, etapa);
    // The effort list and its button are the only ones usable again, whether the stage was 0 or 3.
    QVERIFY(main->ComboBox2->isEnabled());
    QVERIFY(main->Button2->isEnabled());
    QVERIFY(!main->ComboBox1->isEnabled());
    QVERIFY(!main->Button3->isEnabled());
    QVERIFY(!main->Button1->isEnabled());
    QCOMPARE(main->focusWidget(), main->ComboBox2);
    if (before.contains(QStringLiteral("TTraComp1")))
        QCOMPARE(dc->Kx, 0.5);
    if (before.contains(QStringLiteral("TTracao3")))
        QCOMPARE(dc->Ct, 0.9);
    // The abandoned dialog stored nothing, so Ct still has the 0 set above.
    if (abandoned == QLatin1String("TTracao3"))
        QCOMPARE(dc->Ct, 0.0);
}

// The second row confirms the first rolled H window and abandons the one that follows it; the
// others abandon the first window they meet. Four cases in three ways give twelve rows.
void EsforcoChainTest::abandonSectionWindow_data()
{
    QTest::addColumn<int>("esforco");
    QTest::addColumn<int>("perfil");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("abandoned");
    QTest::addColumn<int>("how");
    const struct {
        int esforco;
        int perfil;
        QStringList before;
        QString abandoned;
    } rows[] = {
        {Esforco::Compressao, Perfil::H_Laminado, {}, QStringLiteral("TPerfil_H_La")},
        {Esforco::Compressao, Perfil::H_Laminado, {QStringLiteral("TPerfil_H_La")}, QStringLiteral("TPerfil_H_La1")},
        {Esforco::Tracao, Perfil::Tubular_Circular, {}, QStringLiteral("TPerfil_Tubular")},
        {Esforco::Flexao, Perfil::H_Soldado, {}, QStringLiteral("TPerfil_H_Sol_Flexao")},
    };
    for (const auto& row : rows)
        for (int how = 0; how < 3; ++how)
            QTest::addRow("%s by %s", qPrintable(row.abandoned), ways[how])
                << row.esforco << row.perfil << row.before << row.abandoned << how;
}

// The same in the section windows: back to the stage before "Perfil.", the
// section list usable again.
void EsforcoChainTest::abandonSectionWindow()
{
    QFETCH(int, esforco);
    QFETCH(int, perfil);
    QFETCH(QStringList, before);
    QFETCH(QString, abandoned);
    QFETCH(int, how);
    // The effort is written directly and stage 2 entered by hand, so these rows do not depend on
    // the effort dialogs.
    dc->Tipo_Esforco = esforco;
    main->entraNaEtapa(2);
    main->ComboBox1->setCurrentIndex(perfil);
    for (const QString& name : before) {
        driver.expect(name, [](QWidget* w) {
            // One set of texts goes into Edit1 to Edit4 of each window to be confirmed; i + 1
            // turns the index into the edit's number.
            const char* const texts[] = {"20", "10", "1", "0,5"};
            for (int i = 0; i < 4; ++i)
                typeInto(w, QStringLiteral("Edit%1").arg(i + 1), QLatin1String(texts[i]));
            clickLater(w, QStringLiteral("BitBtn1"));
        });
        driver.yes();
    }
    driver.expect(abandoned, [how](QWidget* w) { abandonWindow(w, how); });
    clickButton(main, QStringLiteral("Button3"));
    QVERIFY(driver.waitFinished());
    // Once the queue is empty no section window may still be modal; the main window itself is
    // accepted.
    QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == main);
    QCOMPARE(dc->Etapa, 2);
    QVERIFY(main->ComboBox1->isEnabled());
    QVERIFY(main->Button3->isEnabled());
    QVERIFY(!main->Button1->isEnabled());
    QVERIFY(!main->Button2->isEnabled());
    QCOMPARE(main->focusWidget(), main->ComboBox1);
}

// "Dados Adicionais" comes with the first tension problem, not with the
// next, and again after a Ct of 0 was typed.
void EsforcoChainTest::dadosAdicionaisOnlyWhileCtIsZero()
{
    const QStringList lengths = {QStringLiteral("TTraComp1"), QStringLiteral("TTraComp2")};
    const QStringList withData = lengths + QStringList{QStringLiteral("TTracao3")};
    // One pass through the chain: ct is the text typed into TTracao3, empty where that dialog is
    // not expected, and ctAfter is the value dc must hold at the end.
    struct Run {
        int item;
        QStringList dialogs;
        QString ct;
        double ctAfter;
    } runs[] = {
        // Ct is 0 only at the start: 0 typed is refused where it is typed.
        {Esforco::Tracao, withData, QStringLiteral("0,9"), 0.9},
        {Esforco::Flexotracao, lengths + QStringList{QStringLiteral("TFlexao_01"), QStringLiteral("TMomentos")},
         QString(), 0.9},
        {Esforco::Tracao, lengths, QString(), 0.9},
    };
    for (const Run& run : runs) {
        // init() ran only once for all three runs, so the names of the previous run have to be
        // removed here.
        seen.clear();
        // Starts the next problem in the same program. Ct and An must survive it, or the second
        // and third runs would ask for them again.
        main->prepareStart();
        armChain(run.dialogs, run.ct);
        QCOMPARE(runEsforco(run.item), run.dialogs);
        QCOMPARE(dc->Ct, run.ctAfter);
        // 12 is typed only in the first run; finding it after the others shows that it was kept.
        QCOMPARE(dc->An, 12.0);
    }
}

// The dialog needs both conditions: a kind with tension in it and a Ct of 0. Each row without it
// breaks at least one of them.
void EsforcoChainTest::pedeDadosAdicionaisByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("ct");
    QTest::addColumn<bool>("shown");
    // The cast makes the value match the int column, because QTest checks the type of each value
    // streamed into a row.
    QTest::newRow("tension, Ct 0") << int(Esforco::Tracao) << 0.0 << true;
    QTest::newRow("flexo-tension, Ct 0") << int(Esforco::Flexotracao) << 0.0 << true;
    QTest::newRow("tension, Ct set") << int(Esforco::Tracao) << 0.85 << false;
    QTest::newRow("compression, Ct 0") << int(Esforco::Compressao) << 0.0 << false;
    QTest::newRow("flexo-compression, Ct 0") << int(Esforco::Flexocompressao) << 0.0 << false;
    QTest::newRow("no kind, Ct 0") << int(Esforco::Nenhum) << 0.0 << false;
}

// As the section windows call it at their end.
void EsforcoChainTest::pedeDadosAdicionaisByKind()
{
    QFETCH(int, kind);
    QFETCH(double, ct);
    QFETCH(bool, shown);
    dc->Tipo_Esforco = kind;
    dc->Ct = ct;
    // The step is queued only for rows that should show the dialog; a step left over would make
    // finished() false below.
    if (shown)
        armChain({QStringLiteral("TTracao3")}, QStringLiteral("0,75"));
    Pede_Dados_Adicionais(*reg);
    QVERIFY(driver.finished());
    // 0.75 is the text typed by the queued step. In the other rows Ct must still be the value
    // given.
    QCOMPARE(dc->Ct, shown ? 0.75 : ct);
}

QTEST_MAIN(EsforcoChainTest)
#include "EsforcoChainTest.moc"
