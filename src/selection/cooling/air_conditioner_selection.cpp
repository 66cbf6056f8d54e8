/*
 * Picks the air-conditioner model and unit count that can remove Potencia_A_Evacuar at the
 * project's temperatures. runAirConditionerSelection turns the choices into a catalogue query,
 * copies the rows into Seleccion_Climatizador, works out their capacities, then searches the side
 * models and, when numero is above 0, the roof models. The chosen models go to host.fit, and the
 * alternatives and the report output may follow. The order matters: the search reads the
 * capacities, the fit reads the chosen slots and the result reads the fit. Potencia_A_Evacuar and
 * Informe_Climatizadores are shared with the rest of the program.
 */
#include "selection/cooling/air_conditioner_selection.h"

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
#include "selection/cooling/cooling_call.h"
#include "thermal/calculation_results.h"
#include "thermal/calculation_run.h"

#include <cmath>
#include <limits>

// Hands out a mutable reference to one shared object, so a change made through it is seen by later
// runs as long as no source is installed.
AirConditionerChoices &airConditionerChoices()
{
    static AirConditionerChoices options;
    return options;
}

namespace {
// The local static is built at first use, so a source can be installed even while other static
// objects are still being set up. It starts empty, which currentAirConditionerChoices tests.
std::function<AirConditionerChoices()> &optionsSource()
{
    static std::function<AirConditionerChoices()> source;
    return source;
}
} // namespace

void setAirConditionerChoicesSource(std::function<AirConditionerChoices()> source)
{
    optionsSource() = std::move(source);
}

AirConditionerChoices currentAirConditionerChoices()
{
    return optionsSource() ? optionsSource()() : airConditionerChoices();
}

// Builds the clauses and the bound values side by side: a ? needs its value appended in the same
// order, so a new condition must add both at the same point. The result also tells apart the row
// sets already read, so whatever changes the rows has to show up in it.
CatalogueConditions airConditionerConditions(const AirConditionerChoices &o, const QString &tension, double te)
{
    CatalogueConditions c;
    c.clauses = QStringLiteral("WHERE BORRADO=?");
    c.values << QStringLiteral("N");
    static const char *ranges[] = {"NORMAL", "SLIM", "OUTDOOR"};
    // Guards the array index; a range outside 0 to 2, such as -1, leaves TIPOMODEL unfiltered.
    if (o.range >= 0 && o.range <= 2) {
        c.clauses += QStringLiteral(" AND TIPOMODEL=?");
        c.values << QString::fromLatin1(ranges[o.range]);
    }
    c.clauses += o.stainless ? QStringLiteral(" AND MATERIALACEROINOXIDABLE<>0") : QStringLiteral(" AND MATERIALACEROINOXIDABLE=0");
    c.clauses += o.ul ? QStringLiteral(" AND CERTIFICACIONUL<>0") : QStringLiteral(" AND CERTIFICACIONUL=0");
    c.clauses += QStringLiteral(" AND TENSION=?");
    c.values << (tension == QLatin1String("230") ? 230 : 400);
    const bool fifty = o.Lst_Frecuencia == QLatin1String("50");
    c.clauses += QStringLiteral(" AND FRECUENCIA LIKE ?");
    c.values << (fifty ? QStringLiteral("%50%") : QStringLiteral("%60%"));
    // REG_MAX matters only for hot surroundings off 50 Hz: te = 52 adds REG_MAX>=52, while te = 50
    // adds nothing.
    if (!fifty && te > 50) {
        c.clauses += QStringLiteral(" AND REG_MAX>=?");
        c.values << te;
    }
    c.clauses += QStringLiteral(" ORDER BY POTENCIA_L35_50HZ, rowid");
    return c;
}

bool temperaturesInWindow(double ti, double te) { return ti >= 20 && ti <= 55 && te >= 20 && te <= 55; }

QString temperatureRefusalText(int Lst_Tipo_Temperatura)
{
    QString text = Texts::require(1051);
    if (Lst_Tipo_Temperatura != 0)
        Convertir_Texto_Celsius_a_Fahrenheit(text);
    return text;
}

