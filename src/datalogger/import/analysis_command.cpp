/*
 * Checks the inputs of an analysis, plans which loggers take part, runs their files through
 * evaluation and turns the accumulated state into field texts, tables and a verdict. Worker
 * threads read the files ahead, and evaluate them too when the sample step is known beforehand,
 * while the calling thread alone merges the results into the shared AnalisisUSB, in file order.
 * ejecutarAnalisis fixes the sequence: check, snapshot, reset, plan, analyse, and then either keep
 * the results or put state and grids back when no sample was found.
 */
#include "datalogger/import/analysis_command.h"
#include "common/regional_locale.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "datalogger/import/enclosure_constants.h"
#include "datalogger/import/result_tables.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {
constexpr int kMissingPartnerText = 30273;    // "%1 files ... left out:\n%2"
constexpr int kOneMissingPartnerText = 31355; // "1 file ... left out:\n%1"
constexpr int kNoSampleInPeriodText = 31002; // "No sample ... lies in the chosen period ..."

// A grid as it was, to be put back when an analysis finds nothing to analyse.
struct GridCopy
{
    std::vector<Sheet> sheets;
    int addressed = 1, shown = 1;
    explicit GridCopy(const Workbook &grid) : addressed(grid.activeSheet()), shown(grid.shownSheet())
    {
        for (int i = 1; i <= grid.sheetCount(); ++i)
            sheets.push_back(grid.sheet(i));
    }
    void restore(Workbook &grid)
    {
        // The saved sheets are moved out, so one copy serves for one restore.
        grid.replaceSheets(std::move(sheets));
        grid.setActiveSheet(shown);
        grid.setAddressedSheet(addressed);
    }
};

bool bothHaveLogger(const EntradasAnalisis &e)
{
    return e.listas[0].hasLogger() && e.listas[1].hasLogger();
}

QString secondsText(double seconds)
{
    // Adding 0.0 turns a negative zero into a plain zero, which would otherwise be written as
    // "-0".
    return QString::number(seconds + 0.0, 'g', 15);
}

// A time at risk as a reader takes it in: seconds up to three hours, then hours, from two days
// on days and hours.
QString riskTimeText(double seconds)
{
    if (seconds < 3 * 3600.0)
        return secondsText(seconds) + u' ' + Cargar_Texto(10080);
    if (seconds < 2 * 86400.0) {
        // A tenth of an hour is 360 s, so this rounds to one decimal: 12345 s gives 34.29, then
        // 34, then 3.4 hours. A whole number of hours is written without the decimal.
        const double hours = std::round(seconds / 360.0) / 10;
        return RegionalLocale::get().toString(hours, 'f', hours == std::floor(hours) ? 0 : 1) + u' ' + Cargar_Texto(31421);
    }
    qint64 days = qint64(seconds / 86400);
    qint64 hours = std::llround((seconds - double(days) * 86400) / 3600);
    // Rounding can fill up the last day: 259000 s is 2 days and 86200 s, or 23.94 hours, which
    // rounds to 24 and must become 3 days.
    if (hours == 24)
        ++days, hours = 0;
    const QString whole = QStringLiteral("%1 %2").arg(days).arg(Cargar_Texto(10078));
    return hours == 0 ? whole : whole + QStringLiteral(" %1 %2").arg(hours).arg(Cargar_Texto(31421));
}

// escrito is set even when there is no extreme, so the result is an empty text that still counts
// as written.
CampoResultado campo(const Extremo &e)
{
    CampoResultado c;
    c.escrito = true;
    if (e.hay) {
        c.texto = textoEntero(e.valor);
        c.tooltip = e.fecha.generalText();
    }
    return c;
}

CampoResultado campoPotencia(const Extremo &e, double kS)
{
    CampoResultado c;
    c.escrito = true;
    if (e.hay) {
        // The product is rounded, not the factor: 2.4 with a kS of 10 gives 24, where rounding
        // first would give 20.
        c.texto = textoEntero(e.valor * kS);
        c.tooltip = e.fecha.generalText();
    }
    return c;
}

