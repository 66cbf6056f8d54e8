/*
 * Returns the project to an empty new one through a fixed sequence of small steps: some set the
 * project's own values here, the others are handed to the ProjectPagesHost as a NewProjectStep.
 * Each such step has its own catch, so a failure costs the rest of that step and shows a message,
 * and the sequence goes on. Later steps build on earlier ones, so the order must be kept.
 * Proyecto_Abrir runs the whole reset before it reads a file, which makes these values the ones an
 * opened file starts from.
 */
#include "project/project_reset_window.h"

#include "common/error_box.h"
#include "common/mouse_pointer_widget.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "datalogger/workspace/proyecto_usb.h"
#include "power/equipment_list.h"
#include "project/enclosure_basket.h"
#include "project/project_pages_host.h"
#include "project/project_state.h"
#include "report/report_state.h"

namespace {
// A failing step shows the failure's text alone and the reset goes on.
void step(const std::function<void()> &action)
{
    try {
        action();
    } catch (...) {
        // Asked for inside the handler, while the exception is still the current one.
        const Failure failure = currentFailure();
        Prompts::instance().message(failure.description(), QString(), Prompts::Icon::Critical,
                                    Prompts::Buttons::Ok);
    }
}
} // namespace

void Inicializar_Proyecto_Nuevo()
{
    // Without pages nothing at all is reset, not even the plain values further down.
    ProjectPagesHost *w = projectPagesHost();
    if (!w || !w->hasPages())
        return;
    // Wraps one page step in its own catch. The index picks the part of a step that is run several
    // times, such as a list or a family; other steps leave it at 0.
    const auto pages = [w](NewProjectStep part, int index = 0) {
        step([=] { w->resetPages(part, index); });
    };
    using S = NewProjectStep;

    // A window already on show gets the busy pointer at once, a new one when it appears. The
    // numbers at the line ends name the steps and not their running order: 16 runs before 15, and
    // 18 and 40 do not occur.
    w->whenShown([] { setBusyPointer(); });                                                 // 1
    step([] { Numero_Equipos = 1; });                                                       // 2
    pages(S::ClearProjectFields);                                                           // 3
    pages(S::ProjectDate);                                                                  // 4
    pages(S::LengthUnits);                                                                  // 5
    pages(S::ProjectTypeOff);                                                               // 6
    pages(S::InstallationArea);                                                             // 7
    pages(S::Voltages);                                                                     // 8
    pages(S::SupplyFields);                                                                 // 9
    pages(S::Frequencies);                                                                  // 10
    pages(S::Current);                                                                      // 11
    pages(S::CompanyLogo);                                                                  // 12
    pages(S::FrameCaptions);                                                                // 13
    pages(S::HideLogo);                                                                     // 14
    // The window is shown before the pages that are not on show are filled and the catalogue
    // is read for them.
    step([&] { w->showWindow(); });                                                         // 16
    // The work kept for the first show is done now, so that it is finished before the catalogue
    // steps below.
    w->runWorkAfterShow();
    pages(S::CatalogueTree);                                                                // 15
    // Needs the tree filled by the step before it.
    pages(S::FirstEnclosure);                                                               // 17
    pages(S::LengthUnitOfEdition);                                                          // 19
    pages(S::SpecialSizeFrame);                                                             // 20
    // Has to precede Materials, or it would empty the lists just filled.
    pages(S::ClearMaterialAndSize);                                                         // 21
    pages(S::Materials);                                                                    // 22
    // 0 means that no coefficient was typed, so the last project's special enclosure leaves
    // nothing behind.
    step([] { K_Usuario = 0; });                                                            // 23
    pages(S::Positions);                                                                    // 24
    // Each list is a step of its own: if list 0 fails, list 1 is still set.
    for (int list = 0; list < 2; ++list)                                                    // 25
        pages(S::FirstColour, list);
    step([] { VaciarCestaDeLaCompraArmarios(); });                                          // 26
    pages(S::ClearDrawing);                                                                 // 27
    step([] { USB_ModoDialogo = 0; });                                                      // 28
    pages(S::TemperatureScales);                                                            // 29
    pages(S::TemperatureOptions);                                                           // 30
    pages(S::Temperatures);                                                                 // 31
    pages(S::Height);                                                                       // 32
    // Idioma 6 is the USA edition. This follows the temperature steps because it replaces what
    // they set: water at 20 °C becomes 68 °F (20 × 9 / 5 + 32).
    if (Idioma == 6)                                                                        // 33
        pages(S::UnitedStatesUnits);
    pages(S::Humidity);                                                                     // 34
    pages(S::Radiation);                                                                    // 35
    pages(S::PowerOptions);                                                                 // 36
    pages(S::ClearPowers);                                                                  // 37
    step([] {                                                                               // 38
        Te_Medida = 0;
        Ti_Medida = 0;
    });
    // The measured temperatures of the last project must not give this one its power.
    pages(S::ClearMeasured);
    pages(S::EquipmentTree);                                                                // 39
    pages(S::PowerFrames);                                                                  // 41
    pages(S::Simultaneity);                                                                 // 42
    pages(S::ClearEquipment);                                                               // 43
    pages(S::PowerUnits);                                                                   // 44
    pages(S::SafetyMargins);                                                                // 45
    pages(S::SolutionFrames);                                                               // 46
    pages(S::ControlButtons);                                                               // 47
    pages(S::ControlDevice);                                                                // 48
    // Five separate steps, one for each family, so a failure at one box leaves the others to be
    // cleared.
    for (int family = 1; family <= 5; ++family)                                             // 49
        pages(S::FamilyOff, family);
    // Calls resetPages directly and not through pages(), so both lines form one step: if the
    // colour fails, the caption is not cleared.
    step([&] {                                                                              // 50
        w->resetPages(S::ShownColour, 0);
        Texto_Ubicacion.clear();
    });
    // Forgets what the last file left to be written back, its family and its unlisted colours,
    // which would otherwise end up in the new project's file. This follows the clearing of the
    // family boxes. Fichero_Proyecto is not set here: Proyecto_Abrir loads that path right after
    // the reset.
    step([] {                                                                               // 51
        Tipo_Proyecto = 1;
        Aparato_Leido = 0;
        Colores_Sin_Lista = {};
    });
    // Must follow the step above, which sets the type to 1; otherwise the object would be made for
    // the last project's type.
    step([] { ProyectoUSB = newProyectoUSB(Tipo_Proyecto); });                              // 52
    step([] {                                                                               // 53
        Informe_Ventiladores = 0;
        Informe_Climatizadores = 0;
        Informe_Intercambiador_Agua = 0;
        Informe_Intercambiador_Aire = 0;
        Informe_Resistencias = 0;
        Informe_Datalogger = 0;
    });
}
