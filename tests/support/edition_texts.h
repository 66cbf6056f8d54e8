#pragma once
// The text table of an edition by its language index (0 SP .. 5 RU, 6 the United States:
// English with its own texts over it), loaded as the current table.
#include "common/texts.h"

#include <QString>

inline bool loadEditionTexts(int idioma)
{
    static const char *const tables[] = {"SP", "EN", "FR", "DE", "IT", "RU", "EN"};
    if (idioma < 0 || idioma > 6)
        return false;
    const QString folder = QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/");
    Texts::clear();
    bool loaded = Texts::loadTable(folder + QLatin1String(tables[idioma]) + QStringLiteral(".tsv"));
    if (idioma == 6)
        loaded = Texts::loadTable(folder + QStringLiteral("USA.tsv")) && loaded;
    return loaded;
}

// The editions a window test walks: English, the United States and Spanish.
inline constexpr int kWalkedEditions[] = {1, 6, 0};
