// A fan selection for 30 000 m³/h on the shipped catalogue, the query included; the fan-box
// sizing of a suite of ten heavy-duty enclosures, its catalogue reads included.
#include "common/catalogue.h"
#include "selection/ventilation/fan_box_sizing.h"
#include "selection/ventilation/fan_selection.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {
// The catalogue of build/bin.
QString builtCatalogue()
{
    return catalogueFileIn(QDir(QStringLiteral(VETRISOL_BENCH_DIR "/../bin")).absolutePath());
}

void fanSelectionForThirtyThousand(benchmark::State &state)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    const Catalogue catalogue(builtCatalogue());
    if (!catalogue.isOpen()) {
        state.SkipWithError("no catalogue in build/bin");
        return;
    }
    FanChoiceInputs in;
    in.airflow = 30000;
    in.frequency = QStringLiteral("50");
    in.voltage = QStringLiteral("230");
    in.filterKind = 0;
    for (auto _ : state) {
        auto chosen = chooseFans(catalogue, in);
        benchmark::DoNotOptimize(chosen);
    }
    Catalogue::releaseConnections();
}
BENCHMARK(fanSelectionForThirtyThousand)->Unit(benchmark::kMillisecond);

void fanBoxSizingOfTenEnclosures(benchmark::State &state)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    const Catalogue catalogue(builtCatalogue());
    if (!catalogue.isOpen()) {
        state.SkipWithError("no catalogue in build/bin");
        return;
    }
    QStringList references;
    for (int k = 0; k < 10; ++k)
        references.append(k % 2 ? QStringLiteral("ZHA200.080.060") : QStringLiteral("ZHA200.100.060"));
    for (auto _ : state) {
        const FanBoxAirflows airflows = readFanBoxAirflows(catalogue);
        const FanBoxSizing sizing = sizeFanBoxes(readFanBoxEnclosures(catalogue, references), 0, 5000, airflows);
        benchmark::DoNotOptimize(sizing);
    }
    Catalogue::releaseConnections();
}
BENCHMARK(fanBoxSizingOfTenEnclosures)->Unit(benchmark::kMillisecond);
} // namespace
