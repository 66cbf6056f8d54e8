// The weather-station lookup over a fixture KORBANE.
#include "../common/catalogue_fixture.h"
#include "common/catalogue.h"
#include "common/failure.h"
#include "common/texts.h"
#include "inputs/weather_map.h"
#include "inputs/weather_station_lookup.h"

#include <algorithm>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the station lookup and the map's station list against a small catalogue built once for the
// whole suite. The lookup folds the rows sharing a code into one set of design values, as texts
// ready for the page, while the map lists each code once. Most tests read the shared file through
// a Catalogue of their own; those needing other contents build a file in their own temporary
// folder. The last test covers the rounding rule by itself, without a catalogue.
class StationLookup : public ::testing::Test
{
protected:
    // Runs once before the first test. The tests share this file, so they must not write to it.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        path = dir->filePath(QStringLiteral("stations.sqlite"));
        ASSERT_EQ(CatalogueFixture::build(path, {CatalogueFixture::fixtureFile(QStringLiteral("korbane_stations.sql"))}),
                  QString());
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    }
    // Connections are released before the folder is deleted, so the database file is no longer
    // held open when it is removed.
    static void TearDownTestSuite()
    {
        Catalogue::releaseConnections();
        delete dir;
        Texts::clear();
    }
    // Opens a fresh Catalogue for each call and returns the values whether or not the code was
    // found. A test that cares about the difference passes found.
    static StationValues lookup(const QString &code, bool *found = nullptr)
    {
        Catalogue catalogue(path);
        StationValues values;
        const bool ok = Buscar_Datos_Estacion(catalogue, code, values);
        if (found)
            *found = ok;
        return values;
    }
    static inline QTemporaryDir *dir = nullptr;
    static inline QString path;
};

struct Case
{
    // The expected values are texts because their form counts: humidity appears as .5 without a
    // leading zero, and a value that is Null throughout is empty, not 0.
    const char *code;
    const char *teMax, *teMin, *humidity, *radiation, *altitude, *teMaxF, *teMinF;
};

TEST_F(StationLookup, reducesTheRowsOfACodeToItsDesignValues)
{
    // Fahrenheit agrees with the Celsius text of the same row, after rounding and clamping: 3
    // gives 37.4 and so 37, and the clamped 90 gives 194. An empty Celsius value leaves its
    // Fahrenheit one empty too.
    const Case cases[] = {
        {"ONE", "35", "-3", "87.5", "950", "658", "95", "27"},      // -3 x 1.8 + 32 = 26.6
        {"TWO", "32", "-2", "80", "950", "100", "90", "28"},        // extremes over both rows
        {"HOT", "90", "-60", "60", "1100", "10", "194", "-76"},     // clamped
        {"MINHI", "40", "90", "90", "1000", "0", "104", "194"},     // a minimum above 90
        {"COLD", "-2", "-50", "65", "310", "2835", "28", "-58"},    // maxima below 0 are kept
        {"TIE25", "2", "-2", ".5", "85.25", "2", "36", "28"},       // ties: toward zero, altitude to even
        {"TIE35", "3", "3", "50", "800", "4", "37", "37"},
        {"NULLALT", "20", "10", "50", "800", "0", "68", "50"},      // a missing altitude counts as 0
        {"MIXALT", "20", "10", "50", "800", "200", "68", "50"},
        {"NEGALT", "45", "5", "40", "1000", "-428", "113", "41"},   // below sea level is kept
        {"BIGALT", "5", "-40", "100", "1200", "40000", "41", "-40"}, // no 16-bit limit
        {"NULLS", "27", "", "", "700", "10", "81", ""},             // Null skipped; Null everywhere: empty
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        bool found = false;
        const StationValues v = lookup(QString::fromLatin1(c.code), &found);
        ASSERT_TRUE(found);
        EXPECT_EQ(v.fld_te_max, QLatin1String(c.teMax));
        EXPECT_EQ(v.fld_te_min, QLatin1String(c.teMin));
        EXPECT_EQ(v.fld_Humedad, QLatin1String(c.humidity));
        EXPECT_EQ(v.Fld_Radiacion, QLatin1String(c.radiation));
        EXPECT_EQ(v.fld_h, QLatin1String(c.altitude));
        EXPECT_EQ(v.fld_te_max_Fahrenheit, QLatin1String(c.teMaxF));
        EXPECT_EQ(v.fld_te_min_Fahrenheit, QLatin1String(c.teMinF));
    }
}

TEST_F(StationLookup, captionNamesThePositionAndTheLastRowRead)
{
    EXPECT_EQ(lookup(QStringLiteral("ONE")).caption,
              QStringLiteral("Data taken outdoors at the position: (41.5,-3.25)  Madrid \"Centro\""));
    // The name comes from the last row here, while the map shows the first row for the same code,
    // as tested further down.
    EXPECT_EQ(lookup(QStringLiteral("TWO")).caption,
              QStringLiteral("Data taken outdoors at the position: (11,21)  Second row"));
    EXPECT_EQ(lookup(QStringLiteral("NOPOS")).caption, QString()); // no position: no caption
    // A missing position costs only the caption. The temperatures are still delivered.
    EXPECT_EQ(lookup(QStringLiteral("NOPOS")).fld_te_max, QStringLiteral("20"));
}

