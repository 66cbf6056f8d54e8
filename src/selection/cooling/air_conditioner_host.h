#pragma once
// What the air-conditioner selection needs around it: the mounting fit, the alternatives of
// the results window, the wizard's page switch and the fixed number of units. The program
// gives the real ones; tests give stand-ins.
#include "project/armario.h"
#include "selection/cooling/datos_equipo.h"

#include <QString>
#include <QtGlobal>

#include <span>

// The six counts of the fit test, summed over the enclosures of the set.
struct FitCounts
{
    qint16 rear = 0;     // by size on the rear faces
    qint16 door = 0;     // on the doors
    qint16 side = 0;     // on the sides
    qint16 roof = 0;     // on the roofs
    qint16 fit = 0;      // by size on the faces that suit the mounting and position
    qint16 admitted = 0; // the same by size and weight
};

// The 24 arguments the alternatives routine takes after a selection.
struct AlternativesRequest
{
    qint16 position = 0;
    QString td_max, te_max, td_min, te_min, tension, radiacion;
    QString kind;                 // "CLIMATIZADOR"
    QString model;                // side Modelo
    Datos_Equipo side;
    Datos_Equipo roof;            // the empty record without a roof solution
    FitCounts sideFit;            // counts 1 to 5 are passed
    qint32 sideUnits = 0;
    qint16 roofFound = 0;         // -1 with a roof solution
    qint16 roofFaceCount = 0;     // roof fit count 4
    qint16 roofFit = 0;           // roof fit count 5
    qint32 roofUnits = 0;
    qint16 numero = 0;
    std::span<Armario> armarios;
    qint16 silent = 0;
};

class AirConditionerHost
{
public:
    virtual ~AirConditionerHost();
    // CalculosSiEntraPorMedidas for one unit; rewrites the fit fields of the records.
    virtual FitCounts fit(qint16 position, const QString &kind, const QString &model, const QString &mounting,
                          double alto, double ancho, double altoTaladro, double anchoTaladro, double peso,
                          qint16 numero, std::span<Armario> armarios) = 0;
    // CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados; may call the selection again.
    virtual void alternatives(const AlternativesRequest &request) = 0;
    // Pb_Tab_Principal_Click(4) and Validacion_Paginas = "SI": back to the solution page.
    virtual void backToSolutionPage() = 0;
    // Numero_Climatizadores_Fijado and Numero_Climatizadores_Usuario.
    virtual qint16 fixedCountFlag() const = 0;
    virtual qint32 userCount() const = 0;
    virtual void setUserCount(qint32 count) = 0;
};

// The program's neighbours: the fit, the alternatives and the fixed number of units; the page
// switch sets Validacion_Paginas (the main window's host also shows the solution page first).
class ProgramAirConditionerHost : public AirConditionerHost
{
public:
    FitCounts fit(qint16 position, const QString &kind, const QString &model, const QString &mounting, double alto,
                  double ancho, double altoTaladro, double anchoTaladro, double peso, qint16 numero,
                  std::span<Armario> armarios) override;
    void alternatives(const AlternativesRequest &request) override;
    void backToSolutionPage() override;
    qint16 fixedCountFlag() const override;
    qint32 userCount() const override;
    void setUserCount(qint32 count) override;

protected:
    // The installation position the fit reads for roof units: the enclosure page's list
    // (the main window's host); the run's position without a window.
    virtual qint16 roofPosition(qint16 position) const { return position; }
};

// The host the program uses; set by the main window, the program's host without a window until then.
AirConditionerHost &airConditionerHost();
void setAirConditionerHost(AirConditionerHost *host);
