#pragma once
// Calls into work that is not built yet. Each function is the one place its caller reaches
// that work; its body stays empty until the work named beside it lands.
#include "selection/cooling/air_conditioner_host.h"
#include "thermal/calculation_run.h"

#include <QSize>
#include <QtGlobal>

class QWidget;

// Heater selection: Frm_ResistenciasCalefactoras.Form_Resize, the heater panel (created
// first when absent) laid out in its docking place.
void resizeHeaterPanel();



// The family selections of the calculation run. Until each lands it writes nothing, sets no
// present flag and returns 0.
qint16 Calculo_Intercambiadores_Aire_Aire(FamilyArguments &args);
qint16 Calculo_Intercambiadores_Aire_Agua(FamilyArguments &args);
qint16 Calculo_Ventiladores_FANBOX_Informe(FamilyArguments &args);
qint16 Calculo_Resistencias_Calefactoras(FamilyArguments &args);
// Mounting fit of the heater selection (CalculosSiEntraPorMedidas's total); 0 until it lands.
struct Datos_Equipo;
qint16 heaterUnitsThatFit(const Datos_Equipo &unit);

// Heater selection: the control-device chooser Frm_DipositivoControl, modal.
void openControlDeviceChooser();

// Air-conditioner selection's neighbours, until they land.
// Mounting fit: CalculosSiEntraPorMedidas for one air conditioner. Until it lands nothing is
// counted as fitting (all six counts 0).
FitCounts pendingAirConditionerFit(const QString &mounting, qint16 numero, std::span<Armario> armarios);
// Alternatives panel: CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados. Empty until it lands.
void pendingAirConditionerAlternatives(const AlternativesRequest &request);
// Numero_Climatizadores_Usuario of the results window: -1 (none) until it lands.
qint32 &pendingNumeroClimatizadoresUsuario();

struct FanCompletion;
// Results window pages (tabs, fit panel, alternatives, recalculation row): for a fan
// solution, Pb_Boton2_Click(2), SSFrame_Medidas, SSFrame_Soluciones and
// Pb_NumeroClimatizadores hidden, Pb_CalculoVoltaje(0)..(4) shown with the completion's tips
// (through mclsToolTip) and Label1 shown with its caption.
void showFanRecalculationRow(const FanCompletion &completion);
