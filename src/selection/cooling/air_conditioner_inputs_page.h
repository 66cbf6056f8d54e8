#pragma once
// The main window's side of the air-conditioner selection: its choices read from the pages,
// and the page switch after a refusal.
#include "selection/cooling/air_conditioner_selection.h"

class Frm_Principal_NewDesign;

AirConditionerChoices readAirConditionerChoices(const Frm_Principal_NewDesign &window);

// Makes the selection read the window's choices at each call, go back to its solution page and
// write into the results window.
void installAirConditionerInputs(Frm_Principal_NewDesign &window);
