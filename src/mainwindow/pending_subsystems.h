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

// Data-logger workspace: MaximizarMinimizarGrafico (the chart back to its normal place) and
// Frm_USB.Form_Resize, on the open workspace window.
void MaximizarMinimizarGrafico(QWidget *workspace);
void resizeDataloggerWorkspace(QWidget *workspace);

// Thermal balance: PonerFotosyTexto, the photo and description of a page; for page 1 the
// enclosure page's range photo Pix2 becomes the page photo and Pix2 is hidden.
void PonerFotosyTexto(int page);

// Report viewer: shows its data-logger page (its tab 7).
void selectDataloggerReportPage();

// Data-logger workspace: Frm_USB shown as a modal dialog (until it lands the user is told the
// analysis is not available yet), whether it is loaded, its unloading, and Frm_USB_Info with a
// picture of the bmp folder.
void showFrmUsbDialog();
bool isFrmUsbLoaded();
void unloadFrmUsb();
void showFrmUsbInfo(const QString &picture);
