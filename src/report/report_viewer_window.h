#pragma once
// The report viewer: one sheet view per report page, the page tabs, the navigation and the
// tool area with the print and export buttons and the progress bar. One instance for the
// whole run; it docks itself into the main window's reports page.
#include "report/report_page_list.h"
#include "report/viewer_layout.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ReportPrintJob;
class SheetView;

class frm_ver : public QWidget
{
    Q_OBJECT
public:
    // The viewer of the run, created (and loaded) on first use.
    static frm_ver *instance();

    explicit frm_ver(QWidget *parent = nullptr);
    ~frm_ver() override;

    // Page grids (views of reportGrids()); fpSpread8 is the hidden scratch grid.
    SheetView *fpSpread1 = nullptr;
    SheetView *fpSpread2 = nullptr;
    SheetView *fpSpread3 = nullptr;
    SheetView *fpSpread4 = nullptr;
    SheetView *fpSpread5 = nullptr;
    SheetView *fpSpread6 = nullptr;
    SheetView *fpSpread7 = nullptr;
    SheetView *fpSpread8 = nullptr;
    SheetView *fpSpread9 = nullptr;
    SheetView *grid(int number) const;

    std::array<QPushButton *, 8> Pb_Boton2{};
    QFrame *C1Elastic_TabPrincipal = nullptr;
    QFrame *SSPanel1 = nullptr;
    QFrame *Frame2 = nullptr;
    std::array<QFrame *, 1> Frame1{};
    QToolButton *pb_salvar1 = nullptr;
    QToolButton *Pb_Salvar2 = nullptr;
    QToolButton *pb_imprimir = nullptr;
    QToolButton *Command1 = nullptr;
    QToolButton *pb_salir = nullptr;
    QToolButton *pb_previous1 = nullptr;
    QToolButton *pb_next1 = nullptr;
    QToolButton *pb_first1 = nullptr;
    QToolButton *pb_last1 = nullptr;
    QLabel *fld_numero1 = nullptr;
    std::array<QLabel *, 2> Label2{};  // Label2(1) only
    QLabel *fld_total1 = nullptr;
    std::array<QLineEdit *, 9> pagina{};
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLabel *status = nullptr;
    QLabel *status2 = nullptr;
    // Stands in for a page whose template could not be read.
    QLabel *templateNotice = nullptr;

    // The Windows-style temporary folder of the last export of all pages.
    QString DirectorioTemporal;

    // Without LibreOffice only the Excel 2007 workbook is written; the viewer (one for the run)
    // tells the user so once.
    void tellOldFormatNeedsLibreOffice(const QString &workbook2007);
    bool m_oldFormatTold = false;

    // Report look of one grid.
    void inicializar_fpSpread(SheetView *grid);
    // Captions of the sheets and tabs (0: all, 7: all with the fan sheet, 7.1: all with the
    // fan-box sheet, 6: the heater sheet alone).
    void poner_mensajes_excel(double NumeroSheet);
    void cargar_esquema_fpSpread(QString &nombre, QString &posicion, SheetView *grid, qint16 tipo);
    void CrearFooter_fpSpread(SheetView *grid, qint16 pagina, qint16 fila, qint16 columnaInicial, qint16 columnaFinal);
    void CargarNuevoLogoEnInformes(const QString &logo, SheetView *grid);

    // Page list and navigation.
    void inicio();
    void posicionar(qint16 numero_pagina);
    void Pb_Boton2_Click(qint16 Index);
    void pb_first1_Click();
    void pb_previous1_Click();
    void pb_next1_Click();
    void pb_last1_Click();
    void pb_salir_Click();
    const ReportPageList &pageList() const { return m_list; }

    // Layout and progress bar.
    void Form_Resize();
    void Resize_fpSpread(SheetView *grid);
    void Aparece_Mensaje(const QString &comando, qint16 &Porcentaje);

    // Printing and export of the pages. A failure is reported once, with its reason; a
    // print without a printer tells where its PDF file went.
    void pb_imprimir_Click();
    void Command1_Click();
    void pb_salvar1_Click();
    void Pb_Salvar2_Click();
    void ExportarTodasPaginasConExcel();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void readPageListControls();
    void applyPageList();
    // A notice in place of the page on show when its template could not be read.
    void showTemplateNotice();
    void applyTabStyle(int index, bool current);
    PageListInputs mainWindowInputs() const;
    // The page grids, in the order the print and the exports test them, that are visible.
    QList<int> visiblePageGrids() const;
    // On a page whose template could not be read: says so and returns true.
    bool tellNoticeOnShow() const;
    void printVisibleGrids(ReportPrintJob &job);
    void reportPrintOutcome(const QString &pdfFile, const QString &failure);
    void dockIntoReportsPage();
    // The window's sizes and its tabs' captions as the layout takes them; the captions are
    // split for two lines on the way.
    ViewerLayoutInput layoutInput();
    float twipsWidth() const;
    float twipsHeight() const;

    ReportPageList m_list;
    // By grid number: the template file that could not be read, or empty.
    std::array<QString, 10> m_unreadableTemplate;
    std::array<QStringList, 8> m_tabCaptionLines;
    QPointer<QWidget> m_container;
    bool m_inResize = false;
};
