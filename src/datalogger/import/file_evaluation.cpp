/*
 * Evaluates one logger file, or an inside file with its outside partner, and adds the result to
 * the analysis. EvaluarFichero() draws samples from two MuestrasFichero and collects extremes,
 * histogram counts, test inputs and sheet rows in a ParcialFichero, leaving the analysis state
 * alone. IncorporarFichero() then merges that into AnalisisUSB and writes the rows. Merging must
 * follow the order of the files, because the test states, the sample step and the next free row
 * carry over from one file to the next. Histogram counts wait in HistogramasPendientes until the
 * step changes or volcar() is called.
 */
#include "datalogger/import/file_evaluation.h"

#include "common/number_text.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

// With readAhead, a file of up to kReadAheadBytes is read whole into memory; otherwise the reader
// is kept and next() streams from it. An empty path opens nothing.
MuestrasFichero::MuestrasFichero(const QString &path, const LoggedNumberFormat &format, bool readAhead)
    : m_path(path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (readAhead && info.size() <= kReadAheadBytes) {
        LoggerFileReader reader(path, format);
        LoggerLine line;
        // Only a guess at the number of samples, taking 40 bytes per line: 4000 bytes reserve 101
        // places.
        m_ahead.reserve(std::size_t(info.size() / 40 + 1));
        while (reader.next(line)) {
            if (line.kind == LoggerLine::Kind::Sample)
                m_ahead.push_back(line);
        }
        // The reader ends with this block, so its bad-line count and left-out reason are saved for
        // later.
        m_aheadBad = reader.badLines();
        m_aheadLeftOut = reader.leftOut();
    } else {
        m_reader = std::make_unique<LoggerFileReader>(path, format);
    }
}

// leido must not be null. Its count has to be read before the pointer is moved, and members are
// initialised in the order of their declaration, so m_aheadBad must be declared ahead of m_leido.
MuestrasFichero::MuestrasFichero(const QString &path, std::shared_ptr<const FicheroLeido> leido)
    : m_path(path), m_aheadBad(leido->malas), m_leido(std::move(leido))
{
}

bool MuestrasFichero::next(LoggerLine &line)
{
    if (m_leido) {
        if (m_next >= m_leido->muestras.size())
            return false;
        const FicheroLeido::Muestra &m = m_leido->muestras[m_next++];
        line = LoggerLine();
        line.kind = LoggerLine::Kind::Sample;
        line.line = m.linea;
        line.seconds = m.segundos;
        // Division rounded down, so times before the epoch fall in the right day: -1 s gives day
        // -1 and time of day 86399, where plain division would give day 0 and a negative time.
        line.day = m.segundos >= 0 ? m.segundos / 86400 : -((-m.segundos + 86399) / 86400);
        line.timeOfDay = int(m.segundos - line.day * 86400);
        // Stored values are hundredths: 2150 becomes 21.5. Adding 0.0 turns a negative zero into a
        // plain one.
        line.temperatura = m.temperatura / 100.0 + 0.0;
        line.humedad = m.humedad / 100.0 + 0.0;
        line.puntoRocio = m.puntoRocio / 100.0 + 0.0;
        return true;
    }
    if (m_reader) {
        while (m_reader->next(line)) {
            if (line.kind == LoggerLine::Kind::Sample)
                return true;
        }
        return false;
    }
    if (m_next >= m_ahead.size())
        return false;
    line = m_ahead[m_next++];
    return true;
}

// With a streaming reader this asks the reader itself, so EvaluarFichero() calls it after its loop
// has taken the last sample.
qint64 MuestrasFichero::badLines() const
{
    return m_reader ? m_reader->badLines() : m_aheadBad;
}

std::optional<LeftOutFiles::Reason> MuestrasFichero::leftOut() const
{
    if (m_reader)
        return m_reader->leftOut();
    return m_leido ? m_leido->fuera : m_aheadLeftOut;
}

