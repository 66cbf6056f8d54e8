/*
 * Writes the results of an analysis into one folder: two workbooks with their logs, then three
 * JPEG charts. exportResultsToTemp settles the folder, hands the work to ExportarResultadosTemp
 * and shows one message if something failed. Each file is tried on its own, so a failure is noted
 * in a shared Failed record and the remaining files are still written. The final bytes of each
 * file pass through saveFileReplacing, and both grids are switched to other settings for the
 * export and set back afterwards.
 */
#include "datalogger/report/result_export.h"

#include "common/failure.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/save_file.h"
#include "common/texts.h"
#include "report/workbook.h"
#include "report/xlsx_writer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace {

constexpr int kFileNotSavedText = 31700;  // "The file %1 could not be saved in %2: %3"
constexpr int kFilesNotSavedText = 31701; // "The files %1 could not be saved in %2: %3"

// The names not written and the system's first reason for it.
struct Failed
{
    // The names stand in the order the files were tried, which is also the order shown in the
    // message.
    QStringList names;
    QString reason;
    void add(const QString &name, const QString &why)
    {
        names << name;
        // Later reasons are dropped. A blank reason leaves the place open, so the next failure
        // that has a text fills it.
        if (reason.isEmpty())
            reason = why.trimmed();
    }
};

// Any result other than Written counts as a failure, and saveFileReplacing is handed `reason` to
// explain it.
bool saveWhole(const QString &path, const QByteArray &bytes, QString *reason)
{
    return saveFileReplacing(path, bytes, nullptr, reason) == ProjectWriteResult::Written;
}

// The workbook written in a scratch folder beside the file and renamed over it; the log tells
// how it went.
// Adds the names of the two files that could not be written to `failed`.
void exportWorkbook(const QString &folder, const QString &name, const Workbook &grid, Failed &failed)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".xlsx"));
    QStringList log;
    log << QStringLiteral("Export of %1").arg(QDir::toNativeSeparators(path));
    bool written = false;
    QString why;
    // The scratch folder and what is in it are removed when `scratch` goes out of scope, also
    // after a caught Failure.
    QTemporaryDir scratch(QDir(folder).filePath(QStringLiteral(".export-XXXXXX")));
    if (!scratch.isValid()) {
        why = scratch.errorString();
        log << QStringLiteral("Error: the folder cannot be written: ") + why;
    } else {
        const QString part = scratch.filePath(name + QStringLiteral(".xlsx"));
        try {
            XlsxBookWriter writer(part, scratch.path());
            writer.setNumericTextsAsNumbers(true); // the per-day rows hold their values as text
            // A sheet that holds nothing (the template's first) is left out; one sheet at least.
            bool added = false;
            for (int i = 1; i <= grid.sheetCount(); ++i) {
                const Sheet &sheet = grid.sheet(i);
                // An empty sheet is skipped if one was already added or if more follow. With
                // sheets empty, full, empty only the second is written; with three empty ones the
                // third is, because the workbook needs a sheet.
                if (sheet.cellsInOrder().isEmpty() && (added || i < grid.sheetCount())) {
                    log << QStringLiteral("Sheet %1 \"%2\": empty, left out").arg(i).arg(sheet.name());
                    continue;
                }
                added = true;
                writer.addSheet(sheet.name(), sheet);
                log << QStringLiteral("Sheet %1 \"%2\": %3 rows, %4 columns")
                           .arg(i).arg(sheet.name()).arg(sheet.rowCount()).arg(sheet.columnCount());
            }
            // Closing comes before the part file is opened again below, so that the bytes read
            // back are the finished workbook.
            writer.close();
            // The new workbook takes the old one's place whole, or the old one stays.
            QFile finished(part);
            // An empty reason doubles as the sign that the file opened; only then are its bytes
            // read and saved.
            QString reason = finished.open(QIODevice::ReadOnly) ? QString() : finished.errorString();
            written = reason.isEmpty()
                      && saveFileReplacing(path, finished.readAll(), nullptr, &reason) == ProjectWriteResult::Written;
            if (!written) {
                why = reason;
                log << QStringLiteral("Error: the workbook cannot replace the file: ") + reason;
            }
        } catch (const Failure &failure) {
            // The failure ends here, so the log is still written and the caller goes on to the
            // next workbook.
            why = failure.description();
            log << QStringLiteral("Error: ") + why;
        }
    }
    log << (written ? QStringLiteral("Done") : QStringLiteral("Not written"));
    if (!written)
        failed.add(name + QStringLiteral(".xlsx"), why);
    QString logReason;
    // The log is saved whether or not the workbook was, and its own failure is listed as a
    // separate file.
    if (!saveWhole(QDir(folder).filePath(name + QStringLiteral("_log.txt")), log.join(u'\n').toUtf8() + '\n', &logReason))
        failed.add(name + QStringLiteral("_log.txt"), logReason);
}

