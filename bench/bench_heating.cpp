// The heater search for 20 kW of ultrathin heaters at 230 V on the shipped catalogue: one read
// of the qualifying heaters and the count found in memory.
#include "common/catalogue.h"
#include "selection/heating/heater_selection.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_HeaterSelection20kW(benchmark::State &state)
{
    const QString path = QStringLiteral(VETRISOL_CATALOGUE_FILE);
    for (auto _ : state) {
        Catalogue catalogue(path);
        const CatalogueResult heaters = qualifyingHeaters(catalogue, 230, 4);
        benchmark::DoNotOptimize(chooseHeaters(heaters, 20000));
    }
}
BENCHMARK(BM_HeaterSelection20kW)->Unit(benchmark::kMillisecond);

} // namespace
