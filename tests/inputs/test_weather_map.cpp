// Decisions of the weather map: station codes, continents, addresses, the accept rule, the
// station file, and the small map's layout and hover/click state.
#include "inputs/continent_map.h"
#include "inputs/weather_map.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace WeatherMap;

// Exercises the decisions behind the weather map without opening a window: plain functions are fed
// tables of inputs and their results compared. The first tests follow a station from its marker
// title to the accept rule, and cover which continent opens and which address is loaded. One test
// reads the generated station script back as JSON to prove that no name is lost or breaks out of
// it. The last two cover the small continent map, whose layout depends on the width alone and
// whose hover and click state must be reset before use.
TEST(WeatherMapCode, comesFromTheTitleUpToTheFirstHyphenAfterItsFirstCharacter)
{
    const std::pair<const char *, const char *> cases[] = {
        {"ESMAD - Madrid", "ESMAD"},
        {"  ESMAD   - Madrid", "ESMAD"},     // blanks around the code
        {"ESMAD-Madrid-Centro", "ESMAD"},
        {"-12345-Somewhere", "-12345"},      // a leading hyphen does not end the code
        {"Madrid", ""},                      // no hyphen
        {"-Madrid", ""},                     // only a leading hyphen
        {"", ""},
        {" - Madrid", ""},                   // an empty code
        {"Q'T - Quote", "Q'T"},
    };
    for (const auto &[title, code] : cases)
        EXPECT_EQ(stationCodeFromTitle(QString::fromLatin1(title)), QLatin1String(code)) << title;
    // A code of 64 characters is the longest accepted. One of 65 gives an empty string, not a code
    // cut to 64.
    EXPECT_EQ(stationCodeFromTitle(QString(64, u'A') + QStringLiteral(" - x")), QString(64, u'A'));
    EXPECT_EQ(stationCodeFromTitle(QString(65, u'A') + QStringLiteral(" - x")), QString());
}

TEST(WeatherMapContinent, openingFollowsTheCaptionOfTheContinentFrame)
{
    // A selection of -1 means that no list entry is selected on opening.
    struct Case
    {
        const char *caption;
        int idioma, current, continent, selection;
    };
    // With an empty caption the language decides and the current continent is ignored: the first
    // row has current 3 but opens 0. With a caption that is no bare continent name, the current
    // continent stays, whatever the language.
    const Case cases[] = {
        {"", 0, 3, 0, -1},                                   // Europe for most languages
        {"", 5, 0, 2, -1},                                   // Asia for Russian
        {"", 6, 0, 4, -1},                                   // North and Central America for USA
        {"South America", 1, 0, 5, 5},                       // a click selects its entry
        {"Oceania - click to see data", 1, 0, 0, -1},        // a hover keeps the last one
        {"Oceania - click to see data", 1, 5, 5, -1},
        {"south america", 1, 2, 2, -1},                      // exact comparison
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        const Opening o = openingContinent(QString::fromLatin1(c.caption), c.idioma, c.current);
        EXPECT_EQ(o.continent, c.continent);
        EXPECT_EQ(o.listSelection, c.selection);
    }
    EXPECT_EQ(browserContinent(-1, 3), 3); // no list selection: the current continent
    EXPECT_EQ(browserContinent(1, 3), 1);
}

