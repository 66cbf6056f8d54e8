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

namespace {

bool saveWhole(const QString &path, const QByteArray &bytes)
{
    return saveFileReplacing(path, bytes) == ProjectWriteResult::Written;
}

// The workbook written in a scratch folder beside the file and renamed over it; the log tells
// how it went.
// Adds the names of the two files that could not be written to `failed`.
void exportWorkbook(const QString &folder, const QString &name, const Workbook &grid, QStringList &failed)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".xlsx"));
    QStringList log;
    log << QStringLiteral("Export of %1").arg(QDir::toNativeSeparators(path));
    bool written = false;
    QTemporaryDir scratch(QDir(folder).filePath(QStringLiteral(".export-XXXXXX")));
    if (!scratch.isValid()) {
        log << QStringLiteral("Error: the folder cannot be written");
    } else {
        const QString part = scratch.filePath(name + QStringLiteral(".xlsx"));
        try {
            XlsxBookWriter writer(part, scratch.path());
            writer.setNumericTextsAsNumbers(true); // the per-day rows hold their values as text
            for (int i = 1; i <= grid.sheetCount(); ++i) {
                const Sheet &sheet = grid.sheet(i);
                writer.addSheet(sheet.name(), sheet);
                log << QStringLiteral("Sheet %1 \"%2\": %3 rows, %4 columns")
                           .arg(i).arg(sheet.name()).arg(sheet.rowCount()).arg(sheet.columnCount());
            }
            writer.close();
            // The new workbook takes the old one's place whole, or the old one stays.
            QFile finished(part);
            QString reason = finished.open(QIODevice::ReadOnly) ? QString() : finished.errorString();
            written = reason.isEmpty()
                      && saveFileReplacing(path, finished.readAll(), nullptr, &reason) == ProjectWriteResult::Written;
            if (!written)
                log << QStringLiteral("Error: the workbook cannot replace the file: ") + reason;
        } catch (const Failure &failure) {
            log << QStringLiteral("Error: ") + failure.description();
        }
    }
    log << (written ? QStringLiteral("Done") : QStringLiteral("Not written"));
    if (!written)
        failed << name + QStringLiteral(".xlsx");
    if (!saveWhole(QDir(folder).filePath(name + QStringLiteral("_log.txt")), log.join(u'\n').toUtf8() + '\n'))
        failed << name + QStringLiteral("_log.txt");
}

bool exportPicture(const QString &path, const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage image = picture.isNull() ? QImage(1, 1, QImage::Format_RGB32) : picture;
    if (!image.save(&buffer, "JPG", 100))
        return false;
    return saveWhole(path, bytes);
}

} // namespace

QString resultExportFolder()
{
    const QString folder = QDir(ProgramPaths::dataFolder()).filePath(QStringLiteral("temp"));
    return QDir().mkpath(folder) ? folder : QString();
}

QStringList ExportarResultadosTemp(const QString &folder, Workbook &indoor, Workbook &outdoor,
                                   const ResultPictures &pictures)
{
    QStringList failed;
    for (Workbook *grid : {&indoor, &outdoor}) {
        grid->setSetting(GridSetting::Appearance, 1);
        grid->setSetting(GridSetting::ScrollMode, 5);
    }
    exportWorkbook(folder, QStringLiteral("Indoor"), indoor, failed);
    exportWorkbook(folder, QStringLiteral("Outdoor"), outdoor, failed);
    for (Workbook *grid : {&indoor, &outdoor}) {
        grid->setSetting(GridSetting::Appearance, 2);
        grid->setSetting(GridSetting::ScrollMode, 1);
    }
    const std::pair<const char *, const QImage *> charts[] = {
        {"Indoor.jpg", &pictures.indoor}, {"Outdoor.jpg", &pictures.outdoor},
        {"PowerLosses.jpg", &pictures.powerLosses}};
    for (const auto &[name, picture] : charts)
        if (!exportPicture(QDir(folder).filePath(QLatin1String(name)), *picture))
            failed << QLatin1String(name);
    return failed;
}

QStringList exportResultsToTemp(Workbook &indoor, Workbook &outdoor, const ResultPictures &pictures, QString folder)
{
    if (folder.isEmpty())
        folder = resultExportFolder();
    const QStringList failed = folder.isEmpty()
        ? QStringList{QStringLiteral("Indoor.xlsx"), QStringLiteral("Indoor_log.txt"), QStringLiteral("Outdoor.xlsx"),
                      QStringLiteral("Outdoor_log.txt"), QStringLiteral("Indoor.jpg"), QStringLiteral("Outdoor.jpg"),
                      QStringLiteral("PowerLosses.jpg")}
        : ExportarResultadosTemp(folder, indoor, outdoor, pictures);
    if (!failed.isEmpty()) {
        const QString where = QDir::toNativeSeparators(
            folder.isEmpty() ? QDir(ProgramPaths::dataFolder()).filePath(QStringLiteral("temp")) : folder);
        Prompts::instance().message(Cargar_Texto(30103).arg(failed.join(QStringLiteral(", ")), where), QString(),
                                    Prompts::Icon::Exclamation);
    }
    return failed;
}
