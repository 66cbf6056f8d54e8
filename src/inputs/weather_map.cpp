#include "inputs/weather_map.h"

#include "common/catalogue.h"
#include "common/failure.h"
#include "common/number_text.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QUrlQuery>

namespace WeatherMap {

namespace {
struct ContinentEntry
{
    const char *name;
    const char *page;
};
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
    return base + QStringLiteral("vetrisol6/") + continentPageName(continent) + languageQuery(idioma);
}

QString configuredServer(const QString &setting)
{
    const QUrl url(setting.trimmed(), QUrl::StrictMode);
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
    const qsizetype hyphen = title.indexOf(u'-', 1);
    if (hyphen < 0)
        return QString();
    const QString code = title.left(hyphen).trimmed();
    return code.size() > maxStationCodeLength ? QString() : code;
}

bool acceptCopies(bool stationLookedUp, const QString &teMax, const QString &teMin)
{
    return stationLookedUp || leadingNumber(teMax) > 0 || leadingNumber(teMin) > 0;
}

QList<Station> readStations(const Catalogue &catalogue)
{
    const CatalogueResult rows = catalogue.query(
        QStringLiteral("SELECT CODE, NAME, LATITUDE, LONGITUDE FROM KORBANE ORDER BY rowid"));
    QList<Station> stations;
    stations.reserve(rows.size());
    QSet<QString> seen;
    for (const CatalogueRow &row : rows) {
        if (row.isNull(0) || row.isNull(2) || row.isNull(3))
            continue;
        const QString code = row.text(0).trimmed();
        if (code.isEmpty() || code.size() > maxStationCodeLength || seen.contains(code.toUpper()))
            continue;
        seen.insert(code.toUpper());
        stations.append({code, row.text(1), row.number(2), row.number(3)});
    }
    return stations;
}

QString jsonString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default:
            if (u < 0x20 || u == u'<' || u == u'>' || u == u'&' || u == 0x2028 || u == 0x2029)
                out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QByteArray stationScript(const QList<Station> &stations)
{
    QString text;
    text.reserve(64 + stations.size() * 72);
    text += QLatin1String("window.vetrisolStations = [");
    bool first = true;
    for (const Station &s : stations) {
        if (!first)
            text += u',';
        first = false;
        text += QLatin1String("\n{\"code\":");
        text += jsonString(s.code);
        text += QLatin1String(",\"name\":");
        text += jsonString(s.name);
        text += QLatin1String(",\"lat\":");
        text += QString::number(s.latitude, 'g', 10);
        text += QLatin1String(",\"lon\":");
        text += QString::number(s.longitude, 'g', 10);
        text += u'}';
    }
    text += QLatin1String("\n];\n");
    return text.toUtf8();
}

QStringList shippedMapFiles()
{
    return {QStringLiteral("index.html"), QStringLiteral("map.js"), QStringLiteral("map.css"),
            QStringLiteral("world.svg")};
}

QUrl localPageAddress(const QUrl &page, int continent, int idioma)
{
    QUrl url = page;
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
        if (name.endsWith(QLatin1String(".svg")))
            continue;
        QFile source(QDir(shippedFolder).filePath(name));
        if (!source.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("The map file %1 is missing").arg(QDir::toNativeSeparators(source.fileName())));
        QSaveFile target(QDir(workFolder).filePath(name));
        if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0 || !target.commit())
            return fail(QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(target.fileName())));
    }
    // The world as a script, so that the page works from a file in any browser.
    QFile world(QDir(shippedFolder).filePath(QStringLiteral("world.svg")));
    if (!world.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The map file %1 is missing").arg(QDir::toNativeSeparators(world.fileName())));
    const QByteArray worldScript = "window.vetrisolWorld = " + jsonString(QString::fromUtf8(world.readAll())).toUtf8() + ";\n";
    for (const auto &[name, content] : {std::pair{QStringLiteral("world.js"), worldScript},
                                        std::pair{QStringLiteral("stations.js"), stationScript(stations)}}) {
        QSaveFile file(QDir(workFolder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.commit())
            return fail(QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(file.fileName())));
    }
    return localPageAddress(QUrl::fromLocalFile(QDir(workFolder).filePath(QStringLiteral("index.html"))), continent,
                            idioma);
}

} // namespace WeatherMap
