/*
 * Storage for the range shared by page and run; the starting type 0 is also a real type.
 */
#include "selection/heating/heater_state.h"

qint16 Tipo_Calefactora = 0;
bool Ninguna_Gama_Valida = false;
