#pragma once
// Page 1 of the wizard: project header, installation type and area, electrical data.
#include <QFrame>
#include <array>

enum class NewProjectStep;

class PageFrame;
class ProjectDataPageHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ProjectDataPage : public QFrame
{
    Q_OBJECT
public:
    explicit ProjectDataPage(QWidget *parent = nullptr);
    // The window the page sits in; set once, right after construction.
    void setHost(ProjectDataPageHost *host) { m_host = host; }

    void fld_fecha_LostFocus();
    // Indoor or outdoor, and the area of an outdoor installation: what they show, hide and
    // reset on the project-data, enclosure and temperature pages.
    void Chk_TipoProyecto_Click(int Index);
    void Chk_AreaInstalacion_Click(int Index);
    // Metric or imperial length controls and captions.
    void Lst_metros_pulgadas_Click();
    void MyButton_Importar_Logo_Click();
    void Lst_Tension_Click();
    void Lst_Frecuencia_Click();
    void fld_intensidad_LostFocus();
    // The page's share of a step of the new-project reset.
    void resetForNewProject(NewProjectStep step);

    std::array<PageFrame *, 3> MyFrame_1_1{};   // (0) project header, (1) installation, (2) electrical
    std::array<QWidget *, 3> C1Elastic_1_1{};   // their inner panels
    PageFrame *MyFrame_1_1_1 = nullptr;         // indoor / outdoor
    PageFrame *MyFrame_1_1_2 = nullptr;         // public / private area

    QLabel *Label1 = nullptr;
    std::array<QLabel *, 1> Label2{};
    std::array<QLabel *, 3> Label3{};           // only (2) on this page
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    std::array<QLabel *, 12> Label6{};          // (5), (6), (9), (10) on this page
    QLabel *Label19 = nullptr;

    QLineEdit *fld_cliente = nullptr;
    QLineEdit *fld_responsable = nullptr;
    QLineEdit *fld_proyecto = nullptr;
    QLineEdit *fld_lugar = nullptr;
    QLineEdit *fld_fecha = nullptr;
    std::array<QRadioButton *, 2> Chk_TipoProyecto{};
    std::array<QRadioButton *, 2> Chk_AreaInstalacion{};
    QLabel *Lbl_metros_pulgadas = nullptr;
    QComboBox *Lst_metros_pulgadas = nullptr;
    QComboBox *Lst_Tension = nullptr;
    QLineEdit *fld_tension = nullptr;           // hidden: the voltage as digits
    QComboBox *Lst_Frecuencia = nullptr;
    QLineEdit *fld_frecuencia = nullptr;        // hidden: the frequency as digits
    QLineEdit *fld_intensidad = nullptr;
    QLabel *picOriginal = nullptr;              // hidden: a logo picture as loaded
    QLabel *picResized = nullptr;               // the fitted company logo
    QPushButton *MyButton_Importar_Logo = nullptr;

private:
    void attachBehaviour();
    ProjectDataPageHost *m_host = nullptr;
};
