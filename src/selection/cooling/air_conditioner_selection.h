#pragma once
// The air-conditioner selection: the catalogue conditions, the candidates, their capacity at
// the project's temperatures, the side and roof searches, the fit and the result.
#include "project/armario.h"
#include "selection/cooling/datos_equipo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <span>

class Catalogue;
class CatalogueResult;
class AirConditionerHost;
class AirConditionerWindow;
class ReportGrids;

// The choices of the main window that the selection and its output read.
struct AirConditionerChoices
{
    bool chk_climatizacion = false;   // family ticked
    bool chk_inter_aire = false;      // air-to-air exchangers ticked
    int range = 0;                    // Chk_ClimatizadorTipo: 0 normal, 1 slim, 2 outdoor, -1 none
    bool stainless = false;           // Chk_Material_Intercambiador2(1)
    bool ul = false;                  // Chk_Certificacion2(1)
    QString Lst_Frecuencia = QStringLiteral("50");
    int Lst_Tipo_Temperatura = 0;     // 0 °C
    int Lst_Unidad = 0;               // 0 W, else BTU/h
    int Lst_metros_pulgadas = 0;      // 0 mm, else inches
    QString fld_td_max_Fahrenheit;
    QString fld_te_max_Fahrenheit;
    QString fld_frecuencia = QStringLiteral("50");
    QString Label15;                  // inside temperature without a solution
    QString cataloguePath;            // empty: Ruta_Base_Datos()
};

// The main window's choices as the selection reads them at each call: from the source the main
// window installs, else the defaults held here.
AirConditionerChoices &airConditionerChoices();
void setAirConditionerChoicesSource(std::function<AirConditionerChoices()> source);
AirConditionerChoices currentAirConditionerChoices();

// The columns the output shows, read from the candidate's own row.
struct AirConditionerLookups
{
    QString MODELO_DIBUJO;
    QString GAS;
    double POTENCIA_L50_50HZ = 0;
    double potencia_l35_el_50HZ = 0;
    double potencia_l50_el_50HZ = 0;
    double reg_min = 0;
    double reg_max = 0;
};

constexpr int MaxCandidatos = 60;

struct Seleccion_Climatizador
{
    QList<Datos_Equipo> Candidatos{Datos_Equipo()};            // slot 0 stays empty
    QList<AirConditionerLookups> Consultas{AirConditionerLookups()};
    qint16 Numero_Candidatos = 0;
    qint16 Indice_Lateral = 0;
    qint32 Unidades_Necesarias_Lateral = 0;
    qint16 Unidades_Caben_Lateral = 0;
    qint16 Unidades_Admitidas_Lateral = 0;
    qint16 Solucion_Techo = 0;
    qint16 Indice_Techo = 0;
    qint32 Unidades_Necesarias_Techo = 0;
    qint16 Unidades_Caben_Techo = 0;
    qint16 Unidades_Admitidas_Techo = 0;
    double Potencia_A_Evacuar_Inicial = 0;
    double Anchura_Conjunto = 0;
    QString Sangria = QStringLiteral("         ");

    const Datos_Equipo &lateral() const { return Candidatos.at(Indice_Lateral); }
    const Datos_Equipo &techo() const { return Candidatos.at(Indice_Techo); }
};

// The query: conditions with bound values, ordered by rated capacity then catalogue order.
struct CatalogueConditions
{
    QString clauses;
    QVariantList values;
    bool operator==(const CatalogueConditions &) const = default;
};
CatalogueConditions airConditionerConditions(const AirConditionerChoices &options, const QString &tension, double te);

// 20 <= Ti <= 55 and 20 <= Te <= 55.
bool temperaturesInWindow(double ti, double te);
// Text 1051 (straight from the table), rewritten into °F when the scale is not °C.
QString temperatureRefusalText(int Lst_Tipo_Temperatura);

// The rows as candidates (at most MaxCandidatos, in query order). A row whose size, cut-out,
// weight, m_50, n_50 or TENSION is Null or no number is left out; other columns read Null as
// 0 or empty. Each row left out or column read as 0 adds "model: column" to `problems`.
struct CandidateRows
{
    QList<Datos_Equipo> equipos;
    QList<AirConditionerLookups> lookups;
    QStringList problems;
};
CandidateRows readCandidates(const CatalogueResult &rows);

// m x Te + n + (Ti - 35) x Coef1 rounded half to even; 0 when m is 0 or the value is negative.
double capacityAt(const Datos_Equipo &equipo, double te, double ti);

// The first count: the user's fixed number while one is fixed, else 1 (the user's number is
// then dropped: -1).
qint32 startCount(qint16 fijado, qint32 &usuario);

struct SearchResult
{
    qint16 index = 0; // slot
    qint32 units = 0;
    bool operator==(const SearchResult &) const = default;
};
// Fewest units from `start`, then the first in list order, among the candidates of the mounting
// ("LATERAL" or "TECHO", exact). Slots count from 1 (slot 0 is skipped). No result when no count
// can succeed, or (when `maxUnits` > 0) when it would take more than `maxUnits`.
std::optional<SearchResult> searchUnits(const QList<Datos_Equipo> &candidatos, const QString &montaje,
                                        double power, qint32 start, qint32 maxUnits = 0);

// The result: -1 when the side units fit by size, or else the roof units do; else 0.
qint16 selectionResult(const Seleccion_Climatizador &s);

// The outcome of one call for tests and the output: the selection and whether it ran the output.
struct AirConditionerCall
{
    qint16 result = 0;
    bool selected = false;   // a side solution was chosen
    Seleccion_Climatizador seleccion;
};

// Calculo_Climatizadores with the services given (the program passes its own).
AirConditionerCall runAirConditionerSelection(qint16 &position, QString &td_max, QString &te_max, QString &td_min,
                                              QString &te_min, QString &tension, QString &radiacion, qint16 &salida,
                                              qint16 &segundo, qint16 &numero, std::span<Armario> armarios,
                                              qint16 &silencioso, const AirConditionerChoices &options,
                                              AirConditionerHost &host, AirConditionerWindow *window,
                                              ReportGrids &grids);

// The selection as the alternatives call it.
qint16 Calculo_Climatizadores(qint16 &position, QString &td_max, QString &te_max, QString &td_min, QString &te_min,
                              QString &tension, QString &radiacion, qint16 &salida, qint16 &segundo,
                              qint16 &numero, std::span<Armario> armarios, qint16 &silencioso);

struct FamilyArguments;
// The selection as the calculation run calls it.
qint16 Calculo_Climatizadores(FamilyArguments &args);
