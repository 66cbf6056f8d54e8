// The export after the analysis of a year: the two result workbooks (365 days on sheet 2) and
// the three chart pictures, taken from chart views drawn offscreen.
#include "datalogger/report/chart_picture_widget.h"
#include "datalogger/report/result_export.h"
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
    book.setSheetCount(4);
    Sheet &days = book.sheet(2);
    days.setRowCount(367);
    days.setColumnCount(10);
    for (int row = 3; row <= 367; ++row) {
        days.setStaticText(row, 1, QDate(2025, 1, 1).addDays(row - 3).toString(QStringLiteral("dd/MM/yyyy")));
        for (int col = 2; col <= 10; ++col)
            days.setValue(row, col, row * 0.5 + col);
    }
    for (int sheet : {3, 4})
        for (int row = 3; row <= 15; ++row)
            for (int col = 2; col <= 11; ++col)
                book.sheet(sheet).setValue(row, col, row + col);
}

std::unique_ptr<QChartView> yearChart(double base)
{
    auto *series = new QLineSeries;
    for (int hour = 0; hour < 365 * 24; ++hour)
        series->append(hour, base + (hour % 24) * 0.4);
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->createDefaultAxes();
    auto view = std::make_unique<QChartView>(chart);
    view->resize(900, 520);
    return view;
}

void exportOfAYear(benchmark::State &state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_datalogger_export";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Workbook indoor, outdoor;
    fillResults(indoor);
    fillResults(outdoor);
    const auto inside = yearChart(25), outside = yearChart(10), power = yearChart(300);
    QTemporaryDir dir;
    for (auto _ : state) {
        const ResultPictures pictures{chartPicture(inside.get()), chartPicture(outside.get()),
                                      chartPicture(power.get())};
        const QStringList failed = ExportarResultadosTemp(dir.path(), indoor, outdoor, pictures);
        if (!failed.isEmpty())
            state.SkipWithError("files not written");
    }
}

} // namespace

BENCHMARK(exportOfAYear)->Unit(benchmark::kMillisecond);
