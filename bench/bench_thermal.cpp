// The thermal balance of a 10-enclosure outdoor suite, as a calculation run computes it.
#include "common/texts.h"
#include "thermal/calculation_results.h"
#include "thermal/dissipated_power.h"
#include "thermal/outdoor_model.h"
#include "thermal/wall_exchange.h"

#include <benchmark/benchmark.h>
#include <array>

namespace {
std::array<Armario, MaxArmarios> suite()
{
    std::array<Armario, MaxArmarios> set{};
    for (int i = 0; i < 10; ++i) {
        set[i].REFERENCIA = QStringLiteral("AE%1").arg(i);
        set[i].MATERIAL = QStringLiteral("CHAPA ACERO");
        set[i].ALTO = 2000;
        set[i].ANCHO = 800;
        set[i].PROFUNDO = 600;
    }
    return set;
}

void loadTexts()
{
    Texts::clear();
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv"));
}

void wholeBalanceOfATenEnclosureSuite(benchmark::State &state)
{
    loadTexts();
    const auto set = suite();
    const DissipatedPowerInputs power{true, false, false, QStringLiteral("2500"), {}, {}};
    const OutdoorModelContext context{0, 0.6, false, false};
    const QString teMax = QStringLiteral("35"), tdMax = QStringLiteral("35");
    for (auto _ : state) {
        Calculo_Potencia_Autoconveccion(tdMax, teMax, 1, 10, set, 0);
        Calculo_Potencia_Disipada(power);
        Calcular_Temperatura_Interior_Exterior(1, 35, 35, Potencia_Disipada, 1000, true, 10, set,
                                               Potencia_A_Evacuar, context);
        benchmark::DoNotOptimize(Potencia_A_Evacuar);
    }
}
BENCHMARK(wholeBalanceOfATenEnclosureSuite);

void outdoorModelOfOneEnclosure(benchmark::State &state)
{
    loadTexts();
    const auto set = suite();
    const OutdoorModelContext context{0, 0.6, false, false};
    for (auto _ : state) {
        const InsideTemperature r = insideTemperature(0, 35, 35, 500, 1000, true, 1, set, context);
        benchmark::DoNotOptimize(r.Ti);
    }
}
BENCHMARK(outdoorModelOfOneEnclosure);
} // namespace
