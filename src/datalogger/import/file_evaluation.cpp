#include "datalogger/import/file_evaluation.h"

#include "common/number_text.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

MuestrasFichero::MuestrasFichero(const QString &path, const LoggedNumberFormat &format, bool readAhead)
    : m_path(path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (readAhead && info.size() <= kReadAheadBytes) {
        LoggerFileReader reader(path, format);
        LoggerLine line;
        m_ahead.reserve(std::size_t(info.size() / 40 + 1));
        while (reader.next(line)) {
            if (line.kind == LoggerLine::Kind::Sample)
                m_ahead.push_back(line);
        }
        m_aheadBad = reader.badLines();
    } else {
        m_reader = std::make_unique<LoggerFileReader>(path, format);
    }
}

bool MuestrasFichero::next(LoggerLine &line)
{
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

qint64 MuestrasFichero::badLines() const
{
    return m_reader ? m_reader->badLines() : m_aheadBad;
}

namespace {
struct Muestra_USB
{
    qint64 FechaHora = 0; // seconds
    double Temperatura = 0;
    double Humedad = 0;
    double PuntoRocio = 0;
};

// Extremes of one file.
struct FileExtremes
{
    Extremo tMax, tMin, hMax, hMin, dMax, dMin;
    void add(double t, double h, double d)
    {
        const DateTime none;
        tMax.maximo(t, none), tMin.minimo(t, none);
        hMax.maximo(h, none), hMin.minimo(h, none);
        dMax.maximo(d, none), dMin.minimo(d, none);
    }
};

// The largest difference of a file with its temperatures and time.
struct Difference
{
    Extremo d;
    double ti = 0, te = 0;
};

QString valueText(double v)
{
    return QString::number(v + 0.0, 'g', 15);
}

void cell(Sheet &sheet, int row, int col, const QString &text)
{
    sheet.setStaticText(row, col, text);
}

void cell(Sheet &sheet, int row, int col, const Extremo &e)
{
    sheet.setStaticText(row, col, e.hay ? valueText(e.valor) : QString());
}

Sheet &sampleSheet(Workbook &grid, int row)
{
    if (grid.sheetCount() < 2)
        grid.setSheetCount(4);
    grid.setActiveSheet(2);
    Sheet &sheet = grid.sheet();
    if (row > sheet.rowCount())
        sheet.setRowCount(row + 100);
    if (sheet.columnCount() < 15)
        sheet.setColumnCount(15);
    return sheet;
}

// Columns 1 to 7 of a file's row: its last day and its extremes (column 6 given).
void writeExtremes(Sheet &sheet, int row, qint64 lastDay, const FileExtremes &e, const Extremo &column6)
{
    cell(sheet, row, 1, DateTime(double(lastDay)).generalText());
    cell(sheet, row, 2, e.tMin);
    cell(sheet, row, 3, e.tMax);
    cell(sheet, row, 4, e.hMin);
    cell(sheet, row, 5, e.hMax);
    cell(sheet, row, 6, column6);
    cell(sheet, row, 7, e.dMax);
}

void writeOutsideRow(AnalisisUSB &s, Workbook &grid, qint64 lastDay, const FileExtremes &e)
{
    const int row = s.FilaOutdoor;
    writeExtremes(sampleSheet(grid, row), row, lastDay, e, e.dMin);
    ++s.FilaOutdoor;
}

// The analysis-wide extremes of one logger.
struct LoggerExtremes
{
    Extremo &tMax, &tMin, &hMax, &hMin;
};

// A sample widens its file's extremes and, where it does, the analysis's.
void widen(FileExtremes &file, const LoggerExtremes &all, const DateTime &t, double temp, double hum, double dew)
{
    if (file.tMax.maximo(temp, t))
        all.tMax.maximo(temp, t);
    if (file.tMin.minimo(temp, t))
        all.tMin.minimo(temp, t);
    if (file.hMax.maximo(hum, t))
        all.hMax.maximo(hum, t);
    if (file.hMin.minimo(hum, t))
        all.hMin.minimo(hum, t);
    file.dMax.maximo(dew, t);
    file.dMin.minimo(dew, t);
}
} // namespace

void ProcesarFicheroDatalogger(AnalisisUSB &s, const ParametrosAnalisis &p, MuestrasFichero &interno,
                               MuestrasFichero &externo, bool emparejar, Workbook &indoor, Workbook &outdoor,
                               BadLines &malas)
{
    const qint32 tipo = p.tipoProyecto;
    const double kS = s.CoeficienteK * s.SuperficieEfectiva;
    const AnalysisWindow::Bounds window = p.ventana.bounds();
    const LoggerExtremes insideAll{s.TempMaxInterior, s.TempMinInterior, s.HumedadMaxInterior, s.HumedadMinInterior};
    const LoggerExtremes outsideAll{s.TempMaxExterior, s.TempMinExterior, s.HumedadMaxExterior, s.HumedadMinExterior};

    // Outside pass: the accepted samples, their extremes and hours.
    std::vector<Muestra_USB> outside;
    FileExtremes outsideFile;
    qint64 lastOutsideDay = 0;
    if (!externo.isEmpty()) {
        LoggerLine line;
        while (externo.next(line)) {
            lastOutsideDay = line.day;
            if (ComprovarIntervaloFechasCorrecto(line.seconds, line.timeOfDay, window))
                outside.push_back({line.seconds, line.temperatura, line.humedad, line.puntoRocio});
        }
        malas.add(externo.path(), externo.badLines());
        // Time that runs backwards in the outside file would defeat the forward pairing.
        if (!std::is_sorted(outside.begin(), outside.end(),
                            [](const Muestra_USB &a, const Muestra_USB &b) { return a.FechaHora < b.FechaHora; }))
            std::stable_sort(outside.begin(), outside.end(),
                             [](const Muestra_USB &a, const Muestra_USB &b) { return a.FechaHora < b.FechaHora; });
        for (std::size_t i = 0; i < outside.size(); ++i) {
            const Muestra_USB &m = outside[i];
            widen(outsideFile, outsideAll, dateTimeOfSeconds(m.FechaHora), m.Temperatura, m.Humedad, m.PuntoRocio);
            if (s.PasoMuestra == 0 && i + 1 < outside.size())
                s.PasoMuestra = double(outside[i + 1].FechaHora - m.FechaHora);
            double unused = s.PotenciaMinima;
            AcumularHistograma(m.Temperatura, m.Humedad, m.PuntoRocio, s.PasoMuestra, false, s.HistogramaExterior, 0,
                               0, unused);
        }
    }
    double te = 0, he = 0, de = 0;
    if (!outside.empty())
        te = outside.back().Temperatura, he = outside.back().Humedad, de = outside.back().PuntoRocio;

    if (interno.isEmpty()) {
        if (!externo.isEmpty() && outside.size() > 10)
            writeOutsideRow(s, outdoor, lastOutsideDay, outsideFile);
        return;
    }

    // Inside pass.
    FileExtremes insideFile;
    Extremo wallMax;
    Difference instant, mean;
    bool havePrevious = false;
    double prevTi = 0, prevTe = 0;
    qint64 counted = 0;
    std::size_t search = 0;
    qint64 lastInsideDay = 0;
    bool havePreviousTime = false;
    qint64 previousTime = 0;
    const qint64 s32 = s.PasoSegundosInterno;
    LoggerLine line;
    while (interno.next(line)) {
        lastInsideDay = line.day;
        if (s.PasoMuestra == 0) {
            if (s.PasoSegundosInterno > 0)
                s.PasoMuestra = s.PasoSegundosInterno;
            else if (s.PasoSegundosExterno > 0)
                s.PasoMuestra = s.PasoSegundosExterno;
            else if (havePreviousTime)
                s.PasoMuestra = double(line.seconds - previousTime);
        }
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
        if (s.FechaInicioAnalisis > when)
            s.FechaInicioAnalisis = when;
        if (s.FechaFinalAnalisis < when)
            s.FechaFinalAnalisis = when;
        double ti = line.temperatura;
        const double hi = line.humedad, di = line.puntoRocio;

        if (tipo == 2 && emparejar) {
            const double d = ti - te;
            if (instant.d.maximo(d, when)) {
                instant.ti = ti, instant.te = te;
                s.IncrementoMax.maximo(d, when);
            }
            if (counted > 0 && havePrevious) {
                const double dm = (ti + prevTi) / 2 - (te + prevTe) / 2;
                if (mean.d.maximo(dm, when)) {
                    mean.ti = ti, mean.te = te;
                    s.IncrementoMedioMax.maximo(dm, when);
                }
            }
        }
        if (p.promedio && (tipo == 2 || tipo == 4) && counted > 0 && havePrevious) {
            ti = (ti + prevTi) / 2;
            te = (te + prevTe) / 2;
        }
        double tw = 0;
        if (tipo == 5 && emparejar) {
            tw = (ti + te) / 2;
            wallMax.maximo(tw, when);
        }
        widen(insideFile, insideAll, when, ti, hi, di);
        if (!externo.isEmpty())
            widen(outsideFile, outsideAll, when, te, he, de);
        if (line.line >= 11) {
            double power = 0, meanPower = 0;
            if (emparejar) {
                power = (ti - te) * kS;
                if (counted > 0 && havePrevious)
                    meanPower = ((ti + prevTi) / 2 - (te + prevTe) / 2) * kS;
            }
            AcumularHistograma(ti, hi, di, s.PasoMuestra, true, s.HistogramaInterior, power, meanPower,
                               s.PotenciaMinima);
            ++counted;
        }
        EvaluarEstadoMuestra(s, tipo, p.limites, when, ti, hi, di, tw);
        prevTi = ti, prevTe = te;
        havePrevious = true;
    }
    malas.add(interno.path(), interno.badLines());

    if (counted == 0)
        return;
    {
        const int row = s.FilaIndoor;
        Sheet &sheet = sampleSheet(indoor, row);
        writeExtremes(sheet, row, lastInsideDay, insideFile, tipo == 5 ? wallMax : insideFile.dMin);
        if (tipo == 2) {
            for (const auto &[diff, first] : {std::pair{&mean, 8}, std::pair{&instant, 12}}) {
                cell(sheet, row, first, diff->d);
                cell(sheet, row, first + 1, diff->d.hay ? valueText(diff->ti) : QString());
                cell(sheet, row, first + 2, diff->d.hay ? valueText(diff->te) : QString());
                cell(sheet, row, first + 3, diff->d.hay ? diff->d.fecha.generalText() : QString());
            }
        }
        ++s.FilaIndoor;
    }
    if (!externo.isEmpty())
        writeOutsideRow(s, outdoor, lastOutsideDay, outsideFile);
}

void ProcesarFicheroDatalogger(AnalisisUSB &state, const ParametrosAnalisis &params, const QString &ficheroInterno,
                               const QString &ficheroExterno, bool emparejar, Workbook &indoor, Workbook &outdoor,
                               BadLines &malas)
{
    MuestrasFichero interno(ficheroInterno, params.formato, false);
    MuestrasFichero externo(ficheroExterno, params.formato, false);
    ProcesarFicheroDatalogger(state, params, interno, externo, emparejar, indoor, outdoor, malas);
}
