#pragma once
// The weather-station window lives in its own module (vetrisol_weathermap, in the program
// folder) so that the editions load the embedded browser only when the window opens.
#include <QString>

class QWidget;
class TemperaturePage;

// The module's entry point: runs Frm_Internet modally over `parent`.
using WeatherStationWindowEntry = void (*)(TemperaturePage *target, const QString &continentCaption,
                                           QWidget *parent);
inline constexpr char weatherStationWindowEntryName[] = "vetrisol_run_weather_station_window";

namespace WeatherMapModule {
// The module's path without its suffix: <program folder>/vetrisol_weathermap.
QString path();
// Loads the module and runs the window. A module that cannot be loaded, or lacks the entry
// point, gives one error box (text 30401) and changes nothing; returns false then.
bool runStationWindow(TemperaturePage *target, const QString &continentCaption, QWidget *parent);
} // namespace WeatherMapModule
