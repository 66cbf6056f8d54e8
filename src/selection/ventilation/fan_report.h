#pragma once
// The fan solution written into the results window and report page 3, and Calculo_Ventiladores.
#include "selection/ventilation/fan_selection.h"

#include <QString>
#include <array>
#include <functional>

class ResultsPanels;
class Sheet;

// What the output reads of the main window besides the selection.
struct FanReportInputs
{
    QString frequency;               // fld_frecuencia
    int Lst_metros_pulgadas = 0;     // 0 millimetres, other inches
    QString standardFilterCaption;   // caption of chk_ventilador2(0)
    int Lst_Tipo_Temperatura = 0;    // for the 70 °C note
    QString Label15;                 // the inside-temperature statement
    QString cataloguePath;           // for the diagram name
};

// Rellenar_Informe_Ventiladores: the results boxes and the cells of page 3 (fpSpread7), each
// write on its own: a failing write shows the selection's box and the next one runs. Marks
// the page present and names its diagram after the parts list.
void Rellenar_Informe_Ventiladores(const Seleccion_Ventilador &s, const FanReportInputs &in,
                                   ResultsPanels &panels, Sheet &page3);

// The completion of a fan solution in the results window: tab 2, the fit and alternatives
// panels hidden, the five voltage buttons shown with their tips, Label1 shown.
struct FanCompletion
{
    std::array<QString, 5> voltageTips;   // Pb_CalculoVoltaje(0)..(4): text 4114 + " 24 V" ...
    QString label1;                       // text 4115
};
FanCompletion fanCompletion();

// Everything Calculo_Ventiladores reads, as plain values.
struct FanSelectionInputs
{
    QString fld_h, fld_td_max, fld_te_max;
    qint16 Lst_CoeficienteSeguridad = -1;
    FanChoiceInputs choice;   // its airflow is computed here
    FanReportInputs report;
};

// The fan branch of the calculation run. Writes the solution, the completion (through
// applyFanCompletion) and the page flag; with no heat to remove, ventilation not possible,
// no qualifying fan or no catalogue it writes its message (or error box) instead, and the
// page is not listed. Returns 0.
qint16 Calculo_Ventiladores(const FanSelectionInputs &in, ResultsPanels &panels, Sheet &page3,
                            const std::function<void(const FanCompletion &)> &applyFanCompletion);
