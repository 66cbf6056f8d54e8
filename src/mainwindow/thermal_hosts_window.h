#pragma once
// The main window as the host of the page checks, the family choice and the calculation run.

// Installs the main window's host (it follows the window while there is one).
void installDesignWindowHost();