// The paths of one step of the run; one of them is empty when only one logger takes part.
struct Trabajo
{
    QString interno;
    QString externo;
};

// What a worker hands over for one job: the file pair evaluated, or its files read (to be
// evaluated on the calling thread).
struct Leido
{
    std::optional<ParcialFichero> parcial;
    std::pair<MuestrasFichero, MuestrasFichero> ficheros;
};

// Reads (and, given a context, evaluates) the jobs ahead on worker threads, at most `window`
// jobs ahead of the calling thread, which takes them in order.
class LecturaAnticipada
{
public:
    LecturaAnticipada(const std::vector<Trabajo> &jobs, const LoggedNumberFormat &format,
                      std::optional<ContextoFichero> context)
        : m_jobs(jobs), m_format(format), m_context(std::move(context)), m_slots(jobs.size())
    {
        // hardware_concurrency may return 0 when the number is unknown, hence the lower bound of
        // 1. No more threads are started than there are jobs, so an empty job list starts none.
        const int threads = int(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
        // The threads start in the constructor body because by then all members are built,
        // including the mutex and conditions declared after the pool.
        for (int t = 0; t < std::min<int>(threads, int(jobs.size())); ++t)
            m_pool.emplace_back([this] { work(); });
    }
    ~LecturaAnticipada()
    {
        {
            // The flag is set under the lock so that a worker between testing its condition and
            // falling asleep can't miss the wake-up. A worker busy with a file finishes it first,
            // and the join waits for that; destroying a thread that was not joined would end the
            // program.
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_room.notify_all();
        for (auto &t : m_pool)
            t.join();
    }
    // Job i, once ready.
    Leido take(std::size_t i)
    {
        // Jobs have to be taken once each and in ascending order. The slot is emptied here, so
        // asking for the same job again would wait forever, and the window is moved on from the
        // index last taken.
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return m_slots[i].has_value(); });
        Leido out = std::move(*m_slots[i]);
        m_slots[i].reset();
        m_consumed = i + 1;
        lock.unlock();
        m_room.notify_one(); // one more job fits in the window
        return out;
    }

private:
    // Bounds how many finished jobs can pile up in memory: with 5 jobs taken, indices up to 36 may
    // be started and 37 has to wait.
    static constexpr std::size_t kWindow = 32;
    void work()
    {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(m_mutex);
                m_room.wait(lock, [&] { return m_stop || m_next >= m_jobs.size() || m_next < m_consumed + kWindow; });
                if (m_stop || m_next >= m_jobs.size())
                    return;
                // The index is claimed under the lock, so no two workers get the same job; the
                // slow reading below runs without it.
                i = m_next++;
            }
            Leido read;
            // An exception leaving a thread function would end the program, and a slot left empty
            // would keep take waiting forever, so a failed job still has to deliver a result.
            try {
                read.ficheros = {muestras(m_jobs[i].interno), muestras(m_jobs[i].externo)};
                if (m_context) {
                    read.parcial = EvaluarFichero(*m_context, read.ficheros.first, read.ficheros.second);
                    // Once evaluated, the samples are dropped, so a slot waiting to be taken
                    // doesn't hold them as well as the partial result.
                    read.ficheros = {};
                }
            } catch (...) {
                // Read and evaluated on the calling thread instead, as it goes.
                read.parcial.reset();
                read.ficheros = {MuestrasFichero(m_jobs[i].interno, m_format, false),
                                 MuestrasFichero(m_jobs[i].externo, m_format, false)};
            }
            {
                std::lock_guard lock(m_mutex);
                m_slots[i] = std::move(read);
            }
            m_ready.notify_one(); // only the calling thread waits for jobs
        }
    }

    // A file's samples: kept from the choice while the file is as it was then, else read.
    MuestrasFichero muestras(const QString &path) const
    {
        if (!path.isEmpty()) {
            const auto it = m_leidos.constFind(path);
            if (it != m_leidos.cend() && it.value()->vigente(path, m_format))
                return MuestrasFichero(path, it.value());
        }
        return MuestrasFichero(path, m_format, true);
    }

    // Held by reference: the caller's vector must outlive this object and stay unchanged while the
    // workers run.
    const std::vector<Trabajo> &m_jobs;
    LoggedNumberFormat m_format;
    // Copied during construction, before the first worker starts, so the lookups in muestras use
    // this member and not the global.
    const FicherosLeidos m_leidos = UltimosFicherosLeidos;
    std::optional<ContextoFichero> m_context;
    std::vector<std::optional<Leido>> m_slots;
    std::vector<std::thread> m_pool;
    std::mutex m_mutex;
    std::condition_variable m_ready; // a job is done
    std::condition_variable m_room;  // the window moved on, or the work stops
    // Next index to hand out. Once the workers run, this, m_consumed, m_stop and the slots are
    // touched only under m_mutex.
    std::size_t m_next = 0;
    std::size_t m_consumed = 0;
    bool m_stop = false;
};

