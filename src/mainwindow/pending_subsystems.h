#pragma once
#include <QSize>

class QWidget;
// Calls into work that is not built yet. Each function is the one place its caller reaches
// that work; its body stays empty until the work named beside it lands.


// Ambient inputs: the embedded map browser's set-up at start-up.
void Configurar_Scripts_Navegador();

// Thermal balance: the page checks and the preparation of the page entered (calculation
// run, docking of the results window, the report viewer or the data-logger workspace).
// Until it lands every move is accepted as it is.
void Validar_Pagina_y_Cambiar(int leftTab, int enteredTab);

// Ambient inputs: Colocar_Mapa_Continentes, the world map laid out for a width (twips).
void Colocar_Mapa_Continentes(float width);

// Heater selection: Frm_ResistenciasCalefactoras.Form_Resize, the heater panel (created
// first when absent) laid out in its docking place.
void resizeHeaterPanel();

// Results window: frm_resultados (created first when absent) given its size in pixels.
void resizeResultsWindow(const QSize &size);

// Data-logger workspace: MaximizarMinimizarGrafico (the chart back to its normal place) and
// Frm_USB.Form_Resize, on the open workspace window.
void MaximizarMinimizarGrafico(QWidget *workspace);
void resizeDataloggerWorkspace(QWidget *workspace);

// Report viewer: shows its data-logger page (its tab 7).
void selectDataloggerReportPage();
