#pragma once
// Runs the weather-station window, which lives in its own program (vetrisol_weathermap, in
// the program folder) so that the editions never start the embedded browser.
#include "inputs/station_window_exchange.h"

class QWindow;

namespace StationWindow {
// <program folder>/vetrisol_weathermap
QString programPath();
// The current continent, kept from one opening to the next (0 at start).
int &currentContinent();
// Runs the window over `parent` and waits for it as for a modal window: input to this
// program's windows is held back, and the cursor is busy until the window shows. Returns the
// choice (and keeps its continent). A program that cannot start, ends abnormally or hands back
// no result gives one error box (text 30401) and returns empty.
std::optional<Choice> run(const QString &continentCaption, bool fahrenheit, QWindow *parent);
} // namespace StationWindow
