#include "mainwindow/pending_subsystems.h"

// Completed by the page validation of the thermal balance.
void Validar_Pagina_y_Cambiar(int, int) {}

// Completed by the thermal balance.
void PonerFotosyTexto(int) {}
// Completed by the report viewer.
void selectDataloggerReportPage() {}

// Completed by the stored analysis, the hand-over and the export of the data-logger results.
void ProyectoUSB_Abrir() {}
void ProyectoUSB_Guardar() {}
void ExportarResultadosTemp() {}
void TraspasarResultadosDiseno() {}

// Completed by the heater selection.
void resizeHeaterPanel() {}
