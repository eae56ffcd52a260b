/*
 * Chooses a help page from the class name of a window and shows it in a text browser.
 * paginaDeAjuda() returns a complete qrc address, which is what the TAjuda constructor expects as
 * its page. The pages are registered as resources before the browser is given its source.
 */
#include "Ajuda.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The pages live in this static library: registered once, from outside any
// namespace as the resource macro requires.
static void carregaRecursos()
{
    // Naming the resource here also makes the linker keep its object from the static library,
    // which it could otherwise drop as unreferenced.
    static bool feito = false;
    if (!feito) {
        Q_INIT_RESOURCE(ajuda);
        feito = true;
    }
}

// Some names are compared whole and others by prefix, so "TResultado3" and "TResultado4" both give
// "qrc:/ajuda/resultados.html". A name that matches nothing gets the index page.
QString paginaDeAjuda(const QString& janela)
{
    const auto comeca = [&janela](const char* prefixo) { return janela.startsWith(QLatin1String(prefixo)); };
    QString pagina = QStringLiteral("indice");
    if (janela == QLatin1String("TForm3"))
        pagina = QStringLiteral("principal");
    else if (comeca("TTraComp"))
        pagina = QStringLiteral("vinculos");
    else if (comeca("TPerfil") || comeca("TCant") || janela == QLatin1String("TAdicional"))
        pagina = QStringLiteral("perfil");
    else if (janela == QLatin1String("TTracao3") || janela == QLatin1String("TFlexao_01")
             || janela == QLatin1String("TEnrijece") || janela == QLatin1String("TMomentos")
             || janela == QLatin1String("TValoresdeCm") || janela == QLatin1String("TForcadecalculo"))
        pagina = QStringLiteral("dados");
    else if (comeca("TResultado"))
        pagina = QStringLiteral("resultados");
    return QStringLiteral("qrc:/ajuda/%1.html").arg(pagina);
}

TAjuda::TAjuda(DesignCase& state, Windows& windows, const QString& pagina)
    : Window(QStringLiteral("TAjuda"), state, windows)
{
    // Has to come before setSource(), which loads the page at once and would not find it
    // unregistered.
    carregaRecursos();
    setClosable(true);
    setWindowTitle(QStringLiteral("Ajuda"));
    auto* coluna = new QVBoxLayout(this);
    Navegador = new QTextBrowser(this);
    Navegador->setObjectName(QStringLiteral("Navegador"));
    Navegador->setOpenLinks(true);
    Navegador->setSearchPaths({QStringLiteral(":/ajuda")});
    Navegador->setSource(QUrl(pagina));
    coluna->addWidget(Navegador);
    auto* fechar = makeButton(QStringLiteral("BotaoFechar"), QStringLiteral("Fechar"));
    connect(fechar, &QPushButton::clicked, this, &Window::finish);
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(fechar);
    coluna->addLayout(linha);
    sizeOnFirstShow(QSize(560, 480));
}
