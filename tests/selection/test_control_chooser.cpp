/*
 * Exercises the control-device chooser on a ten-row catalogue that is built once for the whole
 * suite. Rows come from Cargar_Tabla_Control, go into a ControlChooser, and
 * Filtrar_Listas_Control(1) makes the first fill; choose then moves a list, and the tests read
 * back the lists, the reference and the picture. The chooser also writes the global texts
 * Dispositivo_Control and Dispositivo_Control_2, so these are emptied before each test. The text
 * table is global too and must be loaded before the rows are read, because their words are
 * compared with Cargar_Texto.
 */
#include "selection/heating/control_chooser.h"

#include "../common/catalogue_fixture.h"
#include "common/catalogue.h"
#include "common/failure.h"
#include "common/texts.h"
#include "selection/heating/control_devices.h"

#include "../support/print_qt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ControlChooserTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        path = dir->filePath(QStringLiteral("control.sqlite"));
        const QString error = CatalogueFixture::build(path, {CatalogueFixture::fixtureFile(QStringLiteral("control_ten_rows.sql"))});
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        // Connections go first: on Windows a database file that is still open cannot be deleted
        // with its folder.
        Catalogue::releaseConnections();
        delete dir;
    }
    static void load(const char *edition)
    {
        Texts::clear();
        // This local hides the static member of the same name; here it is the resources folder,
        // not the temporary one.
        const QString dir = QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/");
        const bool us = QLatin1String(edition) == QLatin1String("USA");
        // USA takes two files, EN.tsv and then USA.tsv; another edition is the one file named by
        // its argument.
        ASSERT_TRUE(Texts::loadTable(dir + (us ? QStringLiteral("EN") : QLatin1String(edition)) + QStringLiteral(".tsv")));
        if (us)
            ASSERT_TRUE(Texts::loadTable(dir + QStringLiteral("USA.tsv")));
    }
    void SetUp() override
    {
        load("EN");
        Dispositivo_Control.clear();
        Dispositivo_Control_2.clear();
    }

    // The number in options.idioma and the edition name must agree, as 0 with SP, 1 with EN and 5
    // with RU, since the number goes to the row reader and the chooser while the name picks the
    // words. The Catalogue ends with this call, so the chooser works on from its rows alone.
    static ControlChooser started(ControlChooser::Options options, const char *edition = "EN")
    {
        load(edition);
        Catalogue catalogue(path);
        ControlChooser chooser(Cargar_Tabla_Control(catalogue, options.idioma), options);
        chooser.Filtrar_Listas_Control(1);
        return chooser;
    }
    // Gives -1 when the list does not offer the text.
    static int indexOf(const ControlChooser &chooser, int list, const QString &text)
    {
        return int(chooser.entries(list).indexOf(text));
    }

    static inline QTemporaryDir *dir = nullptr;
    static inline QString path;
};

TEST_F(ControlChooserTest, FirstFillRunsEveryLevel)
{
    const ControlChooser chooser = started({1, false, 0});
    EXPECT_EQ(chooser.rowCount(), 10); // ID 0 is not offered
    EXPECT_EQ(chooser.entries(0), (QStringList{Cargar_Texto(8502), Cargar_Texto(8503)}));
    EXPECT_EQ(chooser.text(0), Cargar_Texto(8502));
    EXPECT_EQ(chooser.entries(2), (QStringList{QStringLiteral("115V"), QStringLiteral("230V")}));
    EXPECT_EQ(chooser.text(2), QStringLiteral("230V")); // the default, first fill only
    EXPECT_EQ(chooser.entries(3), (QStringList{Cargar_Texto(8508), Cargar_Texto(8509)}));
    EXPECT_EQ(chooser.text(4), Cargar_Texto(8516));
    EXPECT_EQ(chooser.text(5), QStringLiteral("0"));
    EXPECT_EQ(chooser.reference(), QStringLiteral("1xA2 - A2 en"));
    EXPECT_EQ(Dispositivo_Control, QStringLiteral(" (A2)"));
    EXPECT_EQ(Dispositivo_Control_2, QStringLiteral("1 NC A2"));
    EXPECT_EQ(chooser.picture(), QStringLiteral("termostato_NC.jpg"));
}

