#pragma once
// Storing the last analysis in the project record and giving its limits back to the workspace.
#include "common/date_time.h"
#include "datalogger/workspace/proyecto_usb.h"

#include <QString>
#include <optional>

#include "common/failure.h"

// What the workspace shows after an analysis, as plain values: the loggers (text and serial),
// the four pickers, the options and the texts of the limit and result fields.
struct WorkspaceFields
{
    bool celsius = true;            // Chk_Temperatura(0)
    QString usbInterno, usbInternoSerial;   // Cmb_USB(0): text and tag
    QString usbExterno, usbExternoSerial;   // Cmb_USB(2)
    DateTime fechaInicio, fechaFinal, horaInicio, horaFinal; // DTPicker1(0..3)
    bool average = false;           // Chk_Average not clear
    QString tid, tmax, tp, tc;      // Fld_Tid, Fld_Tmax, Fld_Tp, Fld_Tc
    QString tdMax, tdMin, teMax, teMin, humedad; // fld_td_max .. fld_Humedad
    QString humedad2;               // fld_humedad2, the inside humidity of kind 5
    QString powerMax, powerMin;     // Fld_Power_Max, Fld_Power_Min
    int light = 0;                  // the verdict's light (0 none, 1 green, 2 amber, 3 red)
    double timeAtRisk = 0;          // seconds
    double days = 0;                // the period analysed and its step
    qint32 step = 0;
};

// The record of the fields: every field read first ("." as the point, the leading number,
// empty or not a number 0, halves to even); the record comes back whole, or the first
// failure (a number beyond 32 bits) is thrown and nothing is stored.
ProyectoUSB_Datos storedAnalysisFromFields(const WorkspaceFields &fields, qint32 tipoProyecto,
                                           const DateTime &now);

// ProyectoUSB_Guardar's record step: ProyectoUSB replaced whole and Informe_Datalogger set to 1;
// on failure both keep their values and the failure is returned for one report.
std::optional<Failure> storeAnalysis(const WorkspaceFields &fields, qint32 tipoProyecto);

// The four limit texts the workspace shows after ProyectoUSB_Abrir: a stored limit above 0
// replaces the field's text, written as plain digits; otherwise the text is kept.
struct LimitTexts
{
    QString tid, tmax, tp, tc;
};
LimitTexts limitsFromRecord(const ProyectoUSB_Datos &record, const LimitTexts &current);