QStringList sortedFiles(const QString &folder)
{
    QStringList files = listLoggerFiles(folder);
    OrdenarFicherosPorFecha(files, Qt::CaseInsensitive);
    return files;
}

} // namespace

QString periodText(double days, qint32 step)
{
    QString d = textoEntero(days);
    // A number that is not negative gets a space where the minus sign would stand.
    if (days >= 0)
        d.prepend(u' ');
    return d + u' ' + Cargar_Texto(10078) + QStringLiteral(" ; ") + Cargar_Texto(10079) + QStringLiteral(": ")
        + QString::number(step) + u' ' + Cargar_Texto(10080);
}

QString textoEntero(double value)
{
    // toInt32 reports a value out of range by throwing, which becomes an empty text here so that
    // one odd value doesn't stop the filling of the other fields.
    try {
        return QString::number(toInt32(value));
    } catch (const Failure &) {
        return QString();
    }
}

int comprobarEntradasAnalisis(const EntradasAnalisis &e, const AnalisisUSB &state)
{
    const ListaLogger &a = e.listas[0], &b = e.listas[1];
    if (!a.hasLogger() && !b.hasLogger())
        return 10065;
    if (bothHaveLogger(e) && a.posicion == b.posicion)
        return 10066;
    if (e.pickers[0] > e.pickers[1])
        return 10100;
    if (secondOfDay(e.pickers[2]) > secondOfDay(e.pickers[3]))
        return 10101;
    if (bothHaveLogger(e) && state.PasoSegundosInterno != state.PasoSegundosExterno)
        return 10102;
    if (e.tipoProyecto == 3) {
        // Equal limits pass the first test, so Tid and Tmax both at 0 are reported as 10104 and
        // not as 10103.
        const LimitesPrueba l = limitesDe(e.Fld_Tid, e.Fld_Tmax, e.Fld_Tp, e.Fld_Tc);
        if (l.tmax < l.tid)
            return 10103;
        if (l.tid == 0 || l.tmax == 0 || l.tp == 0)
            return 10104;
    }
    if (e.tipoProyecto == 5 && (e.marcadores[0] == QLatin1String("0") || e.marcadores[1] == QLatin1String("0")))
        return 10106;
    // Catches the case that the first check lets through: an outside logger chosen without an
    // inside one, while the inside list is shown.
    if (e.tipoProyecto == 4 && a.visible && !a.hasLogger())
        return 10065;
    if ((e.tipoProyecto == 2 || e.tipoProyecto == 5) && !bothHaveLogger(e))
        return 10105;
    return 0;
}

