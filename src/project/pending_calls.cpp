#include "project/pending_calls.h"

// Completed by the solution page of the thermal balance.
void refreshSolutionPagePictures() {}
// Completed by the control-device chooser.
void clearControlDeviceChoice() {}