// A choice in one list refills the later ones. There a choice is held by its text: 8505 stays
// chosen although 8506 now stands first.
TEST_F(ControlChooserTest, KeptChoiceBeatsTheDefaultAndLostChoiceTakesTheFirst)
{
    ControlChooser chooser = started({1, false, 0});
    chooser.choose(0, indexOf(chooser, 0, Cargar_Texto(8503)));
    EXPECT_EQ(chooser.entries(1), (QStringList{Cargar_Texto(8506), Cargar_Texto(8505)}));
    EXPECT_EQ(chooser.text(1), Cargar_Texto(8505)); // Celsius kept
    EXPECT_EQ(chooser.text(2), QStringLiteral("230V"));

    chooser.choose(1, indexOf(chooser, 1, Cargar_Texto(8506)));
    EXPECT_EQ(chooser.entries(2), (QStringList{QStringLiteral("115V"), QStringLiteral("24V")}));
    EXPECT_EQ(chooser.text(2), QStringLiteral("115V")); // 230V lost: first entry, not the default
    EXPECT_EQ(Dispositivo_Control, QStringLiteral(" (E3)"));
    EXPECT_EQ(Dispositivo_Control_2, QStringLiteral("1 Electronic E3"));
}

TEST_F(ControlChooserTest, UnitedStatesTakesTheSecondScale)
{
    load("USA");
    QList<ControlRow> rows = Cargar_Tabla_Control(Catalogue(path), 6);
    // Cell 1 holds what list 0 offers. With a single technology left, the first fill itself has to
    // pick the scale in list 1.
    rows.removeIf([](const ControlRow &row) { return row.cell[1] != Cargar_Texto(8503); });
    ControlChooser us(rows, {6, false, 0});
    us.Filtrar_Listas_Control(1);
    EXPECT_EQ(us.entries(1), (QStringList{Cargar_Texto(8506), Cargar_Texto(8505)}));
    EXPECT_EQ(us.text(1), Cargar_Texto(8505)); // the second entry
    // The same rows under edition 1 take the first entry, so the rule hangs on options.idioma and
    // not on the loaded words.
    ControlChooser english(rows, {1, false, 0});
    english.Filtrar_Listas_Control(1);
    EXPECT_EQ(english.text(1), Cargar_Texto(8506));

    // A kept choice still wins in the United States edition.
    us.choose(1, 0);
    // Picks the sole technology again, which refills list 1 and would bring the default back if
    // the choice were not kept.
    us.choose(0, 0);
    EXPECT_EQ(us.text(1), Cargar_Texto(8506));
}

TEST_F(ControlChooserTest, FrostDefaultOnTheHeaterPageOnly)
{
    QList<ControlRow> rows = Cargar_Tabla_Control(Catalogue(path), 1);
    // One technology and one scale remain, so the first fill lands on E1, which can take probes.
    rows.removeIf([](const ControlRow &row) { return row.cell[1] != Cargar_Texto(8503) || row.cell[2] != Cargar_Texto(8505); });
    // Joins the probe list with the global text, read before the next chooser overwrites it. At -5
    // with the flag set one probe is preselected; 0 is not yet frost.
    auto probes = [&](bool frost, double te) {
        ControlChooser chooser(rows, {1, frost, te});
        chooser.Filtrar_Listas_Control(1);
        return chooser.text(5) + u'|' + Dispositivo_Control;
    };
    EXPECT_EQ(probes(true, -5), QStringLiteral("1| (E1+1xS1)"));
    EXPECT_EQ(probes(true, 0), QStringLiteral("0| (E1)"));
    EXPECT_EQ(probes(false, -5), QStringLiteral("0| (E1)"));

    // Only while nothing is chosen: a choice already made in the probe list stays.
    ControlChooser chooser = started({1, true, -5});
    chooser.choose(0, indexOf(chooser, 0, Cargar_Texto(8503)));
    EXPECT_EQ(chooser.text(5), QStringLiteral("0"));
    chooser.choose(5, indexOf(chooser, 5, QStringLiteral("2")));
    // Probes add a second reference line after a carriage return and line feed, and "+2xS1" to the
    // device text.
    EXPECT_EQ(chooser.reference(), QStringLiteral("1xE1 - E1 en\r\n2xS1"));
    EXPECT_EQ(Dispositivo_Control, QStringLiteral(" (E1+2xS1)"));
}

