/*
 * Lists the logger folders for the window and turns the choice of one or two loggers into an
 * analysis period and a sample step for each. UpdateNombresUSB gathers the entries; Cmb_USB_Click
 * then reads the chosen loggers and fills the shared interval tables and the samples kept for the
 * analysis. IntervalChooser works on those tables afterwards, holding the user's clicks to itself
 * until accept() writes them out. In the paired arrays index 0 is the inside logger and index 1
 * the outside one. An entry is a folder name, with "#" and the serial when one was read, so the
 * name must be cut out before a path is built.
 */
#include "datalogger/import/logger_choice.h"

#include "common/prompts.h"
#include "common/settings.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "common/units.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Texts of this module.
constexpr int kNoSamplesText = 30271;   // "The datalogger %1 holds no samples ..."
constexpr int kBadLinesText = 30272;    // "%1 lines could not be read ... :\n%2"
constexpr int kBadLineText = 31706;     // the same for one line
constexpr int kNoLoggerText = 31000;    // "No datalogger was found in the folder ...:"

void showError(int text)
{
    Prompts::instance().message(Cargar_Texto(text), QString(), Prompts::Icon::Critical);
}

// Tails are written with backslashes. They stay so only when the base has backslashes and no
// slash; otherwise, also for an empty base, they become slashes.
QString joinPath(const QString &base, const QString &tail)
{
    const QChar sep = base.contains(u'\\') && !base.contains(u'/') ? u'\\' : u'/';
    QString t = tail;
    t.replace(u'\\', sep);
    return base + t;
}
} // namespace

// Drops the last part of the desktop path and puts the fixed tail on its parent: "/home/u/Desktop"
// leads to a folder under "/home/u". Without any separator the parent is empty.
QString loggerFilesFolderFromDesktop(const QString &commonDesktop)
{
    const qsizetype cut = std::max(commonDesktop.lastIndexOf(u'\\'), commonDesktop.lastIndexOf(u'/'));
    const QString parent = cut >= 0 ? commonDesktop.left(cut) : QString();
    return joinPath(parent, QStringLiteral("\\Malverton\\SondiMera\\Text Files"));
}

QString loggerProgramFolderFrom(const QString &programFiles)
{
    return joinPath(programFiles, QStringLiteral("\\Malverton Electric\\Sondimera"));
}

QString CarpetaFicherosDatalogger()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A stored setting wins; the folder derived from the desktop is only the default.
    return Settings::GetSetting(programTitle, loggerSettingsSection, loggerFilesKey,
                                loggerFilesFolderFromDesktop(desktop));
}

QString CarpetaProgramaDatalogger()
{
    return Settings::GetSetting(programTitle, loggerSettingsSection, loggerProgramKey,
                                loggerProgramFolderFrom(QStringLiteral("/opt")));
}

bool loggerProgramInstalled(const QString &folder)
{
    const QDir dir(folder);
    return QFileInfo(dir.filePath(QStringLiteral("Sondimera.exe"))).isFile()
        || QFileInfo(dir.filePath(QStringLiteral("Sondimera"))).isFile();
}

QString NombreDatalogger(const QString &entry)
{
    // Cuts at the first "#", so "LOG1#1234" gives "LOG1"; an entry without a serial is returned
    // whole.
    const qsizetype hash = entry.indexOf(u'#');
    return hash < 0 ? entry : entry.left(hash);
}

// Builds the list entry of one folder, or none when the name is not a plain entry name or the
// folder lists no logger files.
std::optional<QString> AnadirDataloggerCombo(const QString &startFolder, const QString &folderName)
{
    if (!isPlainEntryName(folderName))
        return std::nullopt;
    const QStringList files = listLoggerFiles(QDir(startFolder).filePath(folderName), 1);
    if (files.isEmpty())
        return std::nullopt;
    // The newest file by the date of its name; later-listed wins a tie; the last listed
    // when no name is a date.
    QString newest = files.last();
    std::optional<DateTime> best;
    for (const QString &path : files) {
        const QString name = QFileInfo(path).fileName();
        // The last four characters of the file name are cut off before the rest is read as a date.
        const auto date = DateTime::parse(name.left(name.size() - 4));
        if (date && (!best || *date >= *best)) {
            best = date;
            newest = path;
        }
    }
    CSVParse parse;
    parse.setFieldSeperator(SeparadorCampos);
    parse.setFileName(newest);
    QString serial;
    // The serial comes from the first line of the newest file alone. If that line is missing, too
    // long or has nothing in the field, the entry is the bare folder name.
    if (parse.LoadNextLine() && !parse.lineTooLong())
        serial = parse.GetField(3);
    return serial.isEmpty() ? folderName : folderName + u'#' + serial;
}

