// The registry of the windows: start-up builds the splash only; every window
// is reached by its class name and by its member, always the same one, with
// that objectName; and a window opened, filled, closed and opened again
// shows what was typed in it.
#include <QtTest>

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ProgramFixture.h"
#include "ui/app/Abertura.h"
#include "ui/app/Windows.h"
#include "ui/kit/Window.h"
#include "ui/member_data/TrComp1.h"

class RegistroJanelasTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase() { useCommaLocale(); }
    void init() { startProgram(); }
    void cleanup()
    {
        const QString problems = stopProgram();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void startsWithTheSplashOnly();
    void everyWindowByItsName();
    void keepsContentsWhenOpenedAgain();
    void everyEntryFieldHasATooltip_data();
    void everyEntryFieldHasATooltip();
};

void RegistroJanelasTest::startsWithTheSplashOnly()
{
    reg->Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(reg->Form1));
    QCOMPARE(reg->created().size(), std::size_t{1});
    QCOMPARE(reg->created().front(), static_cast<QDialog*>(reg->Form1));
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY2(top->objectName() != QLatin1String("TForm3"), "the main window was built at start-up");
    reg->Form1->hide();
}

void RegistroJanelasTest::everyWindowByItsName()
{
    for (const QString& name : Windows::classNames()) {
        QDialog* w = reg->find(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->objectName(), name);
        QCOMPARE(reg->find(name), w);
    }
    QCOMPARE(reg->created().size(), Windows::classNames().size());
    QCOMPARE(reg->find(QStringLiteral("TTraComp1")), static_cast<QDialog*>(reg->TraComp1));
    QCOMPARE(reg->find(QStringLiteral("TNaoExiste")), nullptr);
    QCOMPARE(reg->find(QString()), nullptr);
}

void RegistroJanelasTest::keepsContentsWhenOpenedAgain()
{
    // Filled through its class name, then closed...
    driver.expect(QStringLiteral("TTraComp1"), [](QWidget* w) {
        clickButton(child<QRadioButton>(w, QStringLiteral("RadioButton7")));
        typeInto(w, QStringLiteral("Edit1"), QStringLiteral("0,65"));
        static_cast<Window*>(w)->finish();
    });
    execWindow(reg->find(QStringLiteral("TTraComp1")));
    QVERIFY(driver.waitFinished());

    // ...and opened again through its member: the same texts and choice.
    QString kx;
    bool outro = false, editavel = false;
    driver.expect(QStringLiteral("TTraComp1"), [&](QWidget* w) {
        kx = child<QLineEdit>(w, QStringLiteral("Edit1"))->text();
        editavel = child<QLineEdit>(w, QStringLiteral("Edit1"))->isEnabled();
        outro = child<QRadioButton>(w, QStringLiteral("RadioButton7"))->isChecked();
        static_cast<Window*>(w)->finish();
    });
    execWindow(reg->TraComp1);
    QVERIFY(driver.waitFinished());
    QCOMPARE(kx, QStringLiteral("0,65"));
    QVERIFY(outro);
    QVERIFY(editavel);
}

void RegistroJanelasTest::everyEntryFieldHasATooltip_data()
{
    QTest::addColumn<QString>("janela");
    for (const QString& name : Windows::classNames())
        QTest::newRow(qPrintable(name)) << name;
}

// Every edit box of every window says what it holds, the unit included
// where the label beside it shows one.
void RegistroJanelasTest::everyEntryFieldHasATooltip()
{
    QFETCH(QString, janela);
    QDialog* w = reg->find(janela);
    QVERIFY(w);
    for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(edit->parent()) || !edit->isVisibleTo(w))
            continue;  // a spin box's own editor, or a line the window's kind does not show
        const QString onde = janela + QLatin1Char('.') + edit->objectName();
        QVERIFY2(!edit->toolTip().trimmed().isEmpty(), qPrintable(onde));
        const auto* unidade = w->findChild<QLabel*>(QStringLiteral("Unidade") + edit->objectName());
        if (unidade && !unidade->text().isEmpty())
            QVERIFY2(edit->toolTip().endsWith(QStringLiteral("(%1)").arg(unidade->text())), qPrintable(onde));
    }
}

QTEST_MAIN(RegistroJanelasTest)
#include "RegistroJanelasTest.moc"
