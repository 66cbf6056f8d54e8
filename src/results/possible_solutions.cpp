/*
 * Looks for changes that would make a selection succeed: a 400 V supply, another number of units,
 * or another enclosure of the same subfamily. Each search alters one input, runs the selection
 * again through SelectionRerun and takes -1 as success. The enclosure search also has the required
 * power computed for each candidate before the rerun, and puts the global powers back afterwards.
 * Accepted enclosures go both into the returned Proposals and into the global list of
 * alternatives, which grows until clearAlternatives empties it.
 */
#include "results/possible_solutions.h"

#include "common/catalogue.h"
#include "common/error_box.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "results/fixed_unit_count.h"
#include "thermal/calculation_run.h"
#include "results/measurements.h"
#include "selection/cooling/air_conditioner_selection.h"
#include "selection/cooling/air_to_air_selection.h"
#include "selection/cooling/air_to_water_selection.h"
#include "thermal/calculation_results.h"
#include "thermal/outdoor_model.h"

// Holds one record more than Numero_Armarios_Alternativos counts; the last one is the free slot
// for the next find. Loops must go by the counter, not by size().
std::vector<Armario> Armarios_Alternativos(1);
qint16 Numero_Armarios_Alternativos = 0;
qint32 Numero_Climatizadores_Usuario = -1;

