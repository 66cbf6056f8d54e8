#pragma once
// The fan-box solution of the calculation run: the results window's texts and the fan-box
// form of report page 3, from the panel's last sizing and the chosen architecture.
#include "selection/ventilation/fan_box_sizing.h"

#include <QString>
#include <functional>

class ResultsPanels;
class Workbook;

struct FanBoxReportInputs
{
    qint16 architecture = 0;         // Arquitectura_Fanbox
    FanBoxSizing sizing;
    QString Lst_Tension;             // the voltage list's text, "230"
    int Lst_Tipo_Temperatura = 0;    // for the 70 °C note
    QString Label15;                 // the inside-temperature statement
    QString cataloguePath;           // ARMARIOS for the roof module and plinth sizes
};

struct FanBoxReportServices
{
    // Loads the fan-box template into the grid; false when the file is missing.
    std::function<bool(Workbook &)> loadTemplate;
    std::function<void()> captions;            // poner_mensajes_excel(7.1)
    std::function<void()> hideRecalculation;   // no alternatives and no voltage buttons
};

// The fan-box reference of a supply voltage text: 24 and 48 V the 24 V one, 115 and 230 V
// their own; any other voltage none (empty).
QString fanBoxReference(const Datos_Fanbox &kit, const QString &voltage);

// The solution sentence in its five parts (joined in text2, rows 11 to 14 of the page);
// all empty for an architecture other than 1 to 3.
struct FanBoxSentence
{
    QString P1, P2, P3, P4, P5;
    QString joined() const { return P1 + P2 + P3 + P4 + P5; }
};
FanBoxSentence fanBoxSentence(int architecture, const FanBoxSizing &sizing, const QString &voltage);

// Calculo_Ventiladores_FANBOX_Informe: every step on its own; a failing step shows the
// standard box and the next one runs.
void fanBoxReport(const FanBoxReportInputs &in, ResultsPanels &panels, Workbook &fpSpread7,
                  const FanBoxReportServices &services);
