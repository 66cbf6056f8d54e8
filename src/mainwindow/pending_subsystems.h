#pragma once
// Calls into work that is not built yet. Each function is the one place its caller reaches
// that work; its body stays empty until the work named beside it lands.
#include <QtGlobal>

// Thermal balance: the page checks and the preparation of the page entered (calculation
// run, docking of the results window, the report viewer or the data-logger workspace).
// Until it lands every move is accepted as it is.
void Validar_Pagina_y_Cambiar(int leftTab, int enteredTab);

// Thermal balance: PonerFotosyTexto, the photo and description of a page; for page 1 the
// enclosure page's range photo Pix2 becomes the page photo and Pix2 is hidden.
void PonerFotosyTexto(int page);


// Data-logger workspace: Frm_USB shown as a modal dialog (until it lands the user is told the
// analysis is not available yet), whether it is loaded, its unloading, and Frm_USB_Info with a
// picture of the bmp folder.
void showFrmUsbDialog();
bool isFrmUsbLoaded();
void unloadFrmUsb();
void showFrmUsbInfo(const QString &picture);
