/*
 * Runs one print job of the report, whose target is settled when the job is constructed: the
 * default printer, or a PDF when there is none. On a printer each print() opens and closes a
 * QPrinter document of its own. For a PDF the first print() opens the file, the writer and a
 * painter, later calls go on with them, and finish() closes them and commits the file. An
 * exception in print() marks the whole job failed, and finish() then cancels the PDF.
 */
#include "report/sheet_print_view.h"

#include "common/failure.h"
#include "common/program_paths.h"
#include "common/save_file.h"
#include "common/texts.h"
#include "report/sheet_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kTextReportFileWord = 31762;

// One flag for the whole process. A job reads it when it is constructed, so it must be set before
// that.
bool &ignorePrinters()
{
    static bool ignore = false;
    return ignore;
}

Failure printFailure(const QString &reason)
{
    return Failure(482, QStringLiteral("Vetrisol"), reason);
}

QString docNameOf(const Workbook &grid)
{
    const PrintSettings &print = grid.sheet().printSettings();
    return print.useTitle && !print.title.isEmpty() ? print.title : QStringLiteral("Vetrisol");
}

// Portrait with the narrow margins of the report: US Letter in the United States edition,
// A4 in the others.
QPageLayout reportPageLayout()
{
    const QPageSize paper(reportPaperIsLetter() ? QPageSize::Letter : QPageSize::A4);
    // The margins are in inches and the layout takes millimetres: 0.25 inch is 6.35 mm, 0.5 inch
    // is 12.7 mm.
    const double side = reportSideMargin * 25.4, top = reportTopMargin * 25.4;
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(side, top, side, top), QPageLayout::Millimeter);
}
// A file in a folder that is not there: the first folder on its way that cannot be made, and
// the system's reason.
QString openFailureReason(const QString &file, const QString &reason)
{
    QString missing = QFileInfo(file).absolutePath();
    if (QFileInfo(missing).isDir())
        return reason;
    // Climbs to the topmost folder that is missing: for /data/a/b/x.pdf with only /data there, it
    // goes from /data/a/b to /data/a and stops. The test against the folder itself ends the climb
    // at a root, whose parent is itself.
    for (QString parent = QFileInfo(missing).absolutePath(); !QFileInfo(parent).isDir() && parent != missing;
         parent = QFileInfo(missing).absolutePath())
        missing = parent;
    // Trying to make the folder is what gets the system's reason, through errno. If it works, the
    // folder was not the obstacle, so it is removed again and the caller's reason stands.
    if (::mkdir(QFile::encodeName(missing).constData(), 0777) == 0) {
        ::rmdir(QFile::encodeName(missing).constData());
        return reason;
    }
    return QStringLiteral("the folder %1 cannot be made (%2)")
        .arg(QDir::toNativeSeparators(missing), QString::fromLocal8Bit(std::strerror(errno)));
}
} // namespace

// Members are destroyed in reverse order: the painter before the writer it paints on, the writer
// before the file it writes to. Keep that order.
struct ReportPrintJob::Private
{
    bool toPdf = false;
    bool failed = false;
    int printed = 0;
    QString pdfFile;
    std::unique_ptr<WholeFileWriter> file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;

    void startPdf()
    {
        pdfFile = ReportPrintJob::newPdfFileName();
        file = std::make_unique<WholeFileWriter>(pdfFile);
        if (!file->open())
            throw printFailure(QStringLiteral("%1: %2").arg(pdfFile, openFailureReason(pdfFile, file->errorString())));
        writer = std::make_unique<QPdfWriter>(&file->device());
        writer->setPageLayout(reportPageLayout());
        writer->setResolution(300);
        writer->setTitle(QStringLiteral("Vetrisol"));
        writer->setCreator(QStringLiteral("Vetrisol"));
        if (!painter.begin(writer.get()))
            throw printFailure(QStringLiteral("%1: the PDF could not be started").arg(pdfFile));
    }
};

ReportPrintJob::ReportPrintJob() : d(std::make_unique<Private>())
{
    d->toPdf = !hasDefaultPrinter();
}

ReportPrintJob::~ReportPrintJob()
{
    if (d->painter.isActive())
        d->painter.end();
    if (d->file)
        d->file->cancel();
}

bool ReportPrintJob::toPdf() const { return d->toPdf; }

void ReportPrintJob::print(const Workbook &grid)
{
    try {
        if (d->toPdf) {
            if (!d->writer)
                d->startPdf();
            // The writer already starts with a page, so only the grids after the first ask for a
            // new one.
            printSheet(d->painter, *d->writer, grid, d->printed > 0);
        } else {
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            QPrinter printer(info, QPrinter::HighResolution);
            printer.setDocName(docNameOf(grid));
            printer.setFullPage(false);
            QPainter painter;
            if (!painter.begin(&printer))
                throw printFailure(QStringLiteral("The printer %1 could not be started").arg(info.printerName()));
            printSheet(painter, printer, grid, false);
            // The painter is ended before the state is read, so that an error while the last
            // output is handed over is seen too.
            if (!painter.end() || printer.printerState() == QPrinter::Error)
                throw printFailure(QStringLiteral("The printer %1 reported an error").arg(info.printerName()));
        }
        ++d->printed;
    } catch (...) {
        d->failed = true;
        throw;
    }
}

QString ReportPrintJob::finish()
{
    if (!d->toPdf || !d->writer)
        return QString();
    const bool ended = d->painter.end();
    // The writer goes before the file is cancelled or committed, as it still points to the file's
    // device.
    d->writer.reset();
    if (d->failed || d->printed == 0) {
        d->file->cancel();
        d->file.reset();
        return QString();
    }
    if (!ended)
        d->file->fail(QStringLiteral("the PDF could not be finished"));
    const bool committed = d->file->commit();
    const QString reason = d->file->errorString();
    d->file.reset();
    if (!committed)
        throw printFailure(QStringLiteral("%1: %2").arg(d->pdfFile, reason));
    return d->pdfFile;
}

bool ReportPrintJob::hasDefaultPrinter()
{
    return !ignorePrinters() && !QPrinterInfo::defaultPrinter().isNull();
}

void ReportPrintJob::setIgnorePrinters(bool ignore)
{
    ignorePrinters() = ignore;
}

QString ReportPrintJob::newPdfFileName()
{
    // Named by the edition's word for a report.
    return ProgramPaths::newDatedPdf(Cargar_Texto(kTextReportFileWord), QStringLiteral("Report"));
}
