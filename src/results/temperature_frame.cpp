#include "results/temperature_frame.h"

void showTemperatureInResultsWindow(const QString &caption)
{
    // The results window work fills this in: its frame Fld_Temperatura takes the caption
    // and is shown. Until that window exists there is nothing to show it in.
    Q_UNUSED(caption);
}
