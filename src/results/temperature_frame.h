#pragma once
// The results window's frame Fld_Temperatura: the inside temperature without a thermal
// solution, shown by the cooling and ventilation selections.
#include <QString>

// Sets the frame's caption and makes it visible.
void showTemperatureInResultsWindow(const QString &caption);
