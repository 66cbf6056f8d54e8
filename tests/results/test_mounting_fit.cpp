// The mounting fit on a small fixture catalogue: faces by size and weight, positions, the
// roof, permissions, ranges without rows and an unreadable catalogue.
#include "fit_catalogue_fixture.h"

#include "common/catalogue.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "results/mounting_fit.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs CalculosSiEntraPorMedidas through fit(), which writes the counts of each face into the
// enclosures of the set and returns the totals. A test therefore checks both: the enclosure for
// what a face could take, the totals for what position and mounting let count.
class MountingFit : public FitCatalogueTest
{
protected:

    // The range is the key to the corrections and weights. With the default size and a correction
    // of 120 the rear face is 1880 x 680, which the worked example counts on.
    static Armario enclosure(const QString &range, const QString &reference = QString(), double alto = 2000,
                             double ancho = 800, double profundo = 600)
    {
        Armario a;
        a.REFERENCIA = reference;
        a.ALTO = alto;
        a.ANCHO = ancho;
        a.PROFUNDO = profundo;
        a.ARMARIOS_CORRECTION = range;
        return a;
    }

    // The set is changed in place, so the caller reads the counts per face from it afterwards.
    MountingTotals fit(std::vector<Armario> &set, qint16 position, const QString &mounting, const MountingUnit &unit,
                       qint16 roofPosition = 0, qint16 fanbox = 0)
    {
        MountingFitServices services;
        services.cataloguePath = path;
        // Answers the same for any enclosures: 0 for no fan box, -1 for a fan-box set.
        services.admitsFanbox = [fanbox](qint16, std::span<const Armario>) { return fanbox; };
        return CalculosSiEntraPorMedidas(position, QStringLiteral("CLIMATIZADOR"), QStringLiteral("M"), mounting, unit,
                                         qint16(set.size()), set, roofPosition, services);
    }

};

// Outer 700 x 350, cut-out 600 x 300, 35 kg: the worked face of 1880 x 680 mm.
const MountingUnit workedUnit{700, 350, 600, 300, 35};

