/*
 * Holds the staging set, its count and the list-update flag, and tests range identifiers.
 */
#include "enclosure/enclosure_state.h"

std::array<Armario, MaxArmariosNuevos> Armarios_Nuevos{};
qint16 Numero_Armarios_Nuevos = 0;
qint16 Actualizando_Listas = 0;

bool isHeavyDutyRange(const QString &idEnclosure)
{
    // Whole texts are compared, so "2002" gives false.
    return idEnclosure == QLatin1String("2000") || idEnclosure == QLatin1String("2001")
        || idEnclosure == QLatin1String("2004") || idEnclosure == QLatin1String("2005");
}
