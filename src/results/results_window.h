#pragma once
// The results window: four pages behind the tabs Pb_Boton2(0..3) (the project header, the
// balance powers, the result fields of the selections, the drawing with its toolbar), the
// measurements and possible-solutions panels beside them and the recalculation row below;
// docked into the main window's results page.
#include "results/results_panels.h"

#include <QFrame>
#include <QHash>
#include <QWidget>
#include <array>

class DrawingView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QVBoxLayout;
class ResultsSolutionsPanel;
class clsToolTip;

// A themed frame: a caption band (its font can be made bold) above its boxes.
class ResultsFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ResultsFrame(const QString &name, QWidget *parent = nullptr);
    QString caption() const;
    void setCaption(const QString &caption);
    bool captionBold() const;
    void setCaptionBold(bool bold);
    void addBox(QWidget *box);

private:
    QLabel *m_caption = nullptr;
    QVBoxLayout *m_boxes = nullptr;
};

class frm_resultados : public QWidget, public ResultsPanels
{
    Q_OBJECT
public:
    // The results window of the run, created hidden on first use.
    static frm_resultados *instance();

    explicit frm_resultados(QWidget *parent = nullptr);
    ~frm_resultados() override;

    // Project header.
    ResultsFrame *Fld_projecto1 = nullptr;
    QPlainTextEdit *fld_projecto2 = nullptr;
    ResultsFrame *Fld_Temperatura1 = nullptr;
    QPlainTextEdit *fld_temperatura2 = nullptr;
    ResultsFrame *Fld_Armario1 = nullptr;
    QPlainTextEdit *fld_armario2 = nullptr;
    // Surface and powers.
    ResultsFrame *Text7 = nullptr;   // effective surface
    QLineEdit *Text8 = nullptr;
    ResultsFrame *Text9 = nullptr;   // wall power or heating power
    QLineEdit *Text10 = nullptr;
    ResultsFrame *Text11 = nullptr;  // dissipated power
    QLineEdit *Text12 = nullptr;
    ResultsFrame *Text13 = nullptr;  // required cooling power
    QLineEdit *Text14 = nullptr;
    // Result fields of the selections.
    ResultsFrame *Text1 = nullptr;
    QPlainTextEdit *text2 = nullptr;
    ResultsFrame *Text3b = nullptr;
    QPlainTextEdit *Text3 = nullptr;
    QPlainTextEdit *Text4 = nullptr;
    ResultsFrame *Text4_1 = nullptr;
    QPlainTextEdit *Text5 = nullptr;
    QPlainTextEdit *text5_1 = nullptr;
    ResultsFrame *Text6_1 = nullptr;
    QPlainTextEdit *Text6 = nullptr;
    ResultsFrame *Text6_1x = nullptr;
    QPlainTextEdit *Text6x = nullptr;
    QLineEdit *fld_auxiliar1 = nullptr;  // hidden helper boxes
    QLineEdit *fld_auxiliar2 = nullptr;
    QLineEdit *fld_auxiliar3 = nullptr;
    QPlainTextEdit *Fld_Outdoor_Algorithm = nullptr; // the outdoor model's text, never shown
    // The inside temperature without a thermal solution.
    ResultsFrame *Fld_Temperatura = nullptr;
    // Tabs and pages.
    std::array<QPushButton *, 4> Pb_Boton2{};
    QFrame *C1Elastic_TabPrincipal = nullptr;
    QStackedWidget *vaTabPro1 = nullptr;
    // Page 3: the drawing of the enclosure set and the chosen units, and its toolbar.
    ResultsFrame *MyFrame6b = nullptr;
    DrawingView *VDPro1 = nullptr;
    QToolBar *ActiveBar21 = nullptr;
    // The measurements and possible-solutions panels and the recalculation row.
    ResultsSolutionsPanel *Panel_Soluciones = nullptr;
    // The window's tooltips; the selections add theirs.
    clsToolTip *mclsToolTip = nullptr;

    // Docks the window into the main window's Picture_Resultados.
    void Form_Resize();
    // Shows page Index (0..3), its tab highlighted; 3 also redraws and regenerates the
    // drawing. Any other index changes nothing.
    void Pb_Boton2_Click(qint16 Index);
    // Draws tab index bold and the others plain, all on one shading.
    void highlightTab(int index);
    // The toolbar: "miPrint" prints, any other tool goes to DoCommand.
    void ActiveBar21_ToolClick(const QString &tool);
    void SeleccionarBoton(const QString &tool);
    // A drawing command by tool name or command word (exact); false for an unknown one.
    bool DoCommand(const QString &command);

    // ResultsPanels.
    QString caption(const QString &frame) const override;
    void setCaption(const QString &frame, const QString &caption) override;
    void setCaptionBold(const QString &frame, bool bold) override;
    QString text(const QString &box) const override;
    void setText(const QString &box, const QString &text) override;
    void setFontSize(const QString &box, double points) override;
    bool isShown(const QString &control) const override;
    void setShown(const QString &control, bool shown) override;

protected:
    void showEvent(QShowEvent *event) override;
    // A user's close request hides the window; it closes only while Cerrando_Aplicacion is 1.
    void closeEvent(QCloseEvent *event) override;

private:
    ResultsFrame *frame(const QString &name) const;
    QWidget *box(const QString &name) const;
    QWidget *control(const QString &name) const;

    QHash<QString, ResultsFrame *> m_frames;
    QHash<QString, QWidget *> m_boxes;
    void printDrawing();
    // A new name in the data folder for the drawing printed without a printer.
    static QString drawingPdfFileName();
    void showLayers();
    void zoomWindow();

    // The focus that comes to a tab other than the one on show from outside the tabs (from a
    // page hidden, or back with the window) goes to the tab on show; a click or a step along
    // the tabs keeps it.
    void keepFocusOnShownTab(QWidget *from, QWidget *to);
    int tabIndex(const QWidget *widget) const;
    bool eventFilter(QObject *watched, QEvent *event) override;

    bool m_inResize = false;
    Qt::FocusReason m_tabFocusReason = Qt::OtherFocusReason;
    QList<QTransform> m_previousZooms;
};

// frm_resultados created and left hidden (the New and Open commands).
void loadResultsWindowHidden();
