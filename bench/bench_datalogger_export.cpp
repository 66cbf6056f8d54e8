// The export after the analysis of a year: the two result workbooks (365 days on sheet 2) and
// the three chart pictures, taken from chart views drawn offscreen.
#include "datalogger/report/result_export.h"
#include "datalogger/workspace/chart_plan_view.h"
#include "report/workbook.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QLineSeries>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Four sheets as the analysis leaves them: samples, days, bands, power bands.
void fillResults(Workbook &book)
{
    // Sheet 1 stays empty; only sheets 2 to 4 receive cells.
    book.setSheetCount(4);
    Sheet &days = book.sheet(2);
    days.setRowCount(367);
    days.setColumnCount(10);
    for (int row = 3; row <= 367; ++row) {
        // Data starts at row 3, so row 3 is 1 January and row 367, 364 days later, is 31 December
        // 2025.
        days.setStaticText(row, 1, QDate(2025, 1, 1).addDays(row - 3).toString(QStringLiteral("dd/MM/yyyy")));
        for (int col = 2; col <= 10; ++col)
            days.setValue(row, col, row * 0.5 + col);
    }
    // Both band sheets get the same block of 13 rows by 10 columns.
    for (int sheet : {3, 4})
        for (int row = 3; row <= 15; ++row)
            for (int col = 2; col <= 11; ++col)
                book.sheet(sheet).setValue(row, col, row + col);
}

// A year of days charted as the workspace draws it.
std::unique_ptr<ChartPlanView> yearChart(WorkspaceChart kind, double base)
{
    ChartPlan plan{kind};
    // Days are counted from this date, so a span of 364 covers 365 points, 0 to 364.
    plan.firstDate = DateTime::fromQDateTime(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    plan.daySpan = 364;
    plan.xMax = 364;
    plan.yMin = 0, plan.yMax = base + 20;
    for (int label : {10153, 10154}) {
        ChartSeries series{label};
        // A sawtooth of 24 days adds at most 23 * 0.4 = 9.2, and the second series sits 5 higher.
        // The peak is base + 14.2, inside the axis limit of base + 20.
        for (int day = 0; day <= 364; ++day)
            series.points.emplace_back(day, base + (day % 24) * 0.4 + (label == 10154 ? 5 : 0));
        plan.series.push_back(series);
    }
    auto view = std::make_unique<ChartPlanView>(kind);
    // The size is set by hand because the view is never placed in a window or layout.
    view->resize(900, 520);
    view->draw(plan);
    return view;
}

void exportOfAYear(benchmark::State &state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_datalogger_export";
    char *argv[] = {name, nullptr};
    // Comes before the chart views, since widgets need a living application; being declared first,
    // it is also destroyed after them.
    QApplication app(argc, argv);
    Workbook indoor, outdoor;
    fillResults(indoor);
    fillResults(outdoor);
    const auto inside = yearChart(WorkspaceChart::Indoor, 25), outside = yearChart(WorkspaceChart::Outdoor, 10),
               power = yearChart(WorkspaceChart::Potencias, 300);
    QTemporaryDir dir;
    for (auto _ : state) {
        // Taking the pictures belongs to the measured time, while drawing the charts and filling
        // the workbooks happened once before the loop.
        const ResultPictures pictures{inside->reportPicture(), outside->reportPicture(), power->reportPicture()};
        // Returns the files that could not be written; an entry here marks the benchmark as failed
        // instead of reporting a time for an incomplete export.
        const QStringList failed = ExportarResultadosTemp(dir.path(), indoor, outdoor, pictures);
        if (!failed.isEmpty())
            state.SkipWithError("files not written");
    }
}

} // namespace

BENCHMARK(exportOfAYear)->Unit(benchmark::kMillisecond);