// Copies what the evaluation needs, so EvaluarFichero() never reads the analysis state.
// pasoMuestra is the step left by the file merged before; while it is 0, the evaluation works the
// step out from the samples.
ContextoFichero contextoFichero(const AnalisisUSB &s, const ParametrosAnalisis &p, bool emparejar)
{
    ContextoFichero c;
    c.tipoProyecto = p.tipoProyecto;
    c.ventana = p.ventana.bounds();
    c.kS = s.CoeficienteK * s.SuperficieEfectiva;
    c.pasoInterno = s.PasoSegundosInterno;
    c.pasoExterno = s.PasoSegundosExterno;
    c.pasoMuestra = s.PasoMuestra;
    c.emparejar = emparejar;
    c.promedio = p.promedio;
    return c;
}

namespace {
struct Muestra_USB
{
    qint64 FechaHora = 0; // seconds
    double Temperatura = 0;
    double Humedad = 0;
    double PuntoRocio = 0;
};

using Lado = ParcialFichero::Lado;

// Adding 0.0 keeps "-0" out of the sheet.
QString valueText(double v)
{
    return QString::number(v + 0.0, 'g', 15);
}

QString text(const Extremo &e)
{
    return e.hay ? valueText(e.valor) : QString();
}

Sheet &sampleSheet(Workbook &grid, int row)
{
    if (grid.sheetCount() < 2)
        grid.setSheetCount(4);
    grid.setActiveSheet(2);
    Sheet &sheet = grid.sheet();
    // Grows with 100 spare rows, so that the sheet is not resized for each row: row 501 on a sheet
    // of 500 gives 601.
    if (row > sheet.rowCount())
        sheet.setRowCount(row + 100);
    if (sheet.columnCount() < 15)
        sheet.setColumnCount(15);
    return sheet;
}

// Columns 1 to 7 of a file's row: its last day and its extremes (column 6 given).
ParcialFichero::Fila extremesRow(const Lado &e, const Extremo &column6)
{
    ParcialFichero::Fila row;
    row[0] = DateTime(double(e.ultimoDia)).generalText();
    row[1] = text(e.tMin);
    row[2] = text(e.tMax);
    row[3] = text(e.hMin);
    row[4] = text(e.hMax);
    row[5] = text(column6);
    row[6] = text(e.dMax);
    return row;
}

// A row of sheet 2: the columns a file fills (1 to 7, and to 15 with the power test).
void writeRow(Workbook &grid, qint32 &row, const ParcialFichero::Fila &texts, int columns)
{
    Sheet &sheet = sampleSheet(grid, row);
    for (int c = 0; c < columns; ++c)
        sheet.setStaticText(row, c + 1, texts[std::size_t(c)]);
    // The caller's counter moves on only when a row is written, so it always names the next free
    // row.
    ++row;
}

// A sample widens its file's extremes.
void widen(Lado &file, const DateTime &t, double temp, double hum, double dew)
{
    file.tMax.maximo(temp, t);
    file.tMin.minimo(temp, t);
    file.hMax.maximo(hum, t);
    file.hMin.minimo(hum, t);
    file.dMax.maximo(dew, t);
    file.dMin.minimo(dew, t);
}

// The analysis-wide extremes of one logger take a file's: the same as widening them with
// every sample of the file, as the first sample at a file's extreme is the one that moved it.
void widenAll(const Lado &file, Extremo &tMax, Extremo &tMin, Extremo &hMax, Extremo &hMin)
{
    if (file.tMax.hay)
        tMax.maximo(file.tMax.valor, file.tMax.fecha);
    if (file.tMin.hay)
        tMin.minimo(file.tMin.valor, file.tMin.fecha);
    if (file.hMax.hay)
        hMax.maximo(file.hMax.valor, file.hMax.fecha);
    if (file.hMin.hay)
        hMin.minimo(file.hMin.valor, file.hMin.fecha);
}

// The counts at the sample step in use: a new stretch when the step changed.
ConteoHistograma &countsAt(std::vector<TramoHistograma> &tramos, double segundos)
{
    // Counts become hours by way of their step, so samples taken at different steps must not share
    // a count. The reference returned holds only until the next stretch is added.
    if (tramos.empty() || tramos.back().segundos != segundos)
        tramos.push_back({segundos, {}});
    return tramos.back().conteo;
}
} // namespace

