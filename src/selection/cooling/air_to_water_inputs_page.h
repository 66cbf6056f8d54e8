#pragma once
// The main window's side of the air-to-water selection: its choices read from the pages.
#include "selection/cooling/air_to_water_selection.h"

class Frm_Principal_NewDesign;

AirToWaterChoices readAirToWaterChoices(const Frm_Principal_NewDesign &window);

// Makes the selection read the window's choices at each call.
void installAirToWaterInputs(Frm_Principal_NewDesign &window);
