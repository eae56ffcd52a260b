// The toolkit's own texts (the buttons and titles of the standard file and
// message dialogs) in Portuguese, as every text of the program is.
#pragma once

class QCoreApplication;
class QLocale;
class QTranslator;

// Installs Qt's translation for `locale` when it is a Portuguese one, for
// Brazilian Portuguese otherwise, owned by `app`. Null when no translation
// file was found (the dialogs then keep the toolkit's English).
QTranslator* installQtTranslations(QCoreApplication& app, const QLocale& locale);
