#include "project/pending_calls.h"

#include "selection/heating/control_devices.h"

// The control-device chooser: no device chosen.
void clearControlDeviceChoice()
{
    Dispositivo_Control.clear();
}
