#pragma once
// The static captions of the report pages, from the edition's text table.
#include "report/report_pages.h"

#include <QString>

#include <array>
#include <optional>

// What the captions read of the main window; no value: the control could not be read, which
// counts as indoor and as metres.
struct CaptionInputs
{
    std::optional<bool> indoor;              // Chk_TipoProyecto(0)
    std::optional<int> Lst_metros_pulgadas;  // 0 or less: metres
};

// poner_mensajes_excel: exactly 6 the heater sheet alone; exactly 7.1 every sheet with the
// fan-box form of the ventilation sheet; any other value every sheet with the fan form.
// Each step runs on its own: a failure (a text missing from the table included) shows its
// description and the next step runs.
void poner_mensajes_excel(ReportGrids &grids, double NumeroSheet, const CaptionInputs &inputs);

// The sheets, in the order the writer visits them.
void writeGeneralDataCaptions(Workbook &fpSpread1, const CaptionInputs &inputs); // page 1
void writeDissipatedPowerCaptions(Workbook &fpSpread2);                          // page 2
void writeAirConditionerCaptions(Workbook &fpSpread3);                           // page 4
void writeAirToAirExchangerCaptions(Workbook &fpSpread4);                        // page 7
void writeAirToWaterExchangerCaptions(Workbook &fpSpread5);                      // page 6
void writeHeaterCaptions(Workbook &fpSpread6);                                   // page 8
void writeVentilationCaptions(Workbook &fpSpread7, bool fanBox);                 // page 3
void writePageTabCaptions(bool fanBox);                                          // the tabs 0-6

// The captions of the viewer's page tabs Pb_Boton2(0)..(7), one set for the run; the viewer
// shows them after each caption pass.
std::array<QString, 8> &reportTabCaptions();
void writeDataloggerCaptions(Workbook &fpSpread9);                               // page 9
// Tab 7's caption: the same fixed text in every edition.
QString dataloggerTabCaption();
