#pragma once
// Where the loggers' files are, the lists of loggers, the choice of a logger with the period
// it proposes, and the interval chooser. Each works on a plain record of what the window
// shows and returns what the window sets; messages go through the prompts.
#include "datalogger/import/analysis_state.h"
#include "datalogger/import/logger_files.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Settings that name the folders (section "Datalogger" of the program's settings).
inline const QString loggerSettingsSection = QStringLiteral("Datalogger");
inline const QString loggerFilesKey = QStringLiteral("CarpetaFicherosDatalogger");
inline const QString loggerProgramKey = QStringLiteral("CarpetaProgramaDatalogger");

// The Windows layout: the parent of the common desktop folder + "\Malverton\SondiMera\Text Files",
// and the program-files folder + "\Malverton Electric\Sondimera"; either separator is kept.
QString loggerFilesFolderFromDesktop(const QString &commonDesktop);
QString loggerProgramFolderFrom(const QString &programFiles);
// The folders as set (the derivation from this computer's folders when not set).
QString CarpetaFicherosDatalogger();
QString CarpetaProgramaDatalogger();
// True when the loggers' program is in its folder.
bool loggerProgramInstalled(const QString &folder);

// The text before the first "#" of a list entry (the whole text when it has none).
QString NombreDatalogger(const QString &entry);
// The entry of one logger folder: its name, "#" and the serial of its newest file; none when
// it holds no text file of positive size.
std::optional<QString> AnadirDataloggerCombo(const QString &startFolder, const QString &folderName);
// "NO" and one entry per logger folder of the start folder.
// With `unreadable`, the sub-folders that cannot be read are named there.
QStringList BuscarDirectorios(const QString &startFolder, LeftOutFiles *unreadable = nullptr);
// The word a logger list shows for an entry: text 1082 of the edition for "NO", else the entry.
QString shownLoggerEntry(const QString &entry);
// The entry a list item stands for: the one kept with it (its data) when there is one, else the
// text it shows. "NO" is compared and stored as "NO" in every edition.
QString loggerEntryOf(const QString &shown, const QString &kept);

// The refresh: separator, folders and the entries of both lists. Warns with 10205 when the
// decimal separator is neither "." nor ",", with 10064 when the loggers' program is missing from
// the folder set for it, with 16280 when the loggers' folder does not exist and with 31000 when
// it holds no logger; both name the folder.
struct ListadoLoggers
{
    QString separadorDecimal;
    QString carpetaFicheros;
    QString carpetaPrograma;
    QString rutaDataloggers;
    QStringList entradas; // both lists
};
// With `heldFolderMessage`, the message of a missing folder is handed there instead of shown
// (a reopened test says it once, with the files it misses).
ListadoLoggers UpdateNombresUSB(QString *heldFolderMessage = nullptr);

// A date picker: limits and value.
struct PickerValues
{
    DateTime minimum = DateTime::noDate();
    DateTime maximum = DateTime::noEnd();
    DateTime value = DateTime::noDate();
    bool operator==(const PickerValues &) const = default;
};

// One logger list of the window: shown, chosen entry (-1 none, 0 "NO") and its text.
struct ListaLogger
{
    bool visible = true;
    int posicion = -1;
    QString texto;
    bool hasLogger() const { return visible && posicion >= 1; }
};

// What the choice reads and sets in the window: [0] the inside list Cmb_USB (0), [1] the
// outside list Cmb_USB (2).
struct VentanaLoggers
{
    std::array<ListaLogger, 2> listas;
    std::array<PickerValues, 2> pickers{PickerValues{}, PickerValues{DateTime::noDate(), DateTime::noEnd(), DateTime::noEnd()}};
    std::array<QString, 2> serial;    // tags (and tooltips) of the lists
    std::array<QString, 2> marcador;  // tags of Lbl_USB (0), (1): "1" humidity, "0" none
};

// The folder of a list entry under the loggers' folder; empty when the entry names no plain folder.
QString carpetaLogger(const QString &rutaDataloggers, const QString &entry);

// A choice in list 0 (inside) or 1 (outside): checks the folder's format (10063), reads the
// chosen loggers' intervals and proposes their common period and steps. A logger without
// samples is named and nothing changes; intervals that do not overlap give 10102 and leave
// the pickers and the period as they were; lines that could not be read are counted in one
// message. Returns false when nothing was changed.
bool Cmb_USB_Click(int lista, VentanaLoggers &ventana, AnalisisUSB &state, const LoggedNumberFormat &format,
                   const FileProgress &progress = {});

// The interval chooser.
QStringList intervalRowTexts(const Intervalo_USB &interval);
// A list of the chooser is shown when its logger list is shown with a logger and has intervals.
bool listaIntervalosVisible(const ListaLogger &lista, const IntervalosLogger &tabla);

struct SeleccionIntervalo
{
    bool aceptar = true;                 // Accept enabled
    std::array<PickerValues, 2> pickers; // what the pickers show
};
// The common window of the picked intervals (none for a list not shown); refused with 10102
// when they do not overlap or their steps (both above 0) differ.
SeleccionIntervalo SeleccionarIntervalo(const std::array<const Intervalo_USB *, 2> &picked);

class IntervalChooser
{
public:
    // Opens on the window's state: the shown lists preselect their chosen intervals.
    IntervalChooser(const VentanaLoggers &ventana, const IntervalosLogger &interno, const IntervalosLogger &externo);
    bool shown(int lista) const { return m_shown[std::size_t(lista)]; }
    int selectedRow(int lista) const { return m_row[std::size_t(lista)]; }
    bool acceptEnabled() const { return m_accept; }
    // The pickers as the chooser shows them now.
    const std::array<PickerValues, 2> &pickers() const { return m_pickers; }
    // A click on row n (from 1) of a list.
    void clickRow(int lista, int row);
    // Accept: the chosen intervals and the pickers; Cancel: the pickers as they were.
    // Accept also takes the steps of the accepted intervals as the loggers' steps.
    void accept(VentanaLoggers &ventana, AnalisisUSB &state, IntervalosLogger &interno,
                IntervalosLogger &externo) const;
    void cancel(VentanaLoggers &ventana) const;

private:
    void select();
    std::array<const IntervalosLogger *, 2> m_tables;
    std::array<bool, 2> m_shown{};
    std::array<int, 2> m_row{};
    std::array<PickerValues, 2> m_before;
    std::array<PickerValues, 2> m_pickers;
    bool m_accept = true;
};

// The message of lines that could not be read, or "" when there were none.
QString badLinesMessage(const BadLines &bad);
