#pragma once
// Calls into work that is not built yet. Each function is the one place its caller reaches
// that work; its body stays empty until the work named beside it lands.
#include <QSize>
#include <QtGlobal>

class QWidget;

// Thermal balance: the page checks and the preparation of the page entered (calculation
// run, docking of the results window, the report viewer or the data-logger workspace).
// Until it lands every move is accepted as it is.
void Validar_Pagina_y_Cambiar(int leftTab, int enteredTab);

// Heater selection: Frm_ResistenciasCalefactoras.Form_Resize, the heater panel (created
// first when absent) laid out in its docking place.
void resizeHeaterPanel();

// Thermal balance: PonerFotosyTexto, the photo and description of a page; for page 1 the
// enclosure page's range photo Pix2 becomes the page photo and Pix2 is hidden.
void PonerFotosyTexto(int page);

// Report viewer: shows its data-logger page (its tab 7).
void selectDataloggerReportPage();

// Data-logger report page, stored analysis, hand-over and export: the stored limits put into
// the workspace at load, the analysis stored after Analyse, the results written to the temp
// folder, and the accept button's hand-over to the design inputs.
void ProyectoUSB_Abrir();
void ProyectoUSB_Guardar();
void ExportarResultadosTemp();
void TraspasarResultadosDiseno();
