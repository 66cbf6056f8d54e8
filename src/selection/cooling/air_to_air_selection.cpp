/*
 * Picks an air-to-air exchanger for the heat to be removed and reports the choice. The heat
 * divided by the difference of the two maximum temperatures gives the specific output needed; up
 * to four catalogue rows get their own output at that same difference, and the unit-count search
 * settles on one slot. The host then tells how many units fit, the alternatives are called when
 * silencioso is 0, and sheet and window are written when salida is -1. A call that ends early
 * returns 0. The heat comes from the shared Potencia_A_Evacuar, so this call keeps its own copy.
 */
#include "selection/cooling/air_to_air_selection.h"

#include "common/catalogue.h"
#include "common/error_box.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "enclosure/enclosure_drawing.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "selection/cooling/air_conditioner_host.h"
#include "selection/cooling/air_conditioner_window.h"
#include "selection/cooling/air_to_air_output.h"
#include "selection/cooling/cooling_call.h"
#include "thermal/calculation_results.h"
#include "thermal/calculation_run.h"

#include <cmath>

namespace {
const QString procedure = QStringLiteral("Calculo_Intercambiadores_Aire_Aire");
const QString table = QStringLiteral("INTERCAMBIADORES_AIRE");
const QString lateralWord = QStringLiteral("LATERAL");

// No model can remove the power: back to the solution page with message 462; silently nothing.
// A reporting call leaves its page out of the report.
void refuseNoExchanger(AirConditionerHost &host, qint16 salida, qint16 silencioso)
{
    // The two flags are tested separately: a silent reporting call shows nothing here but still
    // clears its report page below.
    if (silencioso != -1) {
        host.backToSolutionPage();
        runStep(procedure, [] {
            Prompts::instance().message(Cargar_Texto(462), programTitle, Prompts::Icon::Information);
        });
    }
    if (salida == -1)
        Informe_Intercambiador_Aire = 0;
}

// The closing steps of every call that chose a model.
void closingSteps(AirConditionerWindow *w, ReportGrids &grids)
{
    // The window may be null, and each action is its own step, so a failure in one does not keep
    // the next from running.
    runStep(procedure, [&] {
        if (w)
            w->selectTab(2);
    });
    runStep(procedure, [&] {
        grids.fpSpread4.sheet().setActiveCell(1, 1);
        grids.fpSpread4.setSetting(GridSetting::PageFilled, 1);
    });
    runStep(procedure, [&] {
        if (w)
            w->setShown(QStringLiteral("Pb_NumeroClimatizadores"), false);
    });
    runStep(procedure, [&] {
        if (w)
            for (int i = 0; i <= 4; ++i)
                w->setShown(QStringLiteral("Pb_CalculoVoltaje(%1)").arg(i), false);
    });
}
} // namespace

CatalogueConditions airToAirConditions()
{
    // Sorting by rowid as well settles ties in RENDIMIENTO, so the rows kept under the candidate
    // limit, and the slot that wins an equal search, do not vary between runs.
    return CatalogueConditions{QStringLiteral("WHERE BORRADO=? ORDER BY RENDIMIENTO, rowid"),
                               QVariantList{QStringLiteral("N")}};
}

AirToAirRows readAirToAirCandidates(const CatalogueResult &rows)
{
    AirToAirRows out;
    for (const CatalogueRow &row : rows) {
        // The limit counts rows kept, not rows read: if rows 1 and 3 are unusable, rows 2, 4, 5
        // and 6 are taken. Rows after the fourth kept one are not examined and add no problems.
        if (out.equipos.size() >= MaxCandidatosAire)
            break;
        CandidateColumns columns(row, out.problems);
        Datos_Equipo e;
        columns.sizesAndMounting(e);
        columns.required("m_50", e.m);
        columns.required("n_50", e.n);
        columns.required("Peso", e.Peso);
        // The nominal figure, which the query also sorts by. Potencia_Calculada does not come from
        // it but from m_50 and n_50, once the temperatures are known.
        e.Potencia = columns.optional("Rendimiento");
        e.Modelo = columns.model();
        e.Ruido = columns.optionalWhole("Ruido");
        e.Tension = columns.optional("Voltaje");
        e.IP = row.text(QStringLiteral("IP"));
        // Leaving before either list grows keeps equipos and lookups parallel, so one index serves
        // both. The row's problems are already noted by then.
        if (!columns.usable())
            continue;
        AirToAirLookups l;
        l.MODELO_DIBUJO = row.text(QStringLiteral("MODELO_DIBUJO"));
        l.CONSUMO = columns.optional("CONSUMO");
        l.CAUDAL_EXTERNO = columns.optional("CAUDAL_EXTERNO");
        l.CAUDAL_INTERNO = columns.optional("CAUDAL_INTERNO");
        out.equipos << e;
        out.lookups << l;
    }
    return out;
}

