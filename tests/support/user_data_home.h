#pragma once
// The user's data folder moved to a folder of the test's (XDG_DATA_HOME) under the program's
// organisation and name ("Vetrisol"), as long as the object lives.
#include <QCoreApplication>
#include <QFile>
#include <QString>

class ScopedUserDataHome
{
public:
    explicit ScopedUserDataHome(const QString &home)
        : m_data(qgetenv("XDG_DATA_HOME")), m_organisation(QCoreApplication::organizationName()),
          m_name(QCoreApplication::applicationName())
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home));
        QCoreApplication::setOrganizationName(QStringLiteral("Vetrisol"));
        QCoreApplication::setApplicationName(QStringLiteral("Vetrisol"));
    }
    ~ScopedUserDataHome()
    {
        QCoreApplication::setOrganizationName(m_organisation);
        QCoreApplication::setApplicationName(m_name);
        if (m_data.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_data);
    }
    ScopedUserDataHome(const ScopedUserDataHome &) = delete;
    ScopedUserDataHome &operator=(const ScopedUserDataHome &) = delete;

private:
    QByteArray m_data;
    QString m_organisation;
    QString m_name;
};
