#pragma once
// Evaluation of one log file: an inside file, an outside file, or an inside file with the
// outside file of the same name, into the analysis state and one row per file in sheet 2 of
// the result tables.
#include "datalogger/import/analysis_state.h"
#include "datalogger/import/logger_files.h"
#include "datalogger/import/sample_states.h"
#include "report/workbook.h"

#include <memory>

// What the window's inputs give the evaluation.
struct ParametrosAnalisis
{
    qint32 tipoProyecto = 1;
    AnalysisWindow ventana;   // DTPicker1 (0) to (3)
    LoggedNumberFormat formato;
    bool promedio = false;    // Chk_Average
    LimitesPrueba limites;
};

// The samples of one file, read ahead (small files) or read as they are taken (large ones).
class MuestrasFichero
{
public:
    // Files up to this size are read ahead whole when asked to.
    static constexpr qint64 kReadAheadBytes = 4 << 20;

    MuestrasFichero() = default;
    MuestrasFichero(const QString &path, const LoggedNumberFormat &format, bool readAhead);
    const QString &path() const { return m_path; }
    bool isEmpty() const { return m_path.isEmpty(); }
    // The next sample line (bad lines are counted, not handed out).
    bool next(LoggerLine &line);
    qint64 badLines() const;

private:
    QString m_path;
    std::vector<LoggerLine> m_ahead;
    std::size_t m_next = 0;
    qint64 m_aheadBad = 0;
    std::unique_ptr<LoggerFileReader> m_reader;
};

// Evaluates one file or file pair. `emparejar` pairs every inside sample with the outside
// values at its time (interpolated between two outside samples). Bad lines of both files go
// to `malas`.
void ProcesarFicheroDatalogger(AnalisisUSB &state, const ParametrosAnalisis &params, MuestrasFichero &interno,
                               MuestrasFichero &externo, bool emparejar, Workbook &fpSpread_Indoor,
                               Workbook &fpSpread_Outdoor, BadLines &malas);
// The same from paths ("" for none).
void ProcesarFicheroDatalogger(AnalisisUSB &state, const ParametrosAnalisis &params, const QString &ficheroInterno,
                               const QString &ficheroExterno, bool emparejar, Workbook &fpSpread_Indoor,
                               Workbook &fpSpread_Outdoor, BadLines &malas);
