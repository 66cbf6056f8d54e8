#pragma once
// Whether the project's enclosure set takes a fan box, and the state of the fan-box panel.
#include "project/armario.h"

#include <QtGlobal>
#include <span>

// The fan-box architecture chosen in the fan-box panel: 0 none, 1 to 3.
extern qint16 Arquitectura_Fanbox;
// -1 while the fan-box panel is loaded into the solution page.
extern qint16 Pagina_Fanbox_Visible;

// True when the set takes a fan box: an outdoor installation whose first enclosure has a
// fan-box range (indoor is Chk_TipoProyecto(0)).
bool Armario_Admite_Fanbox(qint16 count, std::span<const Armario> set, bool indoor);
