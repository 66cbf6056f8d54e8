#pragma once
// The fan selection run from the main window: its inputs read from the window's controls,
// the results window and report page 3 written.
#include "selection/ventilation/fan_report.h"

struct FamilyArguments;
class QWidget;
class frm_resultados;

// The fan options, the supply and the airflow fields, found by their names below `main`.
FanSelectionInputs fanSelectionInputs(const QWidget *main);

// Calculo_Ventiladores on the main window's inputs, writing the results window of the run
// and fpSpread7; the completion goes to the results window's recalculation row.
qint16 runFanSelection(const QWidget *main);

// The recalculation row of the results window after a fan solution: page 2, the measurements
// and solutions frames and the unit-count button hidden, the five voltage buttons shown with
// the completion's tips and Label1 with its caption.
void showFanRecalculationRow(frm_resultados &results, const FanCompletion &completion);

// The fan branch of the calculation run, on the window of the selection fields host; it reads
// none of the run's arguments.
qint16 Calculo_Ventiladores(FamilyArguments &args);
