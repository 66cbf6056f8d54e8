#pragma once
// Calls into work that is not built yet. Each function is the one place its caller reaches
// that work; its body stays empty until the work named beside it lands.
#include <QtGlobal>


// Ambient inputs: the embedded map browser's set-up at start-up.
void Configurar_Scripts_Navegador();

// Thermal balance: the page checks and the preparation of the page entered (calculation
// run, docking of the results window, the report viewer or the data-logger workspace).
// Until it lands every move is accepted as it is.
void Validar_Pagina_y_Cambiar(int leftTab, int enteredTab);

// Thermal balance: PonerFotosyTexto, the photo and description of a page; for page 1 the
// enclosure page's range photo Pix2 becomes the page photo and Pix2 is hidden.
void PonerFotosyTexto(int page);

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

// Data-logger report page, stored analysis, hand-over and export: the stored limits put into
// the workspace at load, the analysis stored after Analyse, the results written to the temp
// folder, and the accept button's hand-over to the design inputs.
void ProyectoUSB_Abrir();
void ProyectoUSB_Guardar();
void ExportarResultadosTemp();
void TraspasarResultadosDiseno();
