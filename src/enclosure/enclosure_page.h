#pragma once
// Page 2 of the wizard: the enclosure catalogue tree, reference or special size, colour,
// installation position, the basket of enclosures, the range photo and the drawing.
#include "enclosure/enclosure_choice.h"

#include <QFrame>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

enum class NewProjectStep;

class Drawing;
class DrawingView;
class PageFrame;
class PictureTile;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TreeList;

class EnclosurePage : public QFrame
{
    Q_OBJECT
public:
    // buildNow false leaves the page empty until build(), which the main window calls once its
    // window is on show (or when the page is first asked for).
    explicit EnclosurePage(QWidget *parent = nullptr, bool buildNow = true);
    void build();

    // The catalogue tree loaded anew (the project reset), with its colours and tips.
    void loadCatalogueTree();
    // Makes `Node` the chosen node and rebuilds the page for it (OldNode is not used).
    // A failing catalogue read is thrown; the previous range then stays shown.
    void dxTreeList2_OnChangeNode(QTreeWidgetItem *OldNode, QTreeWidgetItem *Node);
    // The default range for the installation type and area of the project-data page.
    void Seleccionar_Armario_Por_Defecto();
    // The tree and lists on the range of an enclosure of the basket, its reference chosen; an
    // enclosure without a reference stands on the special size. False when the catalogue or
    // the tree has no such range (the choice then stays as it was).
    bool standOnRangeOf(const QString &reference);
    bool EsArmarioHeavyDutySeleccionado() const;
    bool EsArmarioSinPintarSeleccionado() const;
    // The chosen node (any kind); null before the first choice.
    QTreeWidgetItem *Nodo_Armario_Seleccionado = nullptr;

    // The chosen range: its identifier and its enclosures (entry n of Lst_Referencia is row n).
    QString rangeId;
    QList<RangeEnclosure> Rs_Gama_Armarios;
    qint16 Alto_Elegido = 0;
    qint16 Ancho_Elegido = 0;
    qint16 Profundo_Elegido = 0;

    // Refills the dimension lists whose flag is clear.
    void RellenarDimensionesArmarios();
    // Makes reference n (1 = first) the chosen one and shows it.
    void Seleccionar_Referencia_Armario(qint16 n);
    // Chooses the first reference with the fixed dimensions.
    void RellenarListasAltoAnchoProfundo();
    // Shows a range photo of bmp/ in Pix2.
    void CargarFotoArmario(const QString &foto);

    // Handlers of the lists, the basket and the material, colour and position controls.
    void Lst_Alto1_Click();
    void Lst_Ancho1_Click();
    void Lst_Profundo1_Click();
    void Lst_Referencia_Click();
    void Pb_Anadir_Click();
    void Pb_Eliminar_Click();
    void lst_material_Click();
    void Lst_Material_Outdoor_Click();
    void PropertiesListColors_ItemSelected(int k, QTreeWidgetItem *entry);
    void Chk_Modo_Colocacion_Click(int Index);
    void prpMenu_ItemSelected(QTreeWidgetItem *entry);
    // The length unit of the project-data page: 0 millimetres, 1 inches.
    qint16 lengthUnitIndex() const;

    PageFrame *MyFrame_Armarios = nullptr;       // catalogue tree
    TreeList *dxTreeList2 = nullptr;
    QTreeWidget *prpMenu = nullptr;              // the positions as a list, entries "General0".."General6"
    PageFrame *MyFrame2 = nullptr;               // installation position
    std::array<PictureTile *, 7> C1Elastic_Modo_Colocacion{};
    std::array<QRadioButton *, 7> Chk_Modo_Colocacion{};
    std::array<QLabel *, 7> Lbl_Modo_Colocacion{};
    QComboBox *lst_modo_colocacion = nullptr;
    PageFrame *MyFrame_Armarios2 = nullptr;      // enclosure data

