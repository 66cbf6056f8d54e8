/*
 * Defines the two shared device texts; emptying the first alone means no device, whatever the
 * second still holds.
 */
#include "selection/heating/control_devices.h"

QString Dispositivo_Control;
QString Dispositivo_Control_2;

void clearControlDeviceChoice()
{
    Dispositivo_Control.clear();
}
