#include "project/pending_calls.h"

#include "selection/heating/control_device.h"

// Completed by the solution page of the thermal balance.
void refreshSolutionPagePictures() {}
// The control-device chooser: no device chosen.
void clearControlDeviceChoice()
{
    Dispositivo_Control.clear();
}