QStringList BuscarDirectorios(const QString &startFolder, LeftOutFiles *unreadable)
{
    // "NO" takes position 0, which is why Cmb_USB_Click treats only positions above 0 as loggers.
    QStringList entries{QStringLiteral("NO")};
    for (const QString &folder : listLoggerFolders(startFolder)) {
        if (const auto entry = AnadirDataloggerCombo(startFolder, folder))
            entries.append(*entry);
        else if (unreadable && loggerFolderUnreadable(QDir(startFolder).filePath(folder)))
            unreadable->add(folder, LeftOutFiles::Reason::NoPermission);
    }
    return entries;
}

QString shownLoggerEntry(const QString &entry)
{
    // Only the display is translated; with no text 1082 loaded, the raw "NO" is shown.
    return entry == QLatin1String("NO") && Texts::contains(1082) ? Cargar_Texto(1082) : entry;
}

QString loggerEntryOf(const QString &shown, const QString &kept)
{
    // The kept entry goes first, since the shown text may be a translation that no comparison with
    // "NO" would recognise.
    return kept.isEmpty() ? shown : kept;
}

// Collects separator, folders and entries into the result and tells the user of each problem on
// the way; none of them stops it, so the entries always hold at least "NO".
ListadoLoggers UpdateNombresUSB(QString *heldFolderMessage)
{
    ListadoLoggers out;
    out.separadorDecimal = Leer_Configuracion_Regional(LOCALE_SDECIMAL);
    if (out.separadorDecimal != QLatin1String(".") && out.separadorDecimal != QLatin1String(","))
        showError(10205);
    out.carpetaFicheros = CarpetaFicherosDatalogger();
    out.carpetaPrograma = CarpetaProgramaDatalogger();
    // The loggers' program is looked for only where its folder was set: it does not run here.
    const bool programSet =
        !Settings::GetSetting(programTitle, loggerSettingsSection, loggerProgramKey, QString()).isEmpty();
    // The setting was read with an empty default to tell a folder that was set from the built-in
    // one, which CarpetaProgramaDatalogger() returns in both cases.
    if (programSet && !loggerProgramInstalled(out.carpetaPrograma))
        Prompts::instance().message(Cargar_Texto(10064) + u' ' + out.carpetaPrograma, QString(), Prompts::Icon::Critical);
    const bool folderExists = QFileInfo(out.carpetaFicheros).isDir();
    if (!folderExists) {
        const QString text = Cargar_Texto(16280) + u' ' + out.carpetaFicheros;
        // With a pointer given, the caller receives this message to show itself; the other
        // messages appear at once either way.
        if (heldFolderMessage)
            *heldFolderMessage = text;
        else
            Prompts::instance().message(text, QString(), Prompts::Icon::Exclamation);
    }
    out.rutaDataloggers = out.carpetaFicheros + u'/';
    LeftOutFiles unreadable;
    out.entradas = BuscarDirectorios(out.rutaDataloggers, &unreadable);
    // A logger folder that cannot be read is named, not passed over.
    if (!unreadable.isEmpty())
        Prompts::instance().message(leftOutFilesMessage(unreadable), QString(), Prompts::Icon::Exclamation);
    // Told only when the folder exists, as a missing folder has had its own message above.
    if (folderExists && out.entradas.size() == 1) // "NO" alone
        Prompts::instance().message(Cargar_Texto(kNoLoggerText) + u' ' + out.carpetaFicheros, QString(),
                                    Prompts::Icon::Exclamation);
    return out;
}

QString carpetaLogger(const QString &rutaDataloggers, const QString &entry)
{
    const QString name = NombreDatalogger(entry);
    // An empty path tells the caller that the entry names no usable folder; Cmb_USB_Click answers
    // it with the same error as a wrong format.
    if (!isPlainEntryName(name))
        return QString();
    return QDir(rutaDataloggers).filePath(name);
}

QString badLinesMessage(const BadLines &bad)
{
    if (bad.isEmpty())
        return QString();
    // The total is filled in before the list: arg() searches the text it is called on, so a "%1"
    // inside a listed file name would otherwise be taken for a place to fill.
    return Texts::counted(double(bad.total), kBadLinesText, kBadLineText).arg(bad.total).arg(bad.listText());
}

