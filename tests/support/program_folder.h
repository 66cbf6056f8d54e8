#pragma once
// A program folder of its own for window tests: the built pictures copied, the sample
// catalogue linked.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

// A program folder of its own: the built pictures copied, the sample catalogue linked.
class ProgramFolder
{
public:
    ProgramFolder()
    {
        const QString built = QStringLiteral(VETRISOL_PROGRAM_DIR);
        QDir(m_dir.path()).mkpath(QStringLiteral("bmp"));
        QDir(m_dir.path()).mkpath(QStringLiteral("BDD"));
        for (QDirIterator it(built + QStringLiteral("/bmp"), QDir::Files); it.hasNext();) {
            it.next();
            QFile::copy(it.filePath(), m_dir.filePath(QStringLiteral("bmp/") + it.fileName()));
        }
        QFile::link(built + QStringLiteral("/BDD/VETRISOL6.sqlite"), m_dir.filePath(QStringLiteral("BDD/VETRISOL6.sqlite")));
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
