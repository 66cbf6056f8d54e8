#pragma once
// The state of one data-logger analysis, owned by the data-logger window and handed to every
// step of the choice, the evaluation and the results.
#include "common/date_time.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <vector>

// Hours per range of one logger.
struct HistogramaAnalisis
{
    std::array<double, 8> HorasTemperaturaMax{};  // up to 20, .., over 50
    std::array<double, 8> HorasTemperaturaMin{};  // up to -20, .., over 10
    std::array<double, 11> HorasHumedad{};        // up to 50, .., over 95
    std::array<double, 8> HorasRocio{};           // as HorasTemperaturaMax
    std::array<double, 13> HorasPotencia{};       // below 0, 0-500, .., over 10000
    std::array<double, 13> HorasPotenciaMedia{};
    bool operator==(const HistogramaAnalisis &) const = default;
};

// One incident: an alarm stretch.
struct Incidencia
{
    DateTime Inicio;
    double Duracion = 0; // seconds
    QString Texto;
    double PuntoRocio = 0;
    double TemperaturaPared = 0;
    double Valor = 0;
};

// The alarm stretch being followed.
struct EpisodioAlarma
{
    DateTime Inicio;
    double Duracion = 0;
    double Valor = 0;
    double PuntoRocio = 0;
    double TemperaturaPared = 0;
};

// An extreme with the time of its sample; empty until a sample gave one.
struct Extremo
{
    double valor = 0;
    DateTime fecha;
    bool hay = false;
    // Takes v when it is the first value or beyond the extreme (strict).
    bool maximo(double v, const DateTime &t)
    {
        if (hay && !(v > valor))
            return false;
        valor = v, fecha = t, hay = true;
        return true;
    }
    bool minimo(double v, const DateTime &t)
    {
        if (hay && !(v < valor))
            return false;
        valor = v, fecha = t, hay = true;
        return true;
    }
};

struct AnalisisUSB
{
    // Files of the analysis.
    QString RutaDataloggers;
    QStringList FicherosInterno;
    QStringList FicherosExterno;
    qint32 NumFicherosInterno = 0;
    qint32 NumFicherosExterno = 0;

    // Period and steps.
    DateTime FechaInicioAnalisis;
    DateTime FechaFinalAnalisis;
    double DiasAnalisis = 0;
    qint32 PasoSegundosInterno = 0;
    qint32 PasoSegundosExterno = 0;
    double PasoMuestra = 0;

    // Rows of the sample sheets.
    qint32 FilaIndoor = 2;
    qint32 FilaOutdoor = 2;

    // Extremes with their times (empty until a sample gives one).
    Extremo TempMaxInterior, TempMinInterior, HumedadMaxInterior, HumedadMinInterior;
    Extremo TempMaxExterior, TempMinExterior, HumedadMaxExterior, HumedadMinExterior;
    Extremo IncrementoMax, IncrementoMedioMax;
    DateTime FechaTempMaxInterior() const { return TempMaxInterior.fecha; }
    DateTime FechaTempMinInterior() const { return TempMinInterior.fecha; }
    DateTime FechaHumedadMaxInterior() const { return HumedadMaxInterior.fecha; }
    DateTime FechaTempMaxExterior() const { return TempMaxExterior.fecha; }
    DateTime FechaTempMinExterior() const { return TempMinExterior.fecha; }
    DateTime FechaHumedadMaxExterior() const { return HumedadMaxExterior.fecha; }
    DateTime FechaIncrementoMax() const { return IncrementoMax.fecha; }
    DateTime FechaIncrementoMedioMax() const { return IncrementoMedioMax.fecha; }
    double PotenciaMinima = 0; // lowest step-mean power met, W; never above 0

    // Enclosure constants of the power test.
    double CoeficienteK = 0;
    double SuperficieEfectiva = 0;

    // Test state.
    qint32 EstadoPrueba = 0;
    qint32 EstadoPruebaAnterior = 0;
    double TiempoEstadoActual = 0;
    double TiempoAviso = 0;
    double TiempoAlarma = 0;
    qint16 HayAviso = 0;
    qint16 HayAlarma = 0;
    EpisodioAlarma Episodio;

    // Dew-point state of the humidity test.
    qint32 EstadoRocio = 0;
    qint32 EstadoRocioAnterior = 0;
    double TiempoAvisoRocio = 0;
    double TiempoAlarmaRocio = 0;
    qint16 HayAvisoRocio = 0;
    qint16 HayAlarmaRocio = 0;
    EpisodioAlarma EpisodioRocio;

    // Histograms and incidents.
    HistogramaAnalisis HistogramaInterior;
    HistogramaAnalisis HistogramaExterior;
    std::vector<Incidencia> Incidencias;
    qint32 NumIncidencias = 0;
    qint32 FilasIncidenciasEscritas = 0; // incident rows the table holds from the last fill

    // View of the results: 1 inside, 2 outside, 3 power.
    qint32 GraficoActual = 1;
};
