#pragma once
// Conversion of spreadsheet files with LibreOffice run headless (soffice), for the old Excel
// format that libxlsxwriter does not write.
#include <QString>

#include <optional>

namespace LibreOffice {
// The soffice program found on the PATH; empty when LibreOffice is not installed.
QString program();
// Replaces the lookup (tests): a program to run, or an empty text for "not installed";
// nullopt goes back to the lookup.
void setProgram(const std::optional<QString> &program);

// What a conversion ran, for the trace: the command line and how it ended ("exit status 0",
// "crashed", "not started: ...", "stopped after 120 seconds"); empty while it did not run.
struct Run
{
    QString command;
    QString outcome;
};

// Converts `source` into `format` (an extension, "xls", optionally with a filter after a colon,
// "xls:MS Excel 97") inside
// `workFolder`, a private folder that also holds LibreOffice's own profile for the run.
// Returns the converted file. Fails (Failure) with the reason, also when soffice does not
// finish within `timeoutMs`. `run`, when given, tells what ran, also on a failure.
QString convert(const QString &source, const QString &format, const QString &workFolder, int timeoutMs = 120000,
                Run *run = nullptr);
} // namespace LibreOffice
