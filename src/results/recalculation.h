#pragma once
// The recalculation commands of the results window: another voltage, a fixed number of air
// conditioners, an entry of a side-solution list. Decisions as plain functions; the commands
// work through the prompts and a few project hooks.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

// Lst_Tension position of a voltage Tag ("24" 0 .. "400" 4); none for any other text.
std::optional<int> voltageListIndex(const QString &tag);

// One answer of the fixed-count box.
struct UnitCountAnswer
{
    enum Kind { Cancelled, NotNumeric, OutOfRange, Accepted } kind = Cancelled;
    qint32 count = 0; // Accepted: the number rounded half to even
};
UnitCountAnswer readUnitCountAnswer(const QString &answer);

// What the commands change in the project; the window gives the real ones, tests their own.
struct RecalculationHooks
{
    std::function<bool(int index)> selectVoltage;  // Lst_Tension to that position; false on failure
    std::function<bool()> takeAlternative;         // Armarios_Nuevos into the project (ActualizarVariableGlobalArmarios(-1))
    std::function<void()> startRun;                // Calculos_Totales(4), queued by the window
    // The fixed-count box (Frm_Inputbox2::InputBox2): message, title, default; "" on Cancel.
    std::function<QString(const QString &, const QString &, const QString &)> askText;
};

// Pb_CalculoVoltaje(index): selects the voltage and starts a run (no box; failures skipped).
void recalculateWithVoltage(int index, const RecalculationHooks &hooks);
// Pb_NumeroClimatizadores: asks for 1..10 units; the fixed-count flag is set only on an accepted answer.
void recalculateWithUnitCount(const RecalculationHooks &hooks);
// Lst_Solucion_Lateral_Click(index): confirms the chosen entry and applies it. entryText is the
// chosen entry, entryIndex its position, tag the list's Tag.
void applySideSolution(int index, const QString &entryText, int entryIndex, const QString &tag,
                       const RecalculationHooks &hooks);
