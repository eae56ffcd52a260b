// Unsaved work is not lost by a click: "Fechar", "Abrir" and "Limpar" ask
// "Salvar as alterações do caso?" (Salvar / Descartar / Cancelar) when the
// case changed since it was opened or saved, and go ahead only when it was
// saved or discarded; after a save they do not ask. "Salvar" writes to the
// case's own file; "Limpar" leaves a new case, captioned "Estruturas
// Tarvena". Ctrl+A and Ctrl+O open a case wherever the focus is.
#include <QtTest>

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "ProgramFixture.h"
#include "ui/app/Flow.h"
#include "ui/app/Principal.h"
#include "ui/comparison/TComparacao.h"
#include "ui/kit/Window.h"

namespace {
QString exemplo(const QString& nome) { return QStringLiteral(TARVENA_EXAMPLES "/") + nome; }

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class AlteracoesTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase() { useCommaLocale(); }
    void init();
    void cleanup();

    void pergunta_data();
    void pergunta();
    void semPergunta_data();
    void semPergunta();
    void salvarSemArquivoPedeONome();
    void dadosDa2008_data();
    void dadosDa2008();
    void atalhosDeAbrir_data();
    void atalhosDeAbrir();

private:
    // Runs "Fechar", "Abrir" or "Limpar"; whether it went ahead (the program
    // ended, the open dialog came (and is cancelled), the window was
    // cleared).
    bool executa(const QString& acao);

    TForm3* main = nullptr;
    QTemporaryDir dir;
    QString caso;  // a copy of an example, opened
};

void AlteracoesTest::init()
{
    startProgram();
    main = showMainWindow();
    caso = dir.filePath(QStringLiteral("viga.tarvena"));
    QFile::remove(caso);
    QVERIFY(QFile::copy(exemplo(QStringLiteral("tracao-cantoneira.tarvena")), caso));
    QVERIFY(main->abreCaso(caso));
}

void AlteracoesTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

bool AlteracoesTest::executa(const QString& acao)
{
    if (acao == QLatin1String("Fechar1")) {
        QSignalSpy fim(main, &TForm3::encerrado);
        main->findChild<QAction*>(acao)->trigger();
        return fim.count() == 1;
    }
    if (acao == QLatin1String("Abrir1")) {
        bool abriu = false;
        driver.expect(QStringLiteral("OpenDialog1"), [&abriu](QWidget* w) {
            abriu = true;
            static_cast<QDialog*>(w)->reject();
        });
        main->findChild<QAction*>(acao)->trigger();
        if (!abriu) {
            const QStringList vistas = driver.boxTexts;
            driver.reset();  // the dialog's step, not run
            driver.boxTexts = vistas;
        }
        return abriu;
    }
    main->findChild<QAction*>(acao)->trigger();
    return main->Button2->isEnabled() && !main->Button1->isEnabled();
}

// Each path with each answer, after the steel was changed.
void AlteracoesTest::pergunta_data()
{
    QTest::addColumn<QString>("acao");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("segue");
    for (const char* acao : {"Fechar1", "Abrir1", "Limpar1"}) {
        QTest::addRow("%s, Salvar", acao) << acao << int(QMessageBox::Save) << true;
        QTest::addRow("%s, Descartar", acao) << acao << int(QMessageBox::Discard) << true;
        QTest::addRow("%s, Cancelar", acao) << acao << int(QMessageBox::Cancel) << false;
        QTest::addRow("%s, Escape", acao) << acao << int(QMessageBox::Escape) << false;
    }
}

void AlteracoesTest::pergunta()
{
    QFETCH(QString, acao);
    QFETCH(int, resposta);
    QFETCH(bool, segue);
    const QByteArray antes = conteudo(caso);
    main->steel->button(2)->click();  // AR-345

    QStringList botoes;
    driver.expect(QStringLiteral("box"), [&](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        driver.boxTexts << box->text();
        for (QAbstractButton* b : box->buttons())
            botoes << b->text();
        if (resposta == QMessageBox::Escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(resposta))->click();
    });
    const bool seguiu = executa(acao);
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList(QStringLiteral("Salvar as alterações do caso?")));
    botoes.sort();
    QCOMPARE(botoes, (QStringList{"Cancelar", "Descartar", "Salvar"}));
    QCOMPARE(seguiu, segue);
    // "Salvar" wrote the case to its own file, no name asked.
    if (resposta == QMessageBox::Save)
        QVERIFY(conteudo(caso).contains("\"aco\": \"AR-345\""));
    else
        QCOMPARE(conteudo(caso), antes);
    if (acao == QLatin1String("Limpar1"))
        QCOMPARE(main->windowTitle(), segue ? QStringLiteral("Estruturas Tarvena")
                                            : QStringLiteral("Estruturas Tarvena — viga.tarvena"));
}

// No question: a case just opened, a change saved with "Salvar", a case
// cleared by "Limpar" (what the window still holds is no new work).
void AlteracoesTest::semPergunta_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("acao");
    for (const char* antes : {"opened", "saved", "cleared"})
        for (const char* acao : {"Fechar1", "Abrir1", "Limpar1"})
            QTest::addRow("%s, %s", antes, acao) << antes << acao;
}