TEST_F(MountingFit, worksTheFaceExampleWithoutCorrectionRow)
{
    std::vector<Armario> set{enclosure(QStringLiteral("RX"))};
    // RX has no correction row, so 120 is taken off each dimension: the rear is 1880 x 680, a side
    // 1880 x 480 and the roof 680 x 480.
    const MountingTotals t = fit(set, 0, QStringLiteral("LATERAL"), workedUnit);
    const Armario &a = set[0];
    EXPECT_EQ(a.Correction_Rear, 120);
    EXPECT_EQ(a.Correction_Roof, 120);
    EXPECT_EQ(a.Unidades_Detras, 2); // 3 x 2 cut-outs, counted again with the outer size
    EXPECT_EQ(a.Unidades_Max_Detras, 2);
    EXPECT_EQ(a.Exceso_Peso_Detras, 0);
    // At 80 kg a face carries 80 / 35 = 2 units, as many as fit by size, so nothing is in excess.
    EXPECT_EQ(a.Weight_Door, 80);
    EXPECT_EQ(a.Unidades_Lateral, 2);
    EXPECT_EQ(a.Unidades_Techo, 1); // exactly one cut-out fits
    EXPECT_EQ(t.Unidades_Detras_Total, 2);
    EXPECT_EQ(t.Unidades_Puerta_Total, 2);
    EXPECT_EQ(t.Unidades_Lateral_Total, 4); // one enclosure: both sides
    // The roof could take a unit, but side mounting leaves it out of the totals: 2 behind, 2 on
    // the door and 2 on each of two sides make 8.
    EXPECT_EQ(t.Unidades_Techo_Total, 0);
    EXPECT_EQ(t.Unidades_Total, 8);
    EXPECT_EQ(t.Unidades_Max_Total, 8);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(MountingFit, facesBySize)
{
    struct Case
    {
        const char *name;
        double A, B, a, b, h, w;
        qint16 units;
    };
    // Cut-outs are counted first, then the outer size. The worked face takes 3 x 2 cut-outs but
    // only 2 x 1 outer sizes, so 2. Where several cut-outs fit and the outer size does not, 1 is
    // left, and a single cut-out counts without regard to the outer size. A cut-out as long as the
    // face does not fit, because the comparison is strict, and a product above 32767 stops there.
    const Case cases[] = {
        {"worked face", 1880, 680, 600, 300, 700, 350, 2},
        {"cut-out equal to the free length", 600, 680, 600, 300, 600, 300, 0},
        {"outer size fits nowhere", 1880, 680, 600, 300, 1900, 350, 1},
        {"one cut-out, outer size too big", 700, 400, 600, 300, 900, 900, 1},
        {"unit size 0", 1880, 680, 0, 300, 700, 350, 0},
        {"negative outer width", 1880, 680, 600, 300, 700, -1, 0},
        {"beyond 16 bits", 100000, 100000, 1, 1, 1, 1, 32767},
    };
    for (const Case &c : cases)
        EXPECT_EQ(unitsOnFace(c.A, c.B, c.a, c.b, c.h, c.w), c.units) << c.name;
}

TEST_F(MountingFit, roofUnits)
{
    // 2000 x 1000 x 500 in RX: roof 880 x 380. A 300 x 800 cut-out only fits turned.
    const MountingUnit roofUnit{300, 800, 300, 800, 20};
    struct Case
    {
        const char *name;
        QString mounting;
        qint16 roofPosition;
        qint16 fanbox;
        qint16 roofTotal;
    };
    // The roof is 880 x 380, so the 800 side fits along one direction only. Position 6, a negative
    // position and a fan-box set each take the unit out of the total. The mounting name is
    // compared with its case, so "lateral" is treated as a roof mounting.
    const Case cases[] = {
        {"turned", QStringLiteral("TECHO"), 0, 0, 1},
        {"position 5", QStringLiteral("TECHO"), 5, 0, 1},
        {"position 6 covers the roof", QStringLiteral("TECHO"), 6, 0, 0},
        {"no position", QStringLiteral("TECHO"), -1, 0, 0},
        {"a fan-box set", QStringLiteral("TECHO"), 0, -1, 0},
        {"lower-case lateral is a roof unit", QStringLiteral("lateral"), 0, 0, 1},
    };
    for (const Case &c : cases) {
        std::vector<Armario> set{enclosure(QStringLiteral("RX"), QString(), 2000, 1000, 500)};
        const MountingTotals t = fit(set, 0, c.mounting, roofUnit, c.roofPosition, c.fanbox);
        // The enclosure's own count is 1 in all rows; position and fan box act on the totals
        // alone.
        EXPECT_EQ(set[0].Unidades_Techo, 1) << c.name;
        EXPECT_EQ(t.Unidades_Techo_Total, c.roofTotal) << c.name;
        EXPECT_EQ(t.Unidades_Total, c.roofTotal) << c.name;
        EXPECT_EQ(t.Unidades_Max_Total, 0) << c.name; // no weight row for this size
        EXPECT_EQ(t.Unidades_Puerta_Total, 0) << c.name;
        // -1 is the "true" of these flags: one unit fits by size and none by weight.
        EXPECT_EQ(set[0].Exceso_Peso_Techo, -1) << c.name;
    }
    // Side units are not affected by a fan box.
    std::vector<Armario> set{enclosure(QStringLiteral("RX"))};
    EXPECT_EQ(fit(set, 0, QStringLiteral("LATERAL"), workedUnit, 0, -1).Unidades_Total, 8);
}

TEST_F(MountingFit, facePermissionsAndWeights)
{
    // A2 forbids its door; its weights come from RA's first row by ORDEN (100 kg).
    std::vector<Armario> set{enclosure(QStringLiteral("RA"), QStringLiteral("A2"))};
    const MountingUnit heavy{700, 350, 600, 300, 60};
    // In position 4 the sides do not count, so the total of 4 below is the rear's alone.
    const MountingTotals t = fit(set, 4, QStringLiteral("LATERAL"), heavy);
    const Armario &a = set[0];
    EXPECT_EQ(a.Weight_Rear, 100);
    EXPECT_EQ(a.Correction_Door, 60);
    EXPECT_EQ(a.Unidades_Puerta, 0);
    EXPECT_EQ(a.Unidades_Max_Puerta, 0);
    // A forbidden door has 0 units both by size and by weight, so it is not marked as overweight
    // although its range has a limit.
    EXPECT_EQ(a.Exceso_Peso_Puerta, 0);
    // The correction of 60 leaves 1940 x 740, which takes 2 x 2 units of 700 x 350.
    EXPECT_EQ(a.Unidades_Detras, 4);     // 1940 x 740
    EXPECT_EQ(a.Unidades_Max_Detras, 1); // 100 / 60
    EXPECT_EQ(t.Unidades_Puerta_Total, 0);
    EXPECT_EQ(t.Unidades_Detras_Total, 4);
    EXPECT_EQ(t.Unidades_Total, 4);
    EXPECT_EQ(t.Unidades_Max_Total, 1);
    EXPECT_GT(a.Unidades_Techo, 0); // "no" in lower case allows the roof

    // A range without any row: 120 mm and no weight limits.
    std::vector<Armario> none{enclosure(QStringLiteral("RN"), QStringLiteral("A1"))};
    const MountingTotals n = fit(none, 0, QStringLiteral("LATERAL"), workedUnit);
    EXPECT_EQ(none[0].Correction_Side, 120);
    // Without a weight row the count by weight is 0, and any unit that fits by size is in excess.
    // The total by size is not reduced by this.
    EXPECT_EQ(none[0].Exceso_Peso_Lateral, -1);
    EXPECT_EQ(n.Unidades_Total, 8);
    EXPECT_EQ(n.Unidades_Max_Total, 0);

    // A weight of 0: no unit by weight, no division.
    std::vector<Armario> light{enclosure(QStringLiteral("RA"))};
    EXPECT_EQ(fit(light, 0, QStringLiteral("LATERAL"), MountingUnit{700, 350, 600, 300, 0}).Unidades_Max_Total, 0);
}

TEST_F(MountingFit, suitesTakeTheFirstRangeAndTheirOwnWeights)
{
    // The middle enclosure is of another range, to separate what is shared from what is its own:
    // it is corrected by the 60 of the first, but carries 50 where its neighbours carry 100.
    std::vector<Armario> set{enclosure(QStringLiteral("RA")), enclosure(QStringLiteral("RB")),
                             enclosure(QStringLiteral("RA"))};
    MountingTotals t = fit(set, 0, QStringLiteral("LATERAL"), workedUnit);
    EXPECT_EQ(set[1].Correction_Rear, 60);
    EXPECT_EQ(set[1].Weight_Rear, 50);
    EXPECT_EQ(set[2].Weight_Rear, 100);
    const qint16 side = set[0].Unidades_Lateral;
    // With 0 units on a side the comparisons below would hold without proving anything.
    ASSERT_GT(side, 0);
    EXPECT_EQ(t.Unidades_Lateral_Total, 2 * side); // first and last count one side each

    // The same set goes in again with its old counts, which must be replaced and not added to.
    t = fit(set, 2, QStringLiteral("LATERAL"), workedUnit);
    EXPECT_EQ(t.Unidades_Lateral_Total, side); // only the first
    EXPECT_EQ(t.Unidades_Detras_Total, 3 * set[0].Unidades_Detras);

    // In position 7 no face counts.
    t = fit(set, 7, QStringLiteral("LATERAL"), workedUnit);
    EXPECT_EQ(t.Unidades_Total, 0);
}

TEST_F(MountingFit, unreadableWeightColumnGivesNoLimitNotThePreviousOne)
{
    // RW comes second on purpose: a weight carried over from RA would show as 100 instead of 0.
    std::vector<Armario> set{enclosure(QStringLiteral("RA")), enclosure(QStringLiteral("RW"))};
    fit(set, 0, QStringLiteral("LATERAL"), workedUnit);
    EXPECT_EQ(set[0].Weight_Door, 100);
    EXPECT_EQ(set[1].Weight_Rear, 0);
    EXPECT_EQ(set[1].Weight_Door, 0);
    EXPECT_EQ(set[1].Unidades_Max_Detras, 0);
    // The failed reading is reported once and the calculation goes on; it does not end in an
    // exception.
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_TRUE(prompts.last().text.startsWith(QStringLiteral("Error en 'CalculosSiEntraPorMedidas' # ")));
}

TEST_F(MountingFit, unreadableCatalogueIsNoFit)
{
    std::vector<Armario> set{enclosure(QStringLiteral("RA"))};
    MountingFitServices services;
    // A path in the suite's directory where no file was built.
    services.cataloguePath = dir->filePath(QStringLiteral("missing.sqlite"));
    const MountingTotals t = CalculosSiEntraPorMedidas(0, QString(), QString(), QStringLiteral("LATERAL"), workedUnit, 1, set,
                                                       0, services);
    EXPECT_EQ(t.Unidades_Total, 0);
    EXPECT_EQ(t.Unidades_Max_Total, 0);
    EXPECT_EQ(set[0].Unidades_Puerta, 0);
    // 120 is the fallback for a range without a row. It must not appear when the catalogue could
    // not be read at all.
    EXPECT_NE(set[0].Correction_Door, 120);
    // An ASSERT, since the next line reads the last prompt.
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(31471).arg(QDir::toNativeSeparators(services.cataloguePath)));

    // No enclosure: nothing read, nothing shown.
    prompts.clear();
    // The set still holds an enclosure, but the count passed is 0, and the count decides. The bad
    // path is then not even tried.
    EXPECT_EQ(CalculosSiEntraPorMedidas(0, QString(), QString(), QStringLiteral("LATERAL"), workedUnit, 0, set, 0, services)
                  .Unidades_Total,
              0);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(MountingFit, totalsStopAt16Bits)
{
    std::vector<Armario> set{enclosure(QStringLiteral("RA")), enclosure(QStringLiteral("RA"))};
    // 1940 x 740 units of 1 x 1 is about 1.4 million per face, far above 32767. The sum over two
    // enclosures has to stop at the limit as well, or it would wrap to a negative number.
    const MountingTotals t = fit(set, 0, QStringLiteral("LATERAL"), MountingUnit{1, 1, 1, 1, 0.001});
    EXPECT_EQ(set[0].Unidades_Detras, 32767);
    EXPECT_EQ(t.Unidades_Detras_Total, 32767);
    EXPECT_EQ(t.Unidades_Total, 32767);
}

} // namespace
