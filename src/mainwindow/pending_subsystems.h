#pragma once
// Calls into work that is not built yet. Each function is the one place its caller reaches
// that work; its body stays empty until the work named beside it lands.
#include "thermal/calculation_run.h"

#include <QSize>
#include <QString>
#include <QtGlobal>

class QWidget;

// Heater selection: Frm_ResistenciasCalefactoras.Form_Resize, the heater panel (created
// first when absent) laid out in its docking place.
void resizeHeaterPanel();


// The family selections of the calculation run. Until each lands it writes nothing, sets no
// present flag and returns 0.
qint16 Calculo_Intercambiadores_Aire_Agua(FamilyArguments &args);
qint16 Calculo_Ventiladores_FANBOX_Informe(FamilyArguments &args);
// Mounting fit of the heater selection (CalculosSiEntraPorMedidas's total); 0 until it lands.
struct Datos_Equipo;
qint16 heaterUnitsThatFit(const Datos_Equipo &unit);

// Heater selection: the control-device chooser Frm_DipositivoControl, modal.
void openControlDeviceChooser();