CandidateRows readCandidates(const CatalogueResult &rows)
{
    CandidateRows out;
    for (const CatalogueRow &row : rows) {
        // The cap counts kept rows, so a rejected row takes no slot. Once it is reached, later
        // rows are not read and add nothing to problems.
        if (out.equipos.size() >= MaxCandidatos)
            break;
        CandidateColumns columns(row, out.problems);
        Datos_Equipo e;
        columns.sizesAndMounting(e);
        columns.required("m_50", e.m);
        columns.required("n_50", e.n);
        e.Coef1 = columns.optional("Coef_50");
        columns.required("Peso", e.Peso);
        e.Potencia = columns.optional("Potencia_L35_50HZ");
        e.Modelo = columns.model();
        e.Ruido = columns.optionalWhole("Ruido");
        columns.required("TENSION", e.Tension);
        e.IP = row.text(QStringLiteral("IP"));
        // Tested after the columns above are read, so one pass can gather several problems of the
        // same row. A rejected row is appended to neither list, which keeps equipos and lookups
        // under one common index.
        if (!columns.usable())
            continue;
        AirConditionerLookups l;
        l.MODELO_DIBUJO = row.text(QStringLiteral("MODELO_DIBUJO"));
        l.GAS = row.text(QStringLiteral("GAS"));
        l.POTENCIA_L50_50HZ = columns.optional("POTENCIA_L50_50HZ");
        l.potencia_l35_el_50HZ = columns.optional("potencia_l35_el_50HZ");
        l.potencia_l50_el_50HZ = columns.optional("potencia_l50_el_50HZ");
        l.reg_min = columns.optional("reg_min");
        l.reg_max = columns.optional("REG_MAX");
        out.equipos << e;
        out.lookups << l;
    }
    return out;
}

// With m = -20, n = 1700, Coef1 = 10, te = 35 and ti = 40 the sum is -700 + 1700 + 50 = 1050. A
// result of 0 makes searchUnits pass over the unit when there is power to remove.
double capacityAt(const Datos_Equipo &e, double te, double ti)
{
    if (e.m == 0)
        return 0;
    const double value = roundHalfEven(e.m * te + e.n + (ti - 35) * e.Coef1);
    return value < 0 ? 0 : value;
}

// usuario is both input and output, with -1 standing for no number: a fixed flag with usuario = -1
// still starts at 1.
qint32 startCount(qint16 fijado, qint32 &usuario)
{
    if (fijado == -1)
        return usuario != -1 ? usuario : 1;
    usuario = -1;
    return 1;
}

// Walks the list once, keeping the best slot so far. With power = 1000, start = 1 and matching
// units of 400 and 600, the first needs 3 and the second 2, so the second wins.
std::optional<SearchResult> searchUnits(const QList<Datos_Equipo> &candidatos, const QString &montaje, double power,
                                        qint32 start, qint32 maxUnits)
{
    std::optional<SearchResult> best;
    for (int slot = 1; slot < candidatos.size(); ++slot) {
        const Datos_Equipo &e = candidatos.at(slot);
        if (e.Montaje != montaje)
            continue;
        qint64 units = start;
        if (double(units) * e.Potencia_Calculada < power) {
            // Reached only when the start count falls short: a unit without capacity can then
            // never reach the power, and the division below needs a positive divisor.
            if (e.Potencia_Calculada <= 0)
                continue;
            // The quotient gives the count directly: 1000 / 400 = 2.5, hence 3. Floating-point
            // division can land just off a whole number, so the two loops then settle on the
            // smallest count from start whose product reaches the power.
            units = std::max<qint64>(start, qint64(std::ceil(power / e.Potencia_Calculada)));
            while (double(units) * e.Potencia_Calculada < power)
                ++units;
            while (units - 1 >= start && double(units - 1) * e.Potencia_Calculada >= power)
                --units;
        }
        // Counting is done in 64 bits, but SearchResult holds 32, so a larger count is dropped
        // before the cast.
        if (units > std::numeric_limits<qint32>::max())
            continue;
        // The strict comparison keeps the earlier slot on a tie, so the catalogue order decides.
        if (!best || units < best->units)
            best = SearchResult{qint16(slot), qint32(units)};
    }
    // One check at the end is enough: best is the lowest count, so when it exceeds the limit the
    // others do too.
    if (best && maxUnits > 0 && best->units > maxUnits)
        return std::nullopt;
    return best;
}

qint16 selectionResult(const Seleccion_Climatizador &s) { return coolingSelectionResult(s); }