// Takes over a choice in one of the two lists by reading both lists' loggers. False means that no
// table, step or date was changed. True does not promise a common period: when the two do not
// overlap, tables and steps are taken over but the earlier analysis dates and pickers stay.
bool Cmb_USB_Click(int lista, VentanaLoggers &ventana, AnalisisUSB &state, const LoggedNumberFormat &format,
                   const FileProgress &progress)
{
    const ListaLogger &clicked = ventana.listas[std::size_t(lista)];
    if (clicked.posicion <= 0)
        return false;
    const QString folder = carpetaLogger(state.RutaDataloggers, clicked.texto);
    // Only the clicked logger has its format checked; the other list's logger is read again as it
    // stands.
    if (folder.isEmpty() || ComprobarFormatoDatalogger(folder, SeparadorCampos) == 0) {
        showError(10063);
        return false;
    }

    // Read every chosen logger; nothing is taken over until all are read.
    std::array<std::optional<LecturaLogger>, 2> read;
    std::array<QStringList, 2> files;
    for (std::size_t k = 0; k < 2; ++k) {
        if (ventana.listas[k].hasLogger()) {
            // Both lists are read, not just the clicked one, because the period is the overlap of
            // the two.
            files[k] = listLoggerFiles(carpetaLogger(state.RutaDataloggers, ventana.listas[k].texto));
            OrdenarFicherosPorFecha(files[k], Qt::CaseInsensitive);
        }
    }
    BadLines bad;
    LeftOutFiles leftOut;
    // What was left out, in one box: the files that could not be used, then the bad lines.
    const auto tellLeftOut = [&] {
        QStringList notes;
        if (!leftOut.isEmpty())
            notes << leftOutFilesMessage(leftOut);
        if (!bad.isEmpty())
            notes << badLinesMessage(bad);
        if (!notes.isEmpty())
            Prompts::instance().message(notes.join(QStringLiteral("\n\n")), QString(), Prompts::Icon::Exclamation);
    };
    // The samples read are kept for the analysis; the files of an earlier choice go.
    UltimosFicherosLeidos.clear();
    // Filled locally and moved into the shared store only once every chosen logger has given
    // samples. After an early return the store is therefore empty and does not hold files of the
    // earlier choice.
    FicherosLeidos leidos;
    std::vector<QStringList> chosen;
    for (std::size_t k = 0; k < 2; ++k) {
        if (ventana.listas[k].hasLogger())
            chosen.push_back(files[k]);
    }
    std::vector<LecturaLogger> lecturas = leerIntervalosLoggers(chosen, format, progress, &leidos);
    // `next` counts results and `k` counts lists: with only an outside logger chosen, its reading
    // is result 0 but belongs to list 1.
    for (std::size_t k = 0, next = 0; k < 2; ++k) {
        const ListaLogger &l = ventana.listas[k];
        if (!l.hasLogger())
            continue;
        read[k] = std::move(lecturas[next++]);
        bad.add(read[k]->malas);
        leftOut.add(read[k]->fuera);
        // One logger without samples ends the whole choice, even if the other has some; what was
        // left out so far is still told, as it may explain why.
        if (read[k]->muestras == 0 || read[k]->tabla.NumIntervalos == 0) {
            Prompts::instance().message(Cargar_Texto(kNoSamplesText).arg(NombreDatalogger(l.texto)), QString(),
                                        Prompts::Icon::Exclamation);
            tellLeftOut();
            return false;
        }
    }

    UltimosFicherosLeidos = std::move(leidos);
    // Starting from the widest period, each logger narrows it: 1 to 10 March inside and 5 to 20
    // March outside leave 5 to 10 March.
    DateTime start = DateTime::noDate(), end = DateTime::noEnd();
    for (std::size_t k = 0; k < 2; ++k) {
        if (!read[k])
            continue;
        IntervalosLogger &table = k == 0 ? IntervalosInterno : IntervalosExterno;
        table = read[k]->tabla;
        ventana.serial[k] = read[k]->serial;
        ventana.marcador[k] = read[k]->conHumedad ? QStringLiteral("1") : QStringLiteral("0");
        const Intervalo_USB *chosen = table.elegido();
        (k == 0 ? state.PasoSegundosInterno : state.PasoSegundosExterno) = chosen->Paso_Segundos;
        start = std::max(start, chosen->Fecha_Inicio);
        end = std::min(end, chosen->Fecha_Final);
    }
    // Equal ends pass, as the period is closed and may be a single moment.
    if (start > end) {
        showError(10102);
    } else {
        state.FechaInicioAnalisis = start;
        state.FechaFinalAnalisis = end;
        // Both pickers share the same limits; the first stands at the start and the second at the
        // end.
        ventana.pickers[0] = {start, end, start};
        ventana.pickers[1] = {start, end, end};
    }
    tellLeftOut();
    return true;
}

QStringList intervalRowTexts(const Intervalo_USB &interval)
{
    // Date and time, also at midnight (the general form leaves a midnight's time out).
    const auto shown = [](const DateTime &d) {
        const QString text = d.generalText();
        // The text of the zero date-time supplies the midnight in the general form's own style.
        return d.toQDateTime().time() == QTime(0, 0) ? text + u' ' + DateTime(0).generalText() : text;
    };
    return {shown(interval.Fecha_Inicio), shown(interval.Fecha_Final), QString::number(interval.Paso_Segundos)};
}

