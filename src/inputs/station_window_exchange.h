#pragma once
// What the editions and the weather-station program (vetrisol_weathermap, in the program
// folder) hand each other. The edition starts the program with the request as arguments and
// its text table on standard input; the program writes "shown" when its window first shows
// and, on closing, one result line with the station taken.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace StationWindow {

struct Request
{
    QString continentCaption; // the caption of the main window's MyFrame_Continent
    bool fahrenheit = false;  // the temperature page shows Fahrenheit
    int continent = 0;        // the current continent, kept from one opening to the next
    int language = 1;         // Idioma
    QString programFolder;
    QString settingsFile;
    QByteArray codePage;      // the edition's ANSI code page
    quint64 transientFor = 0; // native id of the window to stay above, 0 for none
};

// "--name=value" arguments, one per field: a caption may hold blanks or start with "-".
QStringList toArguments(const Request &request);
// Empty when an argument is unknown, a number does not read or the program folder is missing.
std::optional<Request> fromArguments(const QStringList &arguments);

// What the window hands back.
struct Choice
{
    bool copies = false;      // accept with values to copy
    QString fld_te_max, fld_te_min, fld_Humedad, Fld_Radiacion, fld_h;
    QString caption;          // the station's caption: the new Texto_Ubicacion
    int continent = 0;        // the current continent after this opening
};

inline constexpr char shownLine[] = "shown";
QByteArray resultLine(const Choice &choice);
// The choice in the program's output (its last result line); empty when there is none or it
// does not read.
std::optional<Choice> choiceFromOutput(const QByteArray &output);

} // namespace StationWindow
