/*
 * Selects an air-to-water heat exchanger for the power to remove. The choices give a water
 * temperature, a flow and catalogue conditions, and the rows found become candidates whose
 * capacity is computed before the searches. The call goes on only if the side search succeeds; the
 * roof search is an extra. The fit of the units found then decides the result, and the
 * alternatives and the report follow. The power and the report flag are globals, and the rows read
 * are shared with calls nested in the alternatives.
 */
#include "selection/cooling/air_to_water_selection.h"

#include "common/catalogue.h"
#include "common/error_box.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "common/units.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "selection/cooling/air_conditioner_host.h"
#include "selection/cooling/air_conditioner_output.h"
#include "selection/cooling/air_conditioner_window.h"
#include "selection/cooling/air_to_water_output.h"
#include "selection/cooling/cooling_call.h"
#include "thermal/calculation_results.h"
#include "thermal/calculation_run.h"

#include <algorithm>
#include <optional>

AirToWaterChoices &airToWaterChoices()
{
    static AirToWaterChoices options;
    return options;
}

namespace {
std::function<AirToWaterChoices()> &optionsSource()
{
    static std::function<AirToWaterChoices()> source;
    return source;
}
} // namespace

void setAirToWaterChoicesSource(std::function<AirToWaterChoices()> source) { optionsSource() = std::move(source); }

// An installed source is asked at each call, with nothing cached; installing an empty function
// brings the defaults back.
AirToWaterChoices currentAirToWaterChoices() { return optionsSource() ? optionsSource()() : airToWaterChoices(); }

qint16 waterFlowOf(std::span<const FlowOption> options)
{
    qint16 flow = 0;
    for (const FlowOption &option : options)
        if (option.checked)
            flow = toInt16(leadingNumber(option.tag));
    return flow;
}

// The scale entered keeps its exact value and only the other is converted: "68" with index 1 gives
// 20 °C and 68 °F.
WaterTemperature waterTemperatureOf(const QString &field, int Lst_Tipo_Temperatura)
{
    const double value = leadingNumber(field);
    if (Lst_Tipo_Temperatura == 0)
        return {value, Celsius_a_Fahrenheit(value)};
    return {Fahrenheit_a_Celsius(value), value};
}

QString waterTemperatureCell(const WaterTemperature &t, int Lst_Tipo_Temperatura)
{
    const bool celsius = Lst_Tipo_Temperatura == 0;
    return generalNumberText(celsius ? t.celsius : t.fahrenheit) + u' ' + Cargar_Texto(celsius ? 7052 : 7053);
}

// Values are bound by position, so they must be appended in the order of the question marks:
// BORRADO, CAUDAL, VOLTAJE. A tension other than exactly "230" looks for 400 V units. The rowid
// settles equal ORDEN values, so the cut to MaxCandidatosAgua does not depend on how ties happen
// to be returned.
CatalogueConditions airToWaterConditions(const AirToWaterChoices &o, const QString &tension)
{
    CatalogueConditions c;
    c.clauses = QStringLiteral("WHERE BORRADO=? AND CAUDAL=?");
    c.values << QStringLiteral("N") << int(o.Caudal_Agua);
    c.clauses += o.stainless ? QStringLiteral(" AND MATERIALACEROINOXIDABLE<>0") : QStringLiteral(" AND MATERIALACEROINOXIDABLE=0");
    c.clauses += o.ul ? QStringLiteral(" AND CERTIFICACIONUL<>0") : QStringLiteral(" AND CERTIFICACIONUL=0");
    c.clauses += QStringLiteral(" AND VOLTAJE=? ORDER BY ORDEN, rowid");
    c.values << (tension == QLatin1String("230") ? 230 : 400);
    return c;
}

AirToWaterRows readAirToWaterCandidates(const CatalogueResult &rows)
{
    AirToWaterRows out;
    for (const CatalogueRow &row : rows) {
        // Only usable rows count towards the limit. Rows after it are not read, so their problems
        // are not listed.
        if (out.equipos.size() >= MaxCandidatosAgua)
            break;
        CandidateColumns columns(row, out.problems);
        Datos_Equipo e;
        columns.sizesAndMounting(e);
        columns.required("m", e.m);
        columns.required("n", e.n);
        columns.required("Coef1", e.Coef1);
        columns.required("Coef2", e.Coef2);
        columns.required("Peso", e.Peso);
        e.Potencia = columns.optional("Potencia");
        e.Modelo = columns.model();
        e.Ruido = columns.optionalWhole("Ruido");
        e.Tension = columns.optional("Voltaje");
        e.IP = row.text(QStringLiteral("IP"));
        // Tested after the last column, so a row that is left out still reports each of its faulty
        // columns.
        if (!columns.usable())
            continue;
        out.equipos << e;
        out.dibujos << row.text(QStringLiteral("MODELO_DIBUJO"));
    }
    return out;
}