TEST(WeatherMapAddress, isTheServerThePageAndTheLanguage)
{
    // The base ends in a slash because the page path is appended to it directly. configuredServer,
    // checked below, supplies that slash when the setting lacks it.
    const QString base = QStringLiteral("https://maps.example.com/");
    EXPECT_EQ(serverPageAddress(base, 0, 0), base + QStringLiteral("vetrisol6/vetrisol6-google-maps-europe.html?language=ES"));
    EXPECT_EQ(serverPageAddress(base, 4, 6),
              base + QStringLiteral("vetrisol6/vetrisol6-google-maps-north_america.html?language=EN"));
    // 9 lies outside the languages in use and falls back to English, so the query names a language
    // even then.
    const std::pair<int, const char *> languages[] = {{0, "ES"}, {1, "EN"}, {2, "FR"}, {3, "DE"},
                                                      {4, "IT"}, {5, "RU"}, {6, "EN"}, {9, "EN"}};
    for (const auto &[idioma, code] : languages)
        EXPECT_EQ(languageQuery(idioma), QStringLiteral("?language=") + QLatin1String(code));

    EXPECT_EQ(configuredServer(QStringLiteral("https://maps.example.com")), base);
    EXPECT_EQ(configuredServer(QStringLiteral(" https://maps.example.com/ ")), base);
    // An http or file address gives the same empty result as no setting at all, so a caller has
    // one case to handle.
    EXPECT_EQ(configuredServer(QStringLiteral("http://maps.example.com/")), QString());
    EXPECT_EQ(configuredServer(QStringLiteral("file:///etc/")), QString());
    EXPECT_EQ(configuredServer(QString()), QString());

    // The arguments are the continent and then the language, as in serverPageAddress: 5 becomes
    // the fragment and 3 becomes DE. The query has to stand before the fragment, or it would be
    // read as part of it.
    const QUrl page = localPageAddress(QUrl::fromLocalFile(QStringLiteral("/data/temp/map/index.html")), 5, 3);
    EXPECT_EQ(page.toString(), QStringLiteral("file:///data/temp/map/index.html?language=DE#5"));
}

