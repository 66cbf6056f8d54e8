#include "report/report_export.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "common/save_file.h"
#include "common/scratch_location.h"
#include "report/html_text_export.h"
#include "report/libreoffice_conversion.h"
#include "report/sheet_painter.h"
#include "report/sheet_print.h"
#include "report/xlsx_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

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

// The workbook prints as the program does: on the edition's paper, at the scale of the
// program's print, with its page breaks and the heading rows it prints again on top. A page
// of the workbook prints every row from its break to the next one, so the scale leaves room
// for the empty rows the program leaves out.
void carryPrintedPages(XlsxPageSetup &setup, const Sheet &sheet)
{
    setup.paper = reportPaperIsLetter() ? 1 : 9;
    if (!setup.printArea.isValid())
        return;
    PrintSettings print;
    print.rangeMode = 1;
    print.block = setup.printArea;
    if (setup.fitPagesWide > 0 || setup.fitPagesTall > 0) {
        print.scalingMode = 3;
        print.pageCount = std::max(1, setup.fitPagesTall);
    } else {
        print.scalingMode = 2;
        print.scaleFactor = setup.printScale / 100.0;
    }
    const SheetGeometry g(sheet);
    const QSizeF room = reportPrintableArea();
    const SheetPrintLayout layout = layoutSheetPrint(sheet, g, print, room);
    if (!layout.block.isValid())
        return;
    std::vector<std::size_t> down;  // the pages of the first band of columns
    for (std::size_t k = 0; k < layout.pages.size(); ++k)
        if (layout.pages[k].col == layout.block.col)
            down.push_back(k);
    double scale = layout.scale;
    std::optional<std::pair<int, int>> repeat;
    bool oneRepeat = down.size() > 1;
    for (std::size_t i = 0; i < down.size(); ++i) {
        const Block &page = layout.pages[down[i]];
        const int lastRow = i + 1 < down.size() ? layout.pages[down[i + 1]].row - 1 : layout.block.row2;
        double height = g.blockRect(Block{page.col, page.row, page.col2, lastRow}).height();
        const auto &runs = layout.pageRows[down[i]];
        if (i > 0) {
            const std::pair<int, int> heading = !runs.empty() && runs.front().second < page.row ? runs.front() : std::pair{0, -1};
            if (!repeat)
                repeat = heading;
            oneRepeat = oneRepeat && *repeat == heading && heading.first > 0;
        }
        if (repeat && repeat->first > 0)
            height += g.blockRect(Block{page.col, repeat->first, page.col2, repeat->second}).height();
        if (height > 0)
            scale = std::min(scale, room.height() / height);
        if (i > 0)
            setup.rowBreaks.push_back(page.row);
    }
    const int width = g.blockRect(Block{layout.block.col, 1, layout.block.col2, 1}).width();
    if (width > 0)
        scale = std::min(scale, room.width() / (width * 1.08));  // the spreadsheet's columns run wider
    if (oneRepeat) {
        setup.repeatFirst = repeat->first;
        setup.repeatLast = repeat->second;
    }
    // With breaks the scale is the program's (a fit to pages would have them ignored), a point
    // less for the spreadsheet's own rounding of row heights.
    if (!setup.rowBreaks.empty())
        setup.printScale = std::clamp(int(scale * 100) - 1, 10, 100);
}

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
    carryPrintedPages(setup, sheet);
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
    s.marginLeft = reportSideMargin;
    s.marginRight = reportSideMargin;
    s.marginTop = reportTopMargin;
    s.marginBottom = reportTopMargin;
    s.marginHeader = 0.25;
    s.marginFooter = 0.25;
    s.printHeadings = false;
    s.printGridLines = false;
    s.centerHorizontally = false;
    s.centerVertically = false;
    s.landscape = false;
    s.acrossThenDown = false;
    s.printScale = 100;
    s.fitPagesWide = 1;
    s.fitPagesTall = pagesTall;
    if (usedRange.isValid())
        s.printArea = usedRange;
    carryPrintedPages(s, hoja1);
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
