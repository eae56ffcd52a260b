// No silent dead end on the main window: "Esforço.", "Perfil." and
// "Calcular!" with nothing chosen (or a text typed into a list that is no
// item) tell the user what to choose and leave the stage, the view and the
// state as they were, with the focus where the choice is made.
#include <QtTest>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "ui/app/Principal.h"
#include "ui/app/Windows.h"

class EscolhaObrigatoriaTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase() { useCommaLocale(); }
    void init();
    void cleanup();

    void listaSemEscolha_data();
    void listaSemEscolha();
    void textoDeUmItemDigitado();
    void semAco();

private:
    TForm3* main = nullptr;
};

void EscolhaObrigatoriaTest::init()
{
    startProgram();
    main = showMainWindow();
}

void EscolhaObrigatoriaTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void EscolhaObrigatoriaTest::listaSemEscolha_data()
{
    QTest::addColumn<bool>("esforco");  // the effort list; else the section list
    QTest::addColumn<int>("etapa");
    QTest::addColumn<int>("selecionado");
    QTest::addColumn<QString>("digitado");  // typed over the selection; null: none
    QTest::addColumn<QString>("mensagem");

    const QString esforco = QStringLiteral("Escolha o tipo de esforço.");
    const QString perfil = QStringLiteral("Escolha o tipo de perfil.");
    QTest::newRow("effort: nothing chosen at start") << true << 0 << -1 << QString() << esforco;
    QTest::newRow("effort: nothing chosen on a restart") << true << 1 << -1 << QString() << esforco;
    QTest::newRow("effort: nothing chosen, section kept") << true << 3 << -1 << QString() << esforco;
    QTest::newRow("effort: text that is no item") << true << 0 << 1 << QStringLiteral("Torção") << esforco;
    QTest::newRow("effort: list text emptied") << true << 0 << 2 << QStringLiteral("") << esforco;
    QTest::newRow("section: nothing chosen") << false << 2 << -1 << QString() << perfil;
    QTest::newRow("section: text that is no item") << false << 2 << 0 << QStringLiteral("Perfil I") << perfil;
}

void EscolhaObrigatoriaTest::listaSemEscolha()
{
    QFETCH(bool, esforco);
    QFETCH(int, etapa);
    QFETCH(int, selecionado);
    QFETCH(QString, digitado);
    QFETCH(QString, mensagem);

    // The view of the stage: effort view for 0, 1 and 3, section view for 2.
    dc->Etapa = etapa;
    if (etapa == 2) {
        dc->Etapa = 0;
        main->Proxima_Etapa();
    }
    dc->Tipo_Esforco = Esforco::Cisalhamento;
    dc->Tipo_Perfil = Perfil::Tubular_Circular;
    QComboBox* lista = esforco ? main->ComboBox2 : main->ComboBox1;
    QPushButton* botao = esforco ? main->Button2 : main->Button3;
    lista->setCurrentIndex(selecionado);
    if (!digitado.isNull()) {
        lista->lineEdit()->selectAll();
        QTest::keyClick(lista->lineEdit(), Qt::Key_Backspace);
        lista->lineEdit()->insert(digitado);  // as typed, accents included
        QCOMPARE(lista->currentText(), digitado);
    }
    const bool usaveis[] = {main->ComboBox2->isEnabled(), main->ComboBox1->isEnabled(),
                            main->RadioGroup1->isEnabled(), main->Button1->isEnabled()};
    const QString texto = lista->currentText();

    driver.ok();
    clickButton(botao);
    QVERIFY(driver.waitFinished());

    QCOMPARE(driver.boxTexts, QStringList{mensagem});
    QCOMPARE(driver.boxCaptions, QStringList{QStringLiteral("Tarvena")});
    QCOMPARE(dc->Etapa, etapa);
    QCOMPARE(dc->Tipo_Esforco, Esforco::Cisalhamento);
    QCOMPARE(dc->Tipo_Perfil, Perfil::Tubular_Circular);
    const bool depois[] = {main->ComboBox2->isEnabled(), main->ComboBox1->isEnabled(),
                           main->RadioGroup1->isEnabled(), main->Button1->isEnabled()};
    QVERIFY(std::equal(std::begin(usaveis), std::end(usaveis), std::begin(depois)));
    QVERIFY(botao->isEnabled());
    // The user chooses where he is: the list has the focus, its text kept
    // and selected for typing over.
    QWidget* foco = main->focusWidget();
    QVERIFY(foco == lista || foco == lista->lineEdit());
    QCOMPARE(lista->currentText(), texto);
    QCOMPARE(lista->lineEdit()->selectedText(), texto);
}

// The name of an item typed in full chooses it.
void EscolhaObrigatoriaTest::textoDeUmItemDigitado()
{
    main->ComboBox2->lineEdit()->selectAll();
    QTest::keyClicks(main->ComboBox2->lineEdit(), QStringLiteral("Cisalhamento"));
    driver.expect(QStringLiteral("TEnrijece"), [](QWidget* w) {
        typeInto(w, QStringLiteral("Edit1"), QStringLiteral("150"));
        clickButton(w, QStringLiteral("BitBtn1"));
    });
    driver.yes();
    clickButton(main->Button2);
    QVERIFY(driver.waitFinished());
    QCOMPARE(dc->Tipo_Esforco, Esforco::Cisalhamento);
    QCOMPARE(dc->a, 150.0);
    QCOMPARE(dc->Etapa, 2);
    QVERIFY(main->ComboBox1->isEnabled());
}

// A steel group left with no grade checked: "Calcular!" opens no results
// window and says what is missing.
void EscolhaObrigatoriaTest::semAco()
{
    dc->Tipo_Esforco = Esforco::Compressao;
    dc->Etapa = 2;
    main->Proxima_Etapa();
    dc->fy = 12.5;
    main->steel->setExclusive(false);
    main->steel->checkedButton()->setChecked(false);
    QCOMPARE(main->steel->checkedId(), -1);

    driver.ok();
    clickButton(main->Button1);
    QVERIFY(driver.waitFinished());

    QCOMPARE(driver.boxTexts, QStringList{QStringLiteral("Escolha o aço.")});
    QCOMPARE(dc->fy, 12.5);
    QVERIFY(!reg->find(QStringLiteral("TResultado2"))->isVisible());
    QCOMPARE(dc->Etapa, 2);
    QVERIFY(main->Button1->isEnabled());
    QCOMPARE(main->focusWidget(), main->steel->button(0));
}

QTEST_MAIN(EscolhaObrigatoriaTest)
#include "EscolhaObrigatoriaTest.moc"
