#pragma once
// The design window as host of the results window, the report viewer and the logger workspace.

// Sets the three hosts; each finds the design window when it is asked, and does nothing
// without one.
void installResultsAndLoggerHosts();
