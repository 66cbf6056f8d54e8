#include "project/project_state.h"

qint32 Tipo_Proyecto = 0;
QString Fichero_Proyecto;
