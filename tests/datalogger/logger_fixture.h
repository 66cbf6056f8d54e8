/*
 * Builds data-logger text files on disk for tests that need real ones. samplesFrom() makes its
 * lines through sample(), loggerFileText() puts the header before them, and LoggerFolders writes
 * the result below its root, in one subfolder for each logger. Keep the LoggerFolders object alive
 * while its paths are in use, because the temporary folder is deleted with it.
 */
#pragma once
// Small logger folders written by the tests: nine header lines (serial in field 3 of line 1),
// then the sample lines given.
#include "common/texts.h"
#include "../support/locale_guard.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline QByteArray loggerFileText(const QStringList &samples, const QString &serial = QStringLiteral("A1234"))
{
    QByteArray text = "SondiMera;Text export;" + serial.toLatin1() + ";Version 2.1;Malverton Electric\r\n";
    for (int line = 2; line <= 9; ++line)
        text += "Header " + QByteArray::number(line) + ";Date;Time;Temperature;-;Humidity;-;Dew point\r\n";
    for (const QString &s : samples)
        text += s.toLatin1() + "\r\n";
    return text;
}

// "dd/mm/yyyy;hh:mm:ss;t;0;h;0;d"
inline QString sample(const QString &date, const QString &time, double t, double h = 50, double d = 10)
{
    // arg() with %1 to %5 writes numbers with a decimal point whatever the locale, so 21.5 stays
    // "21.5".
    return QStringLiteral("%1;%2;%3;0;%4;0;%5").arg(date, time).arg(t).arg(h).arg(d);
}

// Samples every `step` seconds from `time` on a day.
inline QStringList samplesFrom(const QString &date, int firstSecond, int count, int step, double t = 25, double h = 50)
{
    QStringList out;
    for (int i = 0; i < count; ++i) {
        // Second 3725 becomes "01:02:05". The date does not roll over, so the last sample must
        // stay below second 86400.
        const int s = firstSecond + i * step;
        out.append(sample(date, QStringLiteral("%1:%2:%3").arg(s / 3600, 2, 10, QChar(u'0')).arg(s / 60 % 60, 2, 10, QChar(u'0')).arg(s % 60, 2, 10, QChar(u'0')), t, h));
    }
    return out;
}

class LoggerFolders
{
public:
    LoggerFolders() : m_locale(QLocale(QLocale::English, QLocale::UnitedKingdom))
    {
        // root is set in the body because it is declared before m_dir, which does not exist yet
        // when root is constructed. It ends in a slash, so names can simply be appended.
        root = m_dir.filePath(QStringLiteral("Text Files")) + u'/';
        QDir().mkpath(root);
    }
    // Writes root/logger/name and returns its path.
    QString write(const QString &logger, const QString &name, const QByteArray &text)
    {
        QDir().mkpath(root + logger);
        const QString path = root + logger + u'/' + name;
        QFile f(path);
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    QString write(const QString &logger, const QString &name, const QStringList &samples,
                  const QString &serial = QStringLiteral("A1234"))
    {
        return write(logger, name, loggerFileText(samples, serial));
    }
    QString folder(const QString &logger) const { return root + logger; }
    QString root;

private:
    LocaleGuard m_locale;
    QTemporaryDir m_dir;
};

// The English texts, for the messages.
inline void loadEnglishTexts()
{
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
}
