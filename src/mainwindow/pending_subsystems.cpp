#include "mainwindow/pending_subsystems.h"

#include "common/prompts.h"
#include "common/texts.h"

#include <QString>

// Completed by the page validation of the thermal balance.
void Validar_Pagina_y_Cambiar(int, int) {}

// Completed by the thermal balance.
void PonerFotosyTexto(int) {}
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

// Completed by the heater selection.
void resizeHeaterPanel() {}

// Completed by the data-logger workspace.
void MaximizarMinimizarGrafico(QWidget *) {}
void resizeDataloggerWorkspace(QWidget *) {}