ParcialFichero EvaluarFichero(const ContextoFichero &c, MuestrasFichero &interno, MuestrasFichero &externo)
{
    ParcialFichero f;
    const qint32 tipo = c.tipoProyecto;
    const bool emparejar = c.emparejar;
    const AnalysisWindow::Bounds &window = c.ventana;
    double paso = c.pasoMuestra;
    // Starts at infinity so that a file without counted samples cannot lower the analysis minimum
    // when merged.
    f.potenciaMinima = std::numeric_limits<double>::infinity();

    // Outside pass: the accepted samples, their extremes and hours.
    std::vector<Muestra_USB> outside;
    if (!externo.isEmpty()) {
        f.externo.presente = true;
        f.externo.ruta = externo.path();
        outside.reserve(1500);
        LoggerLine line;
        bool anySample = false;
        while (externo.next(line)) {
            anySample = true;
            if (line.seconds >= window.start && line.seconds <= window.end)
                f.externo.enPeriodo = true;
            f.externo.ultimoDia = line.day;
            if (ComprovarIntervaloFechasCorrecto(line.seconds, line.timeOfDay, window))
                outside.push_back({line.seconds, line.temperatura, line.humedad, line.puntoRocio});
        }
        f.externo.malas = externo.badLines();
        f.externo.fuera = externo.leftOut();
        // A file without a single sample has no date to judge by; it counts as inside the period
        // so that its bad lines are still reported.
        if (!anySample)
            f.externo.enPeriodo = true;
        // Time that runs backwards in the outside file would defeat the forward pairing.
        if (!std::is_sorted(outside.begin(), outside.end(),
                            [](const Muestra_USB &a, const Muestra_USB &b) { return a.FechaHora < b.FechaHora; }))
            std::stable_sort(outside.begin(), outside.end(),
                             [](const Muestra_USB &a, const Muestra_USB &b) { return a.FechaHora < b.FechaHora; });
        for (std::size_t i = 0; i < outside.size(); ++i) {
            const Muestra_USB &m = outside[i];
            widen(f.externo, dateTimeOfSeconds(m.FechaHora), m.Temperatura, m.Humedad, m.PuntoRocio);
            // With no step known yet, the gap to the next accepted sample becomes the step: 10:00
            // and 10:10 give 600 s. It then stays for the rest of the file; a lone sample leaves
            // it at 0.
            if (paso == 0 && i + 1 < outside.size())
                paso = double(outside[i + 1].FechaHora - m.FechaHora);
            countsAt(f.externo.tramos, paso).contar(m.Temperatura, m.Humedad, m.PuntoRocio, false, 0, 0);
        }
    }
    f.muestrasExternas = outside.size();
    // Starting from the last outside sample gives values to inside samples later than the whole
    // outside file, even when no pairing came before them.
    double te = 0, he = 0, de = 0;
    if (!outside.empty())
        te = outside.back().Temperatura, he = outside.back().Humedad, de = outside.back().PuntoRocio;

    if (interno.isEmpty()) {
        f.pasoMuestra = paso;
        // Every file with a sample analysed gets its row: the charts draw the rows.
        if (!externo.isEmpty() && !outside.empty())
            f.filaExterior = extremesRow(f.externo, f.externo.dMin);
        return f;
    }

    // Inside pass.
    f.interno.presente = true;
    f.interno.ruta = interno.path();
    const bool states = tipo >= 3 && tipo <= 5;
    bool havePrevious = false;
    double prevTi = 0, prevTe = 0;
    // Where the search for a partner resumes. It stays on the sample last paired, not the one
    // after, because several inside samples can fall between the same two outside ones.
    std::size_t search = 0;
    bool havePreviousTime = false;
    qint64 previousTime = 0;
    const qint64 s32 = c.pasoInterno;
    LoggerLine line;
    bool anyInsideSample = false;
    while (interno.next(line)) {
        anyInsideSample = true;
        if (line.seconds >= window.start && line.seconds <= window.end)
            f.interno.enPeriodo = true;
        f.interno.ultimoDia = line.day;
        // The step comes from the inside setting, then the outside one, then the gap to the
        // previous sample. In the last case a file's first sample still has step 0.
        if (paso == 0) {
            if (c.pasoInterno > 0)
                paso = c.pasoInterno;
            else if (c.pasoExterno > 0)
                paso = c.pasoExterno;
            else if (havePreviousTime)
                paso = double(line.seconds - previousTime);
        }
        // Noted before the period check, so the gap is measured between neighbouring samples of
        // the file even if the earlier one is not analysed.
        previousTime = line.seconds;
        havePreviousTime = true;
        if (!ComprovarIntervaloFechasCorrecto(line.seconds, line.timeOfDay, window))
            continue;
        const qint64 t = line.seconds;
        if (emparejar) {
            bool paired = false;
            if (!outside.empty() && t > outside.back().FechaHora) {
                // Later than every outside sample: the values of the last pairing.
            } else {
                std::size_t i = search;
                bool skip = false;
                while (!paired && i < outside.size()) {
                    const Muestra_USB &a = outside[i];
                    if (t == a.FechaHora) {
                        te = a.Temperatura, he = a.Humedad, de = a.PuntoRocio;
                        paired = true;
                    } else if (t < a.FechaHora) {
                        // No outside sample at or before this time remains from the cursor on, so
                        // the inside sample is left out of everything below, including the
                        // previous values.
                        skip = true;
                        break;
                    } else if (i + 1 < outside.size() && t <= outside[i + 1].FechaHora) {
                        const Muestra_USB &b = outside[i + 1];
                        if (s32 > 0) {
                            const double o = double(t - a.FechaHora);
                            te = a.Temperatura + (b.Temperatura - a.Temperatura) / double(s32) * o;
                            he = a.Humedad + (b.Humedad - a.Humedad) / double(s32) * o;
                            de = a.PuntoRocio + (b.PuntoRocio - a.PuntoRocio) / double(s32) * o;
                        }
                        paired = true;
                    } else {
                        ++i;
                    }
                }
                if (skip)
                    continue;
                if (paired)
                    search = i;
            }
        }
        const DateTime when = dateTimeOfSeconds(t);
        // Time itself is tracked as an extreme, giving the first and last analysed sample whatever
        // their order in the file.
        f.primera.minimo(when.days(), when);
        f.ultima.maximo(when.days(), when);
        double ti = line.temperatura;
        const double hi = line.humedad, di = line.puntoRocio;

        // Must run before the averaging below, which overwrites ti. The mean difference uses this
        // sample and the previous one: inside 28 then 30, outside 18 then 20, give 29 - 19 = 10.
        if (tipo == 2 && emparejar) {
            const double d = ti - te;
            if (f.incremento.maximo(d, when))
                f.tiIncremento = ti, f.teIncremento = te;
            if (f.contadas > 0 && havePrevious) {
                const double dm = (ti + prevTi) / 2 - (te + prevTe) / 2;
                if (f.incrementoMedio.maximo(dm, when))
                    f.tiIncrementoMedio = ti, f.teIncrementoMedio = te;
            }
        }
        // The averaged values are stored as the previous ones at the end of the loop, so this is a
        // running average: counted samples of 20, 24 and 30 become 20, 22 and 26. Extremes, counts
        // and test inputs below take the averaged values.
        if (c.promedio && (tipo == 2 || tipo == 4) && f.contadas > 0 && havePrevious) {
            ti = (ti + prevTi) / 2;
            te = (te + prevTe) / 2;
        }
        double tw = 0;
        if (tipo == 5 && emparejar) {
            // The wall is taken as midway between inside and outside: 30 and 10 give 20. Its
            // maximum replaces the lowest dew point in column 6 of the inside row.
            tw = (ti + te) / 2;
            f.paredMax.maximo(tw, when);
        }
        widen(f.interno, when, ti, hi, di);
        if (!externo.isEmpty())
            widen(f.externo, when, te, he, de);
        // Samples on earlier lines of the file still set extremes, test inputs and previous
        // values, but enter neither the histogram nor the power minimum. As contadas grows only
        // here, averages start after the first counted sample.
        if (line.line >= 11) {
            double power = 0, meanPower = 0;
            if (emparejar) {
                // With kS at 11 W per degree, 35 inside and 25 outside give 110 W. The first
                // counted sample has no mean yet and counts with a mean power of 0.
                power = (ti - te) * c.kS;
                if (f.contadas > 0 && havePrevious)
                    meanPower = ((ti + prevTi) / 2 - (te + prevTe) / 2) * c.kS;
            }
            countsAt(f.interno.tramos, paso).contar(ti, hi, di, true, power, meanPower);
            if (meanPower < f.potenciaMinima)
                f.potenciaMinima = meanPower;
            ++f.contadas;
        }
        // Recorded instead of evaluated, because a test state depends on the samples before it,
        // including those of earlier files. IncorporarFichero() replays the list in order, each
        // sample with the step in use at that moment.
        if (states)
            f.estados.push_back({t, ti, hi, di, tw, paso});
        prevTi = ti, prevTe = te;
        havePrevious = true;
    }
    f.interno.malas = interno.badLines();
    f.interno.fuera = interno.leftOut();
    if (!anyInsideSample)
        f.interno.enPeriodo = true;
    f.pasoMuestra = paso;
    // A file's first sample enters no histogram, but a file whose one sample was analysed
    // still gets its row.
    if (f.contadas == 0 && !f.interno.tMax.hay)
        return f;
    f.filaInterior = extremesRow(f.interno, tipo == 5 ? f.paredMax : f.interno.dMin);
    if (tipo == 2) {
        // Two blocks of four columns: the mean difference in 8 with its inside value, outside
        // value and time in 9 to 11, and the plain difference in 12 to 15. The row counts from 0,
        // so first - 1 is the difference's own cell. A difference never found leaves its block
        // empty.
        const struct
        {
            const Extremo &d;
            double ti, te;
            std::size_t first;
        } diffs[] = {{f.incrementoMedio, f.tiIncrementoMedio, f.teIncrementoMedio, 8},
                     {f.incremento, f.tiIncremento, f.teIncremento, 12}};
        for (const auto &diff : diffs) {
            ParcialFichero::Fila &row = *f.filaInterior;
            row[diff.first - 1] = text(diff.d);
            if (diff.d.hay) {
                row[diff.first] = valueText(diff.ti);
                row[diff.first + 1] = valueText(diff.te);
                row[diff.first + 2] = diff.d.fecha.generalText();
            }
        }
    }
    if (!externo.isEmpty())
        f.filaExterior = extremesRow(f.externo, f.externo.dMin);
    return f;
}

