// Decisions of the enclosure page on a fixture catalogue: the range read, the dimension lists,
// the flags, the photo, the special sizes and their checks.
#include "common/program_paths.h"
#include "../common/catalogue_fixture.h"

#include "common/catalogue.h"
#include "common/failure.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "enclosure/enclosure_choice.h"
#include "enclosure/enclosure_state.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the catalogue and page decisions against one small SQLite catalogue, built once for the
// whole suite and then read by the tests. The text table and Idioma are shared by the whole
// program, so they are set again before each test.
class EnclosureChoice : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The folder lives on the heap because its end is fixed by TearDownTestSuite, not by the
        // scope of a fixture object.
        dir = new QTemporaryDir;
        path = dir->filePath(QStringLiteral("VETRISOL6.sqlite"));
        const QString error = CatalogueFixture::build(path, {CatalogueFixture::fixtureFile(QStringLiteral("enclosure_ranges.sql"))});
        // The builder reports trouble as text, so an empty string means that the catalogue was
        // built.
        ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    }
    static void TearDownTestSuite()
    {
        // The connections go first: an open one would still hold the database file while the
        // folder that contains it is being removed.
        Catalogue::releaseConnections();
        delete dir;
    }
    void SetUp() override
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
        Idioma = 1;
    }

    // Static, since googletest makes a new fixture object for each test while the catalogue has to
    // outlast them.
    static QTemporaryDir *dir;
    static QString path;
};
QTemporaryDir *EnclosureChoice::dir = nullptr;
QString EnclosureChoice::path;

// Keeps the order of the list, so a comparison with its result checks the sorting as well as the
// content.
QStringList referencesOf(const QList<RangeEnclosure> &enclosures)
{
    QStringList list;
    for (const RangeEnclosure &e : enclosures)
        list << e.referencia;
    return list;
}

} // namespace

TEST_F(EnclosureChoice, aRangeIsReadWholeInSizeOrder)
{
    const RangeChoice choice = readRangeChoice(EnclosureCatalogue(path), QStringLiteral("3010"));
    // The references carry the size in centimetres, height first: SF180.060.040 is 1800 x 600 x
    // 400. Height decides the order, then width, then depth.
    EXPECT_EQ(referencesOf(choice.enclosures),
              (QStringList{"SF180.060.040", "SF180.060.050", "SF180.080.040", "SF200.080.050", "SF200.120.060"}));
    EXPECT_EQ(choice.heights, (QStringList{"1800", "2000"}));
    // The 1200 wide enclosure exists only at height 2000, so it must not appear beside the lowest
    // height, 1800.
    EXPECT_EQ(choice.widths, (QStringList{"600", "800"})) << "widths of the lowest height";
    // Only 1800 x 600 counts here, with its depths 400 and 500; depth 600 belongs to the 2000 x
    // 1200 enclosure.
    EXPECT_EQ(choice.depths, (QStringList{"400", "500"})) << "depths of the lowest height and width";
    EXPECT_EQ(choice.material, QStringLiteral("STEEL SHEET"));

    // A range without enclosures: empty lists, no width or depth query.
    const RangeChoice empty = readRangeChoice(EnclosureCatalogue(path), QStringLiteral("3020"));
    EXPECT_TRUE(empty.enclosures.isEmpty());
    EXPECT_TRUE(empty.heights.isEmpty() && empty.widths.isEmpty() && empty.depths.isEmpty());
    // An identifier that is no number finds nothing instead of breaking the query.
    EXPECT_TRUE(readRangeChoice(EnclosureCatalogue(path), QStringLiteral("30 OR 1=1")).enclosures.isEmpty());
    // A catalogue that cannot be read throws, so the caller keeps what it shows.
    EXPECT_THROW(readRangeChoice(EnclosureCatalogue(dir->filePath(QStringLiteral("none.sqlite"))), QStringLiteral("3010")), Failure);
}