bool exportPicture(const QString &path, const QImage &picture, QString *reason)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A null image cannot be encoded, so a chart without a picture still gives a file, one pixel
    // in size.
    const QImage image = picture.isNull() ? QImage(1, 1, QImage::Format_RGB32) : picture;
    // Encoding goes to memory first: if it fails, the picture already on disk has not been
    // touched.
    if (!image.save(&buffer, "JPG", 100)) {
        *reason = QStringLiteral("the picture cannot be encoded");
        return false;
    }
    return saveWhole(path, bytes, reason);
}

} // namespace

QString resultExportFolder()
{
    const QString folder = QDir(ProgramPaths::dataFolder()).filePath(QStringLiteral("temp"));
    // mkpath also succeeds when the folder already exists, so an empty result means it could not
    // be made.
    return QDir().mkpath(folder) ? folder : QString();
}

QStringList ExportarResultadosTemp(const QString &folder, Workbook &indoor, Workbook &outdoor,
                                   const ResultPictures &pictures, QString *reason)
{
    Failed failed;
    for (Workbook *grid : {&indoor, &outdoor}) {
        // These two settings hold only while the workbooks are written; the second loop below must
        // run before returning.
        grid->setSetting(GridSetting::Appearance, 1);
        grid->setSetting(GridSetting::ScrollMode, 5);
    }
    exportWorkbook(folder, QStringLiteral("Indoor"), indoor, failed);
    exportWorkbook(folder, QStringLiteral("Outdoor"), outdoor, failed);
    for (Workbook *grid : {&indoor, &outdoor}) {
        // Fixed values are set here, not the ones the grids had on entry.
        grid->setSetting(GridSetting::Appearance, 2);
        grid->setSetting(GridSetting::ScrollMode, 1);
    }
    const std::pair<const char *, const QImage *> charts[] = {
        {"Indoor.jpg", &pictures.indoor}, {"Outdoor.jpg", &pictures.outdoor},
        {"PowerLosses.jpg", &pictures.powerLosses}};
    for (const auto &[name, picture] : charts) {
        QString why;
        if (!exportPicture(QDir(folder).filePath(QLatin1String(name)), *picture, &why))
            failed.add(QLatin1String(name), why);
    }
    // The caller may pass no `reason`. With no failures it receives an empty text.
    if (reason)
        *reason = failed.reason;
    return failed.names;
}

QStringList exportResultsToTemp(Workbook &indoor, Workbook &outdoor, const ResultPictures &pictures, QString folder)
{
    QString reason;
    if (folder.isEmpty()) {
        folder = resultExportFolder();
        // errno is read straight after the folder could not be made, because later library calls
        // may overwrite it.
        if (folder.isEmpty())
            reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    // Without a folder nothing is tried: all seven names count as failed and the grids keep their
    // settings. This list must match the names ExportarResultadosTemp writes.
    const QStringList failed = folder.isEmpty()
        ? QStringList{QStringLiteral("Indoor.xlsx"), QStringLiteral("Indoor_log.txt"), QStringLiteral("Outdoor.xlsx"),
                      QStringLiteral("Outdoor_log.txt"), QStringLiteral("Indoor.jpg"), QStringLiteral("Outdoor.jpg"),
                      QStringLiteral("PowerLosses.jpg")}
        : ExportarResultadosTemp(folder, indoor, outdoor, pictures, &reason);
    if (!failed.isEmpty()) {
        // The names, folder and reason go into a single arg call below, so a "%1" inside a path is
        // not taken for a placeholder.
        const QString where = QDir::toNativeSeparators(
            folder.isEmpty() ? QDir(ProgramPaths::dataFolder()).filePath(QStringLiteral("temp")) : folder);
        // "The file ... could not be saved in <folder>: <the system's reason>", plural for several.
        Prompts::instance().message(Texts::counted(failed.size(), kFilesNotSavedText, kFileNotSavedText)
                                        .arg(failed.join(QStringLiteral(", ")), where,
                                             reason.isEmpty() ? QStringLiteral("?") : reason),
                                    QString(), Prompts::Icon::Exclamation);
    }
    return failed;
}
