#include "mainwindow/pending_subsystems.h"

// Completed by the input pages' leave checks.
void checkOutsideValues(TemperaturePage *) {}

// Completed by the page validation of the thermal balance.
void Validar_Pagina_y_Cambiar(int, int) {}

// Completed by the report viewer.
void selectDataloggerReportPage() {}