TEST_F(StationLookup, aCodeWithoutRowsOrHoldingAQuoteIsMatchedLiterally)
{
    // Starts as true so that the first check proves the lookup reported a miss, and did not just
    // leave the flag alone.
    bool found = true;
    lookup(QStringLiteral("NONE"), &found);
    EXPECT_FALSE(found);
    // The whole text is one code, quotes included. Read as part of the SQL it would match every
    // row, so a miss shows that it was compared as a value.
    lookup(QStringLiteral("ONE' OR '1'='1"), &found);
    EXPECT_FALSE(found);
    const StationValues quoted = lookup(QStringLiteral("Q'T"), &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(quoted.fld_te_max, QStringLiteral("30"));
}

TEST_F(StationLookup, aCatalogueWithoutTheTableFails)
{
    QTemporaryDir empty;
    const QString other = empty.filePath(QStringLiteral("other.sqlite"));
    ASSERT_EQ(CatalogueFixture::build(other, {}, {QStringLiteral("DROP TABLE KORBANE;")}), QString());
    Catalogue catalogue(other);
    StationValues values;
    // A missing table raises Failure, whereas an unknown code returns false, so a caller can tell
    // a broken catalogue from an empty answer.
    EXPECT_THROW(Buscar_Datos_Estacion(catalogue, QStringLiteral("ONE"), values), Failure);
}

TEST_F(StationLookup, mapShowsTheFirstRowOfEachCodeWithAPosition)
{
    Catalogue catalogue(path);
    const QList<WeatherMap::Station> stations = WeatherMap::readStations(catalogue);
    ASSERT_EQ(stations.size(), 14); // 15 codes, one without a position
    // Ask only for codes known to be in the list, since the iterator found is dereferenced at
    // once.
    auto find = [&](const char *code) {
        return *std::find_if(stations.begin(), stations.end(),
                             [code](const WeatherMap::Station &s) { return s.code == QLatin1String(code); });
    };
    EXPECT_EQ(find("ONE").name, QStringLiteral("Madrid \"Centro\""));
    EXPECT_DOUBLE_EQ(find("ONE").latitude, 41.5);
    EXPECT_DOUBLE_EQ(find("ONE").longitude, -3.25);
    EXPECT_EQ(find("TWO").name, QStringLiteral("First row"));
    EXPECT_EQ(find("Q'T").name, QStringLiteral("Quote"));
}

// A vendor catalogue whose codes carry blanks: the map lists the code trimmed, and the code it
// hands over finds every row of it, padded or not, in either case.
TEST_F(StationLookup, paddedCodesAreOneStationForTheMapAndTheLookup)
{
    QTemporaryDir padded;
    const QString file = padded.filePath(QStringLiteral("padded.sqlite"));
    // The compiler turns \t into a real tab, so trimming has to cover tabs as well as spaces. The
    // two PAD rows also differ in case. PADDED and PAD X begin with the same letters and would be
    // caught by a match on the prefix.
    ASSERT_EQ(CatalogueFixture::build(file, {}, {QStringLiteral(
        "INSERT INTO KORBANE (CODE, NAME, LATITUDE, LONGITUDE, MAXTEMP, MINTEMP, MAXRELATIVEHUMIDITY, MAXGHR, ALTITUDE) VALUES "
        "('  PAD', 'Padded', 8, 9, 33, 1, 70, 900, 30), ('pad\t ', 'Padded again', 8, 9, 36, 2, 60, 950, 30), "
        "('PADDED', 'Other', 1, 2, 20, 10, 50, 800, 0), ('PAD X', 'Inner blank', 3, 4, 20, 10, 50, 800, 0);")}),
              QString());
    Catalogue catalogue(file);
    const QList<WeatherMap::Station> stations = WeatherMap::readStations(catalogue);
    QStringList codes;
    for (const WeatherMap::Station &s : stations)
        codes << s.code;
    // The order is by code and not by insertion: PADDED was inserted before PAD X, but a blank
    // sorts before D.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("PAD"), QStringLiteral("PAD X"), QStringLiteral("PADDED")}));
    EXPECT_EQ(stations.first().name, QStringLiteral("Padded"));

    // The second code is padded and in lower case, so the lookup has to normalise its argument as
    // well as the stored codes.
    for (const QString &code : {stations.first().code, QStringLiteral(" pad ")}) {
        SCOPED_TRACE(code.toStdString());
        StationValues values;
        ASSERT_TRUE(Buscar_Datos_Estacion(catalogue, code, values));
        EXPECT_EQ(values.fld_te_max, QStringLiteral("36")); // both rows folded
        EXPECT_EQ(values.fld_te_min, QStringLiteral("1"));
        // The greater of 900 and 950, which stands in the second row, so that row was matched too.
        EXPECT_EQ(values.Fld_Radiacion, QStringLiteral("950"));
    }
    StationValues inner;
    ASSERT_TRUE(Buscar_Datos_Estacion(catalogue, QStringLiteral("PAD X"), inner));
    EXPECT_EQ(inner.fld_te_max, QStringLiteral("20")); // blanks inside a code still count
    // PA begins several codes but equals none, so nothing is found.
    EXPECT_FALSE(Buscar_Datos_Estacion(catalogue, QStringLiteral("PA"), inner));
}

TEST(StationRounding, tiesGoTowardZero)
{
    // Ordinary rounding away from zero would turn 35.5 into 36, and rounding to even would turn
    // 3.5 into 4, so these rows rule out both. The sign of a zero result does not matter, as -0
    // compares equal to 0.
    const std::pair<double, double> cases[] = {{35.5, 35}, {35.51, 36}, {-12.5, -12}, {-12.6, -13},
                                               {2.5, 2}, {3.5, 3}, {0.4, 0}, {-0.4, 0}};
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(roundTiesTowardZero(value), expected) << value;
}

} // namespace
