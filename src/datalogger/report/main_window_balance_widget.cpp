/*
 * Forwards the report's two balance calls to the main window's calculations, and does nothing when
 * no main window exists.
 */
#include "datalogger/report/main_window_balance_widget.h"

#include "mainwindow/main_window.h"
#include "thermal/thermal_balance_window.h"

void MainWindowBalance::calculoSuperficie()
{
    if (Frm_Principal_NewDesign *window = Frm_Principal_NewDesign::instance())
        window->Calculo_Superficie();
}

void MainWindowBalance::calculosIniciales()
{
    if (Frm_Principal_NewDesign::instance())
        runCalculosIniciales();
}
