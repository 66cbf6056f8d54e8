#pragma once
// The program's side of the air-to-water selection: its choices read from the pages.
#include "selection/cooling/air_to_water_selection.h"
#include "selection/cooling/cooling_inputs_host.h"

AirToWaterChoices readAirToWaterChoices(const CoolingPages &pages);

// Makes the selection read the host's pages at each call. The host stays alive as long as the
// program runs.
void installAirToWaterInputs(CoolingInputsHost &host);
