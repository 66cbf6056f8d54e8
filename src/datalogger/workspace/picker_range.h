#pragma once
// The date pickers' rule: a value outside the picker's range is refused, not clamped.
#include "datalogger/import/logger_choice.h"

inline const QString pickerDateFormat = QStringLiteral("dd-MM-yyyy - H:mm:ss");
inline const QString pickerTimeFormat = QStringLiteral("HH:mm:ss");

// True when the picker may take the value (within its minimum and maximum, both included).
bool pickerAccepts(const PickerValues &picker, const DateTime &value);
// The picker after a new range and value: a range whose minimum is after its maximum is refused
// whole; a value outside the range is refused and the picker keeps its old value when that lies
// in the range, else it shows the range's minimum.
struct PickerUpdate
{
    PickerValues values;
    bool refused = false;
};
PickerUpdate applyPicker(const PickerValues &current, const PickerValues &wanted);
