#pragma once
// Logger text files and their recording intervals. A logger's folder holds text files named
// by a date; lines are ";"-separated, nine header lines (field 3 of line 1 the serial number),
// then one sample a line: date, time of day, temperature, -, humidity, -, dew point.
#include "common/date_time.h"
#include "datalogger/import/csv_parse.h"
#include "datalogger/import/logged_numbers.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The logger files' field separator.
inline const QString SeparadorCampos = QStringLiteral(";");

// One recording interval: a run of samples at one constant step.
struct Intervalo_USB
{
    QString Nombre_Fichero;  // file of the first sample, without folder
    QString Ruta_Fichero;    // its full path
    DateTime Fecha_Inicio;   // first sample
    DateTime Fecha_Final;    // last sample
    qint32 Paso_Segundos = 0; // step in seconds; 0 for one sample
    qint32 Linea_Inicio = 0;  // line of the first sample in its file
    bool operator==(const Intervalo_USB &) const = default;
};

// The intervals of one logger, numbered 1 to NumIntervalos, and the chosen one (0: none).
struct IntervalosLogger
{
    std::vector<Intervalo_USB> Intervalos; // interval n at index n - 1
    qint32 NumIntervalos = 0;
    qint32 UltimoIntervalo = 0;
    const Intervalo_USB *intervalo(int n) const
    {
        return n >= 1 && n <= NumIntervalos ? &Intervalos[std::size_t(n - 1)] : nullptr;
    }
    const Intervalo_USB *elegido() const { return intervalo(UltimoIntervalo); }
};

// The tables of the inside and the outside logger, kept for the whole run.
extern IntervalosLogger IntervalosInterno;
extern IntervalosLogger IntervalosExterno;

// Files that held lines that could not be read, and how many.
struct BadLines
{
    QStringList files;
    QList<qint64> counts;
    qint64 total = 0;
    void add(const QString &file, qint64 count);
    void add(const BadLines &other);
    bool isEmpty() const { return total == 0; }
    // "name (n)" per file, at most `limit` of them, then "...".
    QString listText(int limit = 20) const;
};

// Files and folders of the loggers that the reading leaves out, and why.
struct LeftOutFiles
{
    enum class Reason { NoPermission, OtherDay };
    QStringList names; // file or folder names, without their folder
    QList<Reason> reasons;
    void add(const QString &name, Reason reason);
    void add(const LeftOutFiles &other);
    bool isEmpty() const { return names.isEmpty(); }
    // "name: reason" per entry, at most `limit` of them, then "...".
    QString listText(int limit = 20) const;
};
// The message naming them (empty when there are none).
QString leftOutFilesMessage(const LeftOutFiles &leftOut);

// One line of a logger file as the readers see it.
struct LoggerLine
{
    enum class Kind { NoSample, Sample, Bad };
    Kind kind = Kind::NoSample;
    qint64 line = 0;
    qint64 seconds = 0;  // sample time, seconds from the zero date-time
    qint64 day = 0;      // its date, days from the zero date
    int timeOfDay = 0;   // seconds
    double temperatura = 0, humedad = 0, puntoRocio = 0; // fields 3, 5 and 7 as read
    bool sinHumedad = false; // fields 5 and 7 both empty
};

// Reads one logger file line by line: lines from 10 with a field 1 are samples. A sample whose
// date or time cannot be read, whose temperature is missing, whose temperature, humidity or
// dew point is not a number or lies beyond what a logger records (-100 to 200 °C, 0 to 100 %),
// and a line too long to hold, is a bad line: counted and left out. Field 3 of line 1 is the
// serial number. A file whose name is a date and none of whose samples is of that day holds
// another day's samples: it reads as a file without samples, as does a file that is there but
// cannot be opened; leftOut() tells which.
class LoggerFileReader
{
public:
    LoggerFileReader(const QString &path, const LoggedNumberFormat &format, bool checkDay = true);
    bool next(LoggerLine &line);
    QString serial() const { return m_serial; }
    qint64 badLines() const { return m_bad; }
    // Why the file is left out (none for a file read), once it has been read.
    std::optional<LeftOutFiles::Reason> leftOut() const { return m_leftOut; }

private:
    // The next line without its line break, as a view into the buffer (valid until the next
    // call); tooLong when it was passed over.
    bool nextLine(QByteArrayView &line, bool &tooLong);

