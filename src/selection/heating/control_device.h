#pragma once
// The chosen control device, appended to the heater, fan and fan-box advice.
#include <QString>

// " (" reference ["+" probes "x" probe reference] ")"; empty: no control device.
extern QString Dispositivo_Control;
// "1 " first word of the device, " ", reference. Read only while Dispositivo_Control is set.
extern QString Dispositivo_Control_2;
