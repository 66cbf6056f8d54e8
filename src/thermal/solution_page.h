#pragma once
// Page 5 of the wizard: the solution families as tiles with their check boxes, and the options
// of each family.
#include <QColor>
#include <QFrame>
#include <array>

class PageFrame;
class PictureTile;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class SolutionPage : public QFrame
{
    Q_OBJECT
public:
    explicit SolutionPage(QWidget *parent = nullptr);

    // The colours of a chosen tile and of the others.
    static inline const QColor chosenTileColor{0, 149, 48};
    static inline const QColor tileColor{255, 255, 255};

    // A click on tile 1..5: that tile green, the others white, its family's box ticked.
    void C1Elastic_5_2_Click(int tile);
    // The tile of a family (1..5) and its check box.
    PictureTile *tile(int number) const;
    QCheckBox *familyCheck(int number) const;

    PageFrame *Shape1 = nullptr;                 // heading
    QLabel *Label15 = nullptr;
    PageFrame *MyFrame5_2 = nullptr;             // the four cooling and ventilation tiles
    PageFrame *MyFrame5_3 = nullptr;             // the heater tile
    std::array<QLabel *, 2> Lbl_Titulo{};
    PictureTile *C1Elastic_5_2_1 = nullptr;      // fans and fan boxes
    PictureTile *C1Elastic_5_2_2 = nullptr;      // air conditioners
    PictureTile *C1Elastic_5_2_3 = nullptr;      // air-to-air heat exchangers
    PictureTile *C1Elastic_5_2_4 = nullptr;      // air-to-water heat exchangers
    PictureTile *C1Elastic_5_2_5 = nullptr;      // heaters
    std::array<QLabel *, 5> Lbl_Productos{};
    QCheckBox *chk_ventilador = nullptr;
    QCheckBox *chk_climatizacion = nullptr;
    QCheckBox *chk_inter_aire = nullptr;
    QCheckBox *chk_inter_agua = nullptr;
    QCheckBox *chk_calefactoras = nullptr;

    // Fan options.
    PageFrame *SSFrame_Ventiladores = nullptr;
    PageFrame *SSFrame3 = nullptr;
    std::array<QRadioButton *, 4> chk_ventilador2{};
    PageFrame *SSFrame4 = nullptr;
    std::array<QRadioButton *, 2> Chk_Color{};
    PageFrame *SSFrame6 = nullptr;
    std::array<QRadioButton *, 2> Chk_IP{};
    QLabel *Label16 = nullptr;
    QComboBox *Lst_TipoCapoIP55 = nullptr;
    PageFrame *SSFrame7 = nullptr;
    QComboBox *Lst_CoeficienteSeguridad = nullptr;
    QPushButton *Pb_CoeficienteSeguridad = nullptr;
    PageFrame *SSFrame8 = nullptr;
    std::array<QPushButton *, 2> Pb_SistemaControl{};

    // Air-conditioner options.
    PageFrame *SSFrame_Climatizadores = nullptr;
    PageFrame *SSFrame_Climatizadores01 = nullptr;
    std::array<QRadioButton *, 3> Chk_ClimatizadorTipo{};
    PageFrame *SSFrame_Climatizadores02 = nullptr;
    std::array<QRadioButton *, 2> Chk_Material_Intercambiador2{};
    PageFrame *SSFrame_Climatizadores03 = nullptr;
    std::array<QRadioButton *, 2> Chk_Certificacion2{};
    QLabel *Lbl_Unidad = nullptr;
    QComboBox *Lst_Unidad = nullptr;
    PageFrame *SSFrame9 = nullptr;

    // Air-to-water heat-exchanger options.
    PageFrame *SSFrame_Intercambiadores_Aire_Agua = nullptr;
    PageFrame *SSFrame_Intercambiadores_Aire_Agua01 = nullptr;
    std::array<QRadioButton *, 2> Chk_Material_Intercambiador{};
    PageFrame *SSFrame_Intercambiadores_Aire_Agua02 = nullptr;
    std::array<QRadioButton *, 2> Chk_Certificacion{};
    PageFrame *SSFrame_Intercambiadores_Aire_Agua03 = nullptr;
    QLineEdit *Fld_Temperatura_Agua = nullptr;
    PageFrame *SSFrame_Intercambiadores_Aire_Agua04 = nullptr;
    std::array<QRadioButton *, 12> Chk_Caudal{};

    // Heater kinds.
    PageFrame *SSFrame_Resistencias = nullptr;
    std::array<QRadioButton *, 4> Chk_Resistencia{};

    // Where the heater and fan-box panels are docked.
    QFrame *Picture_Resistencias_Calefactoras = nullptr;
    QFrame *Picture_Fanbox = nullptr;
};
