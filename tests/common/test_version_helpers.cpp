// Runs of blanks, the version test and the temperature note of the report pages.
#include "common/texts.h"
#include "common/version_helpers.h"

#include <gtest/gtest.h>

TEST(VersionHelpers, blanksAndVersion)
{
    EXPECT_EQ(Cadena_Espacios(3), QStringLiteral("   "));
    EXPECT_EQ(Cadena_Espacios(0), QString());
    EXPECT_EQ(Cadena_Espacios(-4), QString());

    // The answer is a number, -1 for yes and 0 for no, so compare it with 0 and not with 1.
    EXPECT_EQ(Es_Version_6_0(6, 0), -1);
    // The first element spells out std::pair so that the list has a type; the other pairs take it
    // from there.
    for (auto [major, minor] : {std::pair{6, 1}, {7, 0}, {7, 1}, {5, 0}})
        EXPECT_EQ(Es_Version_6_0(major, minor), 0) << major << "." << minor;
    EXPECT_EQ(Es_Version_6_0(), 0);
}

TEST(VersionHelpers, temperatureNoteInCelsiusOrFahrenheit)
{
    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
    // 70 x 1.8 + 32 = 158, the figure expected in the second note.
    EXPECT_EQ(notaTemperaturaText(false),
              QStringLiteral("(The EN61439 international standard recommends not to exceed 70°C)"));
    EXPECT_EQ(notaTemperaturaText(true),
              QStringLiteral("(The EN61439 international standard recommends not to exceed 158°F)"));
    Texts::clear();
}