double specificOutputAt(const Datos_Equipo &e, double dt)
{
    // An m of 0 gives 0 whatever n is; the formula would otherwise still yield n / dT.
    if (e.m == 0)
        return 0;
    // With m 10, n 25 and dT 10 this is 125 / 10 = 12.5, rounded to the even 12; n 35 gives 13.5
    // and so 14. A dT of 0 makes the quotient infinite or NaN, which the next line turns into 0.
    const double value = roundHalfEven((dt * e.m + e.n) / dt);
    return std::isfinite(value) && value > 0 ? value : 0;
}

std::optional<double> requiredSpecificOutput(double potencia, double dt)
{
    // Written as a negation so that NaN is refused along with 0 and negative values; dt <= 0 would
    // let NaN through. For example, 600 W at 35 and 25 degrees needs 600 / 10 = 60 W/K.
    if (!(dt > 0))
        return std::nullopt;
    const double required = potencia / dt;
    return std::isfinite(required) ? std::optional<double>(required) : std::nullopt;
}

std::optional<SearchResult> searchAirToAirUnits(const QList<Datos_Equipo> &candidatos, double required)
{
    if (!std::isfinite(required))
        return std::nullopt;
    // Every row counts as side-mounted, whatever its Montaje.
    QList<Datos_Equipo> side = candidatos;
    // The mounting is overwritten in a copy, so the caller's candidates keep their own Montaje.
    for (Datos_Equipo &e : side)
        e.Montaje = lateralWord;
    // The list goes in with its empty slot 0, so the index found applies to Candidatos and
    // Consultas without any shift.
    return searchUnits(side, lateralWord, required, 1);
}

