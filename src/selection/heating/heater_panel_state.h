#pragma once
#include <QtGlobal>

// -1 while the heater panel is loaded into the solution page.
extern qint16 Pagina_Calefactoras_Visible;