    QFile m_file;
    bool m_open = false;
    bool m_atEnd = true;
    bool m_skipping = false; // passing over a line too long to hold
    QByteArray m_buffer;
    qsizetype m_pos = 0, m_size = 0;
    qint64 m_lineNumber = 0;
    LoggedNumberFormat m_format;
    SampleTimeReader m_times;
    QString m_serial;
    qint64 m_bad = 0;
    std::optional<qint64> m_nameDay; // the day the file's name writes
    bool m_dayChecked = false;
    std::optional<LeftOutFiles::Reason> m_leftOut;
};

// Name without the text from its last "." on (the whole name when it has none).
QString NombreSinExtension(const QString &name);
void IntercambiarValores(QString &a, QString &b);
// Sorts paths by the date their file names write (yyyy-mm-dd keys; other names as they are).
void OrdenarFicherosPorFecha(QStringList &paths, Qt::CaseSensitivity comparison = Qt::CaseInsensitive);

// A name the listing may hand on: not empty, no separator, no "..".
bool isPlainEntryName(const QString &name);
// The logger text files of a folder (names ending in "TXT" in any case), full paths, in the
// order of the listing; minimumSize in bytes (files smaller are left out).
QStringList listLoggerFiles(const QString &folder, qint64 minimumSize = 0);
// The sub-folders of a folder, by name.
QStringList listLoggerFolders(const QString &folder);
// A folder whose entries cannot be listed (no permission to read it).
bool loggerFolderUnreadable(const QString &folder);

// -1 when the first text file over 370 bytes has the separator in line 1 and ten lines, or
// when no file qualifies; 0 otherwise.
qint16 ComprobarFormatoDatalogger(const QString &folder, const QString &separador);

// Progress of work over files: files done and their total.
using FileProgress = std::function<void(int done, int total)>;

// What reading one logger gives.
struct LecturaLogger
{
    IntervalosLogger tabla;
    qint32 paso = 0;          // the step running at the end
    QString serial;           // of the first file
    bool conHumedad = true;   // no sample line lacked both humidity and dew point
    qint64 muestras = 0;
    BadLines malas;
    LeftOutFiles fuera; // files that could not be opened or hold another day's samples
};

// The samples of one file as read, kept for the analysis that follows the choice of its
// logger (values in hundredths, as read and rounded).
struct FicheroLeido
{
    struct Muestra
    {
        qint64 segundos = 0;
        qint16 temperatura = 0, humedad = 0, puntoRocio = 0;
        quint16 linea = 0; // the line's number, 65535 for any beyond
    };
    qint64 bytes = 0;          // size and time of change when read
    qint64 modificado = 0;     // ms since the epoch
    LoggedNumberFormat formato;
    qint64 malas = 0;
    std::optional<LeftOutFiles::Reason> fuera; // why it is left out: not opened, or another day's samples
    std::vector<Muestra> muestras;
    // The file is still as read, with the same rules.
    bool vigente(const QString &path, const LoggedNumberFormat &format) const;
};
using FicherosLeidos = QHash<QString, std::shared_ptr<const FicheroLeido>>;

// The files the last choice of loggers read (by path), handed to the analysis.
extern FicherosLeidos UltimosFicherosLeidos;

// Reads every text file of a logger's folder, in the date order of their names, into its
// intervals. Files are read in parallel and joined in order: a file continues the interval
// running when its first step (between its first two samples) equals the interval's step;
// the gap between two files is not measured. The chosen interval is the last with a step
// above 0, else the last.
LecturaLogger LeerIntervalosDatalogger(const QString &folder, const LoggedNumberFormat &format,
                                       const FileProgress &progress = {});
// The same for a given list of files, in the order given.
// With `leidos`, the samples of every file read go there too.
LecturaLogger leerIntervalosFicheros(const QStringList &paths, const LoggedNumberFormat &format,
                                     const FileProgress &progress = {}, FicherosLeidos *leidos = nullptr);
// The same for several loggers at once, their files read in one parallel pass; progress
// counts the files of all.
std::vector<LecturaLogger> leerIntervalosLoggers(const std::vector<QStringList> &loggers,
                                                 const LoggedNumberFormat &format, const FileProgress &progress = {},
                                                 FicherosLeidos *leidos = nullptr);

// Runs work(i) for i in 0..count-1 on up to `threads` threads; progress (on the calling
// thread) as items finish.
void forEachInParallel(int count, const std::function<void(int)> &work, const FileProgress &progress = {},
                       int threads = 0);
