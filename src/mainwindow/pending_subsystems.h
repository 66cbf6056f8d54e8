#pragma once
// Calls into work that is not built yet. Each function is the one place its caller reaches
// that work; its body stays empty until the work named beside it lands.
#include "thermal/calculation_run.h"

#include <QSize>
#include <QtGlobal>

class QWidget;

// Heater selection: Frm_ResistenciasCalefactoras.Form_Resize, the heater panel (created
// first when absent) laid out in its docking place.
void resizeHeaterPanel();

// Data-logger workspace: MaximizarMinimizarGrafico (the chart back to its normal place) and
// Frm_USB.Form_Resize, on the open workspace window.
void MaximizarMinimizarGrafico(QWidget *workspace);
void resizeDataloggerWorkspace(QWidget *workspace);

// Report viewer: shows its data-logger page (its tab 7).
void selectDataloggerReportPage();

// Data-logger workspace: Frm_USB shown as a modal dialog (until it lands the user is told the
// analysis is not available yet), whether it is loaded, its unloading, and Frm_USB_Info with a
// picture of the bmp folder.
void showFrmUsbDialog();
bool isFrmUsbLoaded();
void unloadFrmUsb();
void showFrmUsbInfo(const QString &picture);

// The family selections of the calculation run. Until each lands it writes nothing, sets no
// present flag and returns 0.
qint16 Calculo_Intercambiadores_Aire_Aire(FamilyArguments &args);
qint16 Calculo_Intercambiadores_Aire_Agua(FamilyArguments &args);
qint16 Calculo_Climatizadores(FamilyArguments &args);
qint16 Calculo_Ventiladores(FamilyArguments &args);
qint16 Calculo_Ventiladores_FANBOX_Informe(FamilyArguments &args);
qint16 Calculo_Resistencias_Calefactoras(FamilyArguments &args);
// Mounting fit of the heater selection (CalculosSiEntraPorMedidas's total); 0 until it lands.
struct Datos_Equipo;
qint16 heaterUnitsThatFit(const Datos_Equipo &unit);

// Heater selection: the control-device chooser Frm_DipositivoControl, modal.
void openControlDeviceChooser();
