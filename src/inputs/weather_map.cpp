/*
 * Turns continent numbers, language numbers and the server setting into map page addresses, and
 * prepares a local copy of the map. For the local map, readStations() supplies the markers,
 * stationScript() writes them as a script, and prepareLocalMap() puts that script beside the
 * copied page and returns its address. In the other direction, stationCodeFromTitle() takes the
 * code out of a clicked marker's title. Nothing here keeps state between calls; just the catalogue
 * query and the map preparation reach outside their arguments.
 */
#include "inputs/weather_map.h"

#include "common/catalogue.h"
#include "common/failure.h"
#include "common/number_text.h"
#include "common/save_file.h"
#include "inputs/weather_station_lookup.h"

#include <QDir>
#include <QFile>
#include <QUrlQuery>
#include <charconv>
#include <cmath>

namespace WeatherMap {

namespace {
struct ContinentEntry
{
    const char *name;
    const char *page;
};
// The position in this table is the continent number used for the list row and the page fragment,
// so the order must not change. An entry too few would still compile and leave null names.
constexpr ContinentEntry continents[continentCount] = {
    {"Europe", "vetrisol6-google-maps-europe.html"},
    {"Africa", "vetrisol6-google-maps-africa.html"},
    {"Asia", "vetrisol6-google-maps-asia.html"},
    {"Oceania", "vetrisol6-google-maps-oceania.html"},
    {"North and Central America", "vetrisol6-google-maps-north_america.html"},
    {"South America", "vetrisol6-google-maps-south_america.html"},
};

QString languageCode(int idioma)
{
    switch (idioma) {
    case 0: return QStringLiteral("ES");
    case 2: return QStringLiteral("FR");
    case 3: return QStringLiteral("DE");
    case 4: return QStringLiteral("IT");
    case 5: return QStringLiteral("RU");
    // Also covers 1 and 6; the latter differs from 1 only in the continent that openingContinent()
    // picks.
    default: return QStringLiteral("EN");
    }
}
} // namespace

QString continentName(int index)
{
    return index >= 0 && index < continentCount ? QString::fromLatin1(continents[index].name) : QString();
}

QString continentPageName(int index)
{
    return index >= 0 && index < continentCount ? QString::fromLatin1(continents[index].page) : QString();
}

QString languageQuery(int idioma)
{
    return QStringLiteral("?language=") + languageCode(idioma);
}

QString serverPageAddress(const QString &base, int continent, int idioma)
{
    // Plain concatenation, so base must already end in a slash, as configuredServer() ensures.
    // Continent 2 with idioma 3 appends vetrisol6/vetrisol6-google-maps-asia.html?language=DE.
    return base + QStringLiteral("vetrisol6/") + continentPageName(continent) + languageQuery(idioma);
}

QString configuredServer(const QString &setting)
{
    const QUrl url(setting.trimmed(), QUrl::StrictMode);
    // An address without a host can still parse as valid, hence the separate test. The empty
    // result makes the caller use the shipped map.
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        return QString();
    QString text = url.toString();
    if (!text.endsWith(u'/'))
        text += u'/';
    return text;
}

Opening openingContinent(const QString &caption, int idioma, int currentContinent)
{
    if (caption.isEmpty())
        return {idioma == 5 ? 2 : idioma == 6 ? 4 : 0, -1};
    for (int i = 0; i < continentCount; ++i) {
        // List rows and continent numbers are the same, so one index serves for both. The
        // comparison is exact, including case.
        if (caption == continentName(i))
            return {i, i};
    }
    return {currentContinent, -1};
}

int browserContinent(int listSelection, int currentContinent)
{
    return listSelection >= 0 && listSelection < continentCount ? listSelection : currentContinent;
}

QString stationCodeFromTitle(const QString &title)
{
    // Starting at 1 keeps a leading minus in the code: "-12 - Name" gives "-12", while "AB-1 -
    // Name" stops at its first hyphen and gives "AB".
    const qsizetype hyphen = title.indexOf(u'-', 1);
    if (hyphen < 0)
        return QString();
    const QString code = title.left(hyphen).trimmed();
    // An overlong code is dropped and not cut, since a shortened one could match a different
    // station.
    return code.size() > maxStationCodeLength ? QString() : code;
}

bool acceptCopies(bool stationLookedUp, const QString &teMax, const QString &teMin)
{
    // Without a lookup, 0 and -5 do not count as values. After one, the texts are copied whatever
    // they read, so cold stations are accepted too.
    return stationLookedUp || leadingNumber(teMax) > 0 || leadingNumber(teMin) > 0;
}

QList<Station> readStations(const Catalogue &catalogue)
{
    // In code order, so that the rows of one code (compared without blanks at either end and
    // without regard to case, as the lookup matches them) follow each other; the first of them
    // in table order is kept.
    const CatalogueResult rows = catalogue.query(
        QStringLiteral("SELECT CODE, NAME, LATITUDE, LONGITUDE FROM KORBANE WHERE CODE IS NOT NULL AND LATITUDE IS NOT "
                       "NULL AND LONGITUDE IS NOT NULL ORDER BY ")
        + trimmedStationCodeSql() + QStringLiteral(", rowid"));
    QList<Station> stations;
    stations.reserve(rows.size());
    for (const CatalogueRow &row : rows) {
        QString code = row.text(0).trimmed();
        if (code.isEmpty() || code.size() > maxStationCodeLength)
            continue;
        // Looking at the last station kept is enough only because the query puts equal codes next
        // to each other. For "ab1" followed by "AB1 ", the second is skipped.
        if (!stations.isEmpty() && stations.constLast().code.compare(code, Qt::CaseInsensitive) == 0)
            continue;
        stations.append({std::move(code), row.text(1), row.number(2), row.number(3)});
    }
    return stations;
}

// Encodes to UTF-8 by hand, one UTF-16 unit at a time, so that escaping and encoding happen in a
// single pass. The text is appended with its quotes.
void appendJsonString(QByteArray &out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    auto escape = [&out](char16_t u) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += hex[(u >> shift) & 15];
    };
    out += '"';
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            switch (u) {
            case u'"': out += "\\\""; break;
            case u'\\': out += "\\\\"; break;
            case u'\n': out += "\\n"; break;
            case u'\r': out += "\\r"; break;
            case u'\t': out += "\\t"; break;
            case u'<': case u'>': case u'&': escape(u); break;
            default:
                if (u < 0x20)
                    escape(u);
                else
                    out += char(u);
            }
        } else if (u == 0x2028 || u == 0x2029) {
            escape(u); // line ends for older script engines
        } else if (u < 0x800) {
            // Two bytes: U+00E9 gives C3 A9.
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            // The increment consumes the low half of the pair, which must not be seen again by the
            // loop. U+1F600 gives F0 9F 98 80.
            const char32_t c = QChar::surrogateToUcs4(u, text[++i].unicode());
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            // Half a pair has no valid UTF-8 form, so the replacement character stands in for it.
            // This test must follow the one for complete pairs.
            escape(0xFFFD);
        } else {
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    out += '"';
}

