// A year of two loggers (730 daily files, 1,051,200 one-minute samples): choosing both
// loggers, and the power-dissipation analysis into sheets 2 to 4 of the result tables.
#include "common/program_paths.h"
#include "common/prompts.h"
#include "datalogger/import/analysis_command.h"
#include "datalogger/import/logger_choice.h"
#include "project/project_state.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>

namespace {
// Writes a year of daily text files for two loggers, then times two stages over them: choosing the
// loggers with Cmb_USB_Click, and the analysis by ejecutarAnalisis. The files are made once, on
// the first call of year(), and both benchmarks read the same folder. The analysis benchmark also
// makes the choice, but before its loop, because the analysis takes its lists, markers and dates
// from the window state that the choice leaves. Message boxes are answered with Ok and counted, so
// a run that raised any shows it in its counters.
class SilentPrompts : public Prompts
{
public:
    int boxes = 0;
    Answer message(const QString &, const QString &, Icon, Buttons, DefaultButton) override
    {
        ++boxes;
        return Answer::Ok;
    }
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &) override { return {}; }
};

constexpr int kDays = 365;

// Writes one logger's daily files: nine header lines, then a sample a minute.
void writeLogger(const QString &folder, const QString &serial, double base, quint32 seed)
{
    // The seed is a by-value parameter carried from day to day, so a logger's noise runs on
    // through the year and is the same in every run of the program.
    QDir().mkpath(folder);
    const QDate first(2025, 1, 1);
    for (int day = 0; day < kDays; ++day) {
        const QDate date = first.addDays(day);
        QByteArray text;
        text.reserve(60000);
        text += "SondiMera;Export;" + serial.toLatin1() + ";v2\r\n";
        for (int h = 2; h <= 9; ++h)
            text += "Header line " + QByteArray::number(h) + ";-\r\n";
        const QByteArray dateText = date.toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
        for (int minute = 0; minute < 1440; ++minute) {
            // A linear congruential step; quint32 wraps modulo 2^32 by definition, so the overflow
            // is harmless.
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits divided by 2^24 give 0 up to just below 1, and the shift makes
            // that -0.5 to just below 0.5.
            const double noise = double(seed >> 8) / double(1u << 24) - 0.5;
            // One full wave a day, whose phase also drifts by one turn over the year. With base
            // 34, minute 360 of the first day gives 34 + 6 = 40 before noise.
            const double t = base + 6 * std::sin((minute / 1440.0 + day / 365.0) * 6.2832) + noise;
            const double hr = 55 + 20 * std::sin(minute / 300.0) + noise * 4;
            // Falls one degree below t for every 5 points of humidity missing from 100: at 55 the
            // gap is 9. Humidity stays under 77 here, so dew is below t.
            const double dew = t - (100 - hr) / 5;
            char line[96];
            const int n = std::snprintf(line, sizeof line, "%s;%02d:%02d:00;%.2f;0;%.1f;0;%.2f\r\n",
                                        dateText.constData(), minute / 60, minute % 60, t, hr, dew);
            // snprintf returns the full length even when it cuts the text, so n is valid only
            // while a line fits the buffer; these take about 42 of the 96 bytes.
            text.append(line, n);
        }
        QFile file(QDir(folder).filePath(date.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".TXT")));
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
}

struct Year
{
    QTemporaryDir dir;
    QString root;
    Year()
    {
        // The path ends in a slash, and both benchmarks pass it on unchanged as RutaDataloggers.
        root = dir.filePath(QStringLiteral("Text Files")) + u'/';
        writeLogger(root + QStringLiteral("INSIDE"), QStringLiteral("A1001"), 34, 7);
        writeLogger(root + QStringLiteral("OUTSIDE"), QStringLiteral("B2002"), 22, 11);
    }
};

Year &year()
{
    // A function-local static is built on first use, so the benchmarks call year() before their
    // loops to keep the writing out of the timing. The folder lasts until the program ends.
    static Year y;
    return y;
}

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB. It is the peak since the process started, so it includes
    // writing the files and earlier benchmarks, and never goes down.
    return double(usage.ru_maxrss) / 1024.0;
}

VentanaLoggers bothChosen()
{
    VentanaLoggers v;
    // The text joins folder and serial with a hash sign; both parts must match what Year wrote.
    v.listas[0] = {true, 1, QStringLiteral("INSIDE#A1001")};
    v.listas[1] = {true, 2, QStringLiteral("OUTSIDE#B2002")};
    return v;
}
} // namespace

static void BM_ChooseBothLoggersOfAYear(benchmark::State &state)
{
    SilentPrompts prompts;
    ScopedPrompts scoped(prompts);
    Year &y = year();
    int done = 0, total = 0;
    for (auto _ : state) {
        // Window and analysis state are new in each iteration, so no choice starts with the
        // previous one's results.
        VentanaLoggers ventana = bothChosen();
        AnalisisUSB analysis;
        analysis.RutaDataloggers = y.root;
        Cmb_USB_Click(0, ventana, analysis, LoggedNumberFormat{},
                      [&](int d, int t) { done = d, total = t; });
        benchmark::DoNotOptimize(ventana);
    }
    state.counters["files_done"] = done;
    state.counters["files_total"] = total;
    state.counters["intervals"] = IntervalosInterno.NumIntervalos + IntervalosExterno.NumIntervalos;
    state.counters["peak_MiB"] = peakMiB();
    state.counters["boxes"] = prompts.boxes;
}
// Three iterations are fixed because a pass over 730 files is long; wall-clock time is reported,
// so time waiting on the disk counts too.
BENCHMARK(BM_ChooseBothLoggersOfAYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

static void BM_AnalysePowerDissipationOfAYear(benchmark::State &state)
{
    SilentPrompts prompts;
    ScopedPrompts scoped(prompts);
    ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_RESOURCES_DIR));
    Year &y = year();
    Numero_Armarios = 1;
    Armarios[0].ALTO = 2000, Armarios[0].ANCHO = 800, Armarios[0].PROFUNDO = 500;
    Armarios[0].REFERENCIA = QStringLiteral("REF");
    VentanaLoggers ventana = bothChosen();
    AnalisisUSB analysis;
    analysis.RutaDataloggers = y.root;
    // Has to run before entradas is filled below, which copies the markers and picker dates out of
    // ventana.
    Cmb_USB_Click(0, ventana, analysis, LoggedNumberFormat{});
    EntradasAnalisis entradas;
    entradas.tipoProyecto = 2;
    entradas.listas = ventana.listas;
    entradas.marcadores = ventana.marcador;
    entradas.pickers[0] = ventana.pickers[0].value;
    entradas.pickers[1] = ventana.pickers[1].value;
    entradas.modoColocacion = 0;
    int done = 0, total = 0, rows = 0;
    for (auto _ : state) {
        Workbook indoor, outdoor;
        const ResultadosAnalisis r = ejecutarAnalisis(entradas, analysis, indoor, outdoor,
                                                      [&](int d, int t) { done = d, total = t; });
        // Takes two off the row index, so a FilaIndoor of 367 is reported as 365 rows.
        rows = analysis.FilaIndoor - 2;
        benchmark::DoNotOptimize(r);
    }
    state.counters["files_done"] = done;
    state.counters["files_total"] = total;
    state.counters["rows"] = rows;
    state.counters["peak_MiB"] = peakMiB();
    state.counters["boxes"] = prompts.boxes;
}
BENCHMARK(BM_AnalysePowerDissipationOfAYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
