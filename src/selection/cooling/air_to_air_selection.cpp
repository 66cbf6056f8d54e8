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
#include "thermal/calculation_results.h"
#include "thermal/calculation_run.h"

#include <cmath>

namespace {
const QString procedure = QStringLiteral("Calculo_Intercambiadores_Aire_Aire");
const QString table = QStringLiteral("INTERCAMBIADORES_AIRE");
const QString lateralWord = QStringLiteral("LATERAL");

// The catalogue rows read by the outermost call, kept for the silent calls nested in it.
struct RunCache
{
    int depth = 0;
    QString path;
    std::optional<AirToAirRows> rows;
    bool problemsShown = false;
};
RunCache &runCache()
{
    static RunCache cache;
    return cache;
}

struct DepthGuard
{
    DepthGuard() { ++runCache().depth; }
    ~DepthGuard()
    {
        if (--runCache().depth == 0)
            runCache() = RunCache();
    }
};

// No model can remove the power: back to the solution page with message 462; silently nothing.
void refuseNoExchanger(AirConditionerHost &host, qint16 silencioso)
{
    if (silencioso == -1)
        return;
    host.backToSolutionPage();
    Prompts::instance().message(Cargar_Texto(462), programTitle, Prompts::Icon::Information);
    Informe_Intercambiador_Aire = 0;
}

// The closing steps of every call that chose a model.
void closingSteps(AirConditionerWindow *w, ReportGrids &grids)
{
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
    return CatalogueConditions{QStringLiteral("WHERE BORRADO=? ORDER BY RENDIMIENTO, rowid"),
                               QVariantList{QStringLiteral("N")}};
}

AirToAirRows readAirToAirCandidates(const CatalogueResult &rows)
{
    AirToAirRows out;
    for (const CatalogueRow &row : rows) {
        if (out.equipos.size() >= MaxCandidatosAire)
            break;
        const QString model = row.text(QStringLiteral("Modelo"));
        bool usable = true;
        Datos_Equipo e;
        const auto required = [&](const char *column, double &field) {
            usable = catalogueRequiredNumber(row, column, model, out.problems, field) && usable;
        };
        const auto optional = [&](const char *column) { return catalogueNumberOrZero(row, column, model, out.problems); };
        usable = readUnitShape(row, model, out.problems, e);
        required("Peso", e.Peso);
        e.Potencia = optional("Rendimiento");
        e.Modelo = model;
        e.Ruido = qint16(std::clamp(roundHalfEven(optional("Ruido")), -32768.0, 32767.0));
        e.Tension = optional("Voltaje");
        e.IP = row.text(QStringLiteral("IP"));
        if (!usable)
            continue;
        AirToAirLookups l;
        l.MODELO_DIBUJO = row.text(QStringLiteral("MODELO_DIBUJO"));
        l.CONSUMO = optional("CONSUMO");
        l.CAUDAL_EXTERNO = optional("CAUDAL_EXTERNO");
        l.CAUDAL_INTERNO = optional("CAUDAL_INTERNO");
        out.equipos << e;
        out.lookups << l;
    }
    return out;
}

double specificOutputAt(const Datos_Equipo &e, double dt)
{
    if (e.m == 0)
        return 0;
    const double value = roundHalfEven((dt * e.m + e.n) / dt);
    return std::isfinite(value) && value > 0 ? value : 0;
}

std::optional<double> requiredSpecificOutput(double potencia, double dt)
{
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
    for (Datos_Equipo &e : side)
        e.Montaje = lateralWord;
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
    if (!o.chk_inter_aire)
        return call;
    DepthGuard depth;

    s.Potencia_A_Evacuar_Inicial = Potencia_A_Evacuar;
    runStep(procedure, [&] {
        s.Td_Max = leadingNumber(td_max);
        s.Te_Max = leadingNumber(te_max);
    });
    const double dt = s.Td_Max - s.Te_Max;
    const std::optional<double> required = requiredSpecificOutput(Potencia_A_Evacuar, dt);
    if (!required) {
        // No temperature difference to work with: no exchanger can be chosen.
        refuseNoExchanger(host, silencioso);
        return call;
    }
    s.Potencia_Especifica_Necesaria = *required;

    // The candidates, read once within the outermost call.
    const QString path = o.cataloguePath.isEmpty() ? Ruta_Base_Datos() : o.cataloguePath;
    RunCache &cache = runCache();
    if (!cache.rows || cache.path != path) {
        try {
            Catalogue catalogue(path);
            if (!catalogue.isOpen())
                throw Failure(Catalogue::OpenFailed, QStringLiteral("Catalogue"), catalogue.errorText());
            const CatalogueConditions c = airToAirConditions();
            cache.rows = readAirToAirCandidates(catalogue.select(table, c.clauses, c.values));
            cache.path = path;
        } catch (...) {
            if (silencioso != -1) {
                showErrorBox(procedure, currentFailure());
                Informe_Intercambiador_Aire = 0;
            }
            return call;
        }
    }
    if (!cache.rows->problems.isEmpty() && !cache.problemsShown && silencioso != -1) {
        cache.problemsShown = true;
        showErrorBox(procedure, Failure(13, table, cache.rows->problems.join(QStringLiteral("\r\n"))));
    }
    for (int i = 0; i < cache.rows->equipos.size(); ++i) {
        s.Candidatos << cache.rows->equipos.at(i);
        s.Consultas << cache.rows->lookups.at(i);
    }
    s.Numero_Candidatos = qint16(cache.rows->equipos.size());
    for (int slot = 1; slot <= s.Numero_Candidatos; ++slot)
        s.Candidatos[slot].Potencia_Calculada = specificOutputAt(s.Candidatos.at(slot), dt);

    const auto found = s.Numero_Candidatos > 0 ? searchAirToAirUnits(s.Candidatos, s.Potencia_Especifica_Necesaria)
                                               : std::nullopt;
    if (!found) {
        // No candidate, or none can reach the requirement with any count.
        refuseNoExchanger(host, silencioso);
        return call;
    }
    s.Indice_Lateral = found->index;
    s.Unidades_Necesarias_Lateral = found->units;
    call.selected = true;

    const Datos_Equipo &e = s.lateral();
    FitCounts fit;
    runStep(procedure, [&] {
        fit = host.fit(position, table, e.Modelo, lateralWord, e.Alto, e.Ancho, e.Alto_Taladro, e.Ancho_Taladro,
                       e.Peso, numero, armarios);
        s.Unidades_Caben_Lateral = fit.fit;
    });
    call.result = s.Unidades_Caben_Lateral >= s.Unidades_Necesarias_Lateral ? -1 : 0;

    if (silencioso == 0) {
        AlternativesRequest r;
        r.position = position;
        r.td_max = td_max;
        r.te_max = te_max;
        r.td_min = td_min;
        r.te_min = te_min;
        r.tension = tension;
        r.radiacion = radiacion;
        r.kind = table;
        r.model = e.Modelo;
        r.side = e;
        r.roof = e;
        r.sideFit = fit;
        r.sideUnits = s.Unidades_Necesarias_Lateral;
        r.numero = numero;
        r.armarios = armarios;
        r.silent = silencioso;
        runStep(procedure, [&] { host.alternatives(r); });
    }

    if (salida == -1) {
        runStep(procedure, [&] {
            if (Drawing *d = window ? window->drawing() : nullptr)
                CargarPlanoAutocadClimatizador(*d, Texts::require(53) + QStringLiteral(" (") + Cargar_Texto(183) + u')',
                                               e.Alto, e.Ancho, lateralWord, 0);
        });
        Potencia_A_Evacuar = s.Potencia_A_Evacuar_Inicial;
        writeAirToAirOutput(s, Potencia_A_Evacuar, o, window, grids);
    }
    closingSteps(window, grids);
    return call;
}

qint16 Calculo_Intercambiadores_Aire_Aire(FamilyArguments &a)
{
    qint16 count = std::clamp<qint16>(a.count, 0, MaxArmarios);
    // The set holds the enclosures counted (the alternatives pass a set of one).
    const std::span<Armario> set(a.set, a.set ? size_t(std::max<qint16>(count, 1)) : 0);
    // The closing steps reach the results window in silent calls too.
    return runAirToAirSelection(a.mode, a.tdMax, a.teMax, a.tdMin, a.teMin, a.voltage, a.radiation, a.show,
                                a.secondFlag, count, set, a.trial,
                                currentAirConditionerChoices(), airConditionerHost(), airConditionerWindow(),
                                reportGrids())
        .result;
}