    PageFrame *MyFrame1 = nullptr;               // catalogue reference and dimensions
    QLabel *Label10 = nullptr;
    QComboBox *Lst_Referencia = nullptr;
    std::array<QLabel *, 10> Label11{};          // (7), (8), (9) here; (1), (2), (3) in MyFrame5
    QComboBox *Lst_Alto1 = nullptr;
    QComboBox *Lst_Ancho1 = nullptr;
    QComboBox *Lst_Profundo1 = nullptr;
    QComboBox *Lst_Alto1_Pulgadas = nullptr;
    QComboBox *Lst_Ancho1_Pulgadas = nullptr;
    QComboBox *Lst_Profundo1_Pulgadas = nullptr;
    std::array<QLabel *, 3> Label12{};           // (0) material here, (1) in MyFrame5, (2) colour
    QLabel *fld_material = nullptr;
    QLabel *Fld_Material_Outdoor = nullptr;
    // The chosen reference as the add command takes it (not shown: the lists show it).
    QLabel *fld_referencia = nullptr;
    QLabel *fld_dimensiones = nullptr;
    QLineEdit *fld_alto1 = nullptr;
    QLineEdit *fld_ancho1 = nullptr;
    QLineEdit *fld_profundo1 = nullptr;

    PageFrame *MyFrame5 = nullptr;               // special size, in the place of MyFrame1
    QLineEdit *fld_alto2 = nullptr;
    QLineEdit *fld_ancho2 = nullptr;
    QLineEdit *fld_profundo2 = nullptr;
    QLineEdit *Fld_Alto2_Pulgadas = nullptr;
    QLineEdit *Fld_Ancho2_Pulgadas = nullptr;
    QLineEdit *Fld_Profundo2_Pulgadas = nullptr;
    QComboBox *lst_material = nullptr;
    QComboBox *Lst_Material_Outdoor = nullptr;
    QLineEdit *fld_precio2 = nullptr;

    PageFrame *MyFrame1_b = nullptr;             // enclosure colour
    std::array<QTreeWidget *, 2> PropertiesListColors{};

    PageFrame *MyFrame3 = nullptr;               // basket
    QPushButton *Pb_Anadir = nullptr;
    QPushButton *Pb_Eliminar = nullptr;
    QTableWidget *fpSpread_Armarios = nullptr;

    PageFrame *MyFrame6 = nullptr;               // range photo
    QLabel *Pix2 = nullptr;
    PageFrame *MyFrame6b = nullptr;              // drawing of the enclosure set
    DrawingView *VDPro1 = nullptr;

    // Paints a drawing of the suite in the colour selected in the shown colour list (the
    // project's colour); with no shown selection it keeps its plain lines.
    void paintInShownColour(Drawing &drawing) const;

    // The page's share of the project: a step of the new-project reset (`part`: the colour
    // list of FirstColour), the basket grid shown from the project's set, and an opened file's
    // drawing and colour (the list of the file's material shown, a colour it lacks kept).
    void resetForNewProject(NewProjectStep step, int part);
    void showBasketOfProject();
    void drawEnclosuresOfProject();
    void showColourOfFile(int list, const QString &colourNotInList);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();
    // Runs a handler of a control's signal: a failure is shown in one box, never thrown on.
    void guarded(const QString &procedure, const std::function<void()> &handler);
    void showLengthUnitFields();
    void applyRangeChoice(const RangeChoice &choice);
    void dimensionListClick(EnclosureList clicked);
    void colourTreeNodes();
    void showMaterialControls();
    void inchListsFollow();
    void fillDimensionList(QComboBox *millimetres, QComboBox *inches, const QStringList &values);
    void selectListText(QComboBox *list, const QString &text);
    void leaveSizeField(QLineEdit *field);
    void setStatusText(const QString &text);
    void paintDrawingWithVisibleColours();
    bool isIndoor() const;
    bool isPublicArea() const;
    QLineEdit *twinOf(QLineEdit *field) const;

    bool m_choosingFromCode = false;
    bool m_positionFromList = false;             // prpMenu writes lst_modo_colocacion alone
    QString m_rangeMaterial;
    bool m_built = false;
};

// Public routines of the enclosure page of the main window. Without a main window they do
// nothing and answer False or the empty text.
// The default range for the installation type and area (Chk_TipoProyecto, Chk_AreaInstalacion).
void Seleccionar_Armario_Por_Defecto();
// The tree and lists on the range of the basket's last enclosure (a project just read); an
// empty basket leaves them as they are.
void showRangeOfLastEnclosure();
// True when the chosen catalogue node is one of the heavy-duty ranges.
bool EsArmarioHeavyDutySeleccionado();
// True when the first colour list has the unpainted finish selected; False when it cannot be read.
bool EsArmarioSinPintarSeleccionado();
// Makes the staging set Armarios_Nuevos the project's set; -1 also redraws the basket grid.
void ActualizarVariableGlobalArmarios(qint16 actualizar_cesta);
// The ARMARIOS_CORRECTION code of the chosen node; empty before any choice.
QString EncontrarNombreFamiliasArmarios();