TEST_F(EnclosureChoice, dimensionFiltersAndTheFirstMatch)
{
    const EnclosureCatalogue catalogue(path);
    const QString range = QStringLiteral("3010");
    DimensionFilter height;
    // The spaces are deliberate: a padded value has to match like a bare one.
    height.alto = QStringLiteral(" 2000 ");
    EXPECT_EQ(catalogue.dimensionValues(range, QStringLiteral("ANCHO"), height), (QStringList{"800", "1200"}));
    // Two enclosures are 2000 high; the narrower one comes first in size order and is the one
    // returned.
    EXPECT_EQ(catalogue.firstMatchingReference(range, height), QStringLiteral("SF200.080.050"));
    DimensionFilter width;
    // Width alone is set, so the empty height and depth do not restrict the search and both
    // heights are found.
    width.ancho = QStringLiteral("800");
    EXPECT_EQ(catalogue.dimensionValues(range, QStringLiteral("ALTO"), width), (QStringList{"1800", "2000"}));
    DimensionFilter all{QStringLiteral("1800"), QStringLiteral("600"), QStringLiteral("500")};
    EXPECT_EQ(catalogue.firstMatchingReference(range, all), QStringLiteral("SF180.060.050"));
    // Both values occur in the range, but not together: the 1200 wide enclosure is 2000 high. No
    // match gives an empty reference.
    DimensionFilter none{QStringLiteral("1800"), QStringLiteral("1200"), QString()};
    EXPECT_EQ(catalogue.firstMatchingReference(range, none), QString());

    // The flags after each click.
    EXPECT_EQ(flagsAfterClick(EnclosureList::Alto), (DimensionFlags{-1, 0, 0}));
    EXPECT_EQ(flagsAfterClick(EnclosureList::Ancho), (DimensionFlags{-1, -1, 0}));
    EXPECT_EQ(flagsAfterClick(EnclosureList::Profundo), (DimensionFlags{-1, -1, -1}));
    EXPECT_EQ(flagsAfterClick(EnclosureList::Referencia), (DimensionFlags{-1, -1, -1}));
}

TEST_F(EnclosureChoice, defaultRangesHeavyDutyAndPhotos)
{
    EXPECT_EQ(defaultRangeId(true, true), QStringLiteral("3010"));
    EXPECT_EQ(defaultRangeId(true, false), QStringLiteral("3010"));
    EXPECT_EQ(defaultRangeId(false, true), QStringLiteral("2000"));
    EXPECT_EQ(defaultRangeId(false, false), QStringLiteral("2004"));
    for (const char *id : {"2000", "2001", "2004", "2005"})
        EXPECT_TRUE(isHeavyDutyRange(QLatin1String(id))) << id;
    // The identifier is compared whole: "20000" starts like "2000" and is still refused.
    for (const char *id : {"3010", "", "20000", "2002"})
        EXPECT_FALSE(isHeavyDutyRange(QLatin1String(id))) << id;

    // Letter case is ignored in the lookup, and the result takes the spelling of the 2 m photo.
    // Another height, or a photo without such a partner, gives the name back unchanged.
    EXPECT_EQ(photoForHeight(QStringLiteral("zhd-plain.JPG"), QStringLiteral("2000")), QStringLiteral("ZHD-Plain-2m.jpg"));
    EXPECT_EQ(photoForHeight(QStringLiteral("ZHD-AntiPosting.jpg"), QStringLiteral("2000")), QStringLiteral("ZHD-AntiPosting-2m.jpg"));
    EXPECT_EQ(photoForHeight(QStringLiteral("ZHD-Plain.jpg"), QStringLiteral("1800")), QStringLiteral("ZHD-Plain.jpg"));
    EXPECT_EQ(photoForHeight(QStringLiteral("armario_sf.jpg"), QStringLiteral("2000")), QStringLiteral("armario_sf.jpg"));
    for (const char *bad : {"../eco.ini", "sub/photo.jpg", "sub\\photo.jpg", "C:photo.jpg", ".."})
        EXPECT_FALSE(ProgramPaths::isPlainFileName(QLatin1String(bad))) << bad;
    EXPECT_TRUE(ProgramPaths::isPlainFileName(QStringLiteral("armario_sf.jpg")));
    // The side is the smaller of width - 30 and height - 360, centred across with its top at 330.
    // For 3000 x 2400 that is 2040, with left edge (3000 - 2040) / 2 = 480; for 2000 x 3000 the
    // width decides, giving 1970.
    EXPECT_EQ(photoSquare(3000, 2400), QRect(480, 330, 2040, 2040));
    EXPECT_EQ(photoSquare(2000, 3000), QRect(15, 330, 1970, 1970));
}

TEST_F(EnclosureChoice, millimetresAndInchesRoundTrip)
{
    EXPECT_EQ(inchText(1200), QStringLiteral("47.24"));
    EXPECT_EQ(inchText(2000), QStringLiteral("78.74"));
    EXPECT_EQ(inchText(3000), QStringLiteral("118.11"));
    EXPECT_EQ(inchText(10), QStringLiteral("0.39"));
    EXPECT_EQ(inchText(1200, u','), QStringLiteral("47,24"));
    // Rounded, not cut off: 118.11 x 25.4 = 2999.994 gives 3000, and 0.5 x 25.4 = 12.7 gives 13.
    EXPECT_EQ(millimetreText(118.11), QStringLiteral("3000"));
    EXPECT_EQ(millimetreText(47.24), QStringLiteral("1200"));
    EXPECT_EQ(millimetreText(39.37), QStringLiteral("1000"));
    EXPECT_EQ(millimetreText(0.5), QStringLiteral("13"));
    // Two decimals of an inch are off by at most 0.005, or 0.127 mm. That is below half a
    // millimetre, so rounding finds the starting value again.
    for (int mm : {200, 600, 800, 1200, 1999, 2000, 3000, 8000})
        EXPECT_EQ(millimetreText(leadingNumber(inchText(mm))), QString::number(mm)) << mm;
}

