/*
 * Drives Calculos_Totales against a host that does no work and writes down the steps it is asked
 * for, so a test compares their order as one list of strings. The ticks and switches in the host
 * choose the branch: which families are selected, whether the fan box branch runs, and whether the
 * equipment list is saved. One test makes a step throw and pins how the run carries on.
 */
#include "common/main_state.h"
#include "thermal/calculation_run.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {
// The switches default to off, so a test turns on just what its branch needs. The busy cursor is
// not recorded, so the expected lists hold no entry for it.
class RecordingRun : public CalculationRunHost
{
public:
    std::array<bool, 5> ticks{};
    bool equipmentList = false;
    bool fanBox = false;
    qint16 architecture = 0;
    QStringList calls;

    FamilyArguments familyArguments() override
    {
        FamilyArguments a;
        a.voltage = QStringLiteral("230");
        a.count = 2;
        return a;
    }
    std::array<bool, 5> familyTicks() const override { return ticks; }
    bool powerFromEquipmentList() const override { return equipmentList; }
    void initialCalculations() override { calls << "balance"; }
    void drawEnclosureSet() override { calls << "drawing"; }
    bool admitsFanBox() override { return fanBox; }
    qint16 fanBoxArchitecture() const override { return architecture; }
    void selectAirToAir(FamilyArguments &a) override { record("air-to-air", a); }
    void selectAirToWater(FamilyArguments &a) override { record("air-to-water", a); }
    void selectAirConditioners(FamilyArguments &a) override { record("air conditioners", a); }
    void selectFans(FamilyArguments &a) override { record("fans", a); }
    void selectFanBox(FamilyArguments &a) override { record("fan box", a); }
    void selectHeaters(FamilyArguments &a) override { record("heaters", a); }
    void noArchitectureMessage() override { calls << "message 9858"; }
    void switchTab(int page) override { calls << QStringLiteral("tab %1").arg(page); }
    void closingRows() override { calls << "closing rows"; }
    void saveEquipmentList() override { calls << "equipment list"; }
    void setBusyCursor(bool) override {}
    void reportFailure(const Failure &f) override { calls << "failure " + f.description(); }

private:
    void record(const char *name, const FamilyArguments &a)
    {
        // Checks the arguments as they reach a selector: count 2 comes from familyArguments(),
        // while show -1 and trial 0 are not set there.
        EXPECT_EQ(a.show, -1);
        EXPECT_EQ(a.trial, 0);
        EXPECT_EQ(a.count, 2);
        calls << QString::fromLatin1(name);
    }
};
} // namespace

TEST(CalculationRun, selectsTheTickedFamiliesInTheirFixedOrder)
{
    RecordingRun run;
    run.ticks = {true, true, true, true, true};
    // Starts at NO so that the SI at the end can come only from the run.
    Validacion_Paginas = QStringLiteral("NO");
    Calculos_Totales(run);
    EXPECT_EQ(run.calls, (QStringList{"balance", "drawing", "air-to-air", "air-to-water", "air conditioners", "fans",
                                      "heaters", "closing rows"}));
    EXPECT_EQ(Validacion_Paginas, QStringLiteral("SI"));
}

TEST(CalculationRun, noFamilyStillCompletesTheReportAndTheEquipmentPage)
{
    RecordingRun run;
    Calculos_Totales(run);
    EXPECT_EQ(run.calls, (QStringList{"balance", "drawing", "closing rows"}));
    run.calls.clear();
    run.equipmentList = true;
    Calculos_Totales(run);
    EXPECT_EQ(run.calls, (QStringList{"balance", "drawing", "closing rows", "equipment list"}));
}

TEST(CalculationRun, fanBoxBranch)
{
    RecordingRun run;
    run.ticks = {true, false, false, false, true};
    run.fanBox = true;
    run.architecture = 2;
    Calculos_Totales(run);
    EXPECT_EQ(run.calls, (QStringList{"balance", "drawing", "fan box", "heaters", "closing rows"}));

    // No architecture suits: the run stops on the solution page.
    run.calls.clear();
    // Architecture 0 ends the run after the tab switch: heaters, closing rows and equipment list
    // are absent although the ticks still include the heaters and the list is switched on.
    run.architecture = 0;
    run.equipmentList = true;
    Calculos_Totales(run);
    EXPECT_EQ(run.calls, (QStringList{"balance", "drawing", "message 9858", "tab 4"}));
}

TEST(CalculationRun, aFailingStepIsReportedAndTheRunGoesOn)
{
    struct FailingBalance : RecordingRun
    {
        void initialCalculations() override { throw Failure(11, QStringLiteral("Vetrisol"), QStringLiteral("boom")); }
    } run;
    // Index 2 brings up air-to-air, so the order of the ticks is not the order of the calls.
    run.ticks[2] = true;
    Calculos_Totales(run);
    EXPECT_EQ(run.calls, (QStringList{"failure boom", "drawing", "air-to-air", "closing rows"}));
}
