#pragma once
// The data-logger buttons Pb_USB(0) of the temperature page and Pb_USB(1) of the power page
// on the project's state, opening the given workspace window.
#include "inputs/datalogger_entry.h"

void runDataloggerButton(int Index, Inputs::DataloggerWindow &window);