namespace {
const QString procedure = QStringLiteral("Calculo_Climatizadores");

void refuseNoUnit(AirConditionerHost &host)
{
    host.backToSolutionPage();
    Prompts::instance().message(Cargar_Texto(256), programTitle, Prompts::Icon::Information);
    Informe_Climatizadores = 0;
}
} // namespace

AirConditionerHost::~AirConditionerHost() = default;
// The class declares this destructor without a body, and destroying a derived window calls it, so
// one definition must be linked in.
AirConditionerWindow::~AirConditionerWindow() = default;

// Returns early with result 0 and selected false when the family is not ticked, the temperatures
// are refused, the catalogue read fails or no side model is found. silencioso = -1 mutes the error
// boxes and the no-unit message; 0 lets the alternatives run. salida = -1 asks for the output.
AirConditionerCall runAirConditionerSelection(qint16 &position, QString &td_max, QString &te_max, QString &td_min,
                                              QString &te_min, QString &tension, QString &radiacion, qint16 &salida,
                                              qint16 &segundo, qint16 &numero, std::span<Armario> armarios,
                                              qint16 &silencioso, const AirConditionerChoices &o,
                                              AirConditionerHost &host, AirConditionerWindow *window,
                                              ReportGrids &grids)
{
    Q_UNUSED(segundo);
    AirConditionerCall call;
    Seleccion_Climatizador &s = call.seleccion;
    s.Potencia_A_Evacuar_Inicial = Potencia_A_Evacuar;
    if (!o.chk_climatizacion)
        return call;
    NestedCallRows<CandidateRows> nested;

    const double ti = leadingNumber(td_max);
    const double te = leadingNumber(te_max);
    if (!temperaturesInWindow(ti, te)) {
        runStep(procedure, [&] {
            Prompts::instance().message(temperatureRefusalText(o.Lst_Tipo_Temperatura), Cargar_Texto(258),
                                        Prompts::Icon::Information);
        });
        host.backToSolutionPage();
        return call;
    }

    // The candidates, read once per set of conditions within the outermost call.
    const CatalogueConditions conditions = airConditionerConditions(o, tension, te);
    const QString path = o.cataloguePath.isEmpty() ? Ruta_Base_Datos() : o.cataloguePath;
    const CandidateRows *found = nullptr;
    try {
        // found keeps the address of what rows returns, so nested must stay alive while it is
        // used. A failed opening is thrown inside the lambda to reach the same catch as a failed
        // query.
        found = &nested.rows(path, conditions, [&] {
            Catalogue catalogue(path);
            if (!catalogue.isOpen())
                throw Failure(Catalogue::OpenFailed, QStringLiteral("Catalogue"), catalogue.errorText());
            return readCandidates(catalogue.select(QStringLiteral("CLIMATIZACION"), conditions.clauses, conditions.values));
        });
    } catch (...) {
        if (silencioso != -1)
            showErrorBox(procedure, currentFailure());
        Informe_Climatizadores = 0;
        return call;
    }
    // firstProblemReport comes last in the condition, so it is not asked during a silent run or
    // when there is nothing to report.
    if (!found->problems.isEmpty() && silencioso != -1 && nested.firstProblemReport())
        showErrorBox(procedure, Failure(13, QStringLiteral("CLIMATIZACION"), found->problems.join(QStringLiteral("\r\n"))));
    // Appending behind the empty slot 0 puts row i at slot i + 1 in both lists, so one index finds
    // a model and its lookups. The copies also let the selection outlive nested.
    for (int i = 0; i < found->equipos.size(); ++i) {
        s.Candidatos << found->equipos.at(i);
        s.Consultas << found->lookups.at(i);
    }
    s.Numero_Candidatos = qint16(found->equipos.size());

    // Must precede the searches, which compare Potencia_Calculada and not the catalogue's rated
    // Potencia.
    for (int slot = 1; slot <= s.Numero_Candidatos; ++slot)
        s.Candidatos[slot].Potencia_Calculada = capacityAt(s.Candidatos.at(slot), te, ti);

    qint32 usuario = host.userCount();
    const qint32 start = startCount(host.fixedCountFlag(), usuario);
    if (usuario != host.userCount())
        host.setUserCount(usuario);

    const double power = Potencia_A_Evacuar;
    const auto side = s.Numero_Candidatos > 0 ? searchUnits(s.Candidatos, QStringLiteral("LATERAL"), power, start)
                                              : std::nullopt;
    if (!side) {
        // No candidate, or none of the side models can remove the power.
        if (silencioso != -1)
            refuseNoUnit(host);
        return call;
    }
    s.Indice_Lateral = side->index;
    s.Unidades_Necesarias_Lateral = side->units;
    call.selected = true;

    // The limit lets the roof count rise at most 3 x numero - 1 above start: start = 1 and numero
    // = 2 allow 6. With numero = 0 and start = 1 it would be 0, which searchUnits takes as no
    // limit, hence the test.
    if (numero > 0) {
        const auto roof = searchUnits(s.Candidatos, QStringLiteral("TECHO"), power, start,
                                      start + 3 * qint32(numero) - 1);
        if (roof) {
            s.Solucion_Techo = -1;
            s.Indice_Techo = roof->index;
            s.Unidades_Necesarias_Techo = roof->units;
        }
    }

    const QString kind = QStringLiteral("CLIMATIZADOR");
    FitCounts sideFit, roofFit;
    // If host.fit throws, fits and admitted keep their initial 0, because they are assigned after
    // it returns.
    const auto fit = [&](const Datos_Equipo &e, const QString &mounting, FitCounts &counts, qint16 &fits,
                         qint16 &admitted) {
        runStep(procedure, [&] {
            counts = host.fit(position, kind, e.Modelo, mounting, e.Alto, e.Ancho, e.Alto_Taladro, e.Ancho_Taladro,
                              e.Peso, numero, armarios);
            fits = counts.fit;
            admitted = counts.admitted;
        });
    };
    fit(s.lateral(), QStringLiteral("LATERAL"), sideFit, s.Unidades_Caben_Lateral, s.Unidades_Admitidas_Lateral);
    if (s.Solucion_Techo == -1)
        fit(s.techo(), QStringLiteral("TECHO"), roofFit, s.Unidades_Caben_Techo, s.Unidades_Admitidas_Techo);
    call.result = selectionResult(s);

    if (silencioso == 0) {
        const SelectionCallParameters p{position, td_max, te_max, td_min, te_min, tension, radiacion,
                                        numero, armarios, silencioso};
        runStep(procedure, [&] { host.alternatives(alternativesRequest(p, kind, s, sideFit, roofFit)); });
    }

    if (salida != -1)
        return call;

    // Puts back the power saved at entry, so the output does not depend on what the steps in
    // between, such as the alternatives, left in the global.
    Potencia_A_Evacuar = s.Potencia_A_Evacuar_Inicial;
    for (int i = 0; i < numero && i < int(armarios.size()); ++i)
        s.Anchura_Conjunto += armarios[i].ANCHO;
    // Clamping numero to 0 and to the span's size keeps first() within bounds, as it requires.
    writeAirConditionerOutput(s, Potencia_A_Evacuar, o, AirConditionerTemperatures{td_max, te_max}, numero,
                              armarios.first(std::min<size_t>(armarios.size(), size_t(std::max<qint16>(numero, 0)))),
                              window, grids);
    return call;
}

