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

FitCounts pendingAirConditionerFit(const QString &, qint16, std::span<Armario>) { return FitCounts(); }
void pendingAirConditionerAlternatives(const AlternativesRequest &) {}
void pendingSetValidacionPaginas() {}
qint16 pendingNumeroClimatizadoresFijado() { return 0; }
qint32 &pendingNumeroClimatizadoresUsuario()
{
    static qint32 usuario = -1;
    return usuario;
}
