#pragma once
// Page 5 of the wizard: the solution families as tiles with their check boxes, and the options
// of each family.
#include "thermal/solution_options.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <array>
#include <functional>

enum class NewProjectStep;

class Failure;
class Frm_ResistenciasCalefactoras;
class Frm_Ventiladores_Fanbox;
class QToolButton;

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
    // buildNow false leaves the page empty until build(), which the main window calls once its
    // window is on show (or when the page is first asked for).
    explicit SolutionPage(QWidget *parent = nullptr, bool buildNow = true);
    void build();
    // The page's share of a step of the new-project reset (`part`: the family of FamilyOff).
    void resetForNewProject(NewProjectStep step, int part);

    // The colours of a chosen tile and of the others.
    static inline const QColor chosenTileColor{0, 149, 48};
    static inline const QColor tileColor{255, 255, 255};

    // A click on tile 1..5: that tile green, the others white, its family's box ticked.
    void C1Elastic_5_2_Click(int tile);
    // The click behaviour of family box 1..5, run by every change of its tick.
    void familyCheckClick(int family);
    // The option handlers.
    void Chk_ClimatizadorTipo_Click(int index);
    void Chk_Material_Intercambiador2_Click(int index);
    void Chk_IP_Click(int index);
    void Image_Color_Click(int index);
    void Pb_SistemaControl_Click(int index);
    void Fld_Temperatura_Agua_LostFocus();

    // The air-conditioner options as the controls hold them, and back.
    AirConditionerOptions airConditionerOptions() const;
    void setAirConditionerOptions(const AirConditionerOptions &options);

    // What the ticks need of the rest of the window; each may stay empty.
    struct Hooks
    {
        std::function<QString()> voltageText;          // fld_tension
        std::function<bool()> admitsFanBox;            // Armario_Admite_Fanbox of the project
        std::function<void()> thermalBalance;          // CalculosIniciales, written
        std::function<void()> wallExchange;            // Calculo_Potencia_Autoconveccion, not written
        std::function<void()> plainFanTemplate;        // the fan sheet of the reports, plain-fan form
        std::function<bool()> fahrenheit;              // Lst_Tipo_Temperatura not on entry 0
        std::function<void()> controlDeviceChooser;    // Frm_DipositivoControl, modal
        std::function<void(Frm_ResistenciasCalefactoras &)> heaterPageLoad; // its Form_Load on the inputs
    };
    Hooks hooks;

    // The panels loaded into Picture_Fanbox by the fan and heater ticks.
    QPointer<Frm_Ventiladores_Fanbox> fanBoxPanel;
    QPointer<Frm_ResistenciasCalefactoras> heaterPanel;
    // The heater panel, loaded into Picture_Fanbox (and its Form_Load run) when absent.
    Frm_ResistenciasCalefactoras *loadHeaterPanel();
    // Message line 2 or 3 (under the tiles): the text in the largest of 11 down to 8 pixels
    // at which it fits the line's room.
    void setMessageLine(int line, const QString &text);
    // The tile of a family (1..5) and its check box.
    PictureTile *tile(int number) const;
    QCheckBox *familyCheck(int number) const;

    PageFrame *Shape1 = nullptr;                 // heading
    QLabel *Label15 = nullptr;
    PageFrame *MyFrame5_2 = nullptr;             // the four cooling and ventilation tiles
    PageFrame *MyFrame5_3 = nullptr;             // the heater tile
    QLabel *Picture1 = nullptr;                  // the self-convection warning
    std::array<QLabel *, 4> Lbl_Titulo{};        // 0, 1 titles; 2, 3 their message lines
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
    std::array<QToolButton *, 2> Image_Color{};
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
    QRadioButton *chk_100 = nullptr;             // hidden members of the flow group
    QRadioButton *chk_200 = nullptr;
    QRadioButton *chk_300 = nullptr;

    // Heater kinds.
    PageFrame *SSFrame_Resistencias = nullptr;
    std::array<QRadioButton *, 4> Chk_Resistencia{};

    // Where the heater and fan-box panels are docked.
    QFrame *Picture_Resistencias_Calefactoras = nullptr;
    QFrame *Picture_Fanbox = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void untickFamily(int family);
    void tickFamily(int family);
    void hideOthersAndUntick(int family);
    void fanBoxDecision();
    // Runs a handler, reporting a failure under its name instead of passing it on.
    void trapped(const char *handler, const std::function<void()> &action);
    bool m_built = false;
};