qint16 Calculo_Climatizadores(qint16 &position, QString &td_max, QString &te_max, QString &td_min, QString &te_min,
                              QString &tension, QString &radiacion, qint16 &salida, qint16 &segundo,
                              qint16 &numero, std::span<Armario> armarios, qint16 &silencioso)
{
    // Only a run with its output on writes the results window: a re-run with the output off
    // neither needs it nor creates it.
    AirConditionerWindow *window = salida == -1 ? airConditionerWindow() : nullptr;
    return runAirConditionerSelection(position, td_max, te_max, td_min, te_min, tension, radiacion, salida, segundo,
                                      numero, armarios, silencioso, currentAirConditionerChoices(), airConditionerHost(),
                                      window, reportGrids())
        .result;
}

// The clamped count is passed through a local because the callee takes it by reference, leaving
// a.count untouched. A non-null a.set must point to at least MaxArmarios elements; a null one
// becomes an empty span.
qint16 Calculo_Climatizadores(FamilyArguments &a)
{
    const qint16 numero = std::clamp<qint16>(a.count, 0, MaxArmarios);
    qint16 count = numero;
    return Calculo_Climatizadores(a.mode, a.tdMax, a.teMax, a.tdMin, a.teMin, a.voltage, a.radiation, a.show,
                                  a.secondFlag, count, std::span<Armario>(a.set, a.set ? MaxArmarios : 0), a.trial);
}
