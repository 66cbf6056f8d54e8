// Export of all eight pages of a full report into one workbook, and of one page as HTML.
#include "report/libreoffice_conversion.h"
#include "report/report_export.h"
#include "report/sheet_file.h"

#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
QImage diagram(int seed)
{
    QImage image(480, 360, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    for (int i = 0; i < 12; ++i)
        p.drawRect(20 + i * 7 + seed, 20 + i * 9, 200 - i * 5, 250 - i * 11);
    p.fillRect(300, 40, 120 + seed, 260, QColor(220, 225, 230));
    return image;
}

// The eight pages, each from its template, filled the way the selections fill them.
std::vector<Sheet> fullReport()
{
    const char *templates[] = {"f1book1malverton", "f1book2malverton", "f1book7malverton_fanbox", "f1book3malverton",
                               "f1book5malverton", "f1book4malverton", "f1book6malverton_ultrathin",
                               "f1book9malverton_usb2"};
    std::vector<Sheet> pages;
    int seed = 0;
    for (const char *name : templates) {
        Workbook grid;
        loadSheetFile(grid, QStringLiteral(VETRISOL_RESOURCES_DIR "/esquemas/") + QString::fromLatin1(name) +
                                QStringLiteral(".json"));
        Sheet &s = grid.sheet();
        for (int r = 6; r <= std::min(s.rowCount(), 60); ++r) {
            s.setStaticText(r, 3, QStringLiteral("Caption of row %1").arg(r));
            s.setNumberCell(r, 12, 2, -1e9, 1e9);
            s.setValue(r, 12, r * 12.75);
            s.setStaticText(r, 15, QStringLiteral("W"));
        }
        if (seed % 2 == 0 && s.rowCount() >= 90) {
            const Block block{2, 62, 19, 88};
            s.setBlockPicture(block, diagram(seed), QString());
            s.addSpan(2, 62, 18, 27);
        }
        pages.push_back(s);
        ++seed;
    }
    return pages;
}
} // namespace

static void BM_ExportAllPagesOfAFullReport(benchmark::State &state)
{
    LibreOffice::setProgram(QString());  // the workbook writer alone
    const std::vector<Sheet> pages = fullReport();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("report.xls"));
    for (auto _ : state) {
        const ExportResult result = exportReportPages(pages, target, {});
        if (!result.ok())
            state.SkipWithError(result.failure.toUtf8().constData());
    }
}
BENCHMARK(BM_ExportAllPagesOfAFullReport)->Unit(benchmark::kMillisecond);

static void BM_ExportOnePageAsHtml(benchmark::State &state)
{
    const std::vector<Sheet> pages = fullReport();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("page.htm"));
    for (auto _ : state) {
        const ExportResult result = exportReportPage(pages[3], 3, target);
        if (!result.ok())
            state.SkipWithError(result.failure.toUtf8().constData());
    }
}
BENCHMARK(BM_ExportOnePageAsHtml)->Unit(benchmark::kMillisecond);
