/*
 * Defines the flag for the loaded heater panel, which starts at 0, not loaded.
 */
#include "selection/heating/heater_panel_state.h"

qint16 Pagina_Calefactoras_Visible = 0;