AirToAirCall runAirToAirSelection(qint16 &position, QString &td_max, QString &te_max, QString &td_min,
                                  QString &te_min, QString &tension, QString &radiacion, qint16 &salida,
                                  qint16 &segundo, qint16 &numero, std::span<Armario> armarios, qint16 &silencioso,
                                  const AirConditionerChoices &o, AirConditionerHost &host,
                                  AirConditionerWindow *window, ReportGrids &grids)
{
    Q_UNUSED(segundo);
    AirToAirCall call;
    Seleccion_Intercambiador_Aire &s = call.seleccion;
    // With the family not ticked, the call ends before anything is read or shown, and the report
    // flag stays as it was.
    if (!o.chk_inter_aire)
        return call;
    // Declared for the whole function because found points to rows obtained through it, and
    // because the alternatives called further down can run this selection again.
    NestedCallRows<AirToAirRows> nested;

    s.Potencia_A_Evacuar_Inicial = Potencia_A_Evacuar;
    runStep(procedure, [&] {
        s.Td_Max = leadingNumber(td_max);
        s.Te_Max = leadingNumber(te_max);
    });
    const double dt = s.Td_Max - s.Te_Max;
    const std::optional<double> required = requiredSpecificOutput(Potencia_A_Evacuar, dt);
    if (!required) {
        // No temperature difference to work with: no exchanger can be chosen.
        refuseNoExchanger(host, salida, silencioso);
        return call;
    }
    s.Potencia_Especifica_Necesaria = *required;

    // The candidates, read once within the outermost call.
    const QString path = o.cataloguePath.isEmpty() ? Ruta_Base_Datos() : o.cataloguePath;
    const CatalogueConditions conditions = airToAirConditions();
    const AirToAirRows *found = nullptr;
    try {
        found = &nested.rows(path, conditions, [&] {
            Catalogue catalogue(path);
            // Thrown so that a catalogue that does not open takes the same way out as a failed
            // query, through the catch below.
            if (!catalogue.isOpen())
                throw Failure(Catalogue::OpenFailed, QStringLiteral("Catalogue"), catalogue.errorText());
            return readAirToAirCandidates(catalogue.select(table, conditions.clauses, conditions.values));
        });
    } catch (...) {
        // Unlike a refusal, a read failure shows its own error and neither changes the page nor
        // gives message 462.
        if (silencioso != -1)
            showErrorBox(procedure, currentFailure());
        if (salida == -1)
            Informe_Intercambiador_Aire = 0;
        return call;
    }
    // Problems in single rows do not end the call; the selection goes on with the rows that were
    // read.
    if (!found->problems.isEmpty() && silencioso != -1 && nested.firstProblemReport())
        showErrorBox(procedure, Failure(13, table, found->problems.join(QStringLiteral("\r\n"))));
    // Both lists start with one empty entry, so the rows land in slots 1 to 4 at most.
    s.Candidatos << found->equipos;
    s.Consultas << found->lookups;
    s.Numero_Candidatos = qint16(found->equipos.size());
    // The output depends on this call's temperatures, so it is stored in the call's own copy and
    // not in the rows shared with nested calls.
    for (int slot = 1; slot <= s.Numero_Candidatos; ++slot)
        s.Candidatos[slot].Potencia_Calculada = specificOutputAt(s.Candidatos.at(slot), dt);

    // Candidatos is never empty because of its slot 0, so the count has to tell whether there is
    // anything to search.
    const auto chosen = s.Numero_Candidatos > 0 ? searchAirToAirUnits(s.Candidatos, s.Potencia_Especifica_Necesaria)
                                                : std::nullopt;
    if (!chosen) {
        // No candidate, or none can reach the requirement with any count.
        refuseNoExchanger(host, salida, silencioso);
        return call;
    }
    s.Indice_Lateral = chosen->index;
    s.Unidades_Necesarias_Lateral = chosen->units;
    call.selected = true;

    // lateral() reads the slot in Indice_Lateral, which is the empty slot 0 until the search
    // result is stored above.
    const Datos_Equipo &e = s.lateral();
    FitCounts fit;
    // If the fit fails, Unidades_Caben_Lateral stays 0 and the comparison below treats the model
    // as not fitting when at least one unit is needed.
    runStep(procedure, [&] {
        fit = host.fit(position, table, e.Modelo, lateralWord, e.Alto, e.Ancho, e.Alto_Taladro, e.Ancho_Taladro,
                       e.Peso, numero, armarios);
        s.Unidades_Caben_Lateral = fit.fit;
    });
    // -1 stands for yes: 2 needed and 3 fitting give -1, 2 needed and 1 fitting give 0. A model
    // that does not fit thus returns the same 0 as no model; call.selected tells them apart.
    call.result = s.Unidades_Caben_Lateral >= s.Unidades_Necesarias_Lateral ? -1 : 0;

    // Exactly 0 is asked for here, while the messages above only need a value other than -1.
    if (silencioso == 0) {
        // The record stands for both solutions; there is no roof solution.
        const SelectionCallParameters p{position, td_max, te_max, td_min, te_min, tension, radiacion,
                                        numero, armarios, silencioso};
        runStep(procedure, [&] { host.alternatives(alternativesRequest(p, table, s, fit, FitCounts())); });
    }

    if (salida == -1) {
        runStep(procedure, [&] {
            if (Drawing *d = window ? window->drawing() : nullptr)
                CargarPlanoAutocadClimatizador(*d, Texts::require(53) + QStringLiteral(" (") + Cargar_Texto(183) + u')',
                                               e.Alto, e.Ancho, lateralWord, 0);
        });
        // The nested calls above share this variable, so the starting heat is put back before the
        // output uses it.
        Potencia_A_Evacuar = s.Potencia_A_Evacuar_Inicial;
        writeAirToAirOutput(s, Potencia_A_Evacuar, o, window, grids);
    }
    closingSteps(window, grids);
    return call;
}

qint16 Calculo_Intercambiadores_Aire_Aire(qint16 &position, QString &td_max, QString &te_max, QString &td_min,
                                          QString &te_min, QString &tension, QString &radiacion, qint16 &salida,
                                          qint16 &segundo, qint16 &numero, std::span<Armario> armarios,
                                          qint16 &silencioso)
{
    // The closing steps reach the results window in silent calls too.
    return runAirToAirSelection(position, td_max, te_max, td_min, te_min, tension, radiacion, salida, segundo, numero,
                                armarios, silencioso, currentAirConditionerChoices(), airConditionerHost(),
                                airConditionerWindow(), reportGrids())
        .result;
}

qint16 Calculo_Intercambiadores_Aire_Aire(FamilyArguments &a)
{
    // A local copy, limited to the array size; changes the selection makes to it do not reach
    // a.count.
    qint16 count = std::clamp<qint16>(a.count, 0, MaxArmarios);
    // A null set becomes an empty span. Otherwise the span covers MaxArmarios entries whatever the
    // count, so the array behind it must be that long.
    return Calculo_Intercambiadores_Aire_Aire(a.mode, a.tdMax, a.teMax, a.tdMin, a.teMin, a.voltage, a.radiation,
                                              a.show, a.secondFlag, count,
                                              std::span<Armario>(a.set, a.set ? MaxArmarios : 0), a.trial);
}
