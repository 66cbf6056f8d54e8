#include "mainwindow/pending_subsystems.h"

// Completed by the common layer's Leer_Idioma (texts and language).
// Completed by the ambient and climate inputs (weather map).
void Configurar_Scripts_Navegador() {}

// Completed by the page validation of the thermal balance.
void Validar_Pagina_y_Cambiar(int, int) {}

// Completed by the report viewer.
void selectDataloggerReportPage() {}

// Completed by the ambient and climate inputs (weather map).
void Colocar_Mapa_Continentes(float) {}

// Completed by the heater selection.
void resizeHeaterPanel() {}

// Completed by the results window.
void resizeResultsWindow(const QSize &) {}

// Completed by the data-logger workspace.
void MaximizarMinimizarGrafico(QWidget *) {}
void resizeDataloggerWorkspace(QWidget *) {}
