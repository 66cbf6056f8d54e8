// A reporting air-conditioner call on the sample catalogue whose alternatives re-run the
// selection silently 40 times (fixed counts and larger enclosures), as on a wide suite.
#define VETRISOL_FIXTURES_DIR ""
#include "../tests/common/catalogue_fixture.h"

#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "report/report_pages.h"
#include "selection/cooling/air_conditioner_host.h"
#include "selection/cooling/air_conditioner_selection.h"
#include "selection/cooling/air_conditioner_window.h"
#include "selection/cooling/air_to_air_selection.h"
#include "selection/cooling/air_to_water_selection.h"
#include "thermal/calculation_results.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Times a reporting cooling selection together with the forty silent runs that its alternatives
// start, for air conditioners, air-to-water and air-to-air units. A benchmark builds a
// CatalogueBench, wraps the selection in a lambda named call, and stores in the host a second
// lambda that repeats call with the silent flag set. When the selection asks the host for
// alternatives, the host runs that lambda on the spot, so the nested runs fall inside the timed
// call. The runs share the global Potencia_A_Evacuar, the enclosure array, the host and the
// window, so the loop puts the power back before each reporting call.
class BenchWindow : public AirConditionerWindow
{
public:
    QHash<QString, QString> texts;
    void setCaption(const QString &, const QString &) override {}
    QString text(const QString &b) const override { return texts.value(b); }
    void setText(const QString &b, const QString &t) override { texts[b] = t; }
    void setShown(const QString &, bool) override {}
    void addToolTip(const QString &, const QString &) override {}
    void selectTab(int) override {}
    Drawing *drawing() override { return nullptr; }
};

// Stands in for the program around the selection: fit answers with the same counts whatever the
// sizes, so no real fitting work enters the timing, and alternatives hands control to rerun.
class BenchHost : public AirConditionerHost
{
public:
    // Must be filled before a selection asks for alternatives, because calling an empty
    // std::function throws.
    std::function<void()> rerun;
    // Read back through fixedCountFlag and userCount; the air-conditioner benchmark changes both
    // between silent runs to ask for a set number of units.
    qint16 fijado = 0;
    qint32 usuario = -1;
    FitCounts fit(qint16, const QString &, const QString &, const QString &, double, double, double, double, double,
                  qint16, std::span<Armario>) override
    {
        return FitCounts{0, 0, 1, 1, 1, 1};
    }
    void alternatives(const AlternativesRequest &) override { rerun(); }
    void backToSolutionPage() override {}
    qint16 fixedCountFlag() const override { return fijado; }
    qint32 userCount() const override { return usuario; }
    void setUserCount(qint32 c) override { usuario = c; }
};

// One benchmark's surroundings: the application, the Spanish table, a program folder with a
// catalogue of one sample table, scripted prompts; the folder and connections released after.
struct CatalogueBench
{
    // The body runs after the members exist, so the application and the temporary folder are ready
    // when the catalogue is built from the one SQL file named by the caller.
    explicit CatalogueBench(const char *sqlFile)
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv"));
        ProgramPaths::setProgramFolder(dir.path());
        path = dir.filePath(QStringLiteral("VETRISOL6.sqlite"));
        CatalogueFixture::build(path, {QStringLiteral(VETRISOL_RESOURCES_DIR "/catalogue/") + QLatin1String(sqlFile)});
    }
    ~CatalogueBench()
    {
        // Connections are let go here because the destructor body runs before the members are
        // destroyed, and thus before dir deletes the catalogue file.
        Catalogue::releaseConnections();
        ProgramPaths::setProgramFolder(QString());
    }
    // Declaration order matters from here down: app keeps references to argc and argv, so they
    // come first and are destroyed after it, and scope refers to prompts in the same way.
    int argc = 1;
    // Thirteen letters and the closing null fill the 14 bytes exactly; a longer name needs a
    // larger array.
    char name[14] = "bench_cooling";
    char *argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    const QTemporaryDir dir;
    QString path;
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
};

// A suite of ten enclosures 600 mm wide and deep.
void tenEnclosures(Armario *armarios)
{
    for (int i = 0; i < 10; ++i) {
        armarios[i].ANCHO = 600;
        armarios[i].PROFUNDO = 600;
    }
}

