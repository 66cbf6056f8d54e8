#pragma once
// Work of later subsystems that the project reset, the reader and the writer call. Each
// function is the one place its caller reaches that work; the body stays empty until the
// work named beside it lands. None of them returns a result.

// Heater selection: Dispositivo_Control emptied.
void clearControlDeviceChoice();
