#pragma once
// The hand-over's target on the main window: its temperature and power pages.
#include "datalogger/report/hand_over.h"

class PowerPage;
class TemperaturePage;

class DesignPagesHandOver : public HandOverTarget
{
public:
    DesignPagesHandOver(TemperaturePage *temperatures, PowerPage *power);

    bool showsCelsius() const override;
    void setText(Field field, const QString &text) override;
    // The power field runs the design's power check (range and message of the known power).
    void leave(Field field) override;
    void hideStabilisedTemperatures() override;

private:
    TemperaturePage *m_temperatures;
    PowerPage *m_power;
};
