// The windows as a desktop shows them: title-bar buttons only where a window
// has a close box, a fixed size that still never clips a text, the close box
// closing, the geometric properties centred on their section window, the
// internal values readable, and the toolkit's own dialogs in Portuguese.
#include <QtTest>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>

#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "ui/app/Adicional.h"
#include "ui/app/Principal.h"
#include "ui/app/QtTranslations.h"
#include "ui/app/Valores_Internos.h"
#include "ui/kit/Window.h"
#include "ui/app/Windows.h"

namespace {
void pressLater(QWidget* w, const QString& button)
{
    QTimer::singleShot(0, w, [w, button] { clickButton(w, button); });
}
}  // namespace

class DesktopTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void titleBarButtons_data();
    void titleBarButtons();
    void fixedSize_data();
    void fixedSize();
    void growsForALongerText();
    void closeBox_data();
    void closeBox();
    void noCloseBox();
    void propertiesCentredOnTheirWindow();
    void internalValuesReadable();
    void qtDialogsInPortuguese_data();
    void qtDialogsInPortuguese();
};

void DesktopTest::initTestCase() { useCommaLocale(); }

void DesktopTest::init() { startProgram(); }

void DesktopTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void DesktopTest::titleBarButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("closeBox");

    // One window of each kind: none has a title-bar button but the two
    // information windows, which have a close box.
    for (const char* name : {"TForm1", "TForm2", "TForm4", "TForm3", "TTraComp1", "TTracao3", "TValoresdeCm",
                             "TPerfil_H_La", "TPerfil_H_La1", "TCant_Dup_Abas_Iguais1", "TPerfil_H_La_Flexao",
                             "TPerfil_Circular_Flexao", "TAdicional", "TResultado1", "TResultado3", "TResultado6",
                             "TEscolha1", "TForcadecalculo"})
        QTest::newRow(name) << name << false;
    QTest::newRow("TValoresInternos") << "TValoresInternos" << true;
    QTest::newRow("TAboutBox") << "TAboutBox" << true;
}

void DesktopTest::titleBarButtons()
{
    QFETCH(QString, name);
    QFETCH(bool, closeBox);
    QDialog* w = reg->find(name);
    QVERIFY(w);
    const Qt::WindowFlags flags = w->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    // Only the hints asked for: the toolkit's defaults would add the others.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closeBox);
}

void DesktopTest::fixedSize_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"TForm1", "TForm3", "TTraComp1", "TTracao3", "TValoresdeCm", "TPerfil_H_La",
                             "TPerfil_H_La1", "TPerfil_U_Lam_Flexao", "TAdicional", "TResultado2", "TResultado3",
                             "TResultado4", "TResultado5", "TResultado6", "TEscolha1", "TAboutBox",
                             "TValoresInternos"})
        QTest::newRow(name) << name;
}

// Shown, the window can be neither resized nor maximised (its least and
// greatest sizes are one), and that size holds all it shows.
void DesktopTest::fixedSize()
{
    QFETCH(QString, name);
    QDialog* w = reg->find(name);
    w->setWindowModality(Qt::NonModal);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->size(), w->minimumSize());
    QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->sizeHint().height(),
             qPrintable(QStringLiteral("%1×%2 < hint %3×%4")
                            .arg(w->width()).arg(w->height()).arg(w->sizeHint().width()).arg(w->sizeHint().height())));
    w->hide();
}

// A longer text than the window had room for: it grows (and stays fixed)
// rather than clip it.
void DesktopTest::growsForALongerText()
{
    TAdicional* w = reg->Adicional;
    w->setWindowModality(Qt::NonModal);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const int before = w->width();
    w->Label3->setText(QStringLiteral("Wx = 123456789012,34 cm³ (um texto bem mais longo que o de costume)"));
    QTRY_VERIFY(w->width() > before);
    QVERIFY(w->Label3->width() >= w->Label3->sizeHint().width());
    QCOMPARE(w->minimumSize(), w->maximumSize());
    w->hide();
}

void DesktopTest::closeBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menuItem");
    QTest::newRow("Valores internos") << "TValoresInternos" << "Valoresinternos1";
    QTest::newRow("Sobre") << "TAboutBox" << "Sobre1";
}

