/*
 * Picks a Portuguese locale, loads Qt's base catalogue for it and installs the result; a European
 * Portuguese locale is used unchanged.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* installQtTranslations(QCoreApplication& app, const QLocale& locale)
{
    const QLocale lingua = locale.language() == QLocale::Portuguese
        ? locale
        : QLocale(QLocale::Portuguese, QLocale::Brazil);
    auto* traducao = new QTranslator(&app);
    if (!traducao->load(lingua, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The application would otherwise keep the empty translator as its child until exit.
        delete traducao;
        return nullptr;
    }
    QCoreApplication::installTranslator(traducao);
    return traducao;
}
