#include "mainwindow/pending_subsystems.h"


#include <QString>

// Completed by the common layer's Leer_Idioma (texts and language).
// Completed by the ambient and climate inputs (weather map).
void Configurar_Scripts_Navegador() {}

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

// Completed by the world map of the temperature page.
void Colocar_Mapa_Continentes(int) {}

// Completed by the stored analysis, the hand-over and the export of the data-logger results.
void ProyectoUSB_Abrir() {}
void ProyectoUSB_Guardar() {}
void ExportarResultadosTemp() {}
void TraspasarResultadosDiseno() {}
