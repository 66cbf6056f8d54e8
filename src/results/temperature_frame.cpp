/*
 * Writes the caption before showing the frame, and does nothing while no results panels are
 * registered.
 */
#include "results/temperature_frame.h"

#include "results/results_panels.h"

void showTemperatureInResultsWindow(const QString &caption)
{
    ResultsPanels *panels = resultsPanels();
    if (!panels)
        return;
    panels->setCaption(QStringLiteral("Fld_Temperatura"), caption);
    panels->setShown(QStringLiteral("Fld_Temperatura"), true);
}
