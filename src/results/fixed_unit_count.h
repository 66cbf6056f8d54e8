#pragma once
#include <QtGlobal>

// -1 while the air-conditioner selection starts from the unit count the user fixed in the
// results window; 0 automatic.
extern qint16 Numero_Climatizadores_Fijado;
