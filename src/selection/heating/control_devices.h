#pragma once
// The control devices chosen for the solutions: the parenthesised reference text and the
// quantity, kind and reference line. Empty: no control device.
#include <QString>

extern QString Dispositivo_Control;
extern QString Dispositivo_Control_2;

// No device chosen: Dispositivo_Control emptied.
void clearControlDeviceChoice();