// The forty silent runs are 1 at 400 V, 29 with a fixed count of 2 to 30 units, and 10 at rising
// power.
void reportingCallWithFortySilentReruns(benchmark::State &state)
{
    const CatalogueBench bench("40_climatizacion.sql");
    const QString &path = bench.path;

    AirConditionerChoices options;
    options.chk_climatizacion = true;
    options.cataloguePath = path;
    Armario armarios[MaxArmarios];
    tenEnclosures(armarios);
    BenchHost host;
    BenchWindow window;
    // The position, counts and texts are fresh locals in each call, so one run's changes to them
    // cannot reach the next. The enclosures, host and window are captured by reference and do
    // carry over.
    const auto call = [&](qint16 salida, qint16 silent, QString tension) {
        qint16 position = 0, segundo = salida, numero = 10;
        QString ti = QStringLiteral("35"), te = QStringLiteral("40"), a = QStringLiteral("10"),
                b = QStringLiteral("5"), r = QStringLiteral("0");
        // The span covers the whole array, while numero limits the suite to the ten enclosures
        // that were given a size.
        return runAirConditionerSelection(position, ti, te, a, b, tension, r, salida, segundo, numero,
                                          std::span<Armario>(armarios, MaxArmarios), silent, options, host, &window,
                                          reportGrids());
    };
    host.rerun = [&] {
        call(0, -1, QStringLiteral("400"));
        // Turns the fixed count on for the loop below, which sets the number of units before each
        // run; it goes back to 0 before the power steps.
        host.fijado = -1;
        for (int units = 2; units <= 30; ++units) {
            host.usuario = units;
            call(0, -1, QStringLiteral("230"));
        }
        host.fijado = 0;
        for (int i = 0; i < 10; ++i) {
            // Steps from 3000 to 3900 in hundreds.
            Potencia_A_Evacuar = 3000 + 100 * i;
            call(0, -1, QStringLiteral("230"));
        }
    };
    for (auto _ : state) {
        // The last silent run leaves the power at 3900, so without this line later iterations
        // would start from another load than the first.
        Potencia_A_Evacuar = 3500;
        benchmark::DoNotOptimize(call(-1, 0, QStringLiteral("230")).result);
    }
}
// A reporting air-to-water call whose alternatives re-run it silently 40 times: at 400 V and
// on larger enclosures.
void airToWaterReportingCallWithFortySilentReruns(benchmark::State &state)
{
    const CatalogueBench bench("41_intercambiadores_agua.sql");
    const QString &path = bench.path;

    AirToWaterChoices options;
    options.chk_inter_agua = true;
    options.Caudal_Agua = 300;
    options.cataloguePath = path;
    Armario armarios[MaxArmarios];
    tenEnclosures(armarios);
    BenchHost host;
    BenchWindow window;
    const auto call = [&](qint16 salida, qint16 silent, QString tension) {
        qint16 position = 0, segundo = salida, numero = 10;
        QString ti = QStringLiteral("35"), te = QStringLiteral("40"), a = QStringLiteral("10"),
                b = QStringLiteral("5"), r = QStringLiteral("0");
        return runAirToWaterSelection(position, ti, te, a, b, tension, r, salida, segundo, numero,
                                      std::span<Armario>(armarios, MaxArmarios), silent, options, host, &window,
                                      reportGrids());
    };
    // Twenty runs repeat the same inputs at 400 V, then twenty at 230 V raise the power from 3000
    // to 4900.
    host.rerun = [&] {
        for (int i = 0; i < 20; ++i)
            call(0, -1, QStringLiteral("400"));
        for (int i = 0; i < 20; ++i) {
            Potencia_A_Evacuar = 3000 + 100 * i;
            call(0, -1, QStringLiteral("230"));
        }
    };
    for (auto _ : state) {
        // Undoes the 4900 left by the silent runs.
        Potencia_A_Evacuar = 3500;
        benchmark::DoNotOptimize(call(-1, 0, QStringLiteral("230")).result);
    }
}
// A reporting air-to-air call whose alternatives re-run it silently 40 times on larger enclosures.
void airToAirReportingCallWithFortySilentReruns(benchmark::State &state)
{
    const CatalogueBench bench("42_intercambiadores_aire.sql");
    const QString &path = bench.path;

    AirConditionerChoices options;
    options.chk_inter_aire = true;
    options.cataloguePath = path;
    Armario armarios[MaxArmarios];
    tenEnclosures(armarios);
    BenchHost host;
    BenchWindow window;
    // The voltage is fixed at 230 inside the lambda, and te is 25, below the 35 of ti, where the
    // other two benchmarks use 40.
    const auto call = [&](qint16 salida, qint16 silent) {
        qint16 position = 0, segundo = salida, numero = 10;
        QString ti = QStringLiteral("35"), te = QStringLiteral("25"), a = QStringLiteral("10"),
                b = QStringLiteral("5"), v = QStringLiteral("230"), r = QStringLiteral("0");
        return runAirToAirSelection(position, ti, te, a, b, v, r, salida, segundo, numero,
                                    std::span<Armario>(armarios, MaxArmarios), silent, options, host, &window,
                                    reportGrids());
    };
    host.rerun = [&] {
        for (int i = 0; i < 40; ++i) {
            // Runs from 300 to 2250 over the forty steps.
            Potencia_A_Evacuar = 300 + 50 * i;
            call(0, -1);
        }
    };
    for (auto _ : state) {
        Potencia_A_Evacuar = 800;
        // Texts written in the previous iteration are dropped, so each reporting call meets an
        // empty window.
        window.texts.clear();
        benchmark::DoNotOptimize(call(-1, 0).result);
    }
}
} // namespace

BENCHMARK(reportingCallWithFortySilentReruns)->Unit(benchmark::kMillisecond);
BENCHMARK(airToWaterReportingCallWithFortySilentReruns)->Unit(benchmark::kMillisecond);
BENCHMARK(airToAirReportingCallWithFortySilentReruns)->Unit(benchmark::kMillisecond);
