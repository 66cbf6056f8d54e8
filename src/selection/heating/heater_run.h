#pragma once
// Calculo_Resistencias_Calefactoras: the heater search of the run and its solution texts, on the
// results panels and report pages 1 and 8.
#include "project/armario.h"
#include "selection/cooling/datos_equipo.h"

#include <QString>
#include <functional>
#include <span>

class ResultsPanels;
class Workbook;

struct HeaterRunContext
{
    // Inputs.
    qint16 Modo_Colocacion = 0;
    QString fld_tension;
    qint16 Numero_Armarios = 0;
    std::span<Armario> Armarios;
    double Potencia_Calefaccion = 0;
    int Tipo_Calefactora = 0;
    bool Ninguna_Gama_Valida = false;
    double Potencia_A_Evacuar = 0;
    int Marca_Propia = 0;
    int Idioma = 1;
    int Lst_metros_pulgadas = 0; // 0 millimetres, else inches
    QString cataloguePath;       // empty: Ruta_Base_Datos()

    // Where the solution goes.
    ResultsPanels *panels = nullptr;
    Workbook *fpSpread1 = nullptr; // report page 1
    Workbook *fpSpread6 = nullptr; // report page 8

    // Services; tests give their own.
    std::function<bool(Workbook &, const QString &)> loadTemplate; // empty: loadReportTemplate
    std::function<void()> writeCaptions;                           // poner_mensajes_excel with 6
    std::function<qint16(const Datos_Equipo &)> unitsThatFit;      // empty: the mounting fit's total
    std::function<void()> showSolution;                            // results tab 2, controls hidden
    std::function<void(Workbook &, int firstRow)> footer;          // CrearFooter_fpSpread, sheet 6
};

// -1 when the n heaters fit on the enclosure set, 0 when they do not or nothing is proposed.
// No valid range or no heating needed: text2 says so and page 8 stays absent. No heater of the
// range and band: one message (9113), an unreadable catalogue one error box; result 0, no page 8.
qint16 heaterSelectionRun(HeaterRunContext &context);

