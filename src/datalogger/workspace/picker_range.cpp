/*
 * Weighs a wanted range and value against the picker's present state and returns the outcome,
 * leaving both inputs unchanged.
 */
#include "datalogger/workspace/picker_range.h"

bool pickerAccepts(const PickerValues &p, const DateTime &value)
{
    return value.days() >= p.minimum.days() && value.days() <= p.maximum.days();
}

PickerUpdate applyPicker(const PickerValues &current, const PickerValues &wanted)
{
    PickerUpdate u;
    u.values = wanted;
    if (wanted.minimum.days() > wanted.maximum.days()) {
        u.values = current;
        u.refused = true;
    } else if (!pickerAccepts(wanted, wanted.value)) {
        // With a range of days 10 to 20, a refused 25 keeps a current 12 but turns a current 5
        // into 10.
        u.values.value = pickerAccepts(wanted, current.value) ? current.value : wanted.minimum;
        u.refused = true;
    }
    return u;
}
