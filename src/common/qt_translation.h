#pragma once
// Qt's own texts (standard buttons, file and print dialogs, context menus) in a language of the
// editions, from Qt's installed translations.
#include <QLocale>
#include <QString>

namespace QtTranslation {
// The Qt language code of a language index (0..6): "es", "en", "fr", "de", "it", "ru", "en".
QString languageCode(int idioma);
// Installs Qt's translation for the language index, replacing the one installed before;
// English (1, 6 and any other index) installs none. Returns false when the translation file
// is missing or unreadable: Qt's texts then stay English and the program goes on.
// `folder` is where the translation files are looked for, Qt's translations folder when empty.
// Call with a QCoreApplication in place.
bool install(int idioma, const QString &folder = QString());
// The locale of a language index: Spain, United Kingdom, France, Germany, Italy, Russia and
// the United States (6 and any other index but 0-5).
QLocale editionLocale(int idioma);
// Makes the edition's locale the default one, so that Qt's dialogs and the dates it writes
// speak the edition's language; numbers keep the regional settings in place before
// (RegionalLocale).
void setEditionLocale(int idioma);
// The language index of an edition's name ("SP" 0, "EN" 1, "FR" 2, "DE" 3, "IT" 4, "RU" 5,
// "USA" 6; 1 for any other).
int editionLanguage(const QString &edition);
// The translation file for the language index in `folder`, Qt's translations folder when
// empty ("" for English).
QString filePath(int idioma, const QString &folder = QString());
} // namespace QtTranslation
