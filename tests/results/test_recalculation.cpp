// The recalculation commands of the results window with scripted prompts and recording hooks.
#include "../support/locale_guard.h"

#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "enclosure/enclosure_state.h"
#include "results/fixed_unit_count.h"
#include "results/possible_solutions.h"
#include "results/recalculation.h"

#include <gtest/gtest.h>

namespace {

// Runs the recalculation commands without any window. The fixture's hooks stand in for the
// program: they record the voltage indexes, alternatives, runs and questions they receive, and
// text answers come from a queue while message boxes get scripted answers. The commands report
// back through those hooks and through global state: the two unit counts, which SetUp resets, and
// the enclosure lists. A test therefore checks both what was called and what the globals hold
// afterwards.
class Recalculation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv"));
        // These start values differ from what an accepted count leaves behind (-1 and the count),
        // so finding 0 and 4 again proves that nothing was written.
        Numero_Climatizadores_Fijado = 0;
        Numero_Climatizadores_Usuario = 4;
        hooks.selectVoltage = [this](int index) {
            voltages.append(index);
            return voltageWorks;
        };
        hooks.takeAlternative = [this] {
            ++taken;
            return true;
        };
        hooks.startRun = [this] { ++runs; };
        // An empty queue returns a null string, which reads as Cancel. A command that keeps asking
        // thus ends once the scripted answers run out.
        hooks.askText = [this](const QString &message, const QString &title, const QString &preset) {
            asked.append(message + u'|' + title + u'|' + preset);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }

    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    ScriptedPrompts prompts;
    // Takes prompts by reference, so it must be declared after it and is destroyed before it.
    ScopedPrompts scoped{prompts};
    RecalculationHooks hooks;
    QList<int> voltages;
    // The hook reads this through the captured fixture at call time, so a test can make voltage
    // changes fail halfway through.
    bool voltageWorks = true;
    int taken = 0;
    int runs = 0;
    QStringList answers;
    QStringList asked;
};

TEST_F(Recalculation, unitCountAnswers)
{
    struct Case
    {
        const char *answer;
        UnitCountAnswer::Kind kind;
        qint32 count;
    };
    // The range is checked before rounding: 10.5 would round to 10 yet is refused. Halves go to
    // the even neighbour, so 1.5 and 2.5 both give 2. Whatever is not accepted carries count 0.
    const Case cases[] = {
        {"", UnitCountAnswer::Cancelled, 0},     {"   ", UnitCountAnswer::Cancelled, 0},
        {"0", UnitCountAnswer::OutOfRange, 0},   {"11", UnitCountAnswer::OutOfRange, 0},
        {"10.5", UnitCountAnswer::OutOfRange, 0}, {"-3", UnitCountAnswer::OutOfRange, 0},
        {"abc", UnitCountAnswer::NotNumeric, 0}, {"1.5", UnitCountAnswer::Accepted, 2},
        {"2.5", UnitCountAnswer::Accepted, 2},   {"10", UnitCountAnswer::Accepted, 10},
        {" 7 ", UnitCountAnswer::Accepted, 7},
    };
    for (const Case &c : cases) {
        const UnitCountAnswer read = readUnitCountAnswer(QString::fromUtf8(c.answer));
        EXPECT_EQ(read.kind, c.kind) << c.answer;
        EXPECT_EQ(read.count, c.count) << c.answer;
    }
    // Parsing follows the current default locale; with German in force the comma is the decimal
    // sign, and 2,5 again rounds to 2.
    const LocaleGuard comma{QLocale(QLocale::German, QLocale::Germany)};
    const UnitCountAnswer read = readUnitCountAnswer(QStringLiteral("2,5"));
    EXPECT_EQ(read.kind, UnitCountAnswer::Accepted);
    EXPECT_EQ(read.count, 2);
}

TEST_F(Recalculation, fixedCountBoxAsksUntilAnswered)
{
    answers = {QStringLiteral("0"), QStringLiteral("letters"), QStringLiteral("11"), QStringLiteral("2.5")};
    recalculateWithUnitCount(hooks);
    ASSERT_EQ(asked.size(), 4);
    // The preset is 1 on repeats too; the rejected answer is not offered again.
    for (const QString &a : asked)
        EXPECT_TRUE(a.endsWith(QStringLiteral("|Conjunto de armarios de anchura superior a 4 metros|1")));
    // Three rejected answers give a single box. 0 and 11 are both OutOfRange, so the box belongs
    // to the non-numeric answer; out of range just asks again.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Introduzca un número entre 1 y 10")});
    EXPECT_EQ(prompts.last().icon, Prompts::Icon::Information);
    EXPECT_EQ(Numero_Climatizadores_Fijado, -1);
    EXPECT_EQ(Numero_Climatizadores_Usuario, 2);
    EXPECT_EQ(runs, 1);
}

