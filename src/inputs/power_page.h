#pragma once
// Page 4 of the wizard: the three methods of giving the dissipated power (known power, the
// equipment list, measured temperatures).
#include <QFrame>
#include <array>

enum class NewProjectStep;

class PageFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolBar;
class QTreeWidgetItem;
class PowerPageHost;
class TreeList;

class PowerPage : public QFrame
{
    Q_OBJECT
public:
    // buildNow false leaves the page empty until build(), which the main window calls once its
    // window is on show (or when the page is first asked for).
    explicit PowerPage(QWidget *parent = nullptr, bool buildNow = true);
    void build();
    // The window the page sits in; set once, right after construction.
    void setHost(PowerPageHost *host) { m_host = host; }

    // The method: the option selected shows its panel and hides the other two.
    void chk_Click(QRadioButton *option);
    void fld_pd_conocida_GotFocus();
    void fld_pd_conocida_LostFocus();
    void Fld_simultaneidad_LostFocus();
    void Fld_ti_LostFocus();
    void Fld_te_LostFocus();
    // The equipment tree's events and the grid's double click.
    void dxTreeList4_1_OnChangeNode(QTreeWidgetItem *node);
    void equipmentEdited(QTreeWidgetItem *node, const QString &field);
    void fpSpread_MaterialDisipaPotencia_DblClick(int row);
    // The picture of the data-logger set-up in its window.
    void Image_Armario_DblClick();
    // The stabilised inside and outside temperatures with their labels (the data-logger
    // hand-over hides them; the power field and the import button stay).
    void showStabilisedTemperatures(bool shown);
    // The page's share of a step of the new-project reset.
    void resetForNewProject(NewProjectStep step);
    // An opened file: the equipment tree from the project's equipment list, the grid from
    // the tree. Before a save, an unknown power keeps the tree in the equipment list.
    void showEquipmentTreeOfProject();
    void showEquipmentGridOfProject();
    void storeEquipmentOfProject();

    // The column of the equipment tree that last had the focus (empty before any).
    QString Columna_Actual_Potencia;

    PageFrame *MyFrame4_1 = nullptr;             // the method
    QRadioButton *chk_conocida = nullptr;
    QRadioButton *chk_desconocida = nullptr;
    QRadioButton *chk_desconocida2 = nullptr;
    QLabel *Lbl_PotenciaDesconocida = nullptr;

    PageFrame *MyFrame4_2 = nullptr;             // known power
    QLabel *Label7 = nullptr;
    QLineEdit *fld_pd_conocida = nullptr;

    PageFrame *MyFrame4_3 = nullptr;             // the equipment list
    TreeList *dxTreeList4_1 = nullptr;
    QTableWidget *fpSpread_MaterialDisipaPotencia = nullptr;
    PageFrame *MyFrame4_3_1 = nullptr;
    QLabel *Label14 = nullptr;
    QLineEdit *fld_pd_desconocida = nullptr;
    QLabel *Pix4 = nullptr;
    QLabel *Lbl_simultaneidad = nullptr;
    QLineEdit *Fld_simultaneidad = nullptr;

    PageFrame *MyFrame4_4 = nullptr;             // measured temperatures
    PageFrame *MyFrame4_4_1 = nullptr;
    std::array<QLabel *, 3> Lbl_Pot_Temp{};
    QLineEdit *Fld_ti = nullptr;
    QLineEdit *Fld_te = nullptr;
    QPushButton *pb_desconocida2 = nullptr;
    QLabel *Label8 = nullptr;
    QLineEdit *fld_pd_desconocida2 = nullptr;
    QLabel *Lbl_Armario = nullptr;
    std::array<QPushButton *, 2> Pb_USB{};       // (1) here
    QLabel *Image_Armario = nullptr;             // the data-logger set-up
    QToolBar *ActiveBar22 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachBehaviour();
    void measuredTemperatureLeft(QLineEdit *field);
    PowerPageHost *m_host = nullptr;
    bool m_built = false;
};