namespace {

const QString procedureName = QStringLiteral("CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados");

// Null means the program's own selections are used. The pointer is not owned, so an installed
// object must outlive its use.
SelectionRerun *installedRerun = nullptr;

// The program's selections, run again with their output off.
class ProgramSelectionRerun : public SelectionRerun
{
public:
    qint16 rerun(const QString &tipo, const SelectionInputs &inputs, qint16 n, std::span<Armario> set) override
    {
        // On the candidate set itself: it may hold fewer records than a project's set.
        qint16 mode = inputs.Modo_Colocacion, salida = 0, segundo = 0, numero = n, silencioso = -1;
        // The inputs are const and serve for several trials, so the selections work on local
        // copies.
        QString tdMax = inputs.Td_Max, teMax = inputs.Te_Max, tdMin = inputs.Td_Min, teMin = inputs.Te_Min;
        QString tension = inputs.Tension, radiacion = inputs.Radiacion;
        if (tipo == QLatin1String("INTERCAMBIADORES_AIRE"))
            return Calculo_Intercambiadores_Aire_Aire(mode, tdMax, teMax, tdMin, teMin, tension, radiacion, salida,
                                                      segundo, numero, set, silencioso);
        if (tipo == QLatin1String("INTERCAMBIADORES_AGUA"))
            return Calculo_Intercambiadores_Aire_Agua(mode, tdMax, teMax, tdMin, teMin, tension, radiacion, salida,
                                                      segundo, numero, set, silencioso);
        if (tipo == QLatin1String("CLIMATIZADOR"))
            return Calculo_Climatizadores(mode, tdMax, teMax, tdMin, teMin, tension, radiacion, salida, segundo,
                                          numero, set, silencioso);
        // An unknown type gives 0, which the searches read as no solution.
        return 0;
    }
};
// Fills the context and returns whether the installation is indoor. While it is empty, a default
// context and indoor are assumed.
std::function<bool(OutdoorModelContext &)> requiredPowerContext;

class OutdoorRequiredPower : public RequiredPower
{
public:
    void compute(const SelectionInputs &inputs, qint16 Numero_Armarios, std::span<Armario> Armarios) override
    {
        OutdoorModelContext context;
        const bool indoor = requiredPowerContext ? requiredPowerContext(context) : true;
        // The callback answers for indoor, while this call takes the opposite, hence the negation.
        // The text inputs become numbers through leadingNumber.
        Calcular_Temperatura_Interior_Exterior(inputs.Modo_Colocacion, leadingNumber(inputs.Te_Max),
                                               leadingNumber(inputs.Td_Max), Potencia_Disipada,
                                               leadingNumber(inputs.Radiacion), !indoor, Numero_Armarios,
                                               std::span<const Armario>(Armarios.data(), Armarios.size()),
                                               Potencia_A_Evacuar, context);
    }
};

// Keeps the balance's two powers and puts them back however the search ends.
class PowersKept
{
public:
    ~PowersKept()
    {
        Potencia_A_Evacuar = m_toRemove;
        Potencia_Disipada = m_dissipated;
    }

private:
    // Both values are taken at construction, so the object must exist before the first power
    // computation.
    double m_toRemove = Potencia_A_Evacuar;
    double m_dissipated = Potencia_Disipada;
};

SelectionInputs inputsOf(const MeasurementsPanelArgs &args)
{
    // Filled by position: the order must match the fields of SelectionInputs. Most are QString, so
    // a swap would compile unnoticed.
    return {args.Modo_Colocacion, args.Td_Max, args.Te_Max, args.Td_Min, args.Te_Min, args.Tension, args.Radiacion};
}

std::span<Armario> projectSet(const MeasurementsPanelArgs &args)
{
    // A negative count becomes 0 before the unsigned conversion, which would otherwise turn it
    // into a huge number.
    const std::size_t n = std::min<std::size_t>(std::size_t(std::max<int>(args.Numero_Armarios, 0)), args.Armarios.size());
    return args.Armarios.first(n);
}

void voltageProposal(const MeasurementsPanelArgs &args, SelectionRerun &rerun, Proposals &found)
{
    const bool family = args.Tipo_Equipo == QLatin1String("INTERCAMBIADORES_AGUA")
        || args.Tipo_Equipo == QLatin1String("CLIMATIZADOR");
    // Only a 230 V selection of these two types is tried again; any other voltage leaves the
    // proposal empty.
    if (!family || leadingNumber(args.Tension) != 230)
        return;
    SelectionInputs inputs = inputsOf(args);
    inputs.Tension = QStringLiteral("400");
    if (rerun.rerun(args.Tipo_Equipo, inputs, args.Numero_Armarios, projectSet(args)) == -1) {
        found.voltage = {Texts::require(4114) + QStringLiteral(" 400 V")};
        found.voltageTag = QStringLiteral("400");
    }
}

void unitCountProposal(const MeasurementsPanelArgs &args, SelectionRerun &rerun, Proposals &found)
{
    if (args.Tipo_Equipo != QLatin1String("CLIMATIZADOR"))
        return;
    double width = 0;
    for (const Armario &a : projectSet(args))
        width += a.ANCHO;
    // The widths of the set are added up: four enclosures of 1000 reach the 4000 and are tried,
    // three of 1200 make 3600 and are not.
    if (width < 4000)
        return;
    Numero_Climatizadores_Fijado = -1;
    // Up to three units per enclosure: with four enclosures, the counts 2 to 12 are tried. Each
    // success is kept, not just the first.
    const int last = 3 * int(args.Numero_Armarios);
    for (int n = 2; n <= last; ++n) {
        Numero_Climatizadores_Usuario = n;
        if (rerun.rerun(args.Tipo_Equipo, inputsOf(args), args.Numero_Armarios, projectSet(args)) == -1)
            found.unitCounts.append(QString::number(n));
    }
    Numero_Climatizadores_Fijado = 0;
    // Set even if no count worked, so that "tried without success" differs from "not tried".
    found.countsTried = true;
}

void largerEnclosureProposal(const MeasurementsPanelArgs &args, SelectionRerun &rerun, RequiredPower &power,
                             const QString &cataloguePath, Proposals &found)
{
    if (args.Numero_Armarios != 1 || args.Armarios.empty())
        return;
    const Armario &current = args.Armarios[0];
    if (current.REFERENCIA.isEmpty())
        return;
    const Catalogue catalogue(cataloguePath.isEmpty() ? Ruta_Base_Datos() : cataloguePath);
    CatalogueResult rows;
    const bool read = runStep(procedureName, [&] {
        if (!catalogue.isOpen())
            throw Failure(Catalogue::OpenFailed, QStringLiteral("Catalogue"), catalogue.errorText());
        const CatalogueResult own = catalogue.select(QStringLiteral("ARMARIOS"), QStringLiteral("WHERE Referencia=? ORDER BY rowid"),
                                                     {current.REFERENCIA});
        // Leaves the step without an error, so rows stays empty and the loop below has nothing to
        // do.
        if (own.isEmpty())
            return; // a reference the catalogue does not hold has no candidates
        rows = catalogue.select(QStringLiteral("ARMARIOS"), QStringLiteral("WHERE BORRADO=? AND ID_SUBFAMILIA=? ORDER BY rowid"),
                                {QStringLiteral("N"), own.at(0).number(QStringLiteral("ID_SUBFAMILIA"))});
    });
    if (!read)
        return;

    const double Hc = current.ALTO, Wc = current.ANCHO, Dc = current.PROFUNDO;
    const SelectionInputs inputs = inputsOf(args);
    // Must stand before the loop, since each candidate recomputes the required power.
    const PowersKept kept;
    for (const CatalogueRow &row : rows) {
        // Each row is a step of its own, so one that cannot be read does not end the search.
        runStep(procedureName, [&] {
            const double H = row.number(QStringLiteral("ALTO"));
            const double W = row.number(QStringLiteral("ANCHO"));
            const double D = row.number(QStringLiteral("PROFUNDO"));
            // Drops an enclosure that is smaller overall and larger in no dimension. Against 2000
            // x 800 x 600, 1800 x 800 x 600 is dropped, but 1800 x 1000 x 400 stays because it is
            // wider, and so does an equal size.
            if (Hc + Wc + Dc > H + W + D && H <= Hc && W <= Wc && D <= Dc)
                return;
            std::array<Armario, 1> candidate{};
            Armario &c = candidate[0];
            c.ALTO = H;
            c.ANCHO = W;
            c.PROFUNDO = D;
            c.REFERENCIA = row.text(QStringLiteral("REFERENCIA"));
            c.CONJUNTOARMARIOS = current.CONJUNTOARMARIOS;
            c.FAMILIA = current.FAMILIA;
            c.MATERIAL = current.MATERIAL;
            // Same subfamily, same range: its corrections and weights.
            c.ARMARIOS_CORRECTION = current.ARMARIOS_CORRECTION;
            // The power comes before the selection, because a different size changes the heat
            // balance.
            power.compute(inputs, 1, candidate);
            if (rerun.rerun(args.Tipo_Equipo, inputs, 1, candidate) != -1)
                return;
            // Stops before the 16-bit counter would overflow.
            if (Numero_Armarios_Alternativos >= std::numeric_limits<qint16>::max())
                return;
            // Fills the free slot, then adds a new one: with the counter at 0, record 0 is
            // written, the counter becomes 1 and the size 2.
            Armarios_Alternativos[std::size_t(Numero_Armarios_Alternativos)] = c;
            ++Numero_Armarios_Alternativos;
            Armarios_Alternativos.resize(std::size_t(Numero_Armarios_Alternativos) + 1);
            found.enclosures.append(alternativeEntryText(c));
        });
    }
}

} // namespace

