/*
 * Builds one heater catalogue in a temporary directory for the whole suite and checks the
 * selection against it. qualifyingHeaters reads the rows for a voltage and a type, then
 * chooseHeaters turns a power in watts into a number of units and a row index. That index has
 * meaning only with the result it was chosen from. The last test takes a row on to
 * heaterCandidate.
 */
#include "selection/heating/heater_selection.h"

#include "../common/catalogue_fixture.h"
#include "common/catalogue.h"
#include "common/failure.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class HeaterSelection : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        path = dir->filePath(QStringLiteral("heaters.sqlite"));
        // The added rows are decoys. With the deleted row or the 600 W "-" row counted, the cases
        // below would change: 1101 / 2 = 550.5 W would fit the 600 W row and give 2 units, not 3.
        // HF-400-B ties with HF-400-230 on power, so table order has to decide.
        const QString error = CatalogueFixture::build(
            path, {QStringLiteral(VETRISOL_RESOURCES_DIR "/catalogue/60_calefactoras.sql")},
            {QStringLiteral("INSERT INTO calefactoras (MODELO, BORRADO, TIPO, POTENCIA, VOLTAJE_MIN, VOLTAJE_MAX, "
                            "alto, ancho, profundo, peso) VALUES "
                            "('HF-400-DEL', 'S', 1, 400, 110, 250, 1, 1, 1, 1), ('-', 'N', 1, 600, 110, 250, 1, 1, 1, 1), "
                            "('HF-400-B', 'N', 1, 400, 110, 250, 150, 100, 110, 0.9);")});
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        // Comes before the delete, which removes the files: Windows does not remove a database
        // that is still open.
        Catalogue::releaseConnections();
        delete dir;
    }

    // Without a choice, *model keeps its old value.
    static std::optional<HeaterChoice> choose(double P, double V, int type, QString *model = nullptr)
    {
        Catalogue catalogue(path);
        const CatalogueResult heaters = qualifyingHeaters(catalogue, V, type);
        const std::optional<HeaterChoice> choice = chooseHeaters(heaters, P);
        if (choice && model)
            *model = heaters.at(choice->rowIndex).text(QStringLiteral("MODELO"));
        return choice;
    }

    static inline QTemporaryDir *dir = nullptr;
    static inline QString path;
};

TEST_F(HeaterSelection, CountAndModel)
{
    struct Case
    {
        double P, V;
        int type, n;
        const char *model;
    };
    // n is the lowest count at which some heater reaches P / n: 20000 W from 200 W units gives
    // exactly 100.
    const Case cases[] = {
        {1000, 230, 1, 2, "HF-550-230"}, // 1000 / 2 = 500 W
        {1100, 230, 1, 2, "HF-550-230"}, // 550 reaches 1100 / 2 exactly
        {1101, 230, 1, 3, "HF-400-230"}, // 367 W each: the first 400 W row in table order
        {120, 24, 2, 1, "HA-150-024"},   {120, 48, 2, 1, "HA-150-024"}, // 24 and 48 V: one band
        {35, 400, 0, 1, "HI-045-400"},   {35, 115, 4, 1, "HU-040-230"},
        {35, 220, 2, 1, "HA-050-024"},   // no band: any voltage, lowest power first
        {20000, 230, 4, 100, "HU-200-230"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.P << " W, " << c.V << " V, type " << c.type);
        QString model;
        const std::optional<HeaterChoice> choice = choose(c.P, c.V, c.type, &model);
        // Stops the test here, since the next lines dereference the choice.
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->n, c.n);
        EXPECT_EQ(model, QLatin1String(c.model));
    }
}

TEST_F(HeaterSelection, LargestHeaterOf400WattNeedsThreeForAKilowatt)
{
    // Only the 400 W fan heaters below 420 W: P / 3 = 333.33.. reaches the 400 W heater.
    Catalogue catalogue(path);
    // Queried directly, so no voltage filter applies; rowid settles the tie between equal powers.
    CatalogueResult heaters = catalogue.select(QStringLiteral("calefactoras"),
                                               QStringLiteral("WHERE TIPO=? AND BORRADO=? AND POTENCIA<=? ORDER BY POTENCIA, rowid"),
                                               {1, QStringLiteral("N"), 400});
    const std::optional<HeaterChoice> choice = chooseHeaters(heaters, 1000);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->n, 3);
    EXPECT_EQ(heaters.at(choice->rowIndex).text(QStringLiteral("MODELO")), QStringLiteral("HF-400-230"));
}

TEST_F(HeaterSelection, NothingToPropose)
{
    EXPECT_FALSE(choose(500, 24, 1)); // no fan heater at 24 V
    EXPECT_FALSE(choose(500, 400, 4));
    EXPECT_FALSE(choose(0, 230, 4));  // no heating needed
    EXPECT_FALSE(choose(-20, 230, 4));
    EXPECT_FALSE(choose(1e12, 230, 4)); // more than 32767 heaters
    // Opening a file that does not exist passes; the read throws, which keeps a failed read apart
    // from an empty result.
    Catalogue missing(dir->filePath(QStringLiteral("none.sqlite")));
    EXPECT_THROW(qualifyingHeaters(missing, 230, 4), Failure);
}

TEST_F(HeaterSelection, CandidateIsItsOwnCutOut)
{
    Catalogue catalogue(path);
    const CatalogueResult heaters = qualifyingHeaters(catalogue, 230, 1);
    // The last row is the strongest, as the rows come lowest power first.
    const Datos_Equipo unit = heaterCandidate(heaters.at(heaters.size() - 1));
    EXPECT_EQ(unit.Modelo, QStringLiteral("HF-550-230"));
    EXPECT_EQ(unit.Montaje, QStringLiteral("LATERAL"));
    EXPECT_EQ(unit.Alto, 165);
    EXPECT_EQ(unit.Alto_Taladro, 165);
    EXPECT_EQ(unit.Ancho_Taladro, 110);
    EXPECT_EQ(unit.Profundo, 121);
    EXPECT_DOUBLE_EQ(unit.Peso, 1.2);
    EXPECT_EQ(unit.Potencia, 550);
    // Comes from the catalogue row, not from the 230 V asked for.
    EXPECT_EQ(unit.Tension, 250);
    EXPECT_EQ(unit.Ruido, 0);
}

} // namespace