// With m = -50, n = 3000, Coef2 = 60, water at 20 and inside at 40 this gives -1000 + 3000 + 5 x
// 60 = 2300. At exactly 35 the last term is 0, so the change of coefficient causes no jump.
double airToWaterCapacity(const Datos_Equipo &e, double tw, double ti)
{
    if (e.m == 0)
        return 0;
    const double c = ti <= 35 ? e.Coef1 : e.Coef2;
    const double value = roundHalfEven(e.m * tw + e.n + (ti - 35) * c);
    return value < 0 ? 0 : value;
}

bool roofSearchAllowed(const AirToWaterChoices &o, const QString &tension, qint16 caudal)
{
    return !o.stainless && !o.ul && tension == QLatin1String("230") && (caudal == 300 || caudal == 400 || caudal == 500);
}

qint16 airToWaterResult(const Seleccion_Intercambiador_Agua &s) { return coolingSelectionResult(s); }

namespace {
const QString procedure = QStringLiteral("Calculo_Intercambiadores_Aire_Agua");
const QString kind = QStringLiteral("INTERCAMBIADORES_AGUA");
} // namespace

// Each exit before a side unit is found returns result 0 with selected false. silencioso -1 holds
// back the error boxes, the message and the page switch; salida -1 asks for the report.
AirToWaterCall runAirToWaterSelection(qint16 &position, QString &td_max, QString &te_max, QString &td_min,
                                      QString &te_min, QString &tension, QString &radiacion, qint16 &salida,
                                      qint16 &segundo, qint16 &numero, std::span<Armario> armarios,
                                      qint16 &silencioso, const AirToWaterChoices &o, AirConditionerHost &host,
                                      AirConditionerWindow *window, ReportGrids &grids)
{
    Q_UNUSED(segundo);
    AirToWaterCall call;
    Seleccion_Intercambiador_Agua &s = call.seleccion;
    if (!o.chk_inter_agua)
        return call;
    // Put back before the report, so that it uses the power the call began with even if a step in
    // between changes the global.
    s.Potencia_A_Evacuar_Inicial = Potencia_A_Evacuar;
    // Must live until the call ends: it keeps the rows for the selections that the alternatives
    // start.
    NestedCallRows<AirToWaterRows> nested;
    const bool reporting = salida == -1;

    s.Temperatura_Agua = waterTemperatureOf(o.Fld_Temperatura_Agua, o.Lst_Tipo_Temperatura);
    runStep(procedure, [&] {
        writeStaticCell(grids.fpSpread5.sheet(), 39, 9, waterTemperatureCell(s.Temperatura_Agua, o.Lst_Tipo_Temperatura));
    });
    runStep(procedure, [&] {
        if (window)
            window->setCaption(QStringLiteral("Text1"), s.Sangria + Cargar_Texto(357).toUpper());
    });
    s.Caudal_Agua = o.Caudal_Agua;

    // The candidates, read once per set of conditions within the outermost call.
    const CatalogueConditions conditions = airToWaterConditions(o, tension);
    const QString path = o.cataloguePath.isEmpty() ? Ruta_Base_Datos() : o.cataloguePath;
    const AirToWaterRows *found = nullptr;
    try {
        // If the read throws, nothing is stored under these conditions, so a later nested call
        // reads them again.
        found = &nested.rows(path, conditions, [&] {
            Catalogue catalogue(path);
            if (!catalogue.isOpen())
                throw Failure(Catalogue::OpenFailed, QStringLiteral("Catalogue"), catalogue.errorText());
            return readAirToWaterCandidates(
                catalogue.select(QStringLiteral("INTERCAMBIADORES_AGUA"), conditions.clauses, conditions.values));
        });
    } catch (...) {
        if (silencioso != -1)
            showErrorBox(procedure, currentFailure());
        if (reporting)
            Informe_Intercambiador_Agua = 0;
        return call;
    }
    // firstProblemReport comes last in the test because asking it uses up the one report, which a
    // silent call must not spend.
    if (!found->problems.isEmpty() && silencioso != -1 && nested.firstProblemReport())
        showErrorBox(procedure, Failure(13, QStringLiteral("INTERCAMBIADORES_AGUA"),
                                        found->problems.join(QStringLiteral("\r\n"))));
    // Appended after the empty slot 0, so two rows fill slots 1 and 2, with their diagrams at the
    // same indices. The copy is needed because a nested call may add rows to the hash that found
    // points into, and so move them.
    s.Candidatos << found->equipos;
    s.Dibujos << found->dibujos;
    s.Numero_Candidatos = qint16(found->equipos.size());

    const double ti = leadingNumber(td_max);
    for (int slot = 1; slot <= s.Numero_Candidatos; ++slot)
        s.Candidatos[slot].Potencia_Calculada = airToWaterCapacity(s.Candidatos.at(slot), s.Temperatura_Agua.celsius, ti);

    const double power = Potencia_A_Evacuar;
    const auto side = s.Numero_Candidatos > 0 ? searchUnits(s.Candidatos, QStringLiteral("LATERAL"), power, 1)
                                              : std::nullopt;
    if (!side) {
        // No candidate, or no side model can remove the power.
        if (silencioso == -1)
            return call;
        host.backToSolutionPage();
        runStep(procedure, [] {
            Prompts::instance().message(Cargar_Texto(462), programTitle, Prompts::Icon::Information);
        });
        if (reporting)
            Informe_Intercambiador_Agua = 0;
        return call;
    }
    s.Indice_Lateral = side->index;
    s.Unidades_Necesarias_Lateral = side->units;
    call.selected = true;

    // Finding no roof unit is no failure: Solucion_Techo stays 0 and the side solution stands. The
    // last argument is three times numero, 6 for 2, and would be 0 without the test on numero.
    if (roofSearchAllowed(o, tension, s.Caudal_Agua) && numero > 0) {
        if (const auto roof = searchUnits(s.Candidatos, QStringLiteral("TECHO"), power, 1, 3 * qint32(numero))) {
            s.Solucion_Techo = -1;
            s.Indice_Techo = roof->index;
            s.Unidades_Necesarias_Techo = roof->units;
        }
    }

    FitCounts sideFit, roofFit;
    const auto fit = [&](const Datos_Equipo &e, const QString &mounting, FitCounts &counts, qint16 &fits) {
        runStep(procedure, [&] {
            counts = host.fit(position, kind, e.Modelo, mounting, e.Alto, e.Ancho, e.Alto_Taladro, e.Ancho_Taladro,
                              e.Peso, numero, armarios);
            fits = counts.fit;
        });
    };
    fit(s.lateral(), QStringLiteral("LATERAL"), sideFit, s.Unidades_Caben_Lateral);
    // Without a roof solution Indice_Techo is 0, the empty slot, so there is nothing to fit and
    // roofFit keeps its initial counts.
    if (s.Solucion_Techo == -1)
        fit(s.techo(), QStringLiteral("TECHO"), roofFit, s.Unidades_Caben_Techo);
    // Needs both fits done first. With 4 side units needed and 3 fitting the side fails, but a
    // roof solution with 2 needed and 2 fitting still gives -1.
    call.result = airToWaterResult(s);

    // A silent call, with -1, skips this step, so the silent selections nested in the alternatives
    // do not ask for alternatives in turn.
    if (silencioso == 0) {
        const SelectionCallParameters p{position, td_max, te_max, td_min, te_min, tension, radiacion,
                                        numero, armarios, silencioso};
        runStep(procedure, [&] { host.alternatives(alternativesRequest(p, kind, s, sideFit, roofFit)); });
    }

    if (reporting) {
        Potencia_A_Evacuar = s.Potencia_A_Evacuar_Inicial;
        Informe_Intercambiador_Agua = 1;
        writeAirToWaterOutput(s, Potencia_A_Evacuar, o, window, grids);
    }
    closeAirToWaterCall(window, grids);
    return call;
}