bool listaIntervalosVisible(const ListaLogger &lista, const IntervalosLogger &tabla)
{
    return lista.hasLogger() && tabla.NumIntervalos >= 1;
}

// Joins the rows picked in the two lists into one period; a null pointer means no row from that
// list and sets no limit. With neither picked, the period stays open from noDate to noEnd.
SeleccionIntervalo SeleccionarIntervalo(const std::array<const Intervalo_USB *, 2> &picked)
{
    SeleccionIntervalo out;
    out.pickers[0] = {DateTime::noDate(), DateTime::noEnd(), DateTime::noDate()};
    out.pickers[1] = {DateTime::noDate(), DateTime::noEnd(), DateTime::noEnd()};
    DateTime start = DateTime::noDate(), end = DateTime::noEnd();
    std::array<qint32, 2> steps{0, 0};
    for (std::size_t k = 0; k < 2; ++k) {
        if (!picked[k])
            continue;
        start = std::max(start, picked[k]->Fecha_Inicio);
        end = std::min(end, picked[k]->Fecha_Final);
        steps[k] = picked[k]->Paso_Segundos;
    }
    // Steps must agree only when both are known: 60 with 300 is refused, 60 with 0 passes. A
    // refusal returns the open pickers set at the top.
    if (start > end || (steps[0] >= 1 && steps[1] >= 1 && steps[0] != steps[1])) {
        showError(10102);
        out.aceptar = false;
        return out;
    }
    out.pickers[0] = {start, end, start};
    out.pickers[1] = {start, end, end};
    return out;
}

// Keeps the window's pickers twice, one copy to work on and one for cancel(). The tables are held
// by pointer and must outlive the chooser.
IntervalChooser::IntervalChooser(const VentanaLoggers &ventana, const IntervalosLogger &interno,
                                 const IntervalosLogger &externo)
    : m_tables{&interno, &externo}, m_before(ventana.pickers), m_pickers(ventana.pickers)
{
    for (std::size_t k = 0; k < 2; ++k) {
        m_shown[k] = listaIntervalosVisible(ventana.listas[k], *m_tables[k]);
        const int chosen = m_tables[k]->UltimoIntervalo;
        // The row chosen last time is taken up again if it still exists: row 5 of a table with 3
        // intervals falls back to row 1. A hidden list has row 0.
        m_row[k] = m_shown[k] && chosen >= 1 && chosen <= m_tables[k]->NumIntervalos ? chosen : (m_shown[k] ? 1 : 0);
    }
    // The restored rows are checked at once, so the error box can appear while the chooser is
    // being built. With no list shown, the window's pickers are left as they were.
    if (m_shown[0] || m_shown[1])
        select();
}

void IntervalChooser::clickRow(int lista, int row)
{
    const std::size_t k = std::size_t(lista);
    // Rows count from 1, so a click on row 0 or below the last interval changes nothing.
    if (!m_shown[k] || row < 1 || row > m_tables[k]->NumIntervalos)
        return;
    m_row[k] = row;
    select();
}

// Works out the period afresh from both rows after every click, so a refused pair can be put right
// by picking another row.
void IntervalChooser::select()
{
    std::array<const Intervalo_USB *, 2> picked{};
    for (std::size_t k = 0; k < 2; ++k)
        picked[k] = m_shown[k] ? m_tables[k]->intervalo(m_row[k]) : nullptr;
    const SeleccionIntervalo s = SeleccionarIntervalo(picked);
    m_accept = s.aceptar;
    m_pickers = s.pickers;
}

void IntervalChooser::accept(VentanaLoggers &ventana, AnalisisUSB &state, IntervalosLogger &interno,
                             IntervalosLogger &externo) const
{
    // After a refused pair nothing is written: the window, tables and steps keep their values.
    if (!m_accept)
        return;
    std::array<IntervalosLogger *, 2> tables{&interno, &externo};
    for (std::size_t k = 0; k < 2; ++k) {
        if (!m_shown[k])
            continue;
        // The row is stored before elegido() is asked for the interval; if that gives null, the
        // earlier step stays. A hidden list keeps both its row and its step.
        tables[k]->UltimoIntervalo = m_row[k];
        if (const Intervalo_USB *chosen = tables[k]->elegido())
            (k == 0 ? state.PasoSegundosInterno : state.PasoSegundosExterno) = chosen->Paso_Segundos;
    }
    ventana.pickers = m_pickers;
    // The analysis dates are taken from the pickers just written, so window and state hold the
    // same period.
    state.FechaInicioAnalisis = m_pickers[0].value;
    state.FechaFinalAnalisis = m_pickers[1].value;
}

void IntervalChooser::cancel(VentanaLoggers &ventana) const
{
    // Putting the pickers back is enough, since clicks change only the chooser's own members.
    ventana.pickers = m_before;
}
