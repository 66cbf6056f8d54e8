#pragma once
// Runs a small Python script with Debian's own interpreter (another python3 may come first on
// the PATH) and reads what it prints as JSON.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline QJsonObject runPythonReader(const QByteArray &script, const QStringList &arguments)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("reader.py"));
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(script);
    out.commit();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{file} + arguments);
    if (!python.waitForFinished(60000)) {
        python.kill();
        ADD_FAILURE() << "the reader did not finish";
        return {};
    }
    const QByteArray said = python.readAllStandardOutput();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(said, &error);
    if (python.exitCode() != 0 || !doc.isObject()) {
        ADD_FAILURE() << "reader failed: " << python.readAllStandardError().toStdString() << said.toStdString();
        return {};
    }
    return doc.object();
}
