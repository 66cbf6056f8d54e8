// The readers' bounds: refusing a 50 MB project file, and saving and loading a sheet of
// 15,640 filled cells (920 rows, C1:S920) and of half as many, to show both grow
// in proportion to the cells.
#include "common/ini_file.h"
#include "report/sheet_file.h"
#include "report/workbook.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Valid project keys followed by junk keys, 50 MB in all.
QString largeProjectFile(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("grande.CLI"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QByteArray bytes = "[PROJECTO]\r\nCLIENTE=Cliente\r\nPROYECTO=Obra\r\n[JUNK]\r\n";
    const QByteArray junk = "JUNK_KEY=0123456789012345678901234567890123456789\r\n";
    // The loop may overshoot the limit by less than one junk line, so room for one more line
    // avoids a reallocation at the end.
    bytes.reserve(50 * 1024 * 1024 + junk.size());
    while (bytes.size() < 50 * 1024 * 1024)
        bytes += junk;
    // The file is closed, and its buffer flushed, when it goes out of scope on return, so the
    // caller finds it complete.
    file.write(bytes);
    return path;
}

void fillSheet(Workbook &grid, int rows = 920)
{
    Sheet &s = grid.sheet();
    s.setRowCount(rows);
    s.setColumnCount(19);
    for (int r = 1; r <= rows; ++r) {
        // Columns 3 to 19 make 17 cells a row, and 920 * 17 = 15,640. Six columns, the multiples
        // of 3, hold numbers and the other eleven hold text.
        for (int c = 3; c <= 19; ++c) {
            if (c % 3 == 0) {
                s.setNumberCell(r, c, 2, -1e9, 1e9);
                // Row 1, column 3 gets 4.5; the largest value, 1398 at row 920, column 18, is well
                // inside the cell's limits.
                s.setValue(r, c, r * 1.5 + c);
            } else {
                s.setStaticText(r, c, QStringLiteral("R%1C%2").arg(r).arg(c));
            }
        }
    }
}
} // namespace

static void refuseLargeProjectFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = largeProjectFile(dir);
    for (auto _ : state) {
        IniFile file;
        const bool loaded = file.load(path);
        benchmark::DoNotOptimize(loaded);
        // Refusal is the expected outcome, so a successful load counts as an error.
        if (loaded)
            state.SkipWithError("the large file was read");
    }
}
BENCHMARK(refuseLargeProjectFile)->Unit(benchmark::kMillisecond);

static void saveFilledSheet(benchmark::State &state)
{
    QTemporaryDir dir;
    Workbook grid;
    fillSheet(grid, int(state.range(0)));
    const QString path = dir.filePath(QStringLiteral("lleno.json"));
    for (auto _ : state)
        benchmark::DoNotOptimize(saveSheetFile(grid, path));
    // 460 rows should give 7,820 cells and 920 rows 15,640, so twice the cells can be set against
    // the change in time.
    state.counters["cells"] = double(grid.sheet().cellsInOrder().size());
}
BENCHMARK(saveFilledSheet)->Arg(460)->Arg(920)->Unit(benchmark::kMillisecond);

static void loadFilledSheet(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lleno.json"));
    {
        // The source workbook is freed before timing starts; only the saved file is carried into
        // the loop.
        Workbook filled;
        fillSheet(filled, int(state.range(0)));
        saveSheetFile(filled, path);
    }
    for (auto _ : state) {
        // A new workbook for each load means that no cells remain from the previous one; creating
        // and destroying it is part of the measured time.
        Workbook grid;
        if (!loadSheetFile(grid, path))
            state.SkipWithError("the sheet was not loaded");
        benchmark::DoNotOptimize(grid.sheet().rowCount());
    }
}
BENCHMARK(loadFilledSheet)->Arg(460)->Arg(920)->Unit(benchmark::kMillisecond);