PlanAnalisis planAnalisis(const EntradasAnalisis &e, const QString &ruta)
{
    PlanAnalisis p;
    const bool in = e.listas[0].hasLogger(), out = e.listas[1].hasLogger();
    const QString inFolder = in ? carpetaLogger(ruta, e.listas[0].texto) : QString();
    const QString outFolder = out ? carpetaLogger(ruta, e.listas[1].texto) : QString();
    // Folders, charts and the first two tabs all follow the same two flags, so a side that takes
    // no part has an empty folder, and AnalizarDataloggers skips it on that account.
    auto use = [&](bool inside, bool outside, bool pair) {
        p.analiza = true;
        p.carpetaInterno = inside ? inFolder : QString();
        p.carpetaExterno = outside ? outFolder : QString();
        p.emparejar = pair;
        p.graficoInterior = inside;
        p.graficoExterior = outside;
        p.pestanas = {inside, outside, false};
    };
    // Type 1 takes whichever loggers are chosen, unpaired. Types 2 and 5 need both, type 3 ignores
    // an outside logger, and type 4 adds and pairs one if it is chosen. In the remaining cases
    // analiza stays false.
    switch (e.tipoProyecto) {
    case 1:
        if (in || out)
            use(in, out, false);
        break;
    case 2:
    case 5:
        if (in && out) {
            use(true, true, true);
            p.graficoPotencia = true;
            p.pestanas[2] = e.tipoProyecto == 2;
        }
        break;
    case 3:
        if (in)
            use(true, false, false);
        break;
    case 4:
        if (in)
            use(true, out, out);
        break;
    default:
        break;
    }
    // The third tab is preferred, then the inside one, then the outside one: type 2 gives 2, and
    // type 1 with just an outside logger gives 1.
    p.pestanaPulsada = p.pestanas[2] ? 2 : p.pestanas[0] ? 0 : p.pestanas[1] ? 1 : -1;
    // Indexed by column number, so element 0 is unused. Columns 1 to 8 are shown for every type, 9
    // to 12 for type 5 and 13 to 20 for type 1.
    for (int c = 1; c <= 20; ++c)
        p.columnaVisibleHoja3[std::size_t(c)] = c <= 8 || (e.tipoProyecto == 1 && c >= 13)
            || (e.tipoProyecto == 5 && c >= 9 && c <= 12);
    p.ocultarHumedades = e.tipoProyecto >= 2 && e.tipoProyecto <= 4;
    return p;
}

void ReinicializarValores(AnalisisUSB &s, Workbook &fpSpread_Indoor)
{
    // Starts from a default state and copies over what has to survive, so a field newly added to
    // AnalisisUSB is reset unless it is listed here.
    AnalisisUSB fresh;
    fresh.RutaDataloggers = s.RutaDataloggers;
    fresh.FicherosInterno = s.FicherosInterno;
    fresh.FicherosExterno = s.FicherosExterno;
    fresh.PasoSegundosInterno = s.PasoSegundosInterno;
    fresh.PasoSegundosExterno = s.PasoSegundosExterno;
    fresh.CoeficienteK = s.CoeficienteK;
    fresh.SuperficieEfectiva = s.SuperficieEfectiva;
    fresh.DiasAnalisis = s.DiasAnalisis;
    fresh.FilasIncidenciasEscritas = s.FilasIncidenciasEscritas;
    fresh.FechaInicioAnalisis = DateTime::noDate();
    fresh.FechaFinalAnalisis = DateTime::noEnd();
    s = std::move(fresh);
    // Filled after the state was replaced, so the table shows the emptied incidents and not those
    // of the previous analysis.
    RellenarTablaIncidencias(s, fpSpread_Indoor);
}

