// The mounting fit on a suite of 10 enclosures of the sample catalogue, and the search of larger
// enclosures over its 34-row subfamily 3010 with a stand-in selection.
#include "common/catalogue.h"
#include "results/measurements.h"
#include "results/mounting_fit.h"
#include "results/possible_solutions.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <vector>

namespace {

const QString catalogue = QStringLiteral(VETRISOL_CATALOGUE_FILE);

// The program keeps its catalogue connection for the run only with an application object.
void application()
{
    static int argc = 1;
    static char name[] = "bench_mounting_fit";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

Armario sampleEnclosure()
{
    Armario a;
    a.REFERENCIA = QStringLiteral("SF180.060.040");
    a.ALTO = 1800;
    a.ANCHO = 600;
    a.PROFUNDO = 400;
    a.ARMARIOS_CORRECTION = QStringLiteral("SF");
    return a;
}

void fitOnSuite(benchmark::State &state)
{
    application();
    // Two sizes in turn, so that every enclosure reads its own weight row.
    std::vector<Armario> set(10, sampleEnclosure());
    for (std::size_t i = 1; i < set.size(); i += 2) {
        set[i].REFERENCIA = QStringLiteral("SF180.060.050");
        set[i].PROFUNDO = 500;
    }
    MountingFitServices services;
    services.cataloguePath = catalogue;
    services.admitsFanbox = [](qint16, std::span<const Armario>) { return qint16(0); };
    const MountingUnit unit{700, 350, 600, 300, 35};
    for (auto _ : state) {
        const MountingTotals t = CalculosSiEntraPorMedidas(0, QStringLiteral("CLIMATIZADOR"), QStringLiteral("M"),
                                                           QStringLiteral("LATERAL"), unit, 10, set, 0, services);
        benchmark::DoNotOptimize(t.Unidades_Total);
    }
}
BENCHMARK(fitOnSuite)->Unit(benchmark::kMillisecond);

// A stand-in selection that takes every candidate.
class FittingRerun : public SelectionRerun
{
public:
    qint16 rerun(const QString &, const SelectionInputs &, qint16, std::span<Armario> set) override
    {
        set[0].Unidades_Puerta = 1;
        return -1;
    }
};

class NoPower : public RequiredPower
{
public:
    void compute(const SelectionInputs &, qint16, std::span<Armario>) override {}
};

void largerEnclosureSearch(benchmark::State &state)
{
    application();
    std::vector<Armario> set{sampleEnclosure()};
    MeasurementsPanelArgs args;
    args.Tipo_Equipo = QStringLiteral("INTERCAMBIADORES_AIRE");
    args.Numero_Armarios = 1;
    args.Armarios = set;
    FittingRerun rerun;
    NoPower power;
    for (auto _ : state) {
        const Proposals p = possibleSolutions(args, rerun, power, catalogue);
        benchmark::DoNotOptimize(p.enclosures.size());
    }
}
BENCHMARK(largerEnclosureSearch)->Unit(benchmark::kMillisecond);

} // namespace
