#include "report/report_export.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "common/save_file.h"
#include "common/scratch_location.h"
#include "report/html_text_export.h"
#include "report/libreoffice_conversion.h"
#include "report/sheet_print.h"
#include "report/xlsx_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
Failure fileFailure(const QString &reason)
{
    return Failure(75, QStringLiteral("Vetrisol"), reason);
}

// Writes the bytes whole over the target; a failure leaves the target as it was.
void saveWhole(const QString &target, const QByteArray &bytes)
{
    QString reason;
    if (saveFileReplacing(target, bytes, nullptr, &reason) != ProjectWriteResult::Written)
        throw fileFailure(reason);
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileFailure(file.errorString());
    return file.readAll();
}

// A private scratch folder, removed when it goes out of scope.
class ScratchFolder
{
public:
    ScratchFolder() : m_dir(scratchLocation() + QStringLiteral("/vetrisol-export-XXXXXX"))
    {
        if (!m_dir.isValid())
            throw fileFailure(m_dir.errorString());
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// The page set-up of a page's own workbook, after the way the page prints.
XlsxPageSetup pageSetupOf(const Sheet &sheet, int gridNumber)
{
    XlsxPageSetup setup;
    const auto print = pagePrintSetup(gridNumber);
    const int lastColumn = print ? std::min(print->lastColumn, sheet.columnCount()) : sheet.columnCount();
    if (sheet.rowCount() >= 1 && lastColumn >= 1)
        setup.printArea = Block{1, 1, lastColumn, sheet.rowCount()};
    if (print && print->scalingMode == 3) {
        setup.fitPagesWide = 1;
        setup.fitPagesTall = print->pageCount;
    } else if (print && print->scalingMode == 2) {
        setup.printScale = int(roundHalfEven(print->scaleFactor * 100));
    }
    return setup;
}

using Trace = std::function<void(const QString &)>;

// Puts a finished Excel 2007 workbook in place: converted to the old format under the chosen
// name when LibreOffice is there, else under the twin name (or the chosen one when that names
// an .xlsx). The workbook converted stays in the scratch folder, so that the chosen file is
// the only one the export leaves. Traces each file written and the conversion, or why there
// was none.
void placeExcel(const QString &workbook, const QString &fileName, const ScratchFolder &scratch, ExportResult &result,
                const Trace &trace = {}, int sheets = 1)
{
    const auto tell = [&](const QString &line) {
        if (trace)
            trace(line);
    };
    const QString twin = excel2007TwinName(fileName);
    const QByteArray bytes = readWhole(workbook);
    const auto place2007 = [&](const QString &target) {
        saveWhole(target, bytes);
        result.written << target;
        result.workbook2007 = target;
        tell(QStringLiteral("Workbook written: %1 (%2 sheets, %3 bytes)").arg(target).arg(sheets).arg(bytes.size()));
    };
    if (twin.isEmpty()) {
        place2007(fileName);
        tell(QStringLiteral("Old format skipped: the chosen file is an Excel 2007 workbook"));
        return;
    }
    if (LibreOffice::program().isEmpty()) {
        place2007(twin);
        result.oldFormatSkipped = true;
        tell(QStringLiteral("Old format skipped: LibreOffice is not installed"));
        return;
    }
    tell(QStringLiteral("Workbook made: %1 (%2 sheets, %3 bytes)").arg(workbook).arg(sheets).arg(bytes.size()));
    LibreOffice::Run run;
    QString old;
    try {
        old = LibreOffice::convert(workbook, QStringLiteral("xls:MS Excel 97"), scratch.path(), 120000, &run);
    } catch (const std::exception &) {
        if (!run.command.isEmpty())
            tell(QStringLiteral("LibreOffice conversion: %1 (%2)").arg(run.command, run.outcome));
        throw;
    }
    tell(QStringLiteral("LibreOffice conversion: %1 (%2)").arg(run.command, run.outcome));
    const QByteArray oldBytes = readWhole(old);
    saveWhole(fileName, oldBytes);
    result.written << fileName;
    tell(QStringLiteral("Old format written: %1 (%2 bytes)").arg(fileName).arg(oldBytes.size()));
}

// A1-style name of a column (1: A).
QString columnName(int column)
{
    QString name;
    for (int c = column; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

// The report's page set-up of one sheet of the book of all pages: columns A:S of width 5,
// A4 portrait, narrow margins, no headers, fitted one page wide and `pagesTall` tall, the
// page's used range as print area.
XlsxPageSetup AjustarHoja(Sheet &hoja1, int pagesTall)
{
    // The page prints its own cells, as its own workbook does; the columns added below do not.
    const Block usedRange{1, 1, hoja1.columnCount(), hoja1.rowCount()};
    // Columns A:S exist on every worksheet, also where the page itself is narrower.
    if (hoja1.columnCount() < 19)
        hoja1.setColumnCount(19);
    for (int c = 1; c <= 19; ++c)
        hoja1.setColumnWidth(c, 600);  // width 5: 40 pixels
    XlsxPageSetup s;
    s.marginLeft = 0.25;
    s.marginRight = 0.25;
    s.marginTop = 0.5;
    s.marginBottom = 0.5;
    s.marginHeader = 0.25;
    s.marginFooter = 0.25;
    s.printHeadings = false;
    s.printGridLines = false;
    s.centerHorizontally = false;
    s.centerVertically = false;
    s.landscape = false;
    s.paper = 9;
    s.acrossThenDown = false;
    s.printScale = 100;
    s.fitPagesWide = 1;
    s.fitPagesTall = pagesTall;
    if (usedRange.isValid())
        s.printArea = usedRange;
    return s;
}

// The trace line of a sheet added to the book of all pages.
QString sheetLine(int number, const Sheet &page, const XlsxPageSetup &setup)
{
    const QString area = setup.printArea.isValid()
                             ? QStringLiteral("$%1$%2:$%3$%4")
                                   .arg(columnName(setup.printArea.col))
                                   .arg(setup.printArea.row)
                                   .arg(columnName(setup.printArea.col2))
                                   .arg(setup.printArea.row2)
                             : QStringLiteral("none");
    return QStringLiteral("Sheet %1 added: %2 rows, %3 columns, pictures: %4, print area %5, fit %6 page wide and %7 tall")
        .arg(number)
        .arg(page.rowCount())
        .arg(page.columnCount())
        .arg(page.pictureRegions().size())
        .arg(area)
        .arg(setup.fitPagesWide)
        .arg(setup.fitPagesTall);
}
} // namespace

PageFileKind pageFileKind(const QString &fileName)
{
    const QString upper = fileName.toUpper();
    if (upper.endsWith(QLatin1String("HTM")) || upper.endsWith(QLatin1String("HTML")))
        return PageFileKind::Html;
    if (upper.endsWith(QLatin1String("TXT")))
        return PageFileKind::Text;
    return PageFileKind::Excel;
}

QString excel2007TwinName(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return QString();
    return fileName + u'x';
}

ExportResult exportReportPage(const Sheet &sheet, int gridNumber, const QString &fileName)
{
    ExportResult result;
    try {
        switch (pageFileKind(fileName)) {
        case PageFileKind::Html: {
            const QFileInfo info(fileName);
            const HtmlDocument doc = sheetToHtml(sheet, info.completeBaseName(), info.completeBaseName());
            for (const HtmlPicture &picture : doc.pictures) {
                const QString file = info.absoluteDir().filePath(picture.fileName);
                saveWhole(file, picture.png);
                result.written << file;
            }
            saveWhole(fileName, doc.html);
            result.written << fileName;
            break;
        }
        case PageFileKind::Text:
            saveWhole(fileName, sheetToText(sheet));
            result.written << fileName;
            break;
        case PageFileKind::Excel: {
            ScratchFolder scratch;
            const QString workbook = scratch.file(QStringLiteral("page.xlsx"));
            XlsxBookWriter writer(workbook, scratch.path());
            writer.addSheet(QStringLiteral("1"), sheet);
            writer.setPageSetup(pageSetupOf(sheet, gridNumber));
            writer.close();
            placeExcel(workbook, fileName, scratch, result);
            break;
        }
        }
    } catch (const std::exception &e) {
        result.failure = QString::fromUtf8(e.what());
    }
    return result;
}

ExportResult exportReportPages(const std::vector<Sheet> &pages, const QString &fileName, const AllPagesHooks &hooks)
{
    ExportResult result;
    const auto trace = [&](const QString &line) {
        if (hooks.trace)
            hooks.trace(QStringLiteral("ExportarTodasPaginasConExcel.") + line);
    };
    const auto show = [&](int percent) {
        if (hooks.progress)
            hooks.progress(percent);
    };
    const int n = int(pages.size());
    const double total = 2.0 * n + 6;
    int i = 1;
    const auto progressStep = [&] { show(int(roundHalfEven(i++ / total * 100))); };

    try {
        if (n == 0)
            throw fileFailure(QStringLiteral("The report has no pages"));
        ScratchFolder scratch;
        const QString workbook = scratch.file(QStringLiteral("report.xlsx"));
        XlsxBookWriter writer(workbook, scratch.path());
        writer.preparePictures(pages);
        // Every page becomes sheet f of the book, in the order of the page list; the first one
        // fits on one page, the others on two.
        for (int f = 1; f <= n; ++f) {
            progressStep();
            Sheet hoja = pages[size_t(f - 1)];
            const XlsxPageSetup setup = AjustarHoja(hoja, f == 1 ? 1 : 2);
            writer.addSheet(QString::number(f), hoja);
            writer.setPageSetup(setup);
            trace(sheetLine(f, pages[size_t(f - 1)], setup));
            if (f > 1)
                progressStep();
        }
        progressStep();
        progressStep();
        writer.close();
        placeExcel(workbook, fileName, scratch, result, trace, n);
        progressStep();
        progressStep();
        show(95);
    } catch (const std::exception &e) {
        result.failure = QString::fromUtf8(e.what());
        trace(QStringLiteral("Error: ") + result.failure);
    }
    return result;
}
