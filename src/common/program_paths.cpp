/*
 * Decides which folder the program reads and writes in, and turns Windows-style relative paths
 * into real ones on a file system that may distinguish case. Most calls end in programFolder() and
 * dataFolder(): the second probes the first for write access and falls back to a per-user folder.
 * resolve() then walks a path segment by segment, in the data folder first when the two differ.
 * Write probes and directory listings are cached for the process, each behind its own mutex, while
 * the overridden program folder has no lock.
 */
#include "common/program_paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <mutex>

#include <sys/stat.h>

namespace {
// Empty means no override. The function-local static is built on first use, so it is ready even if
// called during static initialisation.
QString &overriddenFolder()
{
    static QString folder;
    return folder;
}

// Probed once per folder: a file is made and removed there.
bool isWritableFolder(const QString &folder)
{
    static std::mutex mutex;
    static QHash<QString, bool> known;
    // The lock covers the probe as well, so two threads asking about a new folder do not both test
    // it. The first answer stands for the run, even if permissions change later.
    std::lock_guard lock(mutex);
    const auto it = known.constFind(folder);
    if (it != known.cend())
        return it.value();
    // The X's become a unique name, and the temporary file is removed when probe goes out of
    // scope.
    QTemporaryFile probe(folder + QStringLiteral("/.write-test-XXXXXX"));
    const bool writable = probe.open();
    known.insert(folder, writable);
    return writable;
}

// A folder's entries by their case-folded names (the first in name order where several
// fold alike), listed again when the folder's modification time moves.
QString entryWithoutCase(const QString &folder, const QString &name)
{
    struct Listing
    {
        qint64 seconds = -1, nanoseconds = -1;
        QHash<QString, QString> byFolded;
    };
    static std::mutex mutex;
    static QHash<QString, Listing> listings;
    struct stat info;
    if (stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return QString();
    std::lock_guard lock(mutex);
    // A new entry starts with both times at -1, which does not match an ordinary modification
    // time, so the first call reads the folder. The reference into the shared hash is used only
    // while the lock is held.
    Listing &listing = listings[folder];
    if (listing.seconds != qint64(info.st_mtim.tv_sec) || listing.nanoseconds != qint64(info.st_mtim.tv_nsec)) {
        listing.seconds = info.st_mtim.tv_sec;
        listing.nanoseconds = info.st_mtim.tv_nsec;
        listing.byFolded.clear();
        for (const QString &entry : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const QString folded = entry.toCaseFolded();
            if (!listing.byFolded.contains(folded))
                listing.byFolded.insert(folded, entry);
        }
    }
    // An empty string means no entry matches, and resolveBelow() relies on that.
    return listing.byFolded.value(name.toCaseFolded());
}

// Resolves the segments below base one by one, without regard to case.
QString resolveBelow(const QString &base, const QStringList &segments, bool *found)
{
    // With base "/p" and segments "BMP", "foto.jpg", where the disk holds "bmp/Foto.JPG", the
    // result is "/p/bmp/Foto.JPG". An exact match wins over a folded one, which also avoids a
    // listing.
    QString current = base;
    *found = true;
    for (const QString &segment : segments) {
        const QString exact = current + u'/' + segment;
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        // After one segment fails there is no folder left to list, so the remaining segments are
        // appended as written. An empty segment list leaves found true and returns base.
        const QString match = *found ? entryWithoutCase(current, segment) : QString();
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
    // applicationDirPath() needs an application object, so the current directory stands in before
    // one exists.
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
    // The organisation bears the program's name, and Qt's folder holds both ("Vetrisol/Vetrisol"):
    // the name stands once, unless an earlier version's folder of the doubled name is there.
    const QString organisation = QCoreApplication::organizationName();
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // With both names equal, "share/X/X" becomes "share/X". An existing folder at the doubled path
    // is kept, so settings already there stay in use.
    if (!folder.isEmpty() && !generic.isEmpty() && !organisation.isEmpty()
        && organisation == QCoreApplication::applicationName() && !QFileInfo(folder).isDir())
        folder = generic + u'/' + organisation;
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.vetrisol");
    QDir().mkpath(folder);
    return folder;
}

QString resolve(const QString &windowsPath)
{
    QString path = windowsPath;
    path.replace(u'\\', u'/');
    // Skipping empty parts drops the leading separator: "\bmp\Foto.JPG" gives "bmp" and
    // "Foto.JPG". The path therefore stays relative to the folder it is resolved in.
    const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
    bool found = false;
    const QString data = dataFolder();
    const QString program = programFolder();
    if (data != program) {
        const QString inData = resolveBelow(data, segments, &found);
        if (found)
            return inData;
    }
    // found is not checked here: a path missing from both places comes back under the program
    // folder, so callers must test for existence themselves.
    return resolveBelow(program, segments, &found);
}

bool isPlainFileName(const QString &name)
{
    // ".." is refused anywhere in the name, so "a..b" is not plain either.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':')
        && !name.contains(QLatin1String("..")) && name != QLatin1String(".");
}

QString plainFileIn(const QString &folder, const QString &name)
{
    if (!isPlainFileName(name))
        return QString();
    return resolve(u'\\' + folder + u'\\' + name);
}

QString newDatedPdf(const QString &title, const QString &fallback)
{
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|]"));
    QString word = title.trimmed();
    word.remove(unsafe);
    if (word.isEmpty())
        word = fallback;
    const QString stem = dataFolder() + u'/' + word + u' ' +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HHmmss"));
    QString name = stem + QStringLiteral(".pdf");
    // If the name for this second is taken, the next tries are " (2).pdf" and " (3).pdf". No file
    // is created here, so the name stays free only until someone writes it.
    for (int k = 2; QFileInfo::exists(name); ++k)
        name = stem + QStringLiteral(" (%1).pdf").arg(k);
    return name;
}
} // namespace ProgramPaths