// The window manager's close (the close box) ends the window's modal run.
void DesktopTest::closeBox()
{
    QFETCH(QString, name);
    QFETCH(QString, menuItem);
    TForm3* main = showMainWindow();
    bool closed = false;
    driver.expect(name, [&](QWidget* w) { closed = w->close(); });
    main->findChild<QAction*>(menuItem)->trigger();
    QVERIFY(driver.waitFinished());
    QVERIFY(closed);
    QVERIFY(!reg->find(name)->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// A window without a close box ignores the window manager's close and
// Escape: only its own button leaves it.
void DesktopTest::noCloseBox()
{
    bool closed = true;
    bool visibleAfter = false;
    driver.expect(QStringLiteral("TAdicional"), [&](QWidget* w) {
        closed = w->close();
        QTest::keyClick(w, Qt::Key_Escape);
        visibleAfter = w->isVisible();
        pressLater(w, QStringLiteral("Button1"));
    });
    reg->Adicional->mostra(10, 20, 30, QStringLiteral("rx = "), 1, QStringLiteral("ry = "), 2);
    QVERIFY(driver.waitFinished());
    QVERIFY(!closed);
    QVERIFY(visibleAfter);
}

// The welded I of compression: "Características Geométricas" opens centred
// on the section window, wide enough for its caption.
void DesktopTest::propertiesCentredOnTheirWindow()
{
    dc->Tipo_Esforco = Esforco::Compressao;
    dc->Kx = dc->Ky = 1;
    dc->Lx = dc->Ly = 150;
    QDialog* secao = reg->find(QStringLiteral("TPerfil_H_Sol"));
    secao->move(420, 260);
    QPoint centroSecao;
    QPoint centroAdicional;
    int largura = 0;
    driver.expect(QStringLiteral("TPerfil_H_Sol"), [](QWidget* w) {
        const QStringList textos{"32", "30", "20", "1", "0,5"};
        for (int i = 0; i < textos.size(); ++i)
            typeInto(w, QStringLiteral("Edit%1").arg(i + 1), textos[i]);
        pressLater(w, QStringLiteral("BitBtn1"));
    });
    driver.yes();
    driver.expect(QStringLiteral("TAdicional"), [&](QWidget* w) {
        centroSecao = secao->frameGeometry().center();
        centroAdicional = w->frameGeometry().center();
        largura = w->width();
        pressLater(w, QStringLiteral("Button1"));
    });
    secao->exec();
    QVERIFY(driver.waitFinished());
    QVERIFY2((centroAdicional - centroSecao).manhattanLength() <= 2,
             qPrintable(QStringLiteral("(%1, %2) vs (%3, %4)")
                            .arg(centroAdicional.x()).arg(centroAdicional.y())
                            .arg(centroSecao.x()).arg(centroSecao.y())));
    QFont titulo = QApplication::font();
    titulo.setBold(true);
    QVERIFY(largura > QFontMetrics(titulo).horizontalAdvance(QStringLiteral("Características Geométricas")));
}

// Read-only, but enabled: the text has its normal contrast and can be
// selected; typing changes nothing.
void DesktopTest::internalValuesReadable()
{
    QPlainTextEdit* memo = reg->ValoresInternos->Memo1;
    QVERIFY(memo->isEnabled());
    QVERIFY(memo->isReadOnly());
    reg->ValoresInternos->setWindowModality(Qt::NonModal);
    reg->ValoresInternos->show();
    QVERIFY(QTest::qWaitForWindowExposed(reg->ValoresInternos));
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("xyz"));
    QCOMPARE(memo->toPlainText(), TValoresInternos::memoText());
    reg->ValoresInternos->hide();
}

void DesktopTest::qtDialogsInPortuguese_data()
{
    QTest::addColumn<QLocale>("locale");
    // The program speaks Portuguese whatever the desktop's language.
    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil);
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
}

// The standard buttons and the file dialog's titles come from Qt's own
// Brazilian Portuguese translation.
void DesktopTest::qtDialogsInPortuguese()
{
    QFETCH(QLocale, locale);
    QTranslator* traducao = installQtTranslations(*qApp, locale);
    QVERIFY(traducao);
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Open);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    QCOMPARE(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("Salvar"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Procurar em:"));
    QCoreApplication::removeTranslator(traducao);
    delete traducao;
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
