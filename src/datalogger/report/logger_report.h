#pragma once
// Report page 9: the data-logger analysis as the workspace shows it after Analyse.
#include "common/date_time.h"

#include <QString>
#include <array>

class Workbook;

// The workspace after an analysis, as plain values.
struct LoggerReportSnapshot
{
    struct Input
    {
        QString text;
        bool visible = false;
    };

    qint32 tipoProyecto = 1;
    int idioma = 1;
    QString usbInterno, usbInternoTag;          // Cmb_USB(0)
    QString usbExterno, usbExternoTag;          // Cmb_USB(2)
    bool usbExternoVisible = false;
    qint32 pasoSegundosInterno = 0, pasoSegundosExterno = 0;
    DateTime fechaInicio, fechaFinal, horaInicio, horaFinal; // DTPicker1(0..3)
    bool inputsFrameVisible = false;            // MyFrame1_b
    Input tid, tmax, tp, tc;                    // Fld_Tid, Fld_Tmax, Fld_Tp, Fld_Tc
    bool firstSolutionChosen = true;            // Chk_Ventilador_Climatizador(0)
    std::array<QString, 2> solutionCaptions;    // the two options' captions
    QString setUpText;                          // Lbl_Armario
    bool insideVisible = false, outsideVisible = false, powerVisible = false; // MyFrame3_1..3_3
    QString tdMax, tdMin;
    Input humedad2;                             // fld_humedad2
    QString teMax, teMin, humedad;
    QString powerMax, powerMin;
    QString verdict;                            // Lbl_Semafaro
    QString recommendationsHtml;                // Lbl_Recomendaciones
    bool hayAlarma = false, hayAviso = false;
    bool hayAlarmaRocio = false, hayAvisoRocio = false; // second criterion, kind 5
    bool dialogOverDesign = false;              // shown as a dialog over a design project
    bool tablesAvailable = true;                // false: reopened without its files, hours not stored
};

// The page-1 work of kinds 2 to 5, done by the main window's balance.
class LoggerReportBalance
{
public:
    virtual ~LoggerReportBalance() = default;
    virtual void calculoSuperficie() = 0;
    // CalculosIniciales, whose caption pass rewrites every page's captions.
    virtual void calculosIniciales() = 0;
};

// The first of the footer's four rows: the last rows of the page, below the tables (61-129).
constexpr int kLoggerPageFooterRow = 131;

// The traffic-light picture: empty for kinds 1 and 2, red, amber or green for 3 to 5.
QString trafficLightPicture(const LoggerReportSnapshot &s);
// The test-kind picture in the language ("02_OFF_DE.GIF").
QString testKindPicture(qint32 tipoProyecto, int idioma);
// The hidden rows of the tables block (61-129) by kind.
QList<int> hiddenTableRows(qint32 tipoProyecto);

// Rellenar_Informe_F1book9 on page 9 (fpSpread9) and page 1 (fpSpread1). The tables are copied
// from the result grids' values. The balance runs before the conclusion and the emptying of
// page 1, so neither is overwritten by it; over a design project page 1 is left as it is.
void Rellenar_Informe_F1book9(const LoggerReportSnapshot &s, Workbook &fpSpread9, Workbook &fpSpread1,
                              Workbook &fpSpread_Indoor, Workbook &fpSpread_Outdoor, LoggerReportBalance &balance);
