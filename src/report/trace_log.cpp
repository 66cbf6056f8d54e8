#include "report/trace_log.h"

#include "common/program_paths.h"

#include <QDateTime>
#include <QFile>

QString traceLogFile()
{
    return ProgramPaths::dataFolder() + QStringLiteral("/Log.txt");
}

void restartTraceLog()
{
    QFile::remove(traceLogFile());
}

void Escribir_Log(const QString &message)
{
    // A log is appended to, never written whole and moved over the old one: a plain file.
    QFile file(traceLogFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    file.write((stamp + u':' + message + QStringLiteral("\r\n")).toUtf8());
    file.close();
}
