#pragma once
// Switches of the main window that the report viewer sets.

// Sets the main window's silent-mode switch Modo_Silencioso to "no" (the end of a print of
// the current page). The main window's work completes it once that switch exists.
void setMainWindowSilentModeOff();
