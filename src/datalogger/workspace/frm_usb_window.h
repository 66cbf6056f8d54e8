#pragma once
// Frm_USB, the data-logger workspace: one instance, docked behind the results tab of a test
// project or shown as a modal dialog from the temperature or power page.
#include "datalogger/import/analysis_command.h"
#include "datalogger/import/logger_choice.h"
#include "datalogger/report/logger_report.h"
#include "datalogger/report/stored_analysis.h"
#include "datalogger/workspace/chart_plans.h"
#include "datalogger/workspace/test_kinds.h"
#include "datalogger/workspace/workspace_layout.h"
#include "datalogger/workspace/workspace_views.h"
#include "inputs/datalogger_entry.h"
#include "report/workbook.h"

#include <QDateTimeEdit>
#include <QDialog>
#include <QPointer>

#include <array>

class ChartPlanView;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QToolBar;
class SheetView;

// A date picker that refuses a value outside its range instead of clamping it.
class RangeDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit RangeDateTimeEdit(QWidget *parent = nullptr);
    PickerValues values() const;
    // Returns false when the values were refused (the picker keeps what it showed).
    bool setValues(const PickerValues &values);
};

class Frm_USB : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_USB(QWidget *parent = nullptr);
    ~Frm_USB() override;

    // The loaded instance, docked or shown; nullptr when none is loaded.
    static Frm_USB *instance();
    // The instance, loaded when none is.
    static Frm_USB *load();
    static void unload();

    // Embedded mode: no title, border or buttons, filling the container.
    void embedIn(QWidget *container);
    // Esc and the window manager's close act as Cancel; the docked window ignores them.
    void reject() override;
    void Form_Resize();
    void MaximizarMinimizarGrafico();
    bool chartMaximised() const { return m_chartFrame.maximised; }

    void Fld_TipoProyecto_Change();
    void Pb_Analizar_Click();
    void Pb_Boton2_Click(int index);
    void Pb_Boton3_Click(int index);
    void SeleccionarBoton(const QString &tool);
    void ConfigurarSeriesGrafico();
    void Chk_Series_Click(int index);
    void CargarTextosFormulario();
    void UpdateNombresUSB();
    void Cmb_USB_Click(int index);
    void Pb_Intervals_Click();
    void stackFramesFromChart();

    // The last analysis and its results.
    AnalisisUSB analysis;
    ResultadosAnalisis resultados;
    Workbook fpSpreadIndoorBook, fpSpreadOutdoorBook;
    WorkspaceView view;
    QString DirectorioDataloggers;
    QString Modo_Series;
    int progressMaximum() const { return m_progressMaximum; }
    int progressReached() const { return m_progressReached; }

    // Controls (their object names are the member names; arrays carry "(i)").
    QGroupBox *MyFrame1_a = nullptr;
    QFrame *C1Elastic1 = nullptr;
    std::array<QComboBox *, 4> Cmb_USB{};
    std::array<QLabel *, 7> Lbl_USB{};
    std::array<RangeDateTimeEdit *, 4> DTPicker1{};
    QPushButton *Pb_Intervals = nullptr, *MyButton1 = nullptr, *Pb_Analizar = nullptr;
    QCheckBox *Chk_Average = nullptr;
    QLineEdit *Fld_TipoProyecto = nullptr;
    QGroupBox *MyFrame1_b = nullptr;
    QFrame *C1Elastic3_0 = nullptr;
    QLineEdit *Fld_Tid = nullptr, *Fld_Tmax = nullptr, *Fld_Tp = nullptr, *Fld_Tc = nullptr;
    QLabel *Lbl_Tid = nullptr, *Lbl_Tmax = nullptr, *Lbl_Tp = nullptr, *Lbl_Tc = nullptr;
    QPushButton *Pb_Info = nullptr;
    QLabel *Image1 = nullptr;
    std::array<QRadioButton *, 2> Chk_Temperatura{};
    QLabel *Lbl_Temperatura = nullptr;
    QGroupBox *MyFrame3_1 = nullptr, *MyFrame3_2 = nullptr, *MyFrame3_3 = nullptr;
    QFrame *C1Elastic3_1 = nullptr, *C1Elastic3_2 = nullptr, *C1Elastic3_3 = nullptr;
    QLineEdit *fld_td_max = nullptr, *fld_td_min = nullptr, *fld_humedad2 = nullptr;
    QLineEdit *fld_te_max = nullptr, *fld_te_min = nullptr, *fld_Humedad = nullptr;
    QLineEdit *Fld_Power_Max = nullptr, *Fld_Power_Min = nullptr;
    std::array<QLabel *, 9> Label6{};
    QGroupBox *MyFrame3_1_Algo3 = nullptr, *MyFrame3_1_Algo32 = nullptr;
    QLabel *Image_Semafaro = nullptr, *Lbl_Semafaro = nullptr, *Image_Semafaro2 = nullptr, *Lbl_Semafaro2 = nullptr;
    QLineEdit *Fld_Periodo = nullptr;
    std::array<QPushButton *, 3> Pb_Boton2{};
    QFrame *MyFrame_Grafico = nullptr;
    ChartPlanView *Chart2D1_Indoor = nullptr, *Chart2D1_Outdoor = nullptr, *Chart2D1_Potencias = nullptr;
    SheetView *fpSpread_Indoor = nullptr, *fpSpread_Outdoor = nullptr;
    std::array<QPushButton *, 2> Pb_Boton3{};
    QToolBar *ActiveBar21 = nullptr;
    std::array<QCheckBox *, 5> Chk_Series{};
    std::array<QLabel *, 5> Img_Series{};
    QGroupBox *MyFrame_Comentarios = nullptr;
    QTextBrowser *Lbl_Recomendaciones = nullptr;
    QLabel *Image_Icono2 = nullptr, *Lbl_Recomendaciones_2 = nullptr;
    QGroupBox *MyFrame_Dibujo = nullptr;
    QLabel *Image_Armario = nullptr;
    QPlainTextEdit *Lbl_Armario = nullptr;
    QToolBar *ActiveBar22 = nullptr;
    std::array<QRadioButton *, 2> Chk_Ventilador_Climatizador{};
    QLabel *Lbl_Armario_old = nullptr;
    QLabel *Image_Icono = nullptr;
    QPushButton *Pb_Aceptar = nullptr, *Pb_Cancelar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void runLoad();
    void applyKind(const KindSetup &setup);
    void loadPicture(QLabel *label, const QString &windowsPath);
    void Chk_Ventilador_Climatizador_Click(int index);
    void showSetupInfo();
    VentanaLoggers ventana() const;
    void setVentana(const VentanaLoggers &v);
    EntradasAnalisis entradas() const;
    void showResults(const ResultadosAnalisis &r);
    // The stored limits back into the limit fields; the analysis stored and put on the report;
    // the results written to the temp folder; the results handed to the design inputs.
    void ProyectoUSB_Abrir();
    // A reopened test: the stored choice analysed again where its logger files are there,
    // else the stored figures, verdict and report page shown, said once.
    void restoreStoredAnalysis();
    void showStoredFigures(const ProyectoUSB_Datos &stored);
    // A refused analysis leaves no figures of an earlier choice on show.
    void clearShownResults();
    void ProyectoUSB_Guardar();
    void ExportarResultadosTemp();
    void TraspasarResultadosDiseno();
    WorkspaceFields fields() const;
    LoggerReportSnapshot reportSnapshot() const;
    void drawCharts(const PlanAnalisis &plan);
    WorkspaceRects currentRects() const;
    // What the captions need: their one-line widths and the heights of the wrapping ones.
    void measureCaptions(WorkspaceLayoutInput &in) const;
    void applyRects(const WorkspaceRects &rects);
    std::array<ChartPlanView *, 3> charts() const;

    ChartFrameState m_chartFrame;
    int m_progressMaximum = 0;
    int m_progressReached = 0;
    std::array<int, 2> m_acceptedEntry{}; // the entry of each list whose logger the window holds
    bool m_inResize = false;
    QString m_recommendationsHtml; // Lbl_Recomendaciones as the analysis wrote it
    QString m_heldFolderMessage;   // the missing folder, said with a reopened test's files
};

// The openers of the design pages (the Pb_Usb buttons): unloads a loaded workspace, shows the
// dialog, and reports whether one is loaded.
class FrmUsbOpener : public Inputs::DataloggerWindow
{
public:
    void unloadIfLoaded() override;
    void showModal() override;
};


// The page check's data-logger branch: the workspace (loaded when none is) docked into the
// results page's container, without title, border or buttons.
void showFrmUsbDocked(QWidget *Picture_USB);
