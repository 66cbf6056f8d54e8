#pragma once
// Page 3 of the wizard: temperature scale, conditions outside and inside the enclosure, and
// the assistants (world weather map, data loggers).
#include <QFrame>
#include <array>
#include <functional>

enum class NewProjectStep;

class ContinentMapPanel;
class PageFrame;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace Inputs { enum class TemperatureField; }
namespace StationWindow { struct Choice; }
class TemperaturePageHost;

class TemperaturePage : public QFrame
{
    Q_OBJECT
public:
    // buildNow false leaves the page empty until build(), which the main window calls once its
    // window is on show (or when the page is first asked for).
    explicit TemperaturePage(QWidget *parent = nullptr, bool buildNow = true);
    void build();
    // The window the page sits in; set once, right after construction.
    void setHost(TemperaturePageHost *host) { m_host = host; }

    // The leave checks of the outside temperatures, also run by the data-logger hand-over
    // right after it has written a measured value into the field of the scale shown.
    void fld_te_max_LostFocus();
    void fld_te_min_LostFocus();
    void fld_te_max_fahrenheit_LostFocus();
    void fld_te_min_Fahrenheit_LostFocus();
    // The leave check of any of the eight temperature fields.
    void temperatureLostFocus(Inputs::TemperatureField field);
    QLineEdit *temperatureField(Inputs::TemperatureField field) const;

    // Writes every twin (the Fahrenheit temperatures, the altitude in feet) from its field of
    // record, as code writes them.
    void syncTwinsFromRecord();
    // The page's share of a step of the new-project reset.
    void resetForNewProject(NewProjectStep step);

    // The scale: the option buttons select the list's item, the list shows that set of fields.
    void Chk_Temperatura_Click(int Index);
    void Lst_Tipo_Temperatura_Click();

    void fld_Humedad_LostFocus();
    void fld_h_LostFocus();
    void Fld_h_Pies_LostFocus();
    void Fld_Radiacion_LostFocus();

    // A station taken in the weather-station window: its non-empty values and its caption
    // (as Texto_Ubicacion), then the leave checks of the five fields.
    void takeStation(const StationWindow::Choice &choice);

    PageFrame *MyFrame3_0 = nullptr;             // temperature scale
    QComboBox *Lst_Tipo_Temperatura = nullptr;
    std::array<QRadioButton *, 2> Chk_Temperatura{};
    std::array<QLabel *, 12> Label6{};           // (0)-(4), (7), (8), (11) on this page

    PageFrame *MyFrame3_1 = nullptr;             // outside the enclosure
    QWidget *C1Elastic3_1 = nullptr;
    QLineEdit *fld_te_max = nullptr;
    QLineEdit *fld_te_min = nullptr;
    QLineEdit *fld_te_max_Fahrenheit = nullptr;
    QLineEdit *fld_te_min_Fahrenheit = nullptr;
    QLineEdit *fld_Humedad = nullptr;
    QLineEdit *fld_h = nullptr;
    QLineEdit *Fld_h_Pies = nullptr;
    QLineEdit *Fld_Radiacion = nullptr;

    PageFrame *MyFrame3_2 = nullptr;             // inside the enclosure
    QWidget *C1Elastic3_2 = nullptr;
    QLineEdit *fld_td_max = nullptr;
    QLineEdit *fld_td_min = nullptr;
    QLineEdit *fld_td_max_Fahrenheit = nullptr;
    QLineEdit *fld_td_min_Fahrenheit = nullptr;

    PageFrame *MyFrame3_3 = nullptr;             // weather map, or the indoor explanation
    QWidget *C1Elastic1_b = nullptr;
    QPushButton *Pb_Internet = nullptr;
    QLabel *Lbl_Internet = nullptr;
    PageFrame *MyFrame_3_3_1 = nullptr;          // continent map
    ContinentMapPanel *continentMap = nullptr;   // its pictures, hit areas and caption
    QLabel *DescriptionBox1 = nullptr;
    QLabel *Image_Temperature = nullptr;

    PageFrame *MyFrame3_3b = nullptr;            // data-logger steps
    QWidget *C1Elastic1_c = nullptr;
    std::array<QPushButton *, 2> Pb_USB{};       // (0) here, (1) on the power page
    std::array<QLabel *, 4> Image_USB{};         // (0) here
    std::array<QLabel *, 4> Lbl_USB{};

private:
    void attachBehaviour();
    std::function<void()> pageForward();
    TemperaturePageHost *m_host = nullptr;
    bool m_built = false;
};