namespace {
void appendNumber(QByteArray &out, double value)
{
    char buffer[32];
    // to_chars ignores the locale, so the decimal sign is a point as the script needs, and the
    // shortest form of a double fits in 32 characters. JSON has no NaN or infinity; these become
    // 0.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::isfinite(value) ? value : 0.0);
    out.append(buffer, result.ptr - buffer);
}
} // namespace

QByteArray stationScript(const QList<Station> &stations)
{
    QByteArray out;
    out.reserve(64 + stations.size() * 80);
    out += "window.vetrisolStations = [";
    bool first = true;
    for (const Station &s : stations) {
        if (!first)
            out += ',';
        first = false;
        out += "\n{\"code\":";
        appendJsonString(out, s.code);
        out += ",\"name\":";
        appendJsonString(out, s.name);
        out += ",\"lat\":";
        appendNumber(out, s.latitude);
        out += ",\"lon\":";
        appendNumber(out, s.longitude);
        out += '}';
    }
    out += "\n];\n";
    return out;
}

QStringList shippedMapFiles()
{
    return {QStringLiteral("index.html"), QStringLiteral("map.js"), QStringLiteral("map.css"),
            QStringLiteral("world.svg")};
}

QUrl localPageAddress(const QUrl &page, int continent, int idioma)
{
    QUrl url = page;
    // QUrl adds the question mark itself, so the one from languageQuery() is cut off. Idioma 3 and
    // continent 2 give the query "language=DE" and the fragment "2".
    url.setQuery(languageQuery(idioma).mid(1));
    url.setFragment(QString::number(continent));
    return url;
}

QUrl prepareLocalMap(const QString &shippedFolder, const QString &workFolder, const QList<Station> &stations,
                     int continent, int idioma, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QUrl();
    };
    if (!QDir().mkpath(workFolder))
        return fail(QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(workFolder)));
    for (const QString &name : shippedMapFiles()) {
        // The drawing is not copied as it is; it goes out below as world.js.
        if (name.endsWith(QLatin1String(".svg")))
            continue;
        QFile source(QDir(shippedFolder).filePath(name));
        if (!source.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("The map file %1 is missing").arg(QDir::toNativeSeparators(source.fileName())));
        const QString target = QDir(workFolder).filePath(name);
        QString why;
        // The first failure ends the preparation. Files already written stay in the work folder
        // and are written again by the next call.
        if (saveFileReplacing(target, source.readAll(), nullptr, &why) != ProjectWriteResult::Written)
            return fail(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(target), why));
    }
    // The world as a script, so that the page works from a file in any browser.
    QFile world(QDir(shippedFolder).filePath(QStringLiteral("world.svg")));
    if (!world.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The map file %1 is missing").arg(QDir::toNativeSeparators(world.fileName())));
    QByteArray worldScript = "window.vetrisolWorld = ";
    appendJsonString(worldScript, QString::fromUtf8(world.readAll()));
    worldScript += ";\n";
    for (const auto &[name, content] : {std::pair{QStringLiteral("world.js"), worldScript},
                                        std::pair{QStringLiteral("stations.js"), stationScript(stations)}}) {
        const QString file = QDir(workFolder).filePath(name);
        QString why;
        if (saveFileReplacing(file, content, nullptr, &why) != ProjectWriteResult::Written)
            return fail(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(file), why));
    }
    // Points at the copy and not at the shipped page, because the two generated scripts lie only
    // beside the copy.
    return localPageAddress(QUrl::fromLocalFile(QDir(workFolder).filePath(QStringLiteral("index.html"))), continent,
                            idioma);
}

} // namespace WeatherMap
