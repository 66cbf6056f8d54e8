#pragma once
// What the temperature page asks of the window it sits in.
#include <QString>

class TemperaturePageHost
{
public:
    virtual ~TemperaturePageHost() = default;
    // Brings the temperature page forward (a field left with a value it refuses).
    virtual void showTemperaturePage() = 0;
    // The project-data page's "indoor" option is ticked.
    virtual bool indoorInstallation() const = 0;
    // The water temperature of the air-to-water exchangers, in the scale just chosen.
    virtual void setWaterTemperature(const QString &caption, const QString &text) = 0;
};
