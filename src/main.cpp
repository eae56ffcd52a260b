// Tarvena: the design check of one steel member at a time.
#include <QApplication>
#include <QFile>
#include <QCommandLineParser>
#include <QLocale>
#include <cstring>

#include "ProgramIdentity.h"
#include "core/app/DesignCase.h"
#include "ui/app/Abertura.h"
#include "ui/app/Principal.h"
#include "ui/app/QtTranslations.h"
#include "ui/app/Windows.h"
#include "ui/direct/VerificacaoDireta.h"
#include "ui/resources/Drawings.h"

namespace {
// The command line: `tarvena [--direto] [CASO.tarvena]`, --help and --version.
void configura(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Verificação de barras de aço pela NBR 8800/1986, para o ensino."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(QStringLiteral("direto"),
                                        QStringLiteral("Abre a verificação direta (com o CASO, se dado).")));
    parser.addPositionalArgument(QStringLiteral("caso"), QStringLiteral("Caso a abrir ao iniciar (arquivo .tarvena)."),
                                 QStringLiteral("[CASO.tarvena]"));
}

// --help and --version print and end before any window, also without a
// display.
bool soTexto(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char* opcao : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], opcao) == 0)
                return true;
    return false;
}

// What --help and --version print the program as.
void nomeia()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tarvena"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVENA_VERSION));
}
}  // namespace

int main(int argc, char* argv[])
{
    if (soTexto(argc, argv)) {
        QCoreApplication app(argc, argv);
        nomeia();
        installQtTranslations(app, QLocale());
        QCommandLineParser parser;
        configura(parser);
        parser.process(app);  // prints and exits
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvena"));
    // No display name: Qt would append it to every caption in the title bar
    // ("Sobre — Tarvena"), changing the program's captions and clipping
    // those of windows sized to fit them.
    QApplication::setApplicationVersion(QStringLiteral(TARVENA_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Tarvena"));
    QApplication::setOrganizationDomain(QStringLiteral(TARVENA_ORGANIZATION_DOMAIN));
    QApplication::setDesktopFileName(QStringLiteral(TARVENA_APP_ID));
    QApplication::setWindowIcon(programWindowIcon());
    installQtTranslations(app, QLocale());
    // The splash is hidden, not closed, while the program runs; it ends
    // through "Fechar" or "Cancelar".
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    configura(parser);
    parser.process(app);

    DesignCase state;
    Windows windows(state);
    QObject::connect(windows.Form3, &TForm3::encerrado, &app, [] { QApplication::exit(0); });
    if (parser.isSet(QStringLiteral("direto"))) {
        TVerificacaoDireta& direta = janelaDireta(windows);
        QObject::connect(&direta, &QDialog::finished, &app, &QApplication::quit);
        direta.show();
        if (!parser.positionalArguments().isEmpty())
            direta.abre(parser.positionalArguments().constFirst());
        return QApplication::exec();
    }
    if (!parser.positionalArguments().isEmpty()) {
        // The name's own bytes: decoded, a name that is not UTF-8 would
        // name no file.
        const QString nome = parser.positionalArguments().constFirst();
        QByteArray caminho = QFile::encodeName(nome);
        for (int i = 1; i < argc; ++i)
            if (QString::fromLocal8Bit(argv[i]) == nome) {
                caminho = argv[i];
                break;
            }
        windows.Form3->abreAoMostrar(caminho);
    }
    windows.Form1->show();
    return QApplication::exec();
}
