#pragma once
// Evaluation of one log file: an inside file, an outside file, or an inside file with the
// outside file of the same name, into the analysis state and one row per file in sheet 2 of
// the result tables.
#include "datalogger/import/analysis_state.h"
#include "datalogger/import/logger_files.h"
#include "datalogger/import/result_tables.h"
#include "datalogger/import/sample_states.h"
#include "report/workbook.h"

#include <array>
#include <memory>
#include <optional>

// What the window's inputs give the evaluation.
struct ParametrosAnalisis
{
    qint32 tipoProyecto = 1;
    AnalysisWindow ventana;   // DTPicker1 (0) to (3)
    LoggedNumberFormat formato;
    bool promedio = false;    // Chk_Average
    LimitesPrueba limites;
};

// The samples of one file: kept from the choice, read ahead (small files) or read as they
// are taken (large ones).
class MuestrasFichero
{
public:
    // Files up to this size are read ahead whole when asked to.
    static constexpr qint64 kReadAheadBytes = 4 << 20;

    MuestrasFichero() = default;
    MuestrasFichero(const QString &path, const LoggedNumberFormat &format, bool readAhead);
    // The samples kept from the choice of the logger.
    MuestrasFichero(const QString &path, std::shared_ptr<const FicheroLeido> leido);
    const QString &path() const { return m_path; }
    bool isEmpty() const { return m_path.isEmpty(); }
    // The next sample line (bad lines are counted, not handed out).
    bool next(LoggerLine &line);
    qint64 badLines() const;
    // Why the file gave no samples (LoggerFileReader::leftOut), once it has been read.
    std::optional<LeftOutFiles::Reason> leftOut() const;

private:
    QString m_path;
    std::vector<LoggerLine> m_ahead;
    std::size_t m_next = 0;
    qint64 m_aheadBad = 0;
    std::optional<LeftOutFiles::Reason> m_aheadLeftOut;
    std::unique_ptr<LoggerFileReader> m_reader;
    std::shared_ptr<const FicheroLeido> m_leido;
};

// What the evaluation of one file needs from the run; it stays the same while files are
// evaluated apart, since the sample step (PasoMuestra) changes only while it is 0.
struct ContextoFichero
{
    qint32 tipoProyecto = 1;
    AnalysisWindow::Bounds ventana;
    double kS = 0;             // CoeficienteK * SuperficieEfectiva
    qint32 pasoInterno = 0;    // PasoSegundosInterno
    qint32 pasoExterno = 0;    // PasoSegundosExterno
    double pasoMuestra = 0;    // PasoMuestra at the start of the file
    bool emparejar = false;
    bool promedio = false;     // Chk_Average
};
ContextoFichero contextoFichero(const AnalisisUSB &state, const ParametrosAnalisis &params, bool emparejar);

// The histogram counts of one file at one sample step.
struct TramoHistograma
{
    double segundos = 0;
    ConteoHistograma conteo;
};

// A sample handed to the test states, with the sample step it was taken at.
struct EntradaEstado
{
    qint64 segundos = 0;
    double ti = 0, hi = 0, di = 0, tw = 0;
    double paso = 0;
};

// One file (pair) evaluated on its own, to be taken into the run in the files' order.
struct ParcialFichero
{
    struct Lado
    {
        bool presente = false;
        QString ruta;
        qint64 malas = 0;
        std::optional<LeftOutFiles::Reason> fuera; // why it is left out: not opened, or another day's samples
        bool enPeriodo = false; // a sample within the chosen days, or no sample to tell by
        Extremo tMax, tMin, hMax, hMin, dMax, dMin;
        std::vector<TramoHistograma> tramos;
        qint64 ultimoDia = 0;
    };
    Lado interno, externo;
    std::size_t muestrasExternas = 0; // outside samples in the period
    qint64 contadas = 0;              // inside samples in the histogram
    Extremo paredMax;                 // test 5
    Extremo incremento, incrementoMedio;
    double tiIncremento = 0, teIncremento = 0, tiIncrementoMedio = 0, teIncrementoMedio = 0;
    Extremo primera, ultima;          // first and last time evaluated (their value unused)
    double potenciaMinima = 0;
    double pasoMuestra = 0;           // PasoMuestra at the end of the file
    std::vector<EntradaEstado> estados;
    // The texts of the file's rows in sheet 2 (columns 1 to 15), none when it writes none.
    using Fila = std::array<QString, 15>;
    std::optional<Fila> filaInterior, filaExterior;
};
ParcialFichero EvaluarFichero(const ContextoFichero &context, MuestrasFichero &interno, MuestrasFichero &externo);

// Histogram counts not yet added, kept while their sample step stays the same.
class HistogramasPendientes
{
public:
    void anadir(bool interior, const TramoHistograma &tramo, AnalisisUSB &state);
    void volcar(AnalisisUSB &state);

private:
    struct Pendiente
    {
        bool hay = false;
        TramoHistograma tramo;
    };
    Pendiente m_interior, m_exterior;
};

// Takes one evaluated file into the state and its rows of the sample sheets; the histograms
// wait in `pendientes` until volcar().
void IncorporarFichero(AnalisisUSB &state, const ParametrosAnalisis &params, const ParcialFichero &parcial,
                       Workbook &fpSpread_Indoor, Workbook &fpSpread_Outdoor, BadLines &malas,
                       HistogramasPendientes &pendientes);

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
