#include "report/main_window_switches.h"

void setMainWindowSilentModeOff()
{
    // Completed with the main window's Modo_Silencioso switch.
}
