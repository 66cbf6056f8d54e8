#pragma once
// Builds a small catalogue file for a test: the shipped schema, then fixture SQL.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace CatalogueFixture {

inline QString schemaFile()
{
    return QStringLiteral(VETRISOL_RESOURCES_DIR "/catalogue/schema.sql");
}

inline QString fixtureFile(const QString &name)
{
    return QStringLiteral(VETRISOL_FIXTURES_DIR "/catalogue/") + name;
}

// Splits a script into statements at each ";" outside quotes and comments.
inline QStringList statements(const QString &script)
{
    QStringList result;
    QString current;
    const int n = int(script.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        if (c == u'-' && i + 1 < n && script.at(i + 1) == u'-') {
            while (i < n && script.at(i) != u'\n')
                ++i;
            current.append(u'\n');
        } else if (c == u'\'' || c == u'"') {
            current.append(c);
            for (++i; i < n; ++i) {
                current.append(script.at(i));
                if (script.at(i) == c)
                    break;
            }
        } else if (c == u';') {
            if (!current.trimmed().isEmpty())
                result.append(current.trimmed());
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.trimmed().isEmpty())
        result.append(current.trimmed());
    return result;
}

// Writes a catalogue at `path` from the schema, the SQL files and the SQL texts given, in order.
// Returns the empty text, or what went wrong.
inline QString build(const QString &path, const QStringList &sqlFiles, const QStringList &sqlTexts = {})
{
    QString script;
    for (const QString &file : QStringList{schemaFile()} + sqlFiles) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read ") + file;
        script += QString::fromUtf8(f.readAll()) + u'\n';
    }
    script += sqlTexts.join(u'\n');

    static int counter = 0;
    const QString name = QStringLiteral("catalogue-fixture-%1").arg(++counter);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            db.transaction();
            QSqlQuery query(db);
            for (const QString &statement : statements(script)) {
                if (!query.exec(statement)) {
                    error = query.lastError().text() + QStringLiteral(" in: ") + statement;
                    break;
                }
            }
            query.finish();
            if (error.isEmpty())
                db.commit();
            else
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

} // namespace CatalogueFixture
