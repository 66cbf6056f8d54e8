#pragma once
// A program folder of its own for window tests: the built pictures, templates, diagrams and the
// map copied, the sample catalogue linked.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// A program folder of its own: the built files copied, the sample catalogue linked.
class ProgramFolder
{
public:
    ProgramFolder()
    {
        const QString built = QStringLiteral(VETRISOL_PROGRAM_DIR);
        QDir(m_dir.path()).mkpath(QStringLiteral("BDD"));
        // The pictures, and the report templates and diagrams the selections place.
        for (const QString &folder : {QStringLiteral("bmp"), QStringLiteral("esquemas")}) {
            QDir(m_dir.path()).mkpath(folder);
            for (QDirIterator it(built + u'/' + folder, QDir::Files); it.hasNext();) {
                it.next();
                QFile::copy(it.filePath(), m_dir.filePath(folder + u'/' + it.fileName()));
            }
        }
        // The weather map: its page and the small map's pictures.
        for (QDirIterator it(built + QStringLiteral("/map"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            it.next();
            const QString target = m_dir.filePath(QStringLiteral("map/") + QDir(built + QStringLiteral("/map")).relativeFilePath(it.filePath()));
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(it.filePath(), target);
        }
        QFile::link(built + QStringLiteral("/BDD/VETRISOL6.sqlite"), m_dir.filePath(QStringLiteral("BDD/VETRISOL6.sqlite")));
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