SelectionRerun::~SelectionRerun() = default;
RequiredPower::~RequiredPower() = default;

SelectionRerun *selectionRerun()
{
    static ProgramSelectionRerun program;
    return installedRerun ? installedRerun : &program;
}

// Passing null brings back the program's selections.
void setSelectionRerun(SelectionRerun *rerun)
{
    installedRerun = rerun;
}

RequiredPower &projectRequiredPower()
{
    static OutdoorRequiredPower power;
    return power;
}

void setRequiredPowerContext(std::function<bool(OutdoorModelContext &)> context)
{
    requiredPowerContext = std::move(context);
}

// The context is filled only to get the answer and then discarded. The fan-box question of the
// mounting fit uses this.
bool projectIndoor()
{
    OutdoorModelContext context;
    return requiredPowerContext ? requiredPowerContext(context) : true;
}

void clearAlternatives()
{
    Numero_Armarios_Alternativos = 0;
    // One empty record remains, because the enclosure search writes into that slot before it
    // resizes.
    Armarios_Alternativos.assign(1, Armario{});
}

QString alternativeEntryText(const Armario &armario)
{
    return armario.REFERENCIA + QStringLiteral(" : ") + plainNumberText(armario.ALTO) + QStringLiteral(" x ")
        + plainNumberText(armario.ANCHO) + QStringLiteral(" x ") + plainNumberText(armario.PROFUNDO);
}

Proposals possibleSolutions(const MeasurementsPanelArgs &args, SelectionRerun &rerun, RequiredPower &power,
                            const QString &cataloguePath)
{
    Proposals found;
    // The steps are separate, so a failure in one does not keep the next from running, and what
    // was already found stays in the result.
    runStep(procedureName, [&] { voltageProposal(args, rerun, found); });
    runStep(procedureName, [&] { unitCountProposal(args, rerun, found); });
    runStep(procedureName, [&] { largerEnclosureProposal(args, rerun, power, cataloguePath, found); });
    return found;
}
