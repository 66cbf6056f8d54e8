/*
 * Defines the one shared flag, which starts out as automatic.
 */
#include "results/fixed_unit_count.h"

qint16 Numero_Climatizadores_Fijado = 0;
