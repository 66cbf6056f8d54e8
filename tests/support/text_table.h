/*
 * Copies an edition's table into the caller's folder without the rows whose leading number is
 * listed, then drops the texts in memory and loads the copy.
 */
#pragma once
// An edition's text table with some numbers left out, loaded as the current table (tests).
#include "common/texts.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>

inline bool loadTableWithout(const QTemporaryDir &dir, const char *edition, std::initializer_list<int> missing)
{
    QFile source(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(QLatin1String(edition)));
    QFile table(dir.filePath(QStringLiteral("table.tsv")));
    if (!source.open(QIODevice::ReadOnly) || !table.open(QIODevice::WriteOnly))
        return false;
    for (const QByteArray &line : source.readAll().split('\n')) {
        bool keep = true;
        // The tab belongs to the match: leaving out 705 must not drop row 7054 as well.
        for (int number : missing)
            keep = keep && !line.startsWith(QByteArray::number(number) + '\t');
        if (keep)
            table.write(line + '\n');
    }
    // Closing writes out the buffered rows before the file is read by name.
    table.close();
    Texts::clear();
    return Texts::loadTable(table.fileName());
}
