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
#include "thermal/calculation_results.h"
#include "thermal/calculation_run.h"

#include <QHash>

#include <cmath>
#include <limits>

AirConditionerChoices &airConditionerChoices()
{
    static AirConditionerChoices options;
    return options;
}

namespace {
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

CatalogueConditions airConditionerConditions(const AirConditionerChoices &o, const QString &tension, double te)
{
    CatalogueConditions c;
    c.clauses = QStringLiteral("WHERE BORRADO=?");
    c.values << QStringLiteral("N");
    static const char *ranges[] = {"NORMAL", "SLIM", "OUTDOOR"};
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

std::optional<double> catalogueNumber(const CatalogueRow &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

bool catalogueRequiredNumber(const CatalogueRow &row, const char *column, const QString &model, QStringList &problems,
                             double &field)
{
    const auto v = catalogueNumber(row, column);
    if (!v) {
        problems << model + QStringLiteral(": ") + QLatin1String(column);
        return false;
    }
    field = *v;
    return true;
}

bool readUnitShape(const CatalogueRow &row, const QString &model, QStringList &problems, Datos_Equipo &e)
{
    bool usable = true;
    for (const auto &[column, field] : {std::pair<const char *, double *>{"Alto", &e.Alto}, {"Alto_Taladro", &e.Alto_Taladro},
                                        {"Ancho", &e.Ancho}, {"Ancho_Taladro", &e.Ancho_Taladro},
                                        {"Profundo", &e.Profundo}}) {
        usable = catalogueRequiredNumber(row, column, model, problems, *field) && usable;
    }
    e.Montaje = row.text(QStringLiteral("Montaje"));
    usable = catalogueRequiredNumber(row, "m_50", model, problems, e.m) && usable;
    usable = catalogueRequiredNumber(row, "n_50", model, problems, e.n) && usable;
    return usable;
}

double catalogueNumberOrZero(const CatalogueRow &row, const char *column, const QString &model, QStringList &problems)
{
    const QVariant v = row.value(QLatin1String(column));
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
        return 0.0;
    const auto d = catalogueNumber(row, column);
    if (!d)
        problems << model + QStringLiteral(": ") + QLatin1String(column);
    return d.value_or(0.0);
}

CandidateRows readCandidates(const CatalogueResult &rows)
{
    CandidateRows out;
    for (const CatalogueRow &row : rows) {
        if (out.equipos.size() >= MaxCandidatos)
            break;
        const QString model = row.text(QStringLiteral("Modelo"));
        bool usable = true;
        Datos_Equipo e;
        const auto required = [&](const char *column, double &field) {
            usable = catalogueRequiredNumber(row, column, model, out.problems, field) && usable;
        };
        const auto optional = [&](const char *column) { return catalogueNumberOrZero(row, column, model, out.problems); };
        usable = readUnitShape(row, model, out.problems, e);
        e.Coef1 = optional("Coef_50");
        required("Peso", e.Peso);
        e.Potencia = optional("Potencia_L35_50HZ");
        e.Modelo = model;
        e.Ruido = qint16(std::clamp(roundHalfEven(optional("Ruido")), -32768.0, 32767.0));
        required("TENSION", e.Tension);
        e.IP = row.text(QStringLiteral("IP"));
        if (!usable)
            continue;
        AirConditionerLookups l;
        l.MODELO_DIBUJO = row.text(QStringLiteral("MODELO_DIBUJO"));
        l.GAS = row.text(QStringLiteral("GAS"));
        l.POTENCIA_L50_50HZ = optional("POTENCIA_L50_50HZ");
        l.potencia_l35_el_50HZ = optional("potencia_l35_el_50HZ");
        l.potencia_l50_el_50HZ = optional("potencia_l50_el_50HZ");
        l.reg_min = optional("reg_min");
        l.reg_max = optional("REG_MAX");
        out.equipos << e;
        out.lookups << l;
    }
    return out;
}

double capacityAt(const Datos_Equipo &e, double te, double ti)
{
    if (e.m == 0)
        return 0;
    const double value = roundHalfEven(e.m * te + e.n + (ti - 35) * e.Coef1);
    return value < 0 ? 0 : value;
}

qint32 startCount(qint16 fijado, qint32 &usuario)
{
    if (fijado == -1)
        return usuario != -1 ? usuario : 1;
    usuario = -1;
    return 1;
}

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
            if (e.Potencia_Calculada <= 0)
                continue;
            units = std::max<qint64>(start, qint64(std::ceil(power / e.Potencia_Calculada)));
            while (double(units) * e.Potencia_Calculada < power)
                ++units;
            while (units - 1 >= start && double(units - 1) * e.Potencia_Calculada >= power)
                --units;
        }
        if (units > std::numeric_limits<qint32>::max())
            continue;
        if (!best || units < best->units)
            best = SearchResult{qint16(slot), qint32(units)};
    }
    if (best && maxUnits > 0 && best->units > maxUnits)
        return std::nullopt;
    return best;
}

