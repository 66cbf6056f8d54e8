/*
 * Holds the fan-box panel's shared state and answers, through EsCasoArmarioOutdoor2, whether an
 * enclosure set takes a fan box.
 */
#include "selection/ventilation/fan_box.h"

#include "common/catalogue.h"
#include "project/family_tiles.h"

qint16 Arquitectura_Fanbox = 0;
qint16 Pagina_Fanbox_Visible = 0;

bool Armario_Admite_Fanbox(qint16 count, std::span<const Armario> set, bool indoor)
{
    return EsCasoArmarioOutdoor2(count, set, indoor, Ruta_Base_Datos()) != 0;
}
