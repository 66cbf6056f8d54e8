#include "power/equipment_list.h"

std::array<Equipo_Potencia, MaxEquipos + 1> Lista_Equipos;
qint16 Numero_Equipos = 1;
