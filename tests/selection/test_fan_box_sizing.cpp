// The fan-box set: which sets take fan boxes, the kits and airflows read from the catalogue,
// the sizing of the three architectures over the set, and the panel's tile states.
#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/texts.h"
#include "project/armario.h"
#include "selection/ventilation/fan_box.h"
#include "selection/ventilation/fan_box_sizing.h"

#include "fan_box_catalogue.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A kit with the given places: A1 door and side fan boxes, A2 door and side grilles and roof
// fan boxes, A3 inner grilles and roof fan boxes.
Datos_Fanbox kit(qint16 a1Door, qint16 a1Side, qint16 a2Door, qint16 a2Side, qint16 a2Roof, qint16 a3Grilles,
                 qint16 a3Roof)
{
    Datos_Fanbox k;
    k.A1_NUMBER_FANBOX_DOOR = a1Door;
    k.A1_NUMBER_FANBOX_SIDE = a1Side;
    k.A2_NUMBER_GRID_DOOR = a2Door;
    k.A2_NUMBER_GRID_SIDE = a2Side;
    k.A2_NUMBER_FANBOX_ROOF = a2Roof;
    k.A3_NUMBER_REJILLA_INTERIOR = a3Grilles;
    k.A3_NUMBER_FANBOX_ROOF = a3Roof;
    // The reference carries the door count, so a test can tell whose kit was reported: "G-4" is
    // the kit with 4 door places.
    k.A1_REFERENCE_GRID = QStringLiteral("G-%1").arg(a1Door);
    return k;
}

// S-Line 300/600/900/1200, T-Line 250/500/750/1000, I-Line 500/900/1200/1500.
FanBoxAirflows airflows()
{
    // The outer index is the number of fan boxes less one and the inner one the architecture less
    // one: two fan boxes in architecture 1 give [1][0], which is 600.
    return {{{300, 250, 500}, {600, 500, 900}, {900, 750, 1200}, {1200, 1000, 1500}}};
}

// Names the enclosures E1, E2 and so on in the order given. An empty optional stands for an
// enclosure that has no kit row.
QList<FanBoxEnclosure> set(std::initializer_list<std::optional<Datos_Fanbox>> kits)
{
    QList<FanBoxEnclosure> s;
    int n = 0;
    for (const auto &k : kits)
        s.append({QStringLiteral("E%1").arg(++n), k});
    return s;
}

// What one architecture should come to. The airflow and counts are those reached, even when they
// fall short of the need and found is false.
struct Expected
{
    bool found, available;
    double airflow;
    int grilles, fanBoxes, enclosures;
};

void expectArchitecture(const FanBoxArchitecture &a, const Expected &e, const std::string &where)
{
    EXPECT_EQ(a.found, e.found) << where;
    EXPECT_EQ(a.available, e.available) << where;
    EXPECT_DOUBLE_EQ(a.airflow, e.airflow) << where;
    EXPECT_EQ(a.grilles, e.grilles) << where;
    EXPECT_EQ(a.fanBoxes, e.fanBoxes) << where;
    EXPECT_EQ(a.enclosures, e.enclosures) << where;
}
} // namespace

