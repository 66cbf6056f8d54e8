/*
 * Gets k and S in two separately guarded steps, each reporting its own failure through the same
 * message box. The surface step leaves its result in a global, which is read last.
 */
#include "datalogger/import/enclosure_constants.h"

#include "common/error_box.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "project/project_state.h"
#include "thermal/calculation_results.h"
#include "thermal/effective_surface.h"
#include "thermal/heat_transfer.h"

namespace {
void report(const Failure &failure)
{
    Prompts::instance().message(Cargar_Texto(1036).toUpper() + QStringLiteral("\r\n") + failure.description(),
                                QString(), Prompts::Icon::Critical);
}
} // namespace

void CalcularCoeficienteSuperficie(qint16 modo, double &k, double &S)
{
    const std::span<const Armario> set(Armarios.data(), Armarios.size());
    runGuarded([&] {
        if (Numero_Armarios != 0) {
            // Cleared first, so a total from an earlier calculation is not left behind if the step
            // fails.
            Superficie_Efectiva_Total = 0;
            Calculo_Superficie_Informe(modo, Numero_Armarios, set);
        }
    }, report);
    runGuarded([&] { k = heatTransferCoefficient(Numero_Armarios, set, K_Usuario); }, report);
    S = Superficie_Efectiva_Total;
}
