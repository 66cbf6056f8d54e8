#include "project/pending_calls.h"

// Completed by the control-device chooser.
void clearControlDeviceChoice() {}
