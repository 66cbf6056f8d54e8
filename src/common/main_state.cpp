/*
 * Defines the shared state with its starting values and compares the brand text exactly, case
 * included.
 */
#include "common/main_state.h"

qint16 Marca_Propia = 0;
QColor Color_Verde_1;
QColor Color_Verde_2;
QColor Color_Verde_3;
qint16 Cerrando_Aplicacion = 0;

qint16 brandFlag(const QString &text4001)
{
    return (text4001 == QLatin1String("MALVERTON") || text4001 == QLatin1String("MALVERTON ELECTRIC")) ? -1 : 0;
}

QString Validacion_Paginas;
