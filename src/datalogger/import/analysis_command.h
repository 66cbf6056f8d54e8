#pragma once
// The Analyse command: its checks, its plan by project type, the reset of the analysis state,
// the driver over the chosen loggers' files and the results the window shows.
#include "datalogger/import/analysis_state.h"
#include "datalogger/import/file_evaluation.h"
#include "datalogger/import/logger_choice.h"
#include "report/workbook.h"

#include <QString>

#include <array>

// The window's inputs that the command reads.
struct EntradasAnalisis
{
    qint32 tipoProyecto = 1;
    std::array<ListaLogger, 2> listas;              // Cmb_USB (0), Cmb_USB (2)
    std::array<QString, 2> marcadores;               // tags of Lbl_USB (0), (1)
    std::array<DateTime, 4> pickers{DateTime::noDate(), DateTime::noEnd(), DateTime(), DateTime(86399.0 / 86400.0)};
    QString Fld_Tid = QStringLiteral("35");
    QString Fld_Tmax = QStringLiteral("40");
    QString Fld_Tp = QStringLiteral("60");
    QString Fld_Tc = QStringLiteral("35");
    bool fahrenheit = false;                         // Chk_Temperatura (1)
    bool promedio = false;                           // Chk_Average
    QString separadorDecimal = QStringLiteral(".");
    qint16 modoColocacion = -1;                      // lst_modo_colocacion, for k and S
};

// The checks in their order: the number of the message of the first that fails, 0 when all
// pass. No shown list with a logger: 10065; the same logger in both shown lists: 10066;
// start after end: 10100; daily start after daily end (times of day): 10101; both loggers
// with different steps: 10102; test 3: Tmax < Tid 10103, Tid, Tmax or Tp 0: 10104; test 5
// without humidity: 10106; test 4 without inside logger: 10065; tests 2 and 5 without two
// loggers: 10105.
int comprobarEntradasAnalisis(const EntradasAnalisis &entradas, const AnalisisUSB &state);

// What the command does for the project type.
struct PlanAnalisis
{
    bool analiza = false;
    QString carpetaInterno;                 // "" when the inside logger takes no part
    QString carpetaExterno;
    bool emparejar = false;
    bool graficoInterior = false, graficoExterior = false, graficoPotencia = false;
    std::array<bool, 3> pestanas{};          // Pb_Boton2 (0) to (2) shown
    int pestanaPulsada = -1;                 // the tab clicked at the end
    std::array<bool, 21> columnaVisibleHoja3{}; // columns 1..20 of sheet 3 of the inside table
    bool ocultarHumedades = false;           // Label6 (8), fld_humedad2, Label6 (7), fld_Humedad
};
PlanAnalisis planAnalisis(const EntradasAnalisis &entradas, const QString &rutaDataloggers);

// Sets the whole analysis state to the start of an analysis and blanks the incident table.
void ReinicializarValores(AnalisisUSB &state, Workbook &fpSpread_Indoor);

// The text and tooltip of a result field.
struct CampoResultado
{
    QString texto;
    QString tooltip;
    bool escrito = false; // the driver set it
};

// The traffic light and recommendation.
struct Veredicto
{
    bool fijado = false;          // tests 2 to 5 set it
    bool mostrarSemaforo = false; // MyFrame3_1_Algo3 (MyFrame3_1_Algo32 always hidden)
    QString imagen;               // "\bmp\semaforo_rojo.gif", ..._amarillo, ..._verde
    QString Lbl_Semafaro;
    QString Lbl_Recomendaciones;
    bool Image_Icono2 = false;
    int luz = 0;        // 0 no light, 1 green, 2 amber, 3 red
    double tiempo = 0;  // the time at risk the text gives, seconds
};
Veredicto veredictoAnalisis(qint32 tipoProyecto, const AnalisisUSB &state);
// The period field's text: the days analysed and the sample step.
QString periodText(double days, qint32 step);
// The verdict of a stored analysis, from its light and time at risk (no light: none in
// tests 3 to 5).
Veredicto veredictoGuardado(qint32 tipoProyecto, int luz, double tiempo);

struct ResultadosAnalisis
{
    int mensaje = 0;   // a check failed with this message, or no sample was evaluated; nothing was done
    PlanAnalisis plan;
    CampoResultado Fld_Periodo, fld_td_max, fld_td_min, fld_humedad2, fld_te_max, fld_te_min, fld_Humedad;
    CampoResultado Fld_Power_Max, Fld_Power_Min;
    Veredicto veredicto;
    bool mostrarHumedad2 = false; // fld_humedad2 and Label6 (8)
    BadLines malas;
    LeftOutFiles fuera;           // files that could not be opened or hold another day's samples
    QStringList sinPareja;        // files whose partner day is missing
};

// The driver: every file of the inside folder (with its outside namesake) or of the outside
// folder, in the date order of their names, then the results. A day whose partner is missing
// on either side is left out. Progress counts files (pairs) evaluated.
ResultadosAnalisis AnalizarDataloggers(AnalisisUSB &state, const ParametrosAnalisis &params,
                                       const QString &carpetaInterno, const QString &carpetaExterno, bool emparejar,
                                       Workbook &fpSpread_Indoor, Workbook &fpSpread_Outdoor,
                                       const FileProgress &progress = {});

// The message for files left out for want of the other logger's file of the same day: the
// first 20 names, in the singular for one file.
QString missingPartnerMessage(const QStringList &files);

// The whole command up to the window's part (charts, tabs, storage, export): checks, tables
// reloaded, k and S computed, state reset, period from the pickers, the driver, the columns of
// sheet 3, and one message each for unreadable lines and missing partner days.
ResultadosAnalisis ejecutarAnalisis(const EntradasAnalisis &entradas, AnalisisUSB &state, Workbook &fpSpread_Indoor,
                                    Workbook &fpSpread_Outdoor, const FileProgress &progress = {});

// Whole-number text of a shown value (half to even, 32 bits); "" when it does not fit.
QString textoEntero(double value);