// Each enclosure in turn gets k fan boxes from its own kit, and what it supplies counts towards
// the need V. Architecture 1 uses two places and two grilles for each fan box, so 6 places allow k
// = 3.
TEST(FanBoxSizing, fillsTheSetInOrderWithEachEnclosuresOwnKit)
{
    // More than any set here can supply, so every usable place is filled and the result shows the
    // full capacity.
    const double huge = 1e9;
    // Two and three fan boxes give the same airflow and four give none, so the choice among equals
    // can be seen.
    const FanBoxAirflows equalTwoThree = {{{300, 250, 500}, {600, 500, 900}, {600, 500, 900}, {0, 0, 0}}};
    // Two cases traced. For 1300 m3/h in architecture 3, the first enclosure gives its full 900
    // with two fan boxes; 400 remain, and one fan box in the second gives 500, so 1400 with 3 fan
    // boxes in 2 enclosures. For 2000, both give 900 and the total stops at 1800, so it is not
    // found.
    const struct
    {
        const char *name;
        QList<FanBoxEnclosure> set;
        // -1 means that no position is chosen: the sizing still runs and may be found, but the
        // architecture is not available.
        int position;
        double V;
        FanBoxAirflows flows;
        int architecture;
        Expected expected;
    } cases[] = {
        // Side places doubled when alone and free all round, kept by a wall, dropped at 4-6.
        {"alone, position 0: A1 2+2x2 places", set({kit(2, 2, 1, 1, 4, 0, 0)}), 0, huge, airflows(), 1,
         {false, false, 900, 6, 3, 0}},
        {"alone, position 0: A2 1+2x1 grilles", set({kit(2, 2, 1, 1, 4, 0, 0)}), 0, huge, airflows(), 2,
         {false, false, 750, 3, 3, 1}},
        {"alone, position 2: sides kept", set({kit(2, 2, 1, 1, 4, 0, 0)}), 2, huge, airflows(), 1,
         {false, false, 600, 4, 2, 0}},
        {"alone, position 5: door only", set({kit(2, 2, 1, 1, 4, 0, 0)}), 5, huge, airflows(), 2,
         {false, false, 250, 1, 1, 1}},
        // The middle one of three has no free side: no places there, and it is not counted.
        {"three, middle without sides: A1", set({kit(0, 2, 0, 2, 4, 0, 0), kit(0, 2, 0, 2, 4, 0, 0), kit(0, 2, 0, 2, 4, 0, 0)}),
         0, huge, airflows(), 1, {false, false, 600, 4, 2, 0}},
        {"three, middle without sides: A2", set({kit(0, 2, 0, 2, 4, 0, 0), kit(0, 2, 0, 2, 4, 0, 0), kit(0, 2, 0, 2, 4, 0, 0)}),
         0, huge, airflows(), 2, {false, false, 1000, 4, 4, 2}},
        // Found at the smallest k that reaches V.
        {"900 m3/h at k = 3", set({kit(4, 4, 0, 0, 0, 0, 0)}), 2, 900, airflows(), 1, {true, true, 900, 6, 3, 0}},
        {"1300 m3/h over two enclosures", set({kit(0, 0, 0, 0, 0, 2, 2), kit(0, 0, 0, 0, 0, 2, 2)}), 2, 1300,
         airflows(), 3, {true, true, 1400, 3, 3, 2}},
        {"2000 m3/h: both filled, not found", set({kit(0, 0, 0, 0, 0, 2, 2), kit(0, 0, 0, 0, 0, 2, 2)}), 2, 2000,
         airflows(), 3, {false, false, 1800, 4, 4, 2}},
        {"enclosures after the solution add nothing",
         set({kit(0, 0, 0, 0, 0, 2, 2), kit(0, 0, 0, 0, 0, 2, 2), kit(0, 0, 0, 0, 0, 2, 2)}), 2, 1300, airflows(), 3,
         {true, true, 1400, 3, 3, 2}},
        {"equal airflows keep the smaller k", set({kit(8, 0, 0, 0, 0, 0, 0)}), 4, huge, equalTwoThree, 1,
         {false, false, 600, 4, 2, 0}},
        {"V of 0: the first admissible k", set({kit(8, 0, 0, 0, 0, 0, 0)}), 4, 0, airflows(), 1, {true, true, 300, 2, 1, 0}},
        {"V below 0 as well", set({kit(0, 0, 0, 0, 0, 4, 4)}), 4, -120, airflows(), 3, {true, true, 500, 1, 1, 1}},
        {"no position: found, not available", set({kit(8, 0, 0, 0, 0, 0, 0)}), -1, 300, airflows(), 1,
         {true, false, 300, 2, 1, 0}},
        // An enclosure without a kit row offers no places, never its neighbour's kit.
        {"second enclosure without a row", set({kit(0, 0, 0, 0, 0, 1, 1), std::nullopt}), 2, 800, airflows(), 3,
         {false, false, 500, 1, 1, 1}},
        {"first enclosure without a row", set({std::nullopt, kit(0, 0, 0, 0, 0, 1, 1)}), 2, 500, airflows(), 3,
         {true, true, 500, 1, 1, 1}},
        {"no enclosure", set({}), 0, 100, airflows(), 2, {false, false, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        // One call sizes all three architectures; each case checks the one it names.
        const FanBoxSizing s = sizeFanBoxes(c.set, c.position, c.V, c.flows);
        expectArchitecture(s.architecture(c.architecture), c.expected, c.name);
        // The need is stored as it was given, 0 and negative values included.
        EXPECT_DOUBLE_EQ(s.Caudal_Necesario_Fanbox, c.V) << c.name;
    }
}

TEST(FanBoxSizing, reportsTheKitOfTheLastEnclosureWithARow)
{
    // The third enclosure has no row, so the reported reference and kit are those of the second.
    QList<FanBoxEnclosure> s = set({kit(2, 0, 0, 0, 0, 0, 0), kit(4, 0, 0, 0, 0, 0, 0), std::nullopt});
    const FanBoxSizing sizing = sizeFanBoxes(s, 2, 1e9, airflows());
    EXPECT_EQ(sizing.Referencia_Armario_Fanbox, QStringLiteral("E2"));
    EXPECT_EQ(sizing.kit.A1_REFERENCE_GRID, QStringLiteral("G-4"));
    // The printed kit is the row as read, not side-adjusted.
    s = set({kit(2, 3, 0, 0, 0, 0, 0)});
    // Alone at position 0 the 3 side places count as 6 for the sizing, but the kit handed to the
    // report keeps 3.
    EXPECT_EQ(sizeFanBoxes(s, 0, 1e9, airflows()).kit.A1_NUMBER_FANBOX_SIDE, 3);
    // A doubled side count that leaves 16 bits is kept and reported.
    s = set({kit(0, 20000, 0, 0, 0, 0, 0)});
    // Twice 20000 is 40000, above the 16-bit limit of 32767. The failure is recorded in the result
    // and not thrown, and the sizing goes on.
    const FanBoxSizing overflow = sizeFanBoxes(s, 0, 1e9, airflows());
    ASSERT_EQ(overflow.failures.size(), 1);
    EXPECT_EQ(overflow.failures[0].number(), 6);
    // The 20000 places that are kept far exceed the 8 needed for four fan boxes, the most the
    // airflow table covers.
    EXPECT_EQ(overflow.architecture(1).fanBoxes, 4);
}

TEST(FanBoxSizing, tileStatesPicturesAndPreselection)
{
    // Each pair is found and then available. Counts stay at their defaults, as the tiles are
    // checked for flags, airflow and range alone.
    auto sizing = [](std::array<std::pair<bool, bool>, 3> flags, std::array<double, 3> flows) {
        FanBoxSizing s;
        for (int i = 0; i < 3; ++i) {
            s.architectures[i].found = flags[i].first;
            s.architectures[i].available = flags[i].second;
            s.architectures[i].airflow = flows[i];
        }
        return s;
    };
    const QString caption = QStringLiteral("Caudal de aire (m3/h)");
    // A tile is enabled by available, while its tip follows found: the third case shows airflows
    // on disabled tiles. The preselected tile is the lowest available number, or 0 when there is
    // none. The range decides the picture name, ZRTHD giving "ZHD" and V7NHD "V7HD", with "-OFF"
    // when not available. Letter case counts: "zrthd" gets no picture, yet its tile still works.
    const struct
    {
        const char *name;
        FanBoxSizing sizing;
        QString family;
        std::array<bool, 3> enabled;
        std::array<const char *, 3> pictures;
        std::array<const char *, 3> tips;
        int preselected;
    } cases[] = {
        {"only 2 available", sizing({{{false, false}, {true, true}, {false, false}}}, {0, 1250.5, 0}), "ZRTHD",
         {false, true, false},
         {"\\bmp\\Arquitectura1-a-ZHD-OFF.jpg", "\\bmp\\Arquitectura2-a-ZHD.jpg", "\\bmp\\Arquitectura3-a-ZHD-OFF.jpg"},
         {"", "Caudal de aire (m3/h) : 1250", ""}, 2},
        {"all available", sizing({{{true, true}, {true, true}, {true, true}}}, {1250, 1300, 1400}), "V7NHD",
         {true, true, true},
         {"\\bmp\\Arquitectura1-a-V7HD.jpg", "\\bmp\\Arquitectura2-a-V7HD.jpg", "\\bmp\\Arquitectura3-a-V7HD.jpg"},
         {"Caudal de aire (m3/h) : 1250", "Caudal de aire (m3/h) : 1300", "Caudal de aire (m3/h) : 1400"}, 1},
        {"found without a position", sizing({{{true, false}, {false, false}, {true, false}}}, {900, 0, 1000}), "QMHD",
         {false, false, false},
         {"\\bmp\\Arquitectura1-a-QMHD-OFF.jpg", "\\bmp\\Arquitectura2-a-QMHD-OFF.jpg", "\\bmp\\Arquitectura3-a-QMHD-OFF.jpg"},
         {"Caudal de aire (m3/h) : 900", "", "Caudal de aire (m3/h) : 1000"}, 0},
        {"another range: no pictures", sizing({{{false, false}, {false, false}, {true, true}}}, {0, 0, 700}), "zrthd",
         {false, false, true}, {"", "", ""}, {"", "", "Caudal de aire (m3/h) : 700"}, 3},
        {"no range", sizing({{{true, true}, {false, false}, {false, false}}}, {700, 0, 0}), "",
         {true, false, false}, {"", "", ""}, {"Caudal de aire (m3/h) : 700", "", ""}, 1},
    };
    for (const auto &c : cases) {
        const FanBoxTiles t = fanBoxTiles(c.sizing, c.family, caption);
        EXPECT_EQ(t.preselected, c.preselected) << c.name;
        // Tiles count from 0 but preselected from 1, so tile n belongs to architecture n + 1.
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(t.tiles[n].enabled, c.enabled[n]) << c.name << " " << n;
            EXPECT_EQ(t.tiles[n].picture, QLatin1String(c.pictures[n])) << c.name << " " << n;
            EXPECT_EQ(t.tiles[n].toolTip, QString::fromUtf8(c.tips[n])) << c.name << " " << n;
        }
    }
    // The large picture differs from the tile's by "-b-" in place of "-a-"; without a range there
    // is no name at all.
    EXPECT_EQ(fanBoxLargePicture(3, QStringLiteral("QMHD")), QStringLiteral("\\bmp\\Arquitectura3-b-QMHD.jpg"));
    EXPECT_EQ(fanBoxLargePicture(1, QString()), QString());
}

// Builds a small catalogue in a temporary folder and makes that the program folder, so
// Ruta_Base_Datos leads to it.
class FanBoxCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_FALSE(buildFanBoxCatalogue(dir).isEmpty());
        ProgramPaths::setProgramFolder(dir.path());
    }
    void TearDown() override
    {
        // Has to happen here: the temporary folder is a member and is removed after TearDown, when
        // its database must no longer be open.
        Catalogue::releaseConnections();
        ProgramPaths::setProgramFolder(QString());
    }
    QTemporaryDir dir;
};