TEST_F(Recalculation, cancelInTheFixedCountBoxChangesNothing)
{
    // 12 is refused, then the empty queue cancels the second question.
    answers = {QStringLiteral("12")};
    recalculateWithUnitCount(hooks);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(Numero_Climatizadores_Fijado, 0);
    EXPECT_EQ(Numero_Climatizadores_Usuario, 4);
    EXPECT_EQ(runs, 0);
}

TEST_F(Recalculation, voltageButtons)
{
    recalculateWithVoltage(4, hooks);
    EXPECT_EQ(voltages, QList<int>{4});
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(prompts.shown().isEmpty());
    voltageWorks = false;
    recalculateWithVoltage(1, hooks);
    EXPECT_EQ(runs, 1); // a failed change starts no run
}

TEST_F(Recalculation, sideSolutionLists)
{
    // No in the confirmation: nothing changes.
    prompts.answer(Prompts::Answer::No);
    // The last argument but one is the Tag. It is quoted in the question, and the default button
    // is the second one, No.
    applySideSolution(0, QStringLiteral("entry"), 0, QStringLiteral("400"), hooks);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.last().text, QStringLiteral("Estas seguro en recalcular todo el proyecto con la Tensión seleccionada?\r\n400"));
    EXPECT_EQ(prompts.last().title, QStringLiteral("Recalcular proyecto"));
    EXPECT_EQ(prompts.last().buttons, Prompts::Buttons::YesNo);
    EXPECT_EQ(prompts.last().defaultButton, Prompts::DefaultButton::Second);
    EXPECT_TRUE(voltages.isEmpty());
    EXPECT_EQ(runs, 0);

    // List 0: the voltage of the Tag; an unknown Tag leaves the list but runs.
    prompts.clear();
    prompts.answer(Prompts::Answer::Yes);
    applySideSolution(0, QString(), 0, QStringLiteral("400"), hooks);
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Seleccionado tensión de 400"));
    EXPECT_EQ(voltages, QList<int>{4});
    EXPECT_EQ(runs, 1);
    prompts.answer(Prompts::Answer::Yes);
    // 380 has no list index, so the hook is not called and voltages still holds the single 4.
    applySideSolution(0, QString(), 0, QStringLiteral("380"), hooks);
    EXPECT_EQ(voltages, QList<int>{4});
    EXPECT_EQ(runs, 2);
    // A voltage that cannot be set: its box, no run.
    voltageWorks = false;
    prompts.clear();
    prompts.answer(Prompts::Answer::Yes);
    // 230 has an index, so the hook is reached and refuses; the failure ends in a message box
    // instead of leaving the function.
    applySideSolution(0, QString(), 0, QStringLiteral("230"), hooks);
    EXPECT_TRUE(prompts.last().text.startsWith(QStringLiteral("Error en 'Lst_Solucion_Lateral_Click'")));
    EXPECT_EQ(runs, 2);

    // List 1: a fixed count.
    prompts.answer(Prompts::Answer::Yes);
    // Here the entry text carries the count and the Tag is empty. voltageWorks is still false,
    // which does not matter because this list sets no voltage.
    applySideSolution(1, QStringLiteral("3"), 1, QString(), hooks);
    EXPECT_EQ(Numero_Climatizadores_Fijado, -1);
    EXPECT_EQ(Numero_Climatizadores_Usuario, 3);
    EXPECT_EQ(runs, 3);

    // List 2: the alternative at the chosen position becomes the staging set.
    clearAlternatives();
    Armario big;
    big.REFERENCIA = QStringLiteral("S5");
    // Position 1 is a zero-based index into this list. The blank enclosures on both sides would
    // show an off-by-one choice as an empty REFERENCIA.
    Armarios_Alternativos = {Armario{}, big, Armario{}};
    Numero_Armarios_Alternativos = 2;
    prompts.answer(Prompts::Answer::Yes);
    applySideSolution(2, QStringLiteral("S5 : 2000 x 1000 x 500"), 1, QString(), hooks);
    EXPECT_EQ(Numero_Armarios_Nuevos, 1);
    EXPECT_EQ(Armarios_Nuevos[0].REFERENCIA, QStringLiteral("S5"));
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(runs, 4);
}

TEST_F(Recalculation, voltageTags)
{
    EXPECT_EQ(voltageListIndex(QStringLiteral("24")), 0);
    EXPECT_EQ(voltageListIndex(QStringLiteral("115")), 2);
    EXPECT_EQ(voltageListIndex(QStringLiteral("400")), 4);
    // Tags are matched as text, not by value: 400.0 equals 400 as a number but finds no entry.
    EXPECT_FALSE(voltageListIndex(QStringLiteral("400.0")).has_value());
    EXPECT_FALSE(voltageListIndex(QString()).has_value());
}

} // namespace