TEST_F(EnclosureChoice, sizeFieldsFilterKeysAndCheckOnLeaving)
{
    EXPECT_TRUE(millimetreKeyAccepted(QString(), '7'));
    for (int key : {'-', '.', ',', 'a'})
        EXPECT_FALSE(millimetreKeyAccepted(QStringLiteral("12"), key)) << char(key);
    // Key 8 is backspace, which has to pass or the field could not be corrected.
    EXPECT_TRUE(millimetreKeyAccepted(QStringLiteral("12"), 8));

    struct Key { const char *text; int key; bool accepted; };
    // One decimal point and two decimals are the limit. Backspace (8) and tab (9) still pass when
    // the field is full.
    const Key inchKeys[] = {{"12", '.', true}, {"12.3", '.', false}, {"12.3", '4', true}, {"12.34", '5', false},
                            {"12.34", 8, true}, {"12.34", 9, true}, {"12", 'a', false}, {"12", '-', false}};
    for (const Key &k : inchKeys)
        EXPECT_EQ(inchKeyAccepted(QLatin1String(k.text), k.key), k.accepted) << k.text << " + " << char(k.key);

    using Outcome = SizeFieldLeave::Outcome;
    struct Leave { const char *text; bool inches; bool edited; Outcome outcome; const char *field; bool rewrite; const char *twin; };
    // An edited number rewrites the field in the other unit, and a negative one turns both into 0.
    // Blank text is kept without touching the other field. An inch value that was not edited is
    // not converted again.
    const Leave leaves[] = {
        {"1200", false, true, Outcome::Kept, "1200", true, "47.24"},
        {"abc", false, true, Outcome::NotANumber, "", false, ""},
        {"-5", false, true, Outcome::Negative, "0", true, "0"},
        {"", false, true, Outcome::Kept, "", false, ""},
        {"   ", false, true, Outcome::Kept, "   ", false, ""},
        {"118.11", true, true, Outcome::Kept, "118.11", true, "3000"},
        {"118.11", true, false, Outcome::Kept, "118.11", false, ""},
        {"1a2", true, true, Outcome::NotANumber, "", false, ""},
    };
    for (const Leave &l : leaves) {
        const SizeFieldLeave r = leaveSizeField(QLatin1String(l.text), l.inches, l.edited);
        EXPECT_EQ(r.outcome, l.outcome) << l.text;
        EXPECT_EQ(r.fieldText, QLatin1String(l.field)) << l.text;
        EXPECT_EQ(r.rewriteTwin, l.rewrite) << l.text;
        // Where no rewrite is due, the twin text in the table is just a filler and is not
        // compared.
        if (l.rewrite)
            EXPECT_EQ(r.twinText, QLatin1String(l.twin)) << l.text;
    }
}

TEST_F(EnclosureChoice, specialEnclosureLimits)
{
    struct Case { const char *alto, *ancho, *profundo, *material; int message; };
    // The limits themselves are allowed: height 200 to 3000, width 200 to 8000, depth 150 to 2000.
    // Message 0 means accepted, 9994 out of range, 9614 a missing value. The last row has both
    // troubles, and the missing depth wins over the height of 5000.
    const Case cases[] = {
        {"200", "200", "150", "STEEL SHEET", 0},     {"3000", "8000", "2000", "STEEL SHEET", 0},
        {"199", "800", "400", "STEEL SHEET", 9994},  {"3001", "800", "400", "STEEL SHEET", 9994},
        {"2000", "199", "400", "STEEL SHEET", 9994}, {"2000", "8001", "400", "STEEL SHEET", 9994},
        {"2000", "800", "149", "STEEL SHEET", 9994}, {"2000", "800", "2001", "STEEL SHEET", 9994},
        {"2000", "800", "", "STEEL SHEET", 9614},    {"2000", "800", "  ", "STEEL SHEET", 9614},
        {"2000", "800", "400", "", 9614},            {"5000", "800", "", "STEEL SHEET", 9614},
    };
    for (const Case &c : cases)
        EXPECT_EQ(specialEnclosureMessage(QLatin1String(c.alto), QLatin1String(c.ancho), QLatin1String(c.profundo),
                                          QLatin1String(c.material)), c.message)
            << c.alto << "x" << c.ancho << "x" << c.profundo;
    EXPECT_EQ(colourTip(QStringLiteral("RAL 7035"), 0.65), QStringLiteral("RAL 7035 - k=0.65"));
    // The coefficient is written without padding zeros: 0.4, not 0.40.
    EXPECT_EQ(colourTip(QStringLiteral("RAL 9016"), 0.4), QStringLiteral("RAL 9016 - k=0.4"));
}