qint16 Calculo_Intercambiadores_Aire_Agua(qint16 &position, QString &td_max, QString &te_max, QString &td_min,
                                          QString &te_min, QString &tension, QString &radiacion, qint16 &salida,
                                          qint16 &segundo, qint16 &numero, std::span<Armario> armarios,
                                          qint16 &silencioso)
{
    // Every call past the entry writes the results window's frame caption and closing steps.
    return runAirToWaterSelection(position, td_max, te_max, td_min, te_min, tension, radiacion, salida, segundo,
                                  numero, armarios, silencioso, currentAirToWaterChoices(), airConditionerHost(),
                                  airConditionerWindow(), reportGrids())
        .result;
}

qint16 Calculo_Intercambiadores_Aire_Agua(FamilyArguments &a)
{
    // A local copy, because the selection takes numero by reference; a.count itself does not
    // change. The span covers MaxArmarios entries whatever the count, or is empty when a.set is
    // null.
    qint16 count = std::clamp<qint16>(a.count, 0, MaxArmarios);
    return Calculo_Intercambiadores_Aire_Agua(a.mode, a.tdMax, a.teMax, a.tdMin, a.teMin, a.voltage, a.radiation,
                                              a.show, a.secondFlag, count,
                                              std::span<Armario>(a.set, a.set ? MaxArmarios : 0), a.trial);
}
