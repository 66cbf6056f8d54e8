/*
 * Turns a choice made in the results window into a changed input and then asks for a new run. The
 * two parsing functions only classify text, while the three commands prompt, write the shared
 * unit-count and enclosure globals or call a project hook. The change comes first and the run
 * last, since the run works on what was just set. A refused, cancelled or failed change returns
 * without starting one.
 */
#include "results/recalculation.h"

#include "common/error_box.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "enclosure/enclosure_state.h"
#include "results/fixed_unit_count.h"
#include "results/possible_solutions.h"

namespace {

const QString listProcedure = QStringLiteral("Lst_Solucion_Lateral_Click");
constexpr int SelectedVoltageText = 30900; // "Seleccionado tensión de "

void startRun(const RecalculationHooks &hooks)
{
    // With no hook set the request does nothing, so the commands work without a window.
    if (hooks.startRun)
        hooks.startRun();
}

} // namespace

std::optional<int> voltageListIndex(const QString &tag)
{
    static const QString voltages[] = {QStringLiteral("24"), QStringLiteral("48"), QStringLiteral("115"),
                                       QStringLiteral("230"), QStringLiteral("400")};
    // The text must match exactly: "230" gives 3, while "230 V" gives no position.
    for (int i = 0; i < 5; ++i)
        if (tag == voltages[i])
            return i;
    return std::nullopt;
}

UnitCountAnswer readUnitCountAnswer(const QString &answer)
{
    UnitCountAnswer read;
    if (answer.trimmed().isEmpty())
        return read;
    if (!isNumericText(answer)) {
        read.kind = UnitCountAnswer::NotNumeric;
        return read;
    }
    double value = 0;
    // A number that fails to convert counts as out of range, so the box is asked again.
    try {
        value = leadingNumber(answer);
    } catch (...) {
        read.kind = UnitCountAnswer::OutOfRange;
        return read;
    }
    // The range is tested before rounding: 10.4 is refused although it would round to 10, and 2.5
    // is accepted and becomes 2.
    if (value < 1 || value > 10) {
        read.kind = UnitCountAnswer::OutOfRange;
        return read;
    }
    read.kind = UnitCountAnswer::Accepted;
    read.count = toInt32(value);
    return read;
}

void recalculateWithVoltage(int index, const RecalculationHooks &hooks)
{
    // Failures are skipped silently; a voltage that could not be set starts no run.
    bool selected = false;
    // A missing hook, a false result and a throw all leave selected false.
    try {
        selected = hooks.selectVoltage && hooks.selectVoltage(index);
    } catch (...) {
    }
    if (selected)
        startRun(hooks);
}

void recalculateWithUnitCount(const RecalculationHooks &hooks)
{
    // Only an empty or an accepted answer ends the loop. A missing askText hook gives an empty
    // answer, so it cancels instead of looping forever.
    for (;;) {
        const QString answer = hooks.askText ? hooks.askText(Cargar_Texto(3413), Cargar_Texto(3412), QStringLiteral("1"))
                                             : QString();
        const UnitCountAnswer read = readUnitCountAnswer(answer);
        switch (read.kind) {
        case UnitCountAnswer::Cancelled:
            return; // nothing changes
        case UnitCountAnswer::NotNumeric:
            Prompts::instance().message(Cargar_Texto(3414), programTitle, Prompts::Icon::Information);
            continue;
        case UnitCountAnswer::OutOfRange:
            continue;
        case UnitCountAnswer::Accepted:
            Numero_Climatizadores_Fijado = -1;
            Numero_Climatizadores_Usuario = read.count;
            startRun(hooks);
            return;
        }
    }
}

void applySideSolution(int index, const QString &entryText, int entryIndex, const QString &tag,
                       const RecalculationHooks &hooks)
{
    if (index < 0 || index > 2)
        return;
    static const int questions[3] = {9806, 9807, 9808};
    const QString detail = index == 0 ? tag : entryText;
    // The second button is the default, so confirming without choosing does not apply the change.
    const Prompts::Answer answer = Prompts::instance().message(
        Cargar_Texto(questions[index]) + QStringLiteral("\r\n") + detail, Cargar_Texto(9809), Prompts::Icon::None,
        Prompts::Buttons::YesNo, Prompts::DefaultButton::Second);
    if (answer != Prompts::Answer::Yes)
        return;

    bool changed = true;
    if (index == 0) {
        // The notice is a step of its own, so a failure in it does not stop the voltage from being
        // set.
        runStep(listProcedure, [&] {
            Prompts::instance().message(Texts::require(SelectedVoltageText) + tag, programTitle);
        });
        if (const std::optional<int> position = voltageListIndex(tag)) {
            changed = runStep(listProcedure, [&] {
                // A false result is turned into a failure so that the step reports it and changed
                // becomes false.
                if (!hooks.selectVoltage || !hooks.selectVoltage(*position))
                    throw Failure(5, QStringLiteral("Lst_Tension"), QStringLiteral("Invalid procedure call or argument"));
            });
        }
    } else if (index == 1) {
        changed = runStep(listProcedure, [&] {
            // Parsed before either global is written, so text that does not convert leaves both as
            // they were.
            const qint32 count = toInt32(leadingNumber(entryText));
            Numero_Climatizadores_Fijado = -1;
            Numero_Climatizadores_Usuario = count;
        });
    } else {
        changed = runStep(listProcedure, [&] {
            // The bound is the count, not the vector's size, because a spare element follows the
            // last one: with two alternatives found, index 2 exists but is refused.
            if (entryIndex < 0 || entryIndex >= Numero_Armarios_Alternativos)
                throw Failure(9, QStringLiteral("Vetrisol"), QStringLiteral("Subscript out of range"));
            // The chosen enclosure must be in Armarios_Nuevos before the hook runs, because the
            // hook takes it from there.
            Numero_Armarios_Nuevos = 1;
            Armarios_Nuevos[0] = Armarios_Alternativos[std::size_t(entryIndex)];
            if (!hooks.takeAlternative || !hooks.takeAlternative())
                throw Failure(5, QStringLiteral("Armarios"), QStringLiteral("Invalid procedure call or argument"));
        });
    }
    // A change that failed was shown; no run on an input that did not change.
    if (changed)
        startRun(hooks);
}
