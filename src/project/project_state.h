#pragma once
// The project's kind and file: shared by the whole program for the run.
#include <QString>
#include <QtGlobal>

// 1 design project; 2 to 5 the data-logger tests (power dissipation, electronic components,
// thermal solution, humidity and condensation).
extern qint32 Tipo_Proyecto;
// Full path of the project file; empty while the project has never been saved.
extern QString Fichero_Proyecto;