TEST_F(FanBoxCatalogue, onlyAnOutdoorSetWhoseFirstEnclosureHasARangeTakesFanBoxes)
{
    // The reference is the one field filled in, as the enclosure's row is looked up by it.
    auto enclosure = [](const char *reference) {
        Armario a;
        a.REFERENCIA = QLatin1String(reference);
        return a;
    };
    // The count decides how much of the set is looked at: with 0 the set is empty although the
    // vector holds an enclosure. After that the first enclosure alone settles the answer, so an
    // empty reference in front refuses the set, while a second one without a row does no harm.
    const struct
    {
        const char *name;
        std::vector<Armario> set;
        qint16 count;
        bool indoor;
        bool admitted;
    } cases[] = {
        {"outdoor, with a range", {enclosure("HD-A")}, 1, false, true},
        {"indoor, with a range", {enclosure("HD-A")}, 1, true, false},
        {"the key ignores letter case", {enclosure("hd-a")}, 1, false, true},
        {"empty set", {enclosure("HD-A")}, 0, false, false},
        {"empty range", {enclosure("HD-EMPTY")}, 1, false, false},
        {"Null range", {enclosure("HD-NULLRANGE")}, 1, false, false},
        {"no kit row", {enclosure("SF-1")}, 1, false, false},
        {"special first enclosure", {enclosure(""), enclosure("HD-A")}, 2, false, false},
        {"second without a row still admitted", {enclosure("HD-A"), enclosure("SF-1")}, 2, false, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Armario_Admite_Fanbox(c.count, c.set, c.indoor), c.admitted) << c.name;
}

TEST_F(FanBoxCatalogue, readsKitsAndAirflowsOnceWithNullsAsNothing)
{
    const Catalogue catalogue(Ruta_Base_Datos());
    const FanBoxAirflows flows = readFanBoxAirflows(catalogue);
    // Two fan boxes in architecture 1, by the same indexing as in the sizing tests.
    EXPECT_DOUBLE_EQ(flows[1][0], 340);
    EXPECT_DOUBLE_EQ(flows[2][1], 0);   // no row for three
    EXPECT_DOUBLE_EQ(flows[3][1], 0);   // Null
    EXPECT_DOUBLE_EQ(flows[3][2], 740);

    const std::optional<Datos_Fanbox> nulls = readFanBoxKit(catalogue, QStringLiteral("HD-NULL"));
    // A row full of Nulls is still a row: the kit exists, with counts of 0 and empty references.
    // That differs from having no row.
    ASSERT_TRUE(nulls.has_value());
    EXPECT_EQ(nulls->A1_NUMBER_GRID_DOOR, 0);
    EXPECT_EQ(nulls->A1_NUMBER_FANBOX_DOOR, 2);   // 2.5 to even
    EXPECT_EQ(nulls->A1_REFERENCE_GRID, QString());
    EXPECT_EQ(nulls->A1_REFERENCE_FANBOX_24, QStringLiteral("N-24"));

    const std::optional<Datos_Fanbox> two = readFanBoxKit(catalogue, QStringLiteral("HD-TWO"));
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->A1_NUMBER_FANBOX_DOOR, 3);
    EXPECT_EQ(two->A1_NUMBER_FANBOX_SIDE, 1);
    EXPECT_EQ(two->A1_REFERENCE_GRID, QStringLiteral("G-2"));
    EXPECT_EQ(two->A1_REFERENCE_FANBOX_230, QStringLiteral("F1-230"));

    // An empty reference and one without a row both give no kit, rather than a kit of zeros.
    EXPECT_FALSE(readFanBoxKit(catalogue, QString()).has_value());
    EXPECT_FALSE(readFanBoxKit(catalogue, QStringLiteral("SF-1")).has_value());

    // The result keeps the length and order of the references, so entries without a row hold their
    // place with an empty kit.
    const QList<FanBoxEnclosure> set =
        readFanBoxEnclosures(catalogue, {QStringLiteral("HD-A"), QString(), QStringLiteral("hd-a"), QStringLiteral("X")});
    // Stops here on a wrong size, because the lines below index up to 3.
    ASSERT_EQ(set.size(), 4);
    EXPECT_TRUE(set[0].kit && set[2].kit);
    EXPECT_FALSE(set[1].kit || set[3].kit);
    // The reference stays as it was passed in, even though the row was matched without regard to
    // letter case.
    EXPECT_EQ(set[2].reference, QStringLiteral("hd-a"));
    EXPECT_EQ(set[2].kit->A3_REFERENCE_CORVANE, QStringLiteral("CI"));
}