qint16 selectionResult(const Seleccion_Climatizador &s)
{
    if (s.Unidades_Caben_Lateral >= s.Unidades_Necesarias_Lateral)
        return -1;
    if (s.Solucion_Techo == -1 && s.Unidades_Caben_Techo >= s.Unidades_Necesarias_Techo)
        return -1;
    return 0;
}

namespace {
const QString procedure = QStringLiteral("Calculo_Climatizadores");

// The catalogue rows read by the outermost call, kept for the silent calls nested in it.
struct RunCache
{
    int depth = 0;
    QHash<QString, CandidateRows> rows;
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
        if (--runCache().depth == 0) {
            runCache().rows.clear();
            runCache().problemsShown = false;
        }
    }
};

QString cacheKey(const QString &path, const CatalogueConditions &c)
{
    QString key = path + u'|' + c.clauses;
    for (const QVariant &v : c.values)
        key += u'|' + v.toString();
    return key;
}

void refuseNoUnit(AirConditionerHost &host)
{
    host.backToSolutionPage();
    Prompts::instance().message(Cargar_Texto(256), programTitle, Prompts::Icon::Information);
    Informe_Climatizadores = 0;
}
} // namespace

AirConditionerHost::~AirConditionerHost() = default;
AirConditionerWindow::~AirConditionerWindow() = default;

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
    DepthGuard depth;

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
    const QString key = cacheKey(path, conditions);
    RunCache &cache = runCache();
    auto found = cache.rows.constFind(key);
    if (found == cache.rows.constEnd()) {
        CandidateRows rows;
        try {
            Catalogue catalogue(path);
            if (!catalogue.isOpen())
                throw Failure(Catalogue::OpenFailed, QStringLiteral("Catalogue"), catalogue.errorText());
            rows = readCandidates(catalogue.select(QStringLiteral("CLIMATIZACION"), conditions.clauses, conditions.values));
        } catch (...) {
            if (silencioso != -1)
                showErrorBox(procedure, currentFailure());
            Informe_Climatizadores = 0;
            return call;
        }
        found = cache.rows.insert(key, rows);
    }
    if (!found->problems.isEmpty() && !cache.problemsShown && silencioso != -1) {
        cache.problemsShown = true;
        showErrorBox(procedure, Failure(13, QStringLiteral("CLIMATIZACION"), found->problems.join(QStringLiteral("\r\n"))));
    }
    for (int i = 0; i < found->equipos.size(); ++i) {
        s.Candidatos << found->equipos.at(i);
        s.Consultas << found->lookups.at(i);
    }
    s.Numero_Candidatos = qint16(found->equipos.size());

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
        AlternativesRequest r;
        r.position = position;
        r.td_max = td_max;
        r.te_max = te_max;
        r.td_min = td_min;
        r.te_min = te_min;
        r.tension = tension;
        r.radiacion = radiacion;
        r.kind = kind;
        r.model = s.lateral().Modelo;
        r.side = s.lateral();
        r.roof = s.techo();
        r.sideFit = sideFit;
        r.sideUnits = s.Unidades_Necesarias_Lateral;
        r.roofFound = s.Solucion_Techo;
        if (s.Solucion_Techo == -1) {
            r.roofFaceCount = roofFit.roof;
            r.roofFit = roofFit.fit;
            r.roofUnits = s.Unidades_Necesarias_Techo;
        }
        r.numero = numero;
        r.armarios = armarios;
        r.silent = silencioso;
        runStep(procedure, [&] { host.alternatives(r); });
    }

    if (salida != -1)
        return call;

    Potencia_A_Evacuar = s.Potencia_A_Evacuar_Inicial;
    for (int i = 0; i < numero && i < int(armarios.size()); ++i)
        s.Anchura_Conjunto += armarios[i].ANCHO;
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

qint16 Calculo_Climatizadores(FamilyArguments &a)
{
    const qint16 numero = std::clamp<qint16>(a.count, 0, MaxArmarios);
    qint16 count = numero;
    return Calculo_Climatizadores(a.mode, a.tdMax, a.teMax, a.tdMin, a.teMin, a.voltage, a.radiation, a.show,
                                  a.secondFlag, count, std::span<Armario>(a.set, a.set ? MaxArmarios : 0), a.trial);
}
