#include "mainwindow/pending_subsystems.h"

// Completed by the common layer's Leer_Idioma (texts and language).
// Completed by the ambient and climate inputs (weather map).
void Configurar_Scripts_Navegador() {}

// Completed by the page validation of the thermal balance.
void Validar_Pagina_y_Cambiar(int, int) {}

// Completed by the thermal balance.
void PonerFotosyTexto(int) {}
// Completed by the report viewer.
void selectDataloggerReportPage() {}
