#pragma once
// The air-to-water heat-exchanger selection: the water temperature, the flow and the catalogue
// conditions, the candidates, their capacity at the project's water and inside temperatures,
// the side and roof searches, the fit and the result.
#include "project/armario.h"
#include "selection/cooling/air_conditioner_selection.h"
#include "selection/cooling/datos_equipo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <span>

class CatalogueResult;
class AirConditionerHost;
class AirConditionerWindow;
class ReportGrids;
struct FamilyArguments;

// The choices of the main window that the selection and its output read.
struct AirToWaterChoices
{
    bool chk_inter_agua = false;                        // family ticked
    int Lst_Tipo_Temperatura = 0;                       // 0 °C
    QString Fld_Temperatura_Agua = QStringLiteral("20"); // in the display scale
    qint16 Caudal_Agua = 0;                             // l/h of the checked Chk_Caudal; 0 none
    bool stainless = false;                             // Chk_Material_Intercambiador(0) not selected
    bool ul = false;                                    // Chk_Certificacion(0) not selected
    int Lst_metros_pulgadas = 0;                        // 0 mm, else inches
    QString Label15;                                    // inside temperature without a solution
    QString cataloguePath;                              // empty: Ruta_Base_Datos()
};

// The main window's choices as the selection reads them at each call: from the source the
// main window installs, else the defaults held here.
AirToWaterChoices &airToWaterChoices();
void setAirToWaterChoicesSource(std::function<AirToWaterChoices()> source);
AirToWaterChoices currentAirToWaterChoices();

// One flow option: checked or not, and its tag.
struct FlowOption
{
    bool checked = false;
    QString tag;
};
// The options visited in index order; each checked one sets the flow to its tag's whole number.
qint16 waterFlowOf(std::span<const FlowOption> options);

// The water temperature in °C (for the capacity) and in °F (for the report cell).
struct WaterTemperature
{
    double celsius = 0;
    double fahrenheit = 0;
};
WaterTemperature waterTemperatureOf(const QString &field, int Lst_Tipo_Temperatura);
// Row 39, column 9 of sheet 5: " 20 °C" or " 68 °F".
QString waterTemperatureCell(const WaterTemperature &t, int Lst_Tipo_Temperatura);

// The query's conditions, bound values, in catalogue order.
CatalogueConditions airToWaterConditions(const AirToWaterChoices &o, const QString &tension);

constexpr int MaxCandidatosAgua = 30;

// The rows as candidates (the first MaxCandidatosAgua in order) with their diagram names. A
// row whose size, cut-out, weight, m, n, Coef1 or Coef2 is Null or no number is left out; the
// other columns read Null as 0 or empty. Each row left out or column read as 0 adds
// "model: column" to `problems`.
struct AirToWaterRows
{
    QList<Datos_Equipo> equipos;
    QStringList dibujos; // MODELO_DIBUJO
    QStringList problems;
};
AirToWaterRows readAirToWaterCandidates(const CatalogueResult &rows);

// m x Tw + n + (Ti - 35) x c, c = Coef1 up to Ti 35 and Coef2 above, rounded half to even;
// 0 when m is 0 or the value is negative.
double airToWaterCapacity(const Datos_Equipo &e, double tw, double ti);

// The roof is sought only for painted steel, no certification, "230" exactly and 300, 400 or 500 l/h.
bool roofSearchAllowed(const AirToWaterChoices &o, const QString &tension, qint16 caudal);

struct Seleccion_Intercambiador_Agua
{
    QList<Datos_Equipo> Candidatos{Datos_Equipo()}; // slot 0 stays empty
    QStringList Dibujos{QString()};
    qint16 Numero_Candidatos = 0;
    qint16 Caudal_Agua = 0;
    qint16 Indice_Lateral = 0;
    qint32 Unidades_Necesarias_Lateral = 0;
    qint16 Unidades_Caben_Lateral = 0;
    qint16 Solucion_Techo = 0;
    qint16 Indice_Techo = 0;
    qint32 Unidades_Necesarias_Techo = 0;
    qint16 Unidades_Caben_Techo = 0;
    double Potencia_A_Evacuar_Inicial = 0;
    WaterTemperature Temperatura_Agua;
    QString Sangria = QStringLiteral("         ");

    const Datos_Equipo &lateral() const { return Candidatos.at(Indice_Lateral); }
    const Datos_Equipo &techo() const { return Candidatos.at(Indice_Techo); }
};

// -1 when the side units fit by size, or else the roof units do; else 0.
qint16 airToWaterResult(const Seleccion_Intercambiador_Agua &s);

struct AirToWaterCall
{
    qint16 result = 0;
    bool selected = false; // a side solution was chosen
    Seleccion_Intercambiador_Agua seleccion;
};

// Calculo_Intercambiadores_Aire_Agua with the services given (the program passes its own).
AirToWaterCall runAirToWaterSelection(qint16 &position, QString &td_max, QString &te_max, QString &td_min,
                                      QString &te_min, QString &tension, QString &radiacion, qint16 &salida,
                                      qint16 &segundo, qint16 &numero, std::span<Armario> armarios,
                                      qint16 &silencioso, const AirToWaterChoices &options, AirConditionerHost &host,
                                      AirConditionerWindow *window, ReportGrids &grids);

// The selection as the alternatives call it.
qint16 Calculo_Intercambiadores_Aire_Agua(qint16 &position, QString &td_max, QString &te_max, QString &td_min,
                                          QString &te_min, QString &tension, QString &radiacion, qint16 &salida,
                                          qint16 &segundo, qint16 &numero, std::span<Armario> armarios,
                                          qint16 &silencioso);
// The selection as the calculation run calls it.
qint16 Calculo_Intercambiadores_Aire_Agua(FamilyArguments &args);