Veredicto veredictoAnalisis(qint32 tipo, const AnalisisUSB &s)
{
    Veredicto v;
    if (tipo == 2) {
        v.fijado = true;
        v.Lbl_Recomendaciones = Cargar_Texto(10232);
        v.Image_Icono2 = true;
        return v;
    }
    if (tipo < 3 || tipo > 5)
        return v;
    v.fijado = true;
    v.mostrarSemaforo = true;
    const bool rocio = tipo == 5;
    // Red is decided before amber, so an alarm hides a warning and its time. Dew point flags count
    // for type 5 alone.
    const bool red = s.HayAlarma || (rocio && s.HayAlarmaRocio);
    const bool amber = s.HayAviso || (rocio && s.HayAvisoRocio);
    // With both kinds of risk the longer time is given, not the sum: 600 s and 900 s give 900 s.
    // With one kind, its own time is used even if the other is larger.
    auto pick = [&](bool main, double mainTime, bool dew, double dewTime) {
        if (main && dew)
            return std::max(mainTime, dewTime);
        return main ? mainTime : dewTime;
    };
    // The recommendation texts lie in runs of three: base for green, base + 1 for amber, base + 2
    // for red. Type 4 with a red light thus takes 10240.
    const int base = tipo == 3 ? 10234 : tipo == 4 ? 10238 : 10242;
    auto timeLine = [](double seconds) { return QStringLiteral("\r\n") + Cargar_Texto(10081) + u' ' + riskTimeText(seconds); };
    if (red) {
        v.luz = 3;
        v.tiempo = pick(s.HayAlarma, s.TiempoAlarma, rocio && s.HayAlarmaRocio, s.TiempoAlarmaRocio);
        v.imagen = QStringLiteral("\\bmp\\semaforo_rojo.gif");
        v.Lbl_Semafaro = Cargar_Texto(10230) + timeLine(v.tiempo);
        v.Lbl_Recomendaciones = Cargar_Texto(base + 2);
        v.Image_Icono2 = true;
    } else if (amber) {
        v.luz = 2;
        v.tiempo = pick(s.HayAviso, s.TiempoAviso, rocio && s.HayAvisoRocio, s.TiempoAvisoRocio);
        v.imagen = QStringLiteral("\\bmp\\semaforo_amarillo.gif");
        v.Lbl_Semafaro = Cargar_Texto(10229) + timeLine(v.tiempo);
        v.Lbl_Recomendaciones = Cargar_Texto(base + 1);
        v.Image_Icono2 = true;
    } else {
        v.luz = 1;
        v.imagen = QStringLiteral("\\bmp\\semaforo_verde.gif");
        v.Lbl_Semafaro = Cargar_Texto(10228);
        v.Lbl_Recomendaciones = Cargar_Texto(base);
    }
    return v;
}

Veredicto veredictoGuardado(qint32 tipo, int luz, double tiempo)
{
    if (tipo >= 3 && tipo <= 5 && (luz < 1 || luz > 3))
        return {};
    // Builds just enough state for veredictoAnalisis to reach the same light again. The stored
    // time is already the longer of the two risks, so the dew point fields can stay unset, even
    // for type 5.
    AnalisisUSB s;
    if (luz == 3) {
        s.HayAlarma = -1;
        s.TiempoAlarma = tiempo;
    } else if (luz == 2) {
        s.HayAviso = -1;
        s.TiempoAviso = tiempo;
    }
    return veredictoAnalisis(tipo, s);
}

