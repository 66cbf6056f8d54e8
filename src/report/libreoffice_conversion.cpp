/*
 * Runs the soffice program on one workbook and hands back the path of the converted file. convert
 * looks the program up through program(), which prefers an override from setProgram, then makes
 * the output and profile folders, starts the process and waits for it with a limit. It fills the
 * caller's Run as it goes, so that the command and outcome can still be read after a Failure.
 */
#include "report/libreoffice_conversion.h"

#include "common/failure.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
std::optional<QString> &programOverride()
{
    static std::optional<QString> program;
    return program;
}

Failure conversionFailure(const QString &reason)
{
    return Failure(75, QStringLiteral("LibreOffice"), reason);
}
} // namespace

namespace LibreOffice {
QString program()
{
    // An override holding an empty text still counts as set, so convert then reports that
    // LibreOffice is not installed.
    if (programOverride())
        return *programOverride();
    for (const char *name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

void setProgram(const std::optional<QString> &program)
{
    programOverride() = program;
}

QString convert(const QString &source, const QString &format, const QString &workFolder, int timeoutMs, Run *run)
{
    Run ignored;
    Run &told = run ? *run : ignored;
    told = Run{};
    const QString soffice = program();
    if (soffice.isEmpty())
        throw conversionFailure(QStringLiteral("LibreOffice is not installed"));
    const QString outFolder = workFolder + QStringLiteral("/converted");
    const QString profile = workFolder + QStringLiteral("/profile");
    if (!QDir().mkpath(outFolder) || !QDir().mkpath(profile))
        throw conversionFailure(QStringLiteral("The folder %1 could not be made").arg(workFolder));

    QProcess process;
    process.setProgram(soffice);
    // A profile of its own keeps the run apart from a LibreOffice the user has open, which could
    // otherwise take over the request.
    process.setArguments({QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--norestore"),
                          QStringLiteral("--nolockcheck"), QStringLiteral("--nodefault"), QStringLiteral("--nologo"),
                          QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outFolder, source});
    process.setWorkingDirectory(workFolder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // For the trace only; the process gets its arguments as a list, so these quotes never reach
    // it.
    QStringList words{soffice};
    for (const QString &argument : process.arguments())
        words << (argument.contains(u' ') ? u'"' + argument + u'"' : argument);
    told.command = words.join(u' ');
    process.start();
    if (!process.waitForStarted(15000)) {
        told.outcome = QStringLiteral("not started: ") + process.errorString();
        throw conversionFailure(QStringLiteral("LibreOffice could not be started: %1").arg(process.errorString()));
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Gives the killed process time to end before QProcess is destroyed.
        process.waitForFinished(5000);
        told.outcome = QStringLiteral("stopped after %1 seconds").arg(timeoutMs / 1000);
        throw conversionFailure(
            QStringLiteral("LibreOffice did not finish the conversion within %1 seconds").arg(timeoutMs / 1000));
    }
    told.outcome = process.exitStatus() == QProcess::NormalExit
                       ? QStringLiteral("exit status %1").arg(process.exitCode())
                       : QStringLiteral("crashed");
    // For source "a.b.xlsx" and format "xls:MS Excel 97" this is "a.b.xls" in the output folder:
    // only the last suffix is dropped, and the filter after the colon is left out.
    const QString converted =
        outFolder + u'/' + QFileInfo(source).completeBaseName() + u'.' + format.section(u':', 0, 0);
    // The exit code alone does not decide: a normal end also needs the file to be there.
    if (process.exitStatus() != QProcess::NormalExit || !QFileInfo(converted).isFile()) {
        const QString said = QString::fromLocal8Bit(process.readAll()).trimmed();
        throw conversionFailure(said.isEmpty() ? QStringLiteral("LibreOffice could not convert the workbook")
                                               : QStringLiteral("LibreOffice could not convert the workbook: %1").arg(said));
    }
    return converted;
}
} // namespace LibreOffice
