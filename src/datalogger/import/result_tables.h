#pragma once
// Histograms, incidents and the result tables fpSpread_Indoor and fpSpread_Outdoor: sheet 2
// the per-file rows, sheet 3 the hours per range (and, inside, the incidents in Q:S),
// sheet 4 of the inside table the power ranges.
#include "datalogger/import/analysis_state.h"
#include "report/workbook.h"

#include <QString>

#include <array>

// The limit texts the incident texts quote (Fld_Tmax, Fld_Tc).
struct IncidentLimits
{
    QString tmax;
    QString tc;
};

void InicializarHistograma(HistogramaAnalisis &histograma);
// Adds `segundos` / 3600 hours to the range of each quantity; the power groups and
// PotenciaMinima only with conPotencia.
void AcumularHistograma(double temperatura, double humedad, double puntoRocio, double segundos, bool conPotencia,
                        HistogramaAnalisis &histograma, double potencia, double potenciaMedia,
                        double &potenciaMinima);
// Samples per range of one logger, counted apart from the histogram and added to it later.
struct ConteoHistograma
{
    std::array<qint32, 8> temperaturaMax{}, temperaturaMin{}, rocio{};
    std::array<qint32, 11> humedad{};
    std::array<qint32, 13> potencia{}, potenciaMedia{};
    void contar(double temperatura, double humedad, double puntoRocio, bool conPotencia, double potencia,
                double potenciaMedia);
    void sumar(const ConteoHistograma &other);
};
// Adds `segundos` / 3600 hours to each range once per sample counted, one addition after
// the other: the histogram ends as AcumularHistograma, called for those samples, leaves it.
void SumarConteoHistograma(HistogramaAnalisis &histograma, const ConteoHistograma &conteo, double segundos);

// Row (3..) of each range, for tests and the label cells.
int temperaturaMaxRange(double t);
int temperaturaMinRange(double t);
int humedadRange(double h);
int potenciaRange(double p);

// Appends an incident of kind "TEMPERATURA", "TEMPERATURA2", "HUMEDAD" or "DEWPOINT".
void RegistrarIncidencia(AnalisisUSB &state, const QString &tipo, double valor, double puntoRocio,
                         double temperaturaPared, const DateTime &inicio, double duracion,
                         const IncidentLimits &limits);

// The result tables as the analysis needs them: the templates
// "\esquemas\fpspread_Indoor.ss8" and "\esquemas\fpspread_Outdoor.ss8" loaded when present,
// at least four sheets, and the caption cells of rows 1 and 2 of sheets 3 and 4.
void cargarTablasResultados(Workbook &fpSpread_Indoor, Workbook &fpSpread_Outdoor);
void escribirTitulosTablasResultados(Workbook &fpSpread_Indoor, Workbook &fpSpread_Outdoor);

// A two-decimal number cell (0 to 10,000,000) on the addressed sheet holding the formula and
// its value when a formula is given, else the value. A failing step shows its error box.
void PonerCelda_TypeNumber_Double(qint16 row, qint16 col, double value, Workbook &grid, const QString &formula);
void PonerCelda_TypeNumber_Percentage(qint16 row, qint16 col, double value, Workbook &grid, const QString &formula);

// The incidents in Q:S of sheet 3 of the inside table from row 3 (start, minutes, text); the
// rows below them emptied down to row 103 or to the last row an earlier list filled.
void RellenarTablaIncidencias(AnalisisUSB &state, Workbook &fpSpread_Indoor);
// What a test reopened without its files cannot show (the hours per range and the incidents
// were not stored): every hours cell of both tables reads "not available" (text 31702), the
// percentages and the incidents are emptied.
void marcarTablasNoDisponibles(Workbook &fpSpread_Indoor, Workbook &fpSpread_Outdoor);
// One logger's hours and percentages into sheet 3 (and sheet 4 with power).
void RellenarTablasAnalisis(bool conPotencia, const HistogramaAnalisis &histograma, Workbook &tabla);