// Joins counts of the same step across files and passes them on only when the step changes: 100
// and 44 samples at 600 s in one range go over once as 144 samples. Inside and outside wait
// separately.
void HistogramasPendientes::anadir(bool interior, const TramoHistograma &tramo, AnalisisUSB &s)
{
    Pendiente &p = interior ? m_interior : m_exterior;
    if (p.hay && p.tramo.segundos != tramo.segundos) {
        SumarConteoHistograma(interior ? s.HistogramaInterior : s.HistogramaExterior, p.tramo.conteo, p.tramo.segundos);
        p.hay = false;
    }
    if (!p.hay) {
        p.hay = true;
        p.tramo = tramo;
    } else {
        p.tramo.conteo.sumar(tramo.conteo);
    }
}

// Needed after the last file, or the final stretch would be missing from the histograms. A second
// call adds nothing, since hay is cleared.
void HistogramasPendientes::volcar(AnalisisUSB &s)
{
    for (const bool interior : {true, false}) {
        Pendiente &p = interior ? m_interior : m_exterior;
        if (p.hay)
            SumarConteoHistograma(interior ? s.HistogramaInterior : s.HistogramaExterior, p.tramo.conteo, p.tramo.segundos);
        p.hay = false;
    }
}

// Call once per file, in the order of the analysis, with the same pendientes throughout.
void IncorporarFichero(AnalisisUSB &s, const ParametrosAnalisis &p, const ParcialFichero &f, Workbook &indoor,
                       Workbook &outdoor, BadLines &malas, HistogramasPendientes &pendientes)
{
    const qint32 tipo = p.tipoProyecto;
    if (f.externo.presente) {
        if (f.externo.enPeriodo) // the message names only files of the chosen period
            malas.add(f.externo.ruta, f.externo.malas);
        widenAll(f.externo, s.TempMaxExterior, s.TempMinExterior, s.HumedadMaxExterior, s.HumedadMinExterior);
        for (const TramoHistograma &t : f.externo.tramos)
            pendientes.anadir(false, t, s);
    }
    if (f.interno.presente) {
        widenAll(f.interno, s.TempMaxInterior, s.TempMinInterior, s.HumedadMaxInterior, s.HumedadMinInterior);
        if (f.incremento.hay)
            s.IncrementoMax.maximo(f.incremento.valor, f.incremento.fecha);
        if (f.incrementoMedio.hay)
            s.IncrementoMedioMax.maximo(f.incrementoMedio.valor, f.incrementoMedio.fecha);
        // The period only widens here: the start moves earlier and the end later, never the other
        // way, so the dates held on entry matter.
        if (f.primera.hay && s.FechaInicioAnalisis > f.primera.fecha)
            s.FechaInicioAnalisis = f.primera.fecha;
        if (f.ultima.hay && s.FechaFinalAnalisis < f.ultima.fecha)
            s.FechaFinalAnalisis = f.ultima.fecha;
        for (const TramoHistograma &t : f.interno.tramos)
            pendientes.anadir(true, t, s);
        if (f.potenciaMinima < s.PotenciaMinima)
            s.PotenciaMinima = f.potenciaMinima;
        // The test states go sample after sample, across files.
        for (const EntradaEstado &e : f.estados) {
            // EvaluarEstadoMuestra() is not passed a step, so the sample's own is put in the state
            // before each call. The file's final step replaces it after the loop and is where the
            // next file begins.
            s.PasoMuestra = e.paso;
            EvaluarEstadoMuestra(s, tipo, p.limites, dateTimeOfSeconds(e.segundos), e.ti, e.hi, e.di, e.tw);
        }
        if (f.interno.enPeriodo)
            malas.add(f.interno.ruta, f.interno.malas);
    }
    s.PasoMuestra = f.pasoMuestra;
    if (f.filaInterior)
        writeRow(indoor, s.FilaIndoor, *f.filaInterior, tipo == 2 ? 15 : 7);
    if (f.filaExterior)
        writeRow(outdoor, s.FilaOutdoor, *f.filaExterior, 7);
}

// Handles one pair on its own: the pending counts are local, so they are flushed before returning
// and the histograms are complete after each call.
void ProcesarFicheroDatalogger(AnalisisUSB &s, const ParametrosAnalisis &p, MuestrasFichero &interno,
                               MuestrasFichero &externo, bool emparejar, Workbook &indoor, Workbook &outdoor,
                               BadLines &malas)
{
    const ParcialFichero f = EvaluarFichero(contextoFichero(s, p, emparejar), interno, externo);
    HistogramasPendientes pendientes;
    IncorporarFichero(s, p, f, indoor, outdoor, malas, pendientes);
    pendientes.volcar(s);
}

void ProcesarFicheroDatalogger(AnalisisUSB &state, const ParametrosAnalisis &params, const QString &ficheroInterno,
                               const QString &ficheroExterno, bool emparejar, Workbook &indoor, Workbook &outdoor,
                               BadLines &malas)
{
    // Both files are streamed, not held in memory, as each is read just once here.
    MuestrasFichero interno(ficheroInterno, params.formato, false);
    MuestrasFichero externo(ficheroExterno, params.formato, false);
    ProcesarFicheroDatalogger(state, params, interno, externo, emparejar, indoor, outdoor, malas);
}