ResultadosAnalisis AnalizarDataloggers(AnalisisUSB &s, const ParametrosAnalisis &p, const QString &carpetaInterno,
                                       const QString &carpetaExterno, bool emparejar, Workbook &indoor,
                                       Workbook &outdoor, const FileProgress &progress)
{
    ResultadosAnalisis r;
    const bool in = !carpetaInterno.isEmpty(), out = !carpetaExterno.isEmpty();
    if (in)
        s.NumFicherosInterno = 0;
    if (out)
        s.NumFicherosExterno = 0;
    // Cleared because a run without samples must leave hay false, which is how ejecutarAnalisis
    // recognises it.
    for (Extremo *e : {&s.TempMaxInterior, &s.TempMinInterior, &s.HumedadMaxInterior, &s.HumedadMinInterior,
                       &s.TempMaxExterior, &s.TempMinExterior, &s.HumedadMaxExterior, &s.HumedadMinExterior})
        *e = Extremo();
    // The inside logger's step has precedence. If no step is found the value stays 0, and the
    // files are then evaluated one by one on the calling thread.
    if (s.PasoMuestra == 0) {
        if (in && s.PasoSegundosInterno > 0)
            s.PasoMuestra = s.PasoSegundosInterno;
        else if (out && s.PasoSegundosExterno > 0)
            s.PasoMuestra = s.PasoSegundosExterno;
    }

    // The files, in the date order of their names; with both loggers, pairs of namesakes.
    std::vector<Trabajo> jobs;
    const QStringList inside = in ? sortedFiles(carpetaInterno) : QStringList();
    const QStringList outside = out ? sortedFiles(carpetaExterno) : QStringList();
    if (in && out) {
        // Files are paired by name regardless of case and folder, and the jobs keep the order of
        // the inside list. An inside file without a namesake goes to sinPareja and makes no job.
        QHash<QString, QString> byName;
        for (const QString &path : outside)
            byName.insert(QFileInfo(path).fileName().toUpper(), path);
        QSet<QString> used;
        for (const QString &path : inside) {
            const QString key = QFileInfo(path).fileName().toUpper();
            const auto it = byName.constFind(key);
            if (it == byName.cend()) {
                r.sinPareja.append(QFileInfo(path).fileName());
                continue;
            }
            used.insert(key);
            jobs.push_back({path, it.value()});
        }
        // The second pass finds the outside files that no inside file claimed.
        for (const QString &path : outside) {
            if (!used.contains(QFileInfo(path).fileName().toUpper()))
                r.sinPareja.append(QFileInfo(path).fileName());
        }
    } else if (in) {
        for (const QString &path : inside)
            jobs.push_back({path, QString()});
    } else if (out) {
        for (const QString &path : outside)
            jobs.push_back({QString(), path});
    }

    s.FicherosInterno.clear();
    s.FicherosExterno.clear();
    // Progress counts files, not jobs: three pairs are reported as 0, 2, 4 and 6 of 6.
    const int filesPerJob = in && out ? 2 : 1;
    std::optional<Failure> firstFailure;
    if (progress && !jobs.empty())
        progress(0, int(jobs.size()) * filesPerJob);
    {
        // With the sample step known from the start, the files are evaluated on the workers
        // and only taken in here, in order; else each is evaluated here after the one before.
        std::optional<ContextoFichero> context;
        if (s.PasoMuestra != 0)
            context = contextoFichero(s, p, emparejar);
        // Declared inside this block so that its destructor joins the workers before the results
        // below are worked out, and also if the loop is left by an exception.
        LecturaAnticipada ahead(jobs, p.formato, context);
        HistogramasPendientes pendientes;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            Leido job = ahead.take(i);
            // Both lists grow by one for each job, even for a failed one or with an empty path, so
            // the same index in both belongs to the same job.
            s.FicherosInterno.append(jobs[i].interno);
            s.FicherosExterno.append(jobs[i].externo);
            // A failure in one file is noted and the loop goes on with the next; only the first is
            // shown, after the loop.
            runGuarded(
                [&] {
                    // Reached when the step was not known beforehand or the worker failed. The
                    // context is built afresh from the state that the earlier files left, which is
                    // why this can't be done ahead.
                    if (!job.parcial)
                        job.parcial = EvaluarFichero(contextoFichero(s, p, emparejar), job.ficheros.first,
                                                     job.ficheros.second);
                    // Merging happens on this thread alone and in job order, so the state, the
                    // grids and the result lists need no lock.
                    IncorporarFichero(s, p, *job.parcial, indoor, outdoor, r.malas, pendientes);
                    for (const ParcialFichero::Lado *side : {&job.parcial->interno, &job.parcial->externo})
                        if (side->presente && side->fuera)
                            r.fuera.add(QFileInfo(side->ruta).fileName(), *side->fuera);
                },
                [&](const Failure &failure) {
                    if (!firstFailure)
                        firstFailure = failure;
                });
            if (in)
                ++s.NumFicherosInterno;
            if (out)
                ++s.NumFicherosExterno;
            if (progress)
                progress(int(i + 1) * filesPerJob, int(jobs.size()) * filesPerJob);
        }
        // Has to follow the last file and come before the tables below are filled from the
        // histograms in the state.
        pendientes.volcar(s);
    }
    if (firstFailure) // one box for the run, not one per file
        Prompts::instance().message(firstFailure->description(), QString(), Prompts::Icon::None);
    // Has to wait for the last file, since an episode may run on from one file to the next, and
    // must precede the verdict and the incident table, which read the state.
    cerrarEpisodiosAbiertos(s, p.tipoProyecto, p.limites);

    // A difference of dates, not a count of days touched: from the 1st to the 8th gives 7.
    const double days = s.FechaFinalAnalisis.datePart().days() - s.FechaInicioAnalisis.datePart().days();
    const QString periodTip = QStringLiteral("From ") + s.FechaInicioAnalisis.generalText() + QStringLiteral(" To  ")
        + s.FechaFinalAnalisis.generalText();
    // All six start as written and empty, so the fields of a logger that takes no part are blank.
    r.fld_td_max = r.fld_td_min = r.fld_humedad2 = r.fld_te_max = r.fld_te_min = r.fld_Humedad = CampoResultado{{}, {}, true};
    if (in) {
        s.DiasAnalisis = days;
        r.Fld_Periodo = {periodText(days, s.PasoSegundosInterno), periodTip, true};
        r.fld_td_max = campo(s.TempMaxInterior);
        r.fld_td_min = campo(s.TempMinInterior);
        r.fld_humedad2 = campo(s.HumedadMaxInterior);
        RellenarTablasAnalisis(true, s.HistogramaInterior, indoor);
    }
    if (out) {
        s.DiasAnalisis = days;
        // With two loggers this replaces the inside text. The check for message 10102 has made
        // sure that both steps are equal, so nothing is lost.
        r.Fld_Periodo = {periodText(days, s.PasoSegundosExterno), periodTip, true};
        r.fld_te_max = campo(s.TempMaxExterior);
        r.fld_te_min = campo(s.TempMinExterior);
        r.fld_Humedad = campo(s.HumedadMaxExterior);
        RellenarTablasAnalisis(false, s.HistogramaExterior, outdoor);
    }
    if (p.tipoProyecto == 2) {
        const double kS = s.CoeficienteK * s.SuperficieEfectiva;
        r.Fld_Power_Max = campoPotencia(s.IncrementoMax, kS);
        r.Fld_Power_Min = campoPotencia(s.IncrementoMedioMax, kS);
    }
    r.veredicto = veredictoAnalisis(p.tipoProyecto, s);
    r.mostrarHumedad2 = p.tipoProyecto == 5;
    RellenarTablaIncidencias(s, indoor);
    return r;
}

