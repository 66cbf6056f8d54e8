/*
 * Drives a whole calculation through the host: the balance, the drawing, the ticked families and
 * the closing rows. Steps are guarded singly, so a failed one is reported and the run goes on. The
 * families share one argument object, passed by reference, so a change made by one reaches the
 * next.
 */
#include "thermal/calculation_run.h"

#include "common/step_errors.h"
#include "common/main_state.h"
#include "thermal/page_change.h"

void Calculos_Totales(CalculationRunHost &host)
{
    auto step = [&host](auto &&action) {
        runGuarded(action, [&host](const Failure &failure) { host.reportFailure(failure); });
    };
    host.setBusyCursor(true);
    step([&] { host.initialCalculations(); });
    step([&] {
        // The panels' own calculations touch the balance's values: it is done again after them.
        if (host.refreshFamilyPanels())
            host.initialCalculations();
    });
    step([&] { host.drawEnclosureSet(); });

    // The report holds the pages of this run only: each selection sets its own flag again.
    clearReportPresentFlags();

    // The ticks start as false, so if reading them fails no family is selected.
    std::array<bool, 5> ticks{};
    FamilyArguments args;
    step([&] {
        ticks = host.familyTicks();
        args = host.familyArguments();
    });
    auto ticked = [&ticks](int family) { return ticks[family - 1]; };
    if (ticked(3))
        step([&] { host.selectAirToAir(args); });
    if (ticked(4))
        step([&] { host.selectAirToWater(args); });
    if (ticked(2))
        step([&] { host.selectAirConditioners(args); });
    if (ticked(1)) {
        // If the check fails this stays false and the ordinary fans are selected.
        bool fanBox = false;
        step([&] { fanBox = host.admitsFanBox(); });
        if (!fanBox) {
            step([&] { host.selectFans(args); });
        } else if (host.fanBoxArchitecture() != 0) {
            step([&] { host.selectFanBox(args); });
        } else {
            step([&] { host.noArchitectureMessage(); });
            step([&] { host.switchTab(4); });
            Validacion_Paginas = QStringLiteral("SI");
            return;
        }
    }
    if (ticked(5))
        step([&] { host.selectHeaters(args); });
    // The closing rows come after the selections because they depend on what those left in the
    // report state.
    step([&] { host.closingRows(); });
    if (host.powerFromEquipmentList())
        step([&] { host.saveEquipmentList(); });
    Validacion_Paginas = QStringLiteral("SI");
    host.setBusyCursor(false);
}
