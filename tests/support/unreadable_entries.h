#pragma once
// Files and folders that this process cannot read, also when the tests run as root: their
// permissions are taken away and root's override of file permissions is set aside on this
// thread (and the threads it starts meanwhile) while the guard lives.
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <dirent.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class UnreadableEntries
{
public:
    explicit UnreadableEntries(const QStringList &paths) : m_paths(paths)
    {
        for (const QString &path : m_paths) {
            m_saved << QFile::permissions(path);
            QFile::setPermissions(path, QFileDevice::Permissions());
        }
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (syscall(SYS_capget, &m_header, m_caps) == 0) {
            __user_cap_data_struct reduced[2] = {m_caps[0], m_caps[1]};
            reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
            m_reduced = syscall(SYS_capset, &m_header, reduced) == 0;
        }
    }
    ~UnreadableEntries()
    {
        if (m_reduced)
            syscall(SYS_capset, &m_header, m_caps);
        for (qsizetype i = 0; i < m_paths.size(); ++i)
            QFile::setPermissions(m_paths.at(i), m_saved.at(i));
    }
    UnreadableEntries(const UnreadableEntries &) = delete;
    UnreadableEntries &operator=(const UnreadableEntries &) = delete;

    // Whether the entries are really out of reach here (else the test cannot show anything).
    bool effective() const
    {
        for (const QString &path : m_paths) {
            if (DIR *dir = opendir(QFile::encodeName(path).constData())) {
                closedir(dir);
                return false;
            }
            QFile probe(path);
            if (!QFileInfo(path).isDir() && probe.open(QIODevice::ReadOnly))
                return false;
        }
        return true;
    }

private:
    QStringList m_paths;
    QList<QFileDevice::Permissions> m_saved;
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_caps[2]{};
    bool m_reduced = false;
};
