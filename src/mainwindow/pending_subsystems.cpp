#include "mainwindow/pending_subsystems.h"

#include "common/prompts.h"
#include "common/texts.h"

#include <QString>

// Completed by the report viewer.
void selectDataloggerReportPage() {}

// Completed by the data-logger workspace.
void showFrmUsbDialog()
{
    Prompts::instance().message(Cargar_Texto(16002), QString(), Prompts::Icon::Information);
}

bool isFrmUsbLoaded()
{
    return false;
}

void unloadFrmUsb() {}

void showFrmUsbInfo(const QString &) {}

// Completed by the air-conditioner and heat-exchanger selection.
qint16 Calculo_Intercambiadores_Aire_Aire(FamilyArguments &) { return 0; }
qint16 Calculo_Intercambiadores_Aire_Agua(FamilyArguments &) { return 0; }
qint16 Calculo_Climatizadores(FamilyArguments &) { return 0; }
// Completed by the fan and fan-box selection.
qint16 Calculo_Ventiladores(FamilyArguments &) { return 0; }
qint16 Calculo_Ventiladores_FANBOX_Informe(FamilyArguments &) { return 0; }
// Completed by the heater selection.
qint16 Calculo_Resistencias_Calefactoras(FamilyArguments &) { return 0; }

// Completed by the heater and control-device selection.
void openControlDeviceChooser() {}

// Completed by the heater selection.
void resizeHeaterPanel() {}

// Completed by the data-logger workspace.
void MaximizarMinimizarGrafico(QWidget *) {}
void resizeDataloggerWorkspace(QWidget *) {}
