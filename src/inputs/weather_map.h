#pragma once
// Decisions of the weather-station window that need no window: the continents and their
// pages, the page address, the continent an opening shows, the station code of a clicked
// marker, the accept rule, and the station file the shipped map page reads.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

class Catalogue;

namespace WeatherMap {

constexpr int continentCount = 6; // inhabited continents 0..5; 6 is the Antarctic strip
// "Europe", "Africa", "Asia", "Oceania", "North and Central America", "South America";
// the same in every edition. Empty outside 0..5.
QString continentName(int index);
// "vetrisol6-google-maps-europe.html" ...; empty outside 0..5.
QString continentPageName(int index);
// "?language=ES", "FR", "DE", "IT", "RU" for 0, 2, 3, 4, 5; "?language=EN" otherwise.
QString languageQuery(int idioma);
// The continent page's address on a map server: base (ending in "/"), "vetrisol6/", the
// page name and the language query.
QString serverPageAddress(const QString &base, int continent, int idioma);
// The configured map server (setting Map/ServerAddress), only when it is an https address;
// it then ends in "/". Empty when none is set or it is not https.
QString configuredServer(const QString &setting);

// The continent an opening shows, from the caption of the main window's continent frame.
struct Opening
{
    int continent = 0;      // the current continent from now on
    int listSelection = -1; // the list entry to select, -1 for none
};
// An empty caption gives the language's continent (Asia for 5, North and Central America for
// 6, else Europe); a caption equal to a continent name gives that one, selected in the list;
// any other caption (a hover caption) keeps the current continent.
Opening openingContinent(const QString &caption, int idioma, int currentContinent);
// The continent Pb_Navegador opens: the list's selection, else the current continent.
int browserContinent(int listSelection, int currentContinent);

// The station code in a marker's title "code - name": the text before the first "-" at or
// after the title's second character, blanks trimmed. Empty when there is no such "-" or the
// code would be longer than 64 characters.
QString stationCodeFromTitle(const QString &title);
constexpr int maxStationCodeLength = 64;

// Whether accept copies the values: a station was looked up in this opening, or either
// temperature text reads above 0.
bool acceptCopies(bool stationLookedUp, const QString &teMax, const QString &teMin);

// One marker of the map.
struct Station
{
    QString code;
    QString name;
    double latitude = 0;
    double longitude = 0;
};
// The stations of the catalogue's KORBANE, one per code (its first row; codes compared without
// regard to case), rows without a position or with a code of more than 64 characters left out.
// Throws a Failure when the table cannot be read.
QList<Station> readStations(const Catalogue &catalogue);
// The station file: a script that sets `window.vetrisolStations` to a JSON array of
// {"code","name","lat","lon"}.
QByteArray stationScript(const QList<Station> &stations);
// Appends a text as a JSON string in UTF-8 that is safe inside a script: "<", ">", "&" and the
// line and paragraph separators are written as \u escapes, so no name can end the script.
void appendJsonString(QByteArray &out, QStringView text);

// The map page of the program folder's map/ folder, copied into `workFolder` (the data
// folder's temp/map/) with the world (world.js, from world.svg) and the station file beside it
// (stations.js). Returns the page's address with the language query and the continent as its
// fragment, or an empty URL when the shipped page is missing (`error` then says why).
// The station file is written even when `stations` is empty.
QUrl prepareLocalMap(const QString &shippedFolder, const QString &workFolder, const QList<Station> &stations,
                     int continent, int idioma, QString *error);
// The local page's address for a continent (same file, another fragment).
QUrl localPageAddress(const QUrl &page, int continent, int idioma);
// Shipped files of the map page.
QStringList shippedMapFiles();

} // namespace WeatherMap
