/*
 * Adds a part for each of two answers into a margin, and searches the same sums to get back from a
 * margin to the answers.
 */
#include "common/safety_coefficient.h"

int safetyMargin(int filterChangeOption, int pollutionOption)
{
    static const int filterPart[3] = {0, 10, 20};
    static const int pollutionPart[3] = {30, 20, 10};
    // An option outside 0..2, such as -1 for no choice, adds nothing.
    const int f = (filterChangeOption >= 0 && filterChangeOption < 3) ? filterPart[filterChangeOption] : 0;
    const int p = (pollutionOption >= 0 && pollutionOption < 3) ? pollutionPart[pollutionOption] : 0;
    return f + p;
}

int safetyListIndex(int margin) { return margin / 10; }

// Several pairs can share a margin: 30 comes from (0,0), (1,1) and (2,2), and (0,0) is returned.
// On false the two outputs are left untouched.
bool safetyOptionsFor(int margin, int &filterChangeOption, int &pollutionOption)
{
    for (int f = 0; f < 3; ++f)
        for (int p = 0; p < 3; ++p)
            if (safetyMargin(f, p) == margin) {
                filterChangeOption = f;
                pollutionOption = p;
                return true;
            }
    return false;
}
