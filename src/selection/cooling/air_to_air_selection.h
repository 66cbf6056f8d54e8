#pragma once
// The air-to-air exchanger selection: the candidates, their specific output at the project's
// temperature difference, the unit-count search, the fit and the result.
#include "project/armario.h"
#include "selection/cooling/air_conditioner_selection.h"
#include "selection/cooling/datos_equipo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <span>

class AirConditionerHost;
class AirConditionerWindow;
class CatalogueResult;
class ReportGrids;

// The columns the output shows, read from the candidate's own row (Null reads as 0 or empty).
struct AirToAirLookups
{
    QString MODELO_DIBUJO;
    double CONSUMO = 0;
    double CAUDAL_EXTERNO = 0;
    double CAUDAL_INTERNO = 0;
};

constexpr int MaxCandidatosAire = 4;

struct Seleccion_Intercambiador_Aire
{
    QList<Datos_Equipo> Candidatos{Datos_Equipo()};            // slot 0 stays empty
    QList<AirToAirLookups> Consultas{AirToAirLookups()};
    qint16 Numero_Candidatos = 0;
    qint16 Indice_Lateral = 0;
    qint32 Unidades_Necesarias_Lateral = 0;
    qint16 Unidades_Caben_Lateral = 0;
    qint16 Solucion_Techo = 0;                // never: side-mounted only
    qint32 Unidades_Necesarias_Techo = 0;
    qint16 Unidades_Caben_Techo = 0;
    double Potencia_Especifica_Necesaria = 0; // W/K
    double Td_Max = 0;
    double Te_Max = 0;
    double Potencia_A_Evacuar_Inicial = 0;
    QString Sangria = QStringLiteral("         ");

    const Datos_Equipo &lateral() const { return Candidatos.at(Indice_Lateral); }
    const Datos_Equipo &techo() const { return lateral(); } // the alternatives get the record twice
    const AirToAirLookups &consultas() const { return Consultas.at(Indice_Lateral); }
};

// The fixed query: every row not deleted, by nominal specific output then catalogue order.
CatalogueConditions airToAirConditions();

// The first MaxCandidatosAire usable rows, in query order, each taken as side-mounted. A row whose
// size, cut-out, weight, m_50 or n_50 is Null or no number is left out; other columns read Null
// as 0 or empty. Each row left out or column read as 0 adds "model: column" to `problems`.
struct AirToAirRows
{
    QList<Datos_Equipo> equipos;
    QList<AirToAirLookups> lookups;
    QStringList problems;
};
AirToAirRows readAirToAirCandidates(const CatalogueResult &rows);

// m + n / dT rounded half to even, W/K; 0 when m is 0 or the value is negative.
double specificOutputAt(const Datos_Equipo &equipo, double dt);

// The required specific output P / dT; none when dT is not positive or the result not finite.
std::optional<double> requiredSpecificOutput(double potencia, double dt);

// Fewest units, then the first slot in list order, whatever the mounting. No result when no
// count can succeed.
std::optional<SearchResult> searchAirToAirUnits(const QList<Datos_Equipo> &candidatos, double required);

struct AirToAirCall
{
    qint16 result = 0;
    bool selected = false; // a model was chosen
    Seleccion_Intercambiador_Aire seleccion;
};

// Calculo_Intercambiadores_Aire_Aire with the services given (the program passes its own).
AirToAirCall runAirToAirSelection(qint16 &position, QString &td_max, QString &te_max, QString &td_min,
                                  QString &te_min, QString &tension, QString &radiacion, qint16 &salida,
                                  qint16 &segundo, qint16 &numero, std::span<Armario> armarios, qint16 &silencioso,
                                  const AirConditionerChoices &options, AirConditionerHost &host,
                                  AirConditionerWindow *window, ReportGrids &grids);

// The selection as the alternatives call it.
qint16 Calculo_Intercambiadores_Aire_Aire(qint16 &position, QString &td_max, QString &te_max, QString &td_min,
                                          QString &te_min, QString &tension, QString &radiacion, qint16 &salida,
                                          qint16 &segundo, qint16 &numero, std::span<Armario> armarios,
                                          qint16 &silencioso);

struct FamilyArguments;
// The selection as the calculation run calls it.
qint16 Calculo_Intercambiadores_Aire_Aire(FamilyArguments &args);
