#include "common/program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
QString &overriddenFolder()
{
    static QString folder;
    return folder;
}

bool isWritableFolder(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.write-test-XXXXXX"));
    return probe.open();
}

// Resolves the segments below base one by one, without regard to case.
QString resolveBelow(const QString &base, const QStringList &segments, bool *found)
{
    QString current = base;
    *found = true;
    for (const QString &segment : segments) {
        const QString exact = current + u'/' + segment;
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        QString match;
        if (*found) {
            const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString &entry : entries) {
                if (entry.compare(segment, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    break;
                }
            }
        }
        if (match.isEmpty()) {
            *found = false;
            current = exact;
        } else {
            current = current + u'/' + match;
        }
    }
    return current;
}
} // namespace

namespace ProgramPaths {
QString programFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString &folder)
{
    overriddenFolder() = folder;
}

QString dataFolder()
{
    const QString program = programFolder();
    if (isWritableFolder(program))
        return program;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.vetrisol");
    QDir().mkpath(folder);
    return folder;
}

QString resolve(const QString &windowsPath)
{
    QString path = windowsPath;
    path.replace(u'\\', u'/');
    const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
    bool found = false;
    const QString data = dataFolder();
    const QString program = programFolder();
    if (data != program) {
        const QString inData = resolveBelow(data, segments, &found);
        if (found)
            return inData;
    }
    return resolveBelow(program, segments, &found);
}
} // namespace ProgramPaths