TEST(WeatherMapAccept, copiesWhenAStationWasLookedUp)
{
    struct Case
    {
        bool lookedUp;
        const char *max, *min;
        bool copies;
    };
    // A lookup is enough by itself, even with both temperatures empty. Without one, a maximum of
    // 12 still copies, but a pair of zeros counts as nothing entered.
    const Case cases[] = {
        {false, "", "", false},    // nothing clicked
        {true, "-5", "-40", true}, // cold places count
        {true, "", "", true},
        {false, "12", "", true},
        {false, "0", "0", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(acceptCopies(c.lookedUp, QLatin1String(c.max), QLatin1String(c.min)), c.copies)
            << c.lookedUp << " " << c.max << " " << c.min;
}

TEST(WeatherMapStationFile, isJsonThatNoNameCanBreakOutOf)
{
    // The name joins what could end the script element, the string literal or the line. U+2028 is
    // in it because older JavaScript treats it as a line break inside a string.
    const QString name = QStringLiteral("</script><b onclick=\"x()\">Bold</b> & 'q' \\ \u2028");
    const QString other = QStringLiteral("Zürich \U0001F600 \u4E0A\t");
    const QByteArray script = stationScript({{QStringLiteral("X\"1"), name, -33.87, 151.21},
                                             {QStringLiteral("ZRH"), other, 47.37, 8.55}});
    ASSERT_TRUE(script.startsWith("window.vetrisolStations = ["));
    // These characters may appear in the script only as escapes. The parse further down then shows
    // that the escapes turn back into the exact name.
    EXPECT_FALSE(script.contains('<'));
    EXPECT_FALSE(script.contains('>'));
    EXPECT_FALSE(script.contains('&'));
    EXPECT_FALSE(script.contains("\xE2\x80\xA8"));
    // The script is an assignment, not JSON, so the array is cut out from the first opening
    // bracket to the last closing one. A bracket inside a name would not disturb this.
    const QByteArray back = script.mid(script.indexOf('['), script.lastIndexOf(']') - script.indexOf('[') + 1);
    QJsonParseError error;
    const QJsonArray array = QJsonDocument::fromJson(back, &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(array[0].toObject()[QStringLiteral("name")].toString(), name);
    EXPECT_EQ(array[0].toObject()[QStringLiteral("code")].toString(), QStringLiteral("X\"1"));
    EXPECT_DOUBLE_EQ(array[0].toObject()[QStringLiteral("lon")].toDouble(), 151.21);
    EXPECT_EQ(array[1].toObject()[QStringLiteral("name")].toString(), other);
    // With no stations the script still assigns an array, so the variable is defined for the page.
    EXPECT_EQ(stationScript({}), QByteArray("window.vetrisolStations = [\n];\n"));
}

TEST(SmallMapLayout, scalesTheTableToTheWidth)
{
    // 14300 is the width at which the table's coordinates hold unscaled. The other widths are
    // measured against it: 28600 gives 2 and 1430 gives 0.1.
    const ContinentMap::Layout one = ContinentMap::Colocar_Mapa_Continentes(14300);
    ASSERT_TRUE(one.visible);
    EXPECT_DOUBLE_EQ(one.scale, 1.0);
    EXPECT_EQ(one.world, QRectF(0, 0, 831 * 15, 558 * 15));
    EXPECT_EQ(one.continents[0], QRectF(4950, 1230, 166 * 15, 129 * 15));
    EXPECT_EQ(one.continents[6], QRectF(390, 7410, 789 * 15, 63 * 15));
    EXPECT_EQ(one.caption, QRectF(3500, 6600, 6200, 435));
    EXPECT_DOUBLE_EQ(one.captionPointSize, 10);

    const ContinentMap::Layout two = ContinentMap::Colocar_Mapa_Continentes(28600);
    EXPECT_DOUBLE_EQ(two.scale, 2.0);
    for (int i = 0; i < ContinentMap::count; ++i) {
        EXPECT_DOUBLE_EQ(two.continents[i].left(), 2 * one.continents[i].left());
        EXPECT_DOUBLE_EQ(two.continents[i].width(), 2 * one.continents[i].width());
    }
    EXPECT_DOUBLE_EQ(two.captionPointSize, 20);

    // At scale 0.1 the caption would shrink to 1 pt in a band 43.5 high. The size is held at 7 pt
    // instead, which needs a band of at least 7 * 20 * 1.5 = 210, and that band must still fit in
    // a map 1246.5 wide.
    const ContinentMap::Layout small = ContinentMap::Colocar_Mapa_Continentes(1430);
    EXPECT_TRUE(small.visible);
    EXPECT_NEAR(small.world.width(), 831 * 15 * 0.1, 1e-9);
    // No text below 7 pt, in a band inside the map that holds it.
    EXPECT_DOUBLE_EQ(small.captionPointSize, 7);
    EXPECT_TRUE(small.world.contains(small.caption));
    EXPECT_GE(small.caption.height(), 7 * 20 * 1.5);
    // A small positive width hides the map just as zero or a negative one does. The null world
    // rectangle goes with the visible flag.
    for (const double width : {600.0, 0.0, -900.0}) {
        const ContinentMap::Layout hidden = ContinentMap::Colocar_Mapa_Continentes(width);
        EXPECT_FALSE(hidden.visible) << width;
        EXPECT_TRUE(hidden.world.isNull());
    }
}

TEST(SmallMapState, hoverAndClickFollowTheMouse)
{
    ContinentMap::State state;
    state.reset();
    // The result of hover tells whether anything changed, so a caller can skip work while the
    // mouse moves within one continent.
    EXPECT_TRUE(state.hover(1));
    EXPECT_EQ(state.caption(), QStringLiteral("Africa - click to see data"));
    EXPECT_EQ(state.highlighted(), 1);
    EXPECT_FALSE(state.hover(1));          // the same continent again changes nothing
    EXPECT_FALSE(state.hover(6));          // the Antarctic strip does nothing
    EXPECT_FALSE(state.click(6));
    // The refused strip leaves the earlier continent remembered, along with its caption.
    EXPECT_EQ(state.remembered(), 1);
    EXPECT_EQ(state.caption(), QStringLiteral("Africa - click to see data"));

    EXPECT_TRUE(state.click(1));           // a click opens the window with the bare name
    EXPECT_EQ(state.caption(), QStringLiteral("Africa"));
    // hover compares with the remembered continent, not with the caption. After a click the bare
    // name therefore stays until the mouse enters another continent.
    EXPECT_FALSE(state.hover(1));          // still remembered
    EXPECT_TRUE(state.hover(4));
    EXPECT_EQ(state.caption(), QStringLiteral("North and Central America - click to see data"));
    // No hover over 5 came first, so click takes its name from its own argument and not from the
    // remembered 4.
    EXPECT_TRUE(state.click(5));
    EXPECT_EQ(state.caption(), QStringLiteral("South America"));
    EXPECT_EQ(state.highlighted(), 4);     // a click moves no highlight

    state.reset();                         // a layout forgets everything
    EXPECT_EQ(state.remembered(), -1);
    EXPECT_EQ(state.highlighted(), -1);
    EXPECT_EQ(state.caption(), QString());
    // 4 was the last continent hovered before the reset, so it counts as a change only because the
    // reset forgot it.
    EXPECT_TRUE(state.hover(4));
}