void AlteracoesTest::semPergunta()
{
    QFETCH(QString, antes);
    QFETCH(QString, acao);
    if (antes == QLatin1String("saved")) {
        main->steel->button(1)->click();
        main->findChild<QAction*>(QStringLiteral("Salvar1"))->trigger();
        QVERIFY(conteudo(caso).contains("\"aco\": \"AR-290\""));
        QCOMPARE(main->windowTitle(), QStringLiteral("Estruturas Tarvena — viga.tarvena"));
    } else if (antes == QLatin1String("cleared")) {
        main->steel->button(1)->click();
        driver.answerBox(QMessageBox::Discard);
        main->findChild<QAction*>(QStringLiteral("Limpar1"))->trigger();
        QVERIFY(driver.waitFinished());
        driver.boxTexts.clear();
    }
    QVERIFY(executa(acao));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList());
}

// A new case has no file: "Salvar" asks for its name.
void AlteracoesTest::salvarSemArquivoPedeONome()
{
    main->findChild<QAction*>(QStringLiteral("Limpar1"))->trigger();
    bool pediu = false;
    driver.expect(QStringLiteral("SaveDialog1"), [&pediu](QWidget* w) {
        pediu = true;
        static_cast<QDialog*>(w)->reject();
    });
    main->findChild<QAction*>(QStringLiteral("Salvar1"))->trigger();
    QVERIFY(driver.waitFinished());
    QVERIFY(pediu);
}

// The data of NBR 8800:2008 typed in the comparison window are a change of
// the case: closing the program asks, and "Salvar" writes them.
void AlteracoesTest::dadosDa2008_data()
{
    QTest::addColumn<bool>("recalcula");
    QTest::newRow("Recalcular") << true;
    QTest::newRow("Fechar") << false;
}

void AlteracoesTest::dadosDa2008()
{
    QFETCH(bool, recalcula);
    QDialog* resultados = reg->find(QStringLiteral("TResultado1"));
    resultados->show();
    QVERIFY(QTest::qWaitForWindowExposed(resultados));
    clickButton(resultados, QStringLiteral("Button1"));
    driver.expect(QStringLiteral("TComparacao"), [&](QWidget* w) {
        auto* c = static_cast<TComparacao*>(w);
        c->EditJ->setText(QStringLiteral("1,25"));
        if (recalcula)
            clickButton(c->BitBtnRecalcular);
        clickButton(c, QStringLiteral("BitBtnFechar"));
    });
    clickButton(resultados, QStringLiteral("BitBtnComparar"));
    QVERIFY(driver.waitFinished());
    static_cast<Window*>(resultados)->finish();

    driver.answerBox(QMessageBox::Save);
    QVERIFY(executa(QStringLiteral("Fechar1")));
    QVERIFY(driver.waitFinished());
    QCOMPARE(driver.boxTexts, QStringList(QStringLiteral("Salvar as alterações do caso?")));
    QVERIFY2(conteudo(caso).contains("\"J\": 1.25"), conteudo(caso).constData());
}

// Ctrl+A (as the menu shows) and Ctrl+O open the dialog with the focus in
// either list or in fy; the list's text stays as it was.
void AlteracoesTest::atalhosDeAbrir_data()
{
    QTest::addColumn<QString>("foco");
    QTest::addColumn<int>("tecla");
    for (const char* foco : {"ComboBox2", "ComboBox1", "Edit1"}) {
        QTest::addRow("Ctrl+A in %s", foco) << foco << int(Qt::Key_A);
        QTest::addRow("Ctrl+O in %s", foco) << foco << int(Qt::Key_O);
    }
}

void AlteracoesTest::atalhosDeAbrir()
{
    QFETCH(QString, foco);
    QFETCH(int, tecla);
    QWidget* alvo = main->Edit1;
    if (foco == QLatin1String("Edit1")) {
        main->steel->button(4)->click();  // "Outro" enables fy
    } else {
        main->findChild<QAction*>(QStringLiteral("Limpar1"))->trigger();
        alvo = main->ComboBox2;
        if (foco == QLatin1String("ComboBox1")) {
            main->entraNaEtapa(Etapas::OutroPerfil);
            alvo = main->ComboBox1;
        }
    }
    QVERIFY(alvo->isEnabled());
    alvo->setFocus();
    QTRY_VERIFY(alvo->hasFocus());
    auto* lista = qobject_cast<QComboBox*>(alvo);
    const QString texto = lista ? lista->currentText() : QString();
    bool abriu = false;
    driver.expect(QStringLiteral("OpenDialog1"), [&abriu](QWidget* w) {
        abriu = true;
        static_cast<QDialog*>(w)->reject();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla), Qt::ControlModifier);
    QVERIFY(driver.waitFinished());
    QVERIFY(abriu);
    if (lista) {
        QCOMPARE(lista->currentText(), texto);
        QCOMPARE(lista->lineEdit()->selectedText(), QString());
    }
}

QTEST_MAIN(AlteracoesTest)
#include "AlteracoesTest.moc"
