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

// Completed by the dissipated-power estimation.
void dxtreelist1_OnEditing(QTreeWidgetItem *, qint16 &allow, TreeList *, const QString &)
{
    allow = 0;
}

void dxtreelist1_OnCustomDrawCell(QTreeWidgetItem *, const QString &, QFont &, QColor &, QColor &, TreeList *) {}

double dxTreelistPotencia_Recalcular_PD(TreeList *, QTreeWidgetItem *)
{
    return 0;
}

void dxTreelistPotencia_Recalcular_Total(QTreeWidgetItem *, TreeList *, const QString &, double &) {}

QTreeWidgetItem *Treelist_BuscarNodo_Tabla(TreeList *, QTreeWidgetItem *, const QString &, const QString &)
{
    return nullptr;
}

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

qint16 Armario_Admite_Fanbox(qint16, std::span<const Armario>)
{
    return 0;
}

qint16 Numero_Climatizadores_Fijado = 0;

void startCalculationRun()
{
}
