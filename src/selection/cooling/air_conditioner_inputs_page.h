#pragma once
// The program's side of the air-conditioner selection: its choices read from the pages,
// and the page switch after a refusal.
#include "selection/cooling/air_conditioner_selection.h"
#include "selection/cooling/cooling_inputs_host.h"

AirConditionerChoices readAirConditionerChoices(const CoolingPages &pages);

// Makes the selection read the host's pages at each call, go back to its solution page and
// write into the results window. The host stays alive as long as the program runs.
void installAirConditionerInputs(CoolingInputsHost &host);
