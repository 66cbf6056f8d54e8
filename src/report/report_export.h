#pragma once
// Export of report pages: the page on show as an Excel, HTML or text file, and all pages as
// one Excel workbook. Every file is written whole beside its target and then moved over it,
// so a failure leaves any earlier file as it was.
#include "report/sheet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

enum class PageFileKind { Excel, Html, Text };

// By the end of the name, without regard to case: "HTM" or "HTML" an HTML file, "TXT" a text
// file, anything else an Excel file.
PageFileKind pageFileKind(const QString &fileName);

// The Excel 2007 twin of an Excel export: the name with "x" appended (report.xls gives
// report.xlsx). A name that already ends in ".xlsx" is its own workbook and has no twin
// (empty text).
QString excel2007TwinName(const QString &fileName);

struct ExportResult
{
    QString failure;             // reason of the first failure; empty when all went well
    QStringList written;         // files written, in order
    bool oldFormatSkipped = false;  // the old .XLS format was asked for but LibreOffice is missing
    QString workbook2007;        // the Excel 2007 workbook written (Excel exports)
    bool ok() const { return failure.isEmpty(); }
};

// Writes one page (`gridNumber` gives its page set-up) to `fileName` in the kind its name
// gives. An Excel export writes the old format under the chosen name through LibreOffice, and
// only without LibreOffice the Excel 2007 twin in its place; HTML writes its pictures beside
// the document. Never throws.
ExportResult exportReportPage(const Sheet &sheet, int gridNumber, const QString &fileName);

struct AllPagesHooks
{
    std::function<void(const QString &)> trace;  // one trace-log line
    std::function<void(int)> progress;           // percent of the progress bar
};

// Writes all pages, in order, into one workbook: sheets "1".."N", each with the report's page
// set-up (columns A:S of width 5, A4 portrait, narrow margins, no grid lines, its page's used
// range as print area, one page wide and one page tall for the first sheet, two for the
// others), under `fileName` as the Excel exports do. The trace gets one line per step taken:
// each sheet added, the workbook written (path, sheets, size), the LibreOffice conversion
// (command and exit status) or why there was none, and the failure of any step. Never throws.
ExportResult exportReportPages(const std::vector<Sheet> &pages, const QString &fileName, const AllPagesHooks &hooks);
