#pragma once
// The safety margin of the fan selection, proposed from two answers.

// Margin in percent from the filter-change frequency option (0 high, 1 medium, 2 low) and the
// pollution option (0 high, 1 medium, 2 low): 10 to 50.
int safetyMargin(int filterChangeOption, int pollutionOption);
// The entry of the list "0 %" .. "50 %" that holds a margin: margin / 10.
int safetyListIndex(int margin);
// The first pair of options (filter option first) whose margin is the one given; false when
// no pair gives it (0 % or a margin off the steps).
bool safetyOptionsFor(int margin, int &filterChangeOption, int &pollutionOption);
