/*
 * Decides whether a move between wizard pages is allowed and does the work of entering the new
 * page. Validar_Pagina_y_Cambiar takes one of several routes, by the Validacion_Paginas switch,
 * the project kind and the project state, and only new projects of kind 1 get the completeness
 * checks. A refused move shows the former page again through the host, whose tab handler calls
 * back into the same function. Validacion_Paginas is the shared guard of that re-entry: "NO" lets
 * the nested call skip the checks, and it must return to "SI" afterwards.
 */
#include "thermal/page_change.h"

#include "common/input_helpers.h"
#include "common/step_errors.h"
#include "common/main_state.h"
#include "report/report_state.h"
#include "results/fixed_unit_count.h"

namespace {
bool filled(const QString &text)
{
    return !Quitar_Espacios(text).isEmpty();
}

// A power counts when its option is set and its text is neither empty nor the text "0".
bool powerGiven(bool option, const QString &text)
{
    return option && filled(text) && Quitar_Espacios(text) != QLatin1String("0");
}

// Runs a page change made by the program itself, unchecked.
void switchUnchecked(PageChangeHost &host, int page)
{
    Validacion_Paginas = QStringLiteral("NO");
    host.switchTab(page);
    Validacion_Paginas = QStringLiteral("SI");
}

void commonTail(PageChangeHost &host, int entered)
{
    host.pageHook(entered);
    if (entered == 3)
        host.layoutPowerPage();
    if (entered == 1)
        host.zoomEnclosureDrawing();
    host.setBusyCursor(false);
}

void dataloggerSteps(PageChangeHost &host, int entered, const InputPagesState &pages)
{
    // Page 1 is where enclosures are entered, so a kind 2 project without one is sent there. The
    // switch starts a nested page change that does the entry work of page 1, which is why this run
    // stops here.
    if ((entered == 5 || entered == 6) && host.projectKind() == 2 && pages.enclosureCount == 0) {
        host.errorMessage(9631);
        host.hideDataloggerArea();
        host.switchTab(1);
        return;
    }
    // The report needs an analysed recording, so the move ends on page 5; the nested run shows the
    // workspace there.
    if (entered == 6 && !host.dataloggerAnalysed()) {
        host.dataloggerMessage(9640);
        host.switchTab(5);
        return;
    }
    if (entered == 5)
        host.showDataloggerWorkspace();
    else
        host.hideDataloggerArea();
    if (entered == 6)
        host.prepareReportViewer();
    else
        host.hideReportsArea();
    host.setBusyCursor(false);
}
} // namespace

bool inputPageComplete(int page, const InputPagesState &s)
{
    switch (page) {
    case 0:
        return (s.indoor || s.outdoor) && filled(s.fld_tension) && filled(s.fld_frecuencia) && filled(s.fld_intensidad);
    case 1:
        return s.lst_modo_colocacion >= 0 && s.enclosureCount > 0;
    case 2:
        // Radiation is required outdoors only; an indoor project is complete with that field
        // blank.
        return filled(s.fld_te_max) && filled(s.fld_td_max) && filled(s.fld_td_min) && filled(s.fld_te_min)
               && filled(s.fld_h) && filled(s.fld_Humedad) && (s.indoor || (s.outdoor && filled(s.Fld_Radiacion)));
    case 3:
        return powerGiven(s.chk_conocida, s.fld_pd_conocida) || powerGiven(s.chk_desconocida, s.fld_pd_desconocida)
               || powerGiven(s.chk_desconocida2, s.fld_pd_desconocida2);
    default:
        return true;
    }
}

int firstIncompleteInputPage(const InputPagesState &state)
{
    for (int page = 0; page <= 3; ++page)
        if (!inputPageComplete(page, state))
            return page;
    return -1;
}

int incompletePageText(int failingPage)
{
    static const int texts[4] = {9630, 9631, 9632, 9633};
    // A page index outside 0..3 takes the general text, which also keeps the array access in
    // range.
    return failingPage >= 0 && failingPage <= 3 ? texts[failingPage] : 76;
}

void clearReportPresentFlags()
{
    Informe_Climatizadores = 0;
    Informe_Intercambiador_Agua = 0;
    Informe_Intercambiador_Aire = 0;
    Informe_Resistencias = 0;
    Informe_Ventiladores = 0;
}

