/*
 * Judges each sample as normal (1), warning (2) or alarm (3) against the test's limits, and turns
 * each unbroken run of alarm samples into one incident. EvaluarEstadoMuestra carries running
 * times, the previous state and the open episode in AnalisisUSB from call to call, so samples must
 * come in time order with PasoMuestra set. An incident is registered when its alarm ends;
 * cerrarEpisodiosAbiertos must follow the last sample to register those still running.
 */
#include "datalogger/import/sample_states.h"

#include "common/failure.h"
#include "common/number_text.h"

// A text that cannot be read as a number counts as a limit of 0 instead of stopping the analysis.
double limitValue(const QString &text)
{
    try {
        return leadingNumber(text);
    } catch (const Failure &) {
        return 0;
    }
}

LimitesPrueba limitesDe(const QString &tid, const QString &tmax, const QString &tp, const QString &tc)
{
    LimitesPrueba l;
    l.tid = limitValue(tid);
    l.tmax = limitValue(tmax);
    l.tp = limitValue(tp);
    l.tc = limitValue(tc);
    // The texts are kept as entered next to their numbers, because the incident texts quote them.
    l.textos = {tmax, tc};
    return l;
}

namespace {
const char *mainKind(qint32 tipo)
{
    switch (tipo) {
    case 3: return "TEMPERATURA";
    case 4: return "TEMPERATURA2";
    // Callers let only 3 to 5 through, so this is kind 5.
    default: return "HUMEDAD";
    }
}
} // namespace

void EvaluarEstadoMuestra(AnalisisUSB &s, qint32 tipo, const LimitesPrueba &l, const DateTime &fecha, double ti,
                          double hi, double di, double tw)
{
    if (tipo < 3 || tipo > 5)
        return;
    const double paso = s.PasoMuestra;
    const double q = tipo == 5 ? hi : ti;
    const double floor = tipo == 3 ? l.tid : tipo == 4 ? l.tc + 5 : 60;
    // Time spent above the floor without a break, this sample included; one sample at or below the
    // floor sets it back to 0.
    s.TiempoEstadoActual = q > floor ? s.TiempoEstadoActual + paso : 0;

    qint32 estado = 1;
    if (tipo == 3) {
        // A warning needs more than `tp` of unbroken time, an alarm none. With tid 25, tmax 40, tp
        // 3600 and a step of 600, a steady 30 stays normal for six samples and warns on the
        // seventh (4200); 40.1 alarms at once.
        if (l.tid < q && q <= l.tmax && l.tp < s.TiempoEstadoActual)
            estado = 2;
        else if (l.tmax < q)
            estado = 3;
    } else if (tipo == 4) {
        if (l.tc + 5 < q && q <= l.tc + 10 && l.tp < s.TiempoEstadoActual)
            estado = 2;
        else if (l.tc + 10 < q)
            estado = 3;
    } else {
        // Humidity has no waiting time: 80 is a warning, anything above it an alarm.
        if (60 < q && q <= 80)
            estado = 2;
        else if (80 < q)
            estado = 3;
    }
    s.EstadoPrueba = estado;
    if (estado == 2) {
        s.HayAviso = -1;
        s.TiempoAviso += paso;
    } else if (estado == 3) {
        s.HayAlarma = -1;
        s.TiempoAlarma += paso;
        // Added before the change of state is examined; on the first alarm sample the sum is then
        // overwritten with one step, so that sample counts once. Valor ends as the reading of the
        // last alarm sample.
        s.Episodio.Duracion += paso;
        s.Episodio.Valor = q;
    }
    if (s.EstadoPruebaAnterior != s.EstadoPrueba) {
        if (estado == 3) {
            s.Episodio.Duracion = paso;
            s.Episodio.Inicio = fecha;
        }
        // The episode must be registered before it is reset. With a step of 600, the states 1, 3,
        // 3, 1 give one incident of 1200 starting at the second sample.
        if (s.EstadoPruebaAnterior == 3) {
            RegistrarIncidencia(s, QString::fromLatin1(mainKind(tipo)), s.Episodio.Valor, 0, 0, s.Episodio.Inicio,
                                s.Episodio.Duracion, l.textos);
            s.Episodio = EpisodioAlarma();
        }
    }
    s.EstadoPruebaAnterior = s.EstadoPrueba;

    if (tipo != 5)
        return;
    qint32 rocio = 1;
    // Both temperatures must be above 0 for a judgement, else the state is 1. With a wall at 12, a
    // dew point of 7 is normal, 7.1 to 12 a warning and 13 an alarm.
    if (di > 0 && tw > 0 && tw - 5 < di && di <= tw)
        rocio = 2;
    else if (di > 0 && tw > 0 && di > tw)
        rocio = 3;
    s.EstadoRocio = rocio;
    if (rocio == 2) {
        s.HayAvisoRocio = -1;
        s.TiempoAvisoRocio += paso;
    } else if (rocio == 3) {
        s.HayAlarmaRocio = -1;
        s.TiempoAlarmaRocio += paso;
        s.EpisodioRocio.Duracion += paso;
        s.EpisodioRocio.PuntoRocio = di;
        s.EpisodioRocio.TemperaturaPared = tw;
    }
    // Follows the same course as the main state but with its own episode, so a humidity and a dew
    // point alarm can overlap and give separate incidents.
    if (s.EstadoRocioAnterior != s.EstadoRocio) {
        if (rocio == 3) {
            s.EpisodioRocio.Duracion = paso;
            s.EpisodioRocio.Inicio = fecha;
        }
        if (s.EstadoRocioAnterior == 3) {
            RegistrarIncidencia(s, QStringLiteral("DEWPOINT"), 0, s.EpisodioRocio.PuntoRocio,
                                s.EpisodioRocio.TemperaturaPared, s.EpisodioRocio.Inicio, s.EpisodioRocio.Duracion,
                                l.textos);
            s.EpisodioRocio = EpisodioAlarma();
        }
    }
    s.EstadoRocioAnterior = s.EstadoRocio;
}

void cerrarEpisodiosAbiertos(AnalisisUSB &s, qint32 tipo, const LimitesPrueba &l)
{
    if (tipo < 3 || tipo > 5)
        return;
    if (s.EstadoPrueba == 3) {
        RegistrarIncidencia(s, QString::fromLatin1(mainKind(tipo)), s.Episodio.Valor, 0, 0, s.Episodio.Inicio,
                            s.Episodio.Duracion, l.textos);
        s.Episodio = EpisodioAlarma();
        // State 0 is none of the three, so a second call registers nothing and a following alarm
        // sample opens a new episode.
        s.EstadoPrueba = s.EstadoPruebaAnterior = 0;
    }
    if (tipo == 5 && s.EstadoRocio == 3) {
        RegistrarIncidencia(s, QStringLiteral("DEWPOINT"), 0, s.EpisodioRocio.PuntoRocio, s.EpisodioRocio.TemperaturaPared,
                            s.EpisodioRocio.Inicio, s.EpisodioRocio.Duracion, l.textos);
        s.EpisodioRocio = EpisodioAlarma();
        s.EstadoRocio = s.EstadoRocioAnterior = 0;
    }
}
