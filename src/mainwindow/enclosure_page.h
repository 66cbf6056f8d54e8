#pragma once
// Page 2 of the wizard: the enclosure catalogue tree, reference or special size, colour,
// installation position, the basket of enclosures, the range photo and the drawing.
#include <QFrame>
#include <array>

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
class TreeList;

class EnclosurePage : public QFrame
{
    Q_OBJECT
public:
    explicit EnclosurePage(QWidget *parent = nullptr);

    PageFrame *MyFrame_Armarios = nullptr;       // catalogue tree
    TreeList *dxTreeList2 = nullptr;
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
};