void Validar_Pagina_y_Cambiar(PageChangeHost &host, int left, int entered)
{
    // Each step reports its own failure and the next one runs.
    auto step = [&host](auto &&action) {
        runGuarded(action, [&host](const Failure &failure) { host.reportFailure(failure); });
    };
    host.setBusyCursor(true);
    // This is the nested call made while a refused move is put back. Checking again here could
    // refuse the way back as well, so only the entry work is done.
    if (Validacion_Paginas == QLatin1String("NO")) {
        step([&] { commonTail(host, entered); });
        return;
    }
    // If reading the controls fails, the defaults remain, and with them input pages 0 to 3 count
    // as incomplete.
    InputPagesState pages;
    step([&] { pages = host.inputPages(); });
    if (host.projectKind() != 1) {
        step([&] { dataloggerSteps(host, entered, pages); });
        return;
    }
    if (host.estat() != QLatin1String("NOU")) {
        step([&] { commonTail(host, entered); });
        return;
    }

    bool incomplete = false;
    int failingPage = -1;
    // Going back is not checked. Going forward from an input page tests that page alone, so its
    // own message can be shown; from page 4 on, all four are tested.
    if (entered > left) {
        if (left <= 3) {
            incomplete = !inputPageComplete(left, pages);
            if (incomplete)
                failingPage = left;
        } else {
            incomplete = firstIncompleteInputPage(pages) >= 0;
        }
    }
    // Pages from 4 on need every input page, so this overrides the result above. Moving from 1 to
    // 5 with page 2 unfinished is refused with failingPage still -1, which gives the general text
    // 76.
    if (entered >= 4)
        incomplete = firstIncompleteInputPage(pages) >= 0;

    bool refused = false;
    if (incomplete) {
        refused = true;
        step([&] {
            Validacion_Paginas = QStringLiteral("NO");
            host.switchTab(left);
        });
        step([&] { host.errorMessage(incompletePageText(failingPage)); });
        // Stands outside the steps, so the checks are switched on again even after a reported
        // failure.
        Validacion_Paginas = QStringLiteral("SI");
    } else if (entered == 5) {
        // If the boxes cannot be read, they all stay unticked and disabled, which leads to the
        // branch without an enabled family.
        std::array<FamilyBoxState, 5> boxes{};
        step([&] { boxes = host.familyBoxes(); });
        bool anyTicked = false, anyEnabled = false;
        for (const FamilyBoxState &box : boxes) {
            anyTicked = anyTicked || box.ticked;
            anyEnabled = anyEnabled || box.enabled;
        }
        if (!anyTicked) {
            // Refused: the page left is shown again, and the page-5 entry work does not run
            // behind it.
            refused = true;
            step([&] {
                Validacion_Paginas = QStringLiteral("NO");
                host.switchTab(left);
            });
            // With no family enabled there is nothing to tick, so the calculation runs after the
            // report flags are cleared. Otherwise a message is enough, because a choice is still
            // open.
            if (!anyEnabled) {
                clearReportPresentFlags();
                step([&] { host.calculationRun(); });
            } else {
                step([&] { host.errorMessage(77); });
            }
            Validacion_Paginas = QStringLiteral("SI");
        }
    }

    // Also reached by a refused move between input pages, so the flags are cleared there too.
    if (entered <= 3) {
        clearReportPresentFlags();
    } else if (!incomplete && entered == 4) {
        // A tab switch made during this work passes unchecked.
        Validacion_Paginas = QStringLiteral("NO");
        step([&] { host.possibleSolutions(); });
        Validacion_Paginas = QStringLiteral("SI");
    } else if (!refused && entered == 5) {
        // Back from the reports page the unit count fixed in the results window stays.
        if (left != 6)
            Numero_Climatizadores_Fijado = 0;
        step([&] { host.calculationRun(); });
        step([&] { host.showResults(); });
        Validacion_Paginas = QStringLiteral("SI");
    } else if (!incomplete && entered == 6) {
        // Coming from page 4 skips the results page, so its calculation is done here, with the
        // fixed unit count reset first. From page 5 it already ran on entry.
        if (left == 4) {
            Numero_Climatizadores_Fijado = 0;
            step([&] { host.calculationRun(); });
        }
        Validacion_Paginas = QStringLiteral("NO");
        step([&] { host.prepareReportViewer(); });
        Validacion_Paginas = QStringLiteral("SI");
    }
    // Runs for refused moves as well, and takes off the busy cursor set at the start.
    step([&] { commonTail(host, entered); });
}
