/*
 * Opens the data-logger window from either button, adjusting the project's kind and dialog flag
 * around it. A loaded window is unloaded first, then the project is tested, and only then is the
 * dialog shown. Failures go to an error box.
 */
#include "inputs/datalogger_entry.h"

#include "common/error_box.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"

namespace Inputs {

void Pb_Usb_Click(int Index, DataloggerWindow &window, qint32 &tipoProyecto, qint16 numeroArmarios,
                  qint16 &usbModoDialogo)
{
    const QString procedure = QStringLiteral("Pb_Usb_Click");
    auto report = [&procedure](const Failure &failure) { showErrorBox(procedure, failure); };
    runGuarded([&] { window.unloadIfLoaded(); }, report);
    usbModoDialogo = 0;

    // Button 1 works only for kind 1. Button 0 opens for other kinds too, but kind 2 then needs an
    // enclosure.
    const bool needsEnclosure = Index == 1 ? tipoProyecto == 1 : tipoProyecto == 2;
    if (Index == 1 && tipoProyecto != 1)
        return;
    if (needsEnclosure && numeroArmarios == 0) {
        runGuarded([] { Prompts::instance().message(Texts::require(9631), Cargar_Texto(62)); }, report);
        return;
    }
    const qint32 kindBefore = tipoProyecto;
    // From button 1 the dialog sees kind 2; kindBefore brings back 1 afterwards.
    if (Index == 1)
        tipoProyecto = 2;
    usbModoDialogo = -1;
    runGuarded([&] { window.showModal(); }, report);
    usbModoDialogo = 0;
    tipoProyecto = kindBefore;
}

} // namespace Inputs
