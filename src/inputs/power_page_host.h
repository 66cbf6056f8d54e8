#pragma once
// What the dissipated-power page asks of the window it sits in.
#include <QString>

class PowerPageHost
{
public:
    virtual ~PowerPageHost() = default;
    // Gives the focus to the command bar's standard band; false when the band cannot take it.
    virtual bool focusCommandBar() = 0;
    // The command bar's step 4 (the page of the power methods).
    virtual void showStepFour() = 0;
    // The highest outside temperature as the temperature page holds it.
    virtual QString outsideMaxTemperature() const = 0;
    // The enclosure page's mounting position (its list's index).
    virtual int mountingPosition() const = 0;
};
