#include "report/report_export.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "report/html_text_export.h"
#include "report/libreoffice_conversion.h"
#include "report/sheet_print.h"
#include "report/xlsx_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {
Failure fileFailure(const QString &reason)
{
    return Failure(75, QStringLiteral("Vetrisol"), reason);
}

// Writes the bytes to a temporary file beside the target and moves it over the target.
void saveWhole(const QString &target, const QByteArray &bytes)
{
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw fileFailure(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw fileFailure(reason);
    }
    if (!file.commit())
        throw fileFailure(file.errorString());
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
    ScratchFolder() : m_dir(QDir::tempPath() + QStringLiteral("/vetrisol-export-XXXXXX"))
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

// Puts a finished Excel 2007 workbook in place: under the twin name (or the chosen one when
// that names an .xlsx), and converted to the old format under the chosen name when
// LibreOffice is there.
void placeExcel(const QString &workbook, const QString &fileName, const ScratchFolder &scratch, ExportResult &result)
{
    const QString twin = excel2007TwinName(fileName);
    const QString target2007 = twin.isEmpty() ? fileName : twin;
    saveWhole(target2007, readWhole(workbook));
    result.written << target2007;
    result.workbook2007 = target2007;
    if (twin.isEmpty())
        return;
    if (LibreOffice::program().isEmpty()) {
        result.oldFormatSkipped = true;
        return;
    }
    const QString old = LibreOffice::convert(workbook, QStringLiteral("xls:MS Excel 97"), scratch.path());
    saveWhole(fileName, readWhole(old));
    result.written << fileName;
}

// The report's page set-up of one sheet of the book of all pages; traces each step.
XlsxPageSetup AjustarHoja(Sheet &hoja1, int pagesTall, const std::function<void(const QString &)> &trace)
{
    trace(QStringLiteral("AjustarHoja.Iniciando Funcion"));
    // The page prints its own cells, as its own workbook does; the columns added below do not.
    const Block usedRange{1, 1, hoja1.columnCount(), hoja1.rowCount()};
    trace(QStringLiteral("AjustarHoja.Hoja1.Columns.select"));
    // Columns A:S exist on every worksheet, also where the page itself is narrower.
    if (hoja1.columnCount() < 19)
        hoja1.setColumnCount(19);
    for (int c = 1; c <= 19; ++c)
        hoja1.setColumnWidth(c, 600);  // width 5: 40 pixels
    trace(QStringLiteral("AjustarHoja.oxl.selection.columnwidth=5"));
    trace(QStringLiteral("AjustarHoja.Hoja1.PageSetup"));
    XlsxPageSetup s;
    const auto set = [&](const std::function<void()> &step, const char *line) {
        step();
        trace(QString::fromLatin1(line));
    };
    // Headers and footers stay empty.
    set([] {}, "AjustarHoja.Hoja1.PageSetup.LeftHeader");
    set([] {}, "AjustarHoja.Hoja1.PageSetup.CenterHeader");
    set([] {}, "AjustarHoja.Hoja1.PageSetup.RifhtHeader");
    set([] {}, "AjustarHoja.Hoja1.PageSetup.LeftFooter");
    set([] {}, "AjustarHoja.Hoja1.PageSetup.CenterFooter");
    set([] {}, "AjustarHoja.Hoja1.PageSetup.RightFooter");
    set([&] { s.marginLeft = 0.25; }, "AjustarHoja.Hoja1.PageSetup.LeftMargin");
    set([&] { s.marginRight = 0.25; }, "AjustarHoja.Hoja1.PageSetup.RightMargin");
    set([&] { s.marginTop = 0.5; }, "AjustarHoja.Hoja1.PageSetup.TopMargin");
    set([&] { s.marginBottom = 0.5; }, "AjustarHoja.Hoja1.PageSetup.BottomMargin");
    set([&] { s.marginHeader = 0.25; }, "AjustarHoja.Hoja1.PageSetup.HeaderMargin");
    set([&] { s.marginFooter = 0.25; }, "AjustarHoja.Hoja1.PageSetup.FooterMargin");
    set([&] { s.printHeadings = false; }, "AjustarHoja.Hoja1.PageSetup.PrintHeadings");
    set([&] { s.printGridLines = false; }, "AjustarHoja.Hoja1.PageSetup.PrintGridLines");
    set([&] { s.centerHorizontally = false; }, "AjustarHoja.Hoja1.PageSetup.CenterHorizontally");
    set([&] { s.centerVertically = false; }, "AjustarHoja.Hoja1.PageSetup.CenterVertically");
    set([&] { s.landscape = false; }, "AjustarHoja.Hoja1.PageSetup.Orientation");
    set([&] { s.paper = 9; }, "AjustarHoja.Hoja1.PageSetup.PaperSize");
    set([] {}, "AjustarHoja.Hoja1.PageSetup.FirstPageNumber");  // automatic
    set([&] { s.acrossThenDown = false; }, "AjustarHoja.Hoja1.PageSetup.Order");
    set([] {}, "AjustarHoja.Hoja1.PageSetup.BlackAndWhite");  // in colour
    set([&] { s.printScale = 100; }, "AjustarHoja.Hoja1.PageSetup.Zoom");
    set([&] { s.fitPagesWide = 1; }, "AjustarHoja.Hoja1.PageSetup.FitToPagesWide");
    set([&] { s.fitPagesTall = pagesTall; }, "AjustarHoja.Hoja1.PageSetup.FitToPagesTall");
    if (usedRange.isValid())
        s.printArea = usedRange;
    // Pictures go in without fill and without outline.
    trace(QStringLiteral("AjustarHoja.Hoja1.Shapes.Count"));
    trace(QStringLiteral("AjustarHoja.Exit sub"));
    return s;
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
            XlsxBookWriter writer(workbook);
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
            hooks.trace(line);
    };
    const auto traceStep = [&](const char *step) { trace(QStringLiteral("TransformarExcel95_to_Excel2000.") + QLatin1String(step)); };
    const auto show = [&](int percent) {
        if (hooks.progress)
            hooks.progress(percent);
    };
    const int n = int(pages.size());
    const double total = 2.0 * n + 6;
    int i = 1;
    const auto progressStep = [&] { show(int(roundHalfEven(i++ / total * 100))); };
    const auto pageFile = [&](int f) { return hooks.pageFolder + QStringLiteral("~temp%1.xls").arg(f); };
    QString textoError;
    bool secondPhase = false;

    traceStep("Inicio funcion");
    try {
        traceStep("dim oXL");
        traceStep("dim oWB(8)");
        traceStep("dim osheet(8)");
        traceStep("dim oRng");
        ScratchFolder scratch;
        const QString workbook = scratch.file(QStringLiteral("report.xlsx"));
        XlsxBookWriter writer(workbook);
        writer.preparePictures(pages);
        traceStep("CreateObject");
        secondPhase = true;

        // First pass: each page taken up in turn; the first one laid out as sheet "1".
        for (int f = 1; f <= n; ++f) {
            progressStep();
            traceStep("Before Dir");
            traceStep("After Dir");
            traceStep("Before oxl.Workbooks.Open");
            trace(QStringLiteral("TransformarExcel95_to_Excel2000.oxl.workbooks.open ") + pageFile(f));
            traceStep("After oxl.Workbooks.Open");
            if (f == 1) {
                Sheet hoja = pages[0];
                const XlsxPageSetup setup = AjustarHoja(hoja, 1, trace);
                writer.addSheet(QStringLiteral("1"), hoja);
                writer.setPageSetup(setup);
                trace(QStringLiteral("TransformarExcel95_to_Excel2000.AjustarHoja %1").arg(f));
            }
        }
        if (n == 0)
            throw fileFailure(QStringLiteral("The report has no pages"));

        // Second pass: every further page becomes sheet f of the book.
        for (int f = 2; f <= n; ++f) {
            progressStep();
            traceStep("osheet(1).name");
            traceStep("Activate");
            traceStep("Select");
            traceStep("Copy");
            traceStep("Activate2");
            Sheet hoja = pages[size_t(f - 1)];
            traceStep("Paste");
            traceStep("range(a1).select");
            const XlsxPageSetup setup = AjustarHoja(hoja, 2, trace);
            writer.addSheet(QString::number(f), hoja);
            writer.setPageSetup(setup);
            traceStep("AjustarHoja");
            traceStep("DisplayGridLines=false");
        }
        progressStep();
        for (int f = 1; f <= n; ++f)
            traceStep("ws.visible=xlsheetvisible");
        progressStep();
        textoError = QStringLiteral(".saveas");
        writer.close();
        placeExcel(workbook, fileName, scratch, result);
        trace(QStringLiteral("TransformarExcel95_to_Excel2000.saveAs ") + fileName);
        traceStep("owb(1).close");
        progressStep();
        for (int f = 2; f <= n; ++f)
            traceStep("owb(i).close false");
        progressStep();
        traceStep("oxl.Quit");
        traceStep("oxl=nothing");
        show(95);
        traceStep("Exit Funcion");
    } catch (const std::exception &e) {
        result.failure = QString::fromUtf8(e.what());
        trace(QStringLiteral("TransformarExcel95_to_Excel2000.F1book1.Error ") + result.failure);
        if (secondPhase)
            trace(result.failure + QStringLiteral("\r\n.TextoError$=") + textoError);
    }
    return result;
}
