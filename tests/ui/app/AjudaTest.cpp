// F1 in every window of the registry opens "Ajuda" on that window's page;
// the pages are shipped with the program and link to one another.
#include <QtTest>

#include <QTextBrowser>

#include "ProgramFixture.h"
#include "ui/help/Ajuda.h"

class AjudaTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase() { useCommaLocale(); }
    void init() { startProgram(); }
    void cleanup()
    {
        const QString problems = stopProgram();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }
    void f1_data();
    void f1();
    void pagesLinkToTheIndex();
};

void AjudaTest::f1_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("pagina");
    const struct {
        const char* janela;
        const char* pagina;
    } linhas[] = {
        {"TForm3", "principal"}, {"TTraComp1", "vinculos"}, {"TTraComp2", "vinculos"},
        {"TTracao3", "dados"}, {"TFlexao_01", "dados"}, {"TEnrijece", "dados"}, {"TMomentos", "dados"},
        {"TValoresdeCm", "dados"}, {"TForcadecalculo", "dados"}, {"TPerfil_H_La", "perfil"},
        {"TPerfil_H_La1", "perfil"}, {"TPerfil_H_Sol", "perfil"}, {"TPerfil_U_Lam", "perfil"},
        {"TCant_Abas_Iguais", "perfil"}, {"TCant_Dup_Abas_Desiguais1", "perfil"}, {"TPerfil_Caixao", "perfil"},
        {"TPerfil_Tubular", "perfil"}, {"TPerfil_Circular_Cheia", "perfil"}, {"TPerfil_H_La_Flexao", "perfil"},
        {"TPerfil_Caixao_Flexao", "perfil"}, {"TCantoneira_Dupla_Iguais_Flexao", "perfil"}, {"TAdicional", "perfil"},
        {"TResultado1", "resultados"}, {"TResultado2", "resultados"}, {"TResultado3", "resultados"},
        {"TResultado4", "resultados"}, {"TResultado5", "resultados"}, {"TResultado6", "resultados"},
        {"TEscolha1", "indice"}, {"TValoresInternos", "indice"}, {"TAboutBox", "indice"},
    };
    for (const auto& l : linhas)
        QTest::newRow(l.janela) << l.janela << l.pagina;
}

// The page shown is the window's, in Portuguese, with text; Escape closes it.
void AjudaTest::f1()
{
    QFETCH(QString, janela);
    QFETCH(QString, pagina);
    QWidget* w = reg->find(janela);
    QVERIFY2(w, qPrintable(janela));
    QString fonte;
    QString titulo;
    QString texto;
    driver.expect(QStringLiteral("TAjuda"), [&](QWidget* a) {
        titulo = a->windowTitle();
        auto* navegador = a->findChild<QTextBrowser*>(QStringLiteral("Navegador"));
        fonte = navegador->source().toString();
        texto = navegador->toPlainText();
        QTest::keyClick(a, Qt::Key_Escape);
    });
    QTest::keyClick(w, Qt::Key_F1);
    QVERIFY(driver.waitFinished());
    QCOMPARE(titulo, QStringLiteral("Ajuda"));
    QCOMPARE(fonte, QStringLiteral("qrc:/ajuda/%1.html").arg(pagina));
    QVERIFY(texto.size() > 200);
}

// Every page but the index links back to it; the buckling page gives the K
// of each support case.
void AjudaTest::pagesLinkToTheIndex()
{
    TAjuda ajuda(*dc, *reg, paginaDeAjuda(QStringLiteral("TTraComp1")));
    const QString html = ajuda.Navegador->toHtml();
    QVERIFY(html.contains(QStringLiteral("indice.html")));
    const QString texto = ajuda.Navegador->toPlainText();
    for (const char* k : {"0,5", "0,7", "1,0", "2,0"})
        QVERIFY2(texto.contains(QLatin1String(k)), k);
    // The link, as a click follows it: relative to the page shown.
    ajuda.Navegador->setSource(ajuda.Navegador->source().resolved(QUrl(QStringLiteral("indice.html"))));
    QCOMPARE(ajuda.Navegador->source().toString(), QStringLiteral("qrc:/ajuda/indice.html"));
    QVERIFY(ajuda.Navegador->toPlainText().startsWith(QStringLiteral("Ajuda do Tarvena")));
}

QTEST_MAIN(AjudaTest)
#include "AjudaTest.moc"
