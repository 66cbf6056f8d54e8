#pragma once
// Page 4 of the wizard: the three methods of giving the dissipated power (known power, the
// equipment list, measured temperatures).
#include <QFrame>
#include <array>

class PageFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TreeList;

class PowerPage : public QFrame
{
    Q_OBJECT
public:
    explicit PowerPage(QWidget *parent = nullptr);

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
};