TEST_F(ControlChooserTest, DuplicateRowsTheHigherIdWins)
{
    ControlChooser chooser = started({0, false, 0}, "SP");
    chooser.choose(0, indexOf(chooser, 0, Cargar_Texto(8503)));
    chooser.choose(3, indexOf(chooser, 3, Cargar_Texto(8510)));
    EXPECT_EQ(chooser.text(4), Cargar_Texto(8522));
    EXPECT_EQ(chooser.reference(), QStringLiteral("1xH2 - H2 es"));
    EXPECT_EQ(chooser.picture(), QStringLiteral("higrometro_lcd.jpg"));
}

// Rows without Russian words are dropped on reading: 7 of the 10 remain, and list 3 loses the 8508
// entry that the English edition offers.
TEST_F(ControlChooserTest, RussianEditionOffersOnlyRussianRows)
{
    ControlChooser chooser = started({5, false, 0}, "RU");
    EXPECT_EQ(chooser.rowCount(), 7);
    EXPECT_EQ(chooser.entries(3), QStringList{Cargar_Texto(8509)}); // row 2 has no Russian text
    EXPECT_EQ(chooser.reference(), QStringLiteral("1xA4 - A4 ru"));
}

TEST_F(ControlChooserTest, EmptyTableAndUnknownDevice)
{
    // Seeded so that a fill without rows can be seen to leave the global text alone.
    Dispositivo_Control = QStringLiteral(" (KEEP)");
    ControlChooser empty({}, {1, false, 0});
    empty.Filtrar_Listas_Control(1);
    EXPECT_TRUE(empty.entries(0).isEmpty());
    EXPECT_TRUE(empty.reference().isEmpty());
    EXPECT_TRUE(empty.picture().isEmpty());
    EXPECT_EQ(Dispositivo_Control, QStringLiteral(" (KEEP)"));

    ControlRow row;
    // Cells count from 1. All get a filler first, then the ones that the checks below depend on
    // get their own values.
    for (int p = 1; p <= 15; ++p)
        row.cell[p] = QStringLiteral("x");
    row.cell[3] = QStringLiteral("230V");
    row.cell[5] = QStringLiteral("Gadget");
    row.cell[6] = QStringLiteral("0");
    row.cell[9] = QStringLiteral("G1");
    int missing = 0;
    ControlChooser unknown({row}, {1, false, 0});
    // Must be set before the first fill, which is what calls it.
    unknown.pictureMissing = [&] { ++missing; };
    unknown.Filtrar_Listas_Control(1);
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(unknown.picture().isEmpty());
    EXPECT_EQ(Dispositivo_Control, QStringLiteral(" (G1)"));
    // A type with no picture still yields both texts, using the type's own word.
    EXPECT_EQ(Dispositivo_Control_2, QStringLiteral("1 Gadget G1"));

    // A catalogue file that is not there ends in a Failure, not in an empty list.
    EXPECT_THROW(Cargar_Tabla_Control(Catalogue(dir->filePath(QStringLiteral("none.sqlite"))), 1), Failure);
}

} // namespace