QString missingPartnerMessage(const QStringList &files)
{
    QStringList shown = files.mid(0, 20);
    // Only the names are cut: for 25 files the message still gives the number 25, followed by 20
    // names and the dots.
    if (files.size() > 20)
        shown.append(QStringLiteral("..."));
    if (files.size() == 1)
        return Cargar_Texto(kOneMissingPartnerText).arg(shown.join(u'\n'));
    return Cargar_Texto(kMissingPartnerText).arg(files.size()).arg(shown.join(u'\n'));
}

ResultadosAnalisis ejecutarAnalisis(const EntradasAnalisis &e, AnalisisUSB &s, Workbook &indoor, Workbook &outdoor,
                                    const FileProgress &progress)
{
    ResultadosAnalisis r;
    r.mensaje = comprobarEntradasAnalisis(e, s);
    if (r.mensaje != 0) {
        Prompts::instance().message(Cargar_Texto(r.mensaje), QString(),
                                    r.mensaje == 10105 ? Prompts::Icon::None : Prompts::Icon::Critical);
        return r;
    }
    // What the window holds now, kept for an analysis that finds no sample.
    const AnalisisUSB before = s;
    // The copies have to be taken before the tables are reloaded, or there would be nothing of the
    // earlier results to put back.
    GridCopy indoorBefore(indoor), outdoorBefore(outdoor);
    cargarTablasResultados(indoor, outdoor);
    // May come before the reset because ReinicializarValores carries the coefficient and the
    // surface over.
    CalcularCoeficienteSuperficie(e.modoColocacion, s.CoeficienteK, s.SuperficieEfectiva);
    ReinicializarValores(s, indoor);
    // Set after the reset, which puts the open-ended dates in both fields.
    s.FechaInicioAnalisis = e.pickers[0];
    s.FechaFinalAnalisis = e.pickers[1];

    ParametrosAnalisis params;
    params.tipoProyecto = e.tipoProyecto;
    params.ventana = {e.pickers[0], e.pickers[1], e.pickers[2], e.pickers[3]};
    params.formato = {e.fahrenheit, e.separadorDecimal, e.tipoProyecto == 5};
    params.promedio = e.promedio;
    params.limites = limitesDe(e.Fld_Tid, e.Fld_Tmax, e.Fld_Tp, e.Fld_Tc);

    const PlanAnalisis plan = planAnalisis(e, s.RutaDataloggers);
    if (plan.analiza) {
        r = AnalizarDataloggers(s, params, plan.carpetaInterno, plan.carpetaExterno, plan.emparejar, indoor, outdoor,
                                progress);
    }
    // Stored after the run because AnalizarDataloggers replaces the whole of r.
    r.plan = plan;
    QStringList notes; // the messages of files, lines and days left out
    if (!r.fuera.isEmpty())
        notes.append(leftOutFilesMessage(r.fuera));
    if (!r.malas.isEmpty())
        notes.append(badLinesMessage(r.malas));
    if (!r.sinPareja.isEmpty()) {
        notes.append(missingPartnerMessage(r.sinPareja));
    }

    // No sample evaluated: one message, and the window keeps what it held.
    const bool sampled = !plan.carpetaInterno.isEmpty() ? s.TempMaxInterior.hay : s.TempMaxExterior.hay;
    // A maximum temperature stands for at least one evaluated sample. When an inside logger takes
    // part it decides alone, so a pair of loggers without inside samples counts as empty.
    if (plan.analiza && !sampled) {
        s = before;
        indoorBefore.restore(indoor);
        outdoorBefore.restore(outdoor);
        notes.prepend(Cargar_Texto(kNoSampleInPeriodText));
        Prompts::instance().message(notes.join(QStringLiteral("\n\n")), QString(), Prompts::Icon::Exclamation);
        // Carries the message number and the lists of what was left out, but a default plan and
        // unwritten fields, so none of the discarded run's results get out.
        ResultadosAnalisis none;
        none.mensaje = kNoSampleInPeriodText;
        none.malas = r.malas;
        none.fuera = r.fuera;
        none.sinPareja = r.sinPareja;
        return none;
    }

    // sheet() below works on the sheet chosen here. The loop starts at 9 because the plan shows
    // columns 1 to 8 for every type.
    indoor.setActiveSheet(3);
    for (int c = 9; c <= 20; ++c)
        indoor.sheet().setColumnHidden(c, !plan.columnaVisibleHoja3[std::size_t(c)]);

    // With results to show, each note gets its own box; the branch above joins them into one.
    for (const QString &note : notes)
        Prompts::instance().message(note, QString(), Prompts::Icon::Exclamation);
    return r;
}
