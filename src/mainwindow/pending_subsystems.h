#pragma once
// Calls into work that is not built yet. Each function is the one place its caller reaches
// that work; its body stays empty until the work named beside it lands.
#include "thermal/calculation_run.h"

#include <QtGlobal>

// Ambient inputs: the embedded map browser's set-up at start-up.
void Configurar_Scripts_Navegador();

// Report viewer: shows its data-logger page (its tab 7).
void selectDataloggerReportPage();

class QColor;
class QFont;
class QString;
class QTreeWidgetItem;
class TreeList;

// Dissipated-power estimation: the equipment tree's editing permission (nothing may be
// edited until it lands), its cell painting, its totals and the search of a node.
void dxtreelist1_OnEditing(QTreeWidgetItem *node, qint16 &allow, TreeList *tree, const QString &column);
void dxtreelist1_OnCustomDrawCell(QTreeWidgetItem *node, const QString &column, QFont &font, QColor &background,
                                  QColor &fontColor, TreeList *tree);
double dxTreelistPotencia_Recalcular_PD(TreeList *tree, QTreeWidgetItem *start);
void dxTreelistPotencia_Recalcular_Total(QTreeWidgetItem *node, TreeList *tree, const QString &column, double &total);
QTreeWidgetItem *Treelist_BuscarNodo_Tabla(TreeList *tree, QTreeWidgetItem *node, const QString &text,
                                           const QString &key);

// World map of the temperature page: lays the continent map out in the given width (twips).
void Colocar_Mapa_Continentes(int width);

// Data-logger workspace: Frm_USB shown as a modal dialog (until it lands the user is told the
// analysis is not available yet), whether it is loaded, its unloading, and Frm_USB_Info with a
// picture of the bmp folder.
void showFrmUsbDialog();
bool isFrmUsbLoaded();
void unloadFrmUsb();
void showFrmUsbInfo(const QString &picture);

// The family selections of the calculation run. Until each lands it writes nothing, sets no
// present flag and returns 0.
qint16 Calculo_Intercambiadores_Aire_Aire(FamilyArguments &args);
qint16 Calculo_Intercambiadores_Aire_Agua(FamilyArguments &args);
qint16 Calculo_Climatizadores(FamilyArguments &args);
qint16 Calculo_Ventiladores(FamilyArguments &args);
qint16 Calculo_Ventiladores_FANBOX_Informe(FamilyArguments &args);
qint16 Calculo_Resistencias_Calefactoras(FamilyArguments &args);

// Dissipated-power estimation: the equipment list stored again from the tree (no start node:
// the whole tree) and report page 2 rewritten from firstRow.
void dxTreelistPotencia_Guardar_Datos(TreeList *tree, int firstRow, bool write);

// Heater selection: the control-device chooser Frm_DipositivoControl, modal.
void openControlDeviceChooser();
