/*
 * Turns a language index into a Qt language code, a locale and a translation file, and swaps the
 * application's translator. install() takes its path from filePath(), which takes the code from
 * languageCode(). Texts and locale are set apart: install() leaves the default locale alone and
 * setEditionLocale() loads no translation, so a full change of language needs both calls.
 */
#include "common/qt_translation.h"

#include "common/regional_locale.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtTranslation {
namespace {
// Hands out a reference to the pointer, so that install() can replace it in place; null means no
// translation is installed.
QTranslator *&installed()
{
    static QTranslator *translator = nullptr;
    return translator;
}
} // namespace

QString languageCode(int idioma)
{
    switch (idioma) {
    case 0: return QStringLiteral("es");
    case 2: return QStringLiteral("fr");
    case 3: return QStringLiteral("de");
    case 4: return QStringLiteral("it");
    case 5: return QStringLiteral("ru");
    default: return QStringLiteral("en");
    }
}

QLocale editionLocale(int idioma)
{
    switch (idioma) {
    case 0: return QLocale(QLocale::Spanish, QLocale::Spain);
    case 1: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case 2: return QLocale(QLocale::French, QLocale::France);
    case 3: return QLocale(QLocale::German, QLocale::Germany);
    case 4: return QLocale(QLocale::Italian, QLocale::Italy);
    case 5: return QLocale(QLocale::Russian, QLocale::Russia);
    default: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

void setEditionLocale(int idioma)
{
    // Must come before setDefault(): with nothing kept, get() reads the default locale, which the
    // next line replaces. On a second call get() returns the locale already kept, so an edition's
    // locale does not take its place.
    RegionalLocale::keep(RegionalLocale::get());
    QLocale::setDefault(editionLocale(idioma));
}

int editionLanguage(const QString &edition)
{
    // The position in the array is the language index, and the comparison is case-sensitive: "DE"
    // gives 3, "de" falls through to 1.
    static const char *const names[] = {"SP", "EN", "FR", "DE", "IT", "RU", "USA"};
    for (int i = 0; i < 7; ++i)
        if (edition == QLatin1String(names[i]))
            return i;
    return 1;
}

QString filePath(int idioma, const QString &folder)
{
    const QString code = languageCode(idioma);
    // Qt's built-in texts are already English, so there is no file to load; install() takes the
    // empty path as success.
    if (code == QLatin1String("en"))
        return QString();
    return QDir(folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder)
        .filePath(QStringLiteral("qtbase_%1.qm").arg(code));
}

bool install(int idioma, const QString &folder)
{
    QTranslator *&current = installed();
    // The old translator goes before the new file is tried, so a failed load leaves English and
    // not the previous language.
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
        current = nullptr;
    }
    const QString path = filePath(idioma, folder);
    if (path.isEmpty())
        return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    current = translator;
    return true;
}
} // namespace QtTranslation
